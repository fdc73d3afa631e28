/*
 * Wraps parsed JSON in values that carry their file and key path, so that bad content can be
 * reported by place while the reader goes on with a fallback. Parse makes the root value;
 * indexing, Items and Members derive child values that share its file record. The getters pass
 * their findings through Expect to Check, which counts and reports them.
 */
#include "shell/catalogue/catalogue_value.h"

#include <fmt/core.h>

#include "engine/assets.h"
#include "engine/errors.h"

namespace veyra {

// Shared by the values taken from one parse. They hold plain pointers into root, so it must stay
// in place and unchanged while they live.
struct CatalogueValue::File {
  std::string name;
  Json root;
  int problems = 0;
};

CatalogueValue::CatalogueValue(std::shared_ptr<File> file, const Json& json, std::string key)
    : file_(std::move(file)), json_(&json), key_(std::move(key)) {}

CatalogueValue CatalogueValue::Open(std::string_view path) {
  const std::string name = fmt::format("catalogue/{}", path);
  return Parse(name, ReadAsset(name));
}

CatalogueValue CatalogueValue::Parse(std::string fileName, const std::optional<std::string>& text) {
  std::string problem = "cannot be read";
  std::optional<Json> root = text ? Json::Parse(*text, &problem) : std::nullopt;
  const bool parsed = root.has_value();
  auto file = std::make_shared<File>(File{std::move(fileName), std::move(root).value_or(Json())});
  const CatalogueValue value(file, file->root, "");
  value.Check(parsed, problem);
  return value;
}

CatalogueValue CatalogueValue::operator[](std::string_view key) const {
  return {file_, (*json_)[key], fmt::format("{}{}{}", key_, key_.empty() ? "" : ".", key)};
}

std::vector<CatalogueValue> CatalogueValue::Items(int atLeast) const {
  std::vector<CatalogueValue> items;
  if (!Expect(json_->IsArray(), "a list")) return items;
  for (const Json& item : json_->Items()) items.push_back({file_, item, fmt::format("{}[{}]", key_, items.size())});
  // A list that is too short is reported but still returned, so callers must not rely on atLeast
  // when they index it.
  if (std::ssize(items) < atLeast) Check(false, fmt::format("needs at least {} entries", atLeast));
  return items;
}

std::vector<std::pair<std::string, CatalogueValue>> CatalogueValue::Members() const {
  std::vector<std::pair<std::string, CatalogueValue>> members;
  Expect(json_->IsObject(), "an object");
  for (const auto& member : json_->Members()) members.emplace_back(member.first, (*this)[member.first]);
  return members;
}

bool CatalogueValue::Bool() const { return Expect(json_->IsBool(), "true or false") && json_->Bool(); }

int CatalogueValue::Int(int min, int max) const {
  const int number = std::clamp(json_->Int(), min, max);
  // The comparison is with the 64-bit value, so 3000000000 is reported even under the default
  // limits. Under Int(1), a 0 is reported and answered as 1.
  if (Expect(json_->IsInteger(), "a whole number") && number != json_->Int64()) {
    Check(false, fmt::format("must lie between {} and {}", min, max));
  }
  return number;
}

float CatalogueValue::Float(float min, float max) const {
  const float number = std::clamp(json_->Float(), min, max);
  if (Expect(json_->IsNumber(), "a number") && number != json_->Float()) {
    Check(false, fmt::format("must lie between {} and {}", min, max));
  }
  return number;
}

std::string CatalogueValue::Text() const {
  Expect(json_->IsString(), "a text");
  return json_->String();
}

Color CatalogueValue::Colour() const {
  const auto colour = Color::Parse(json_->String());
  Expect(colour.has_value(), "a colour, #RRGGBB");
  return colour.value_or(kWhite);
}

Vec2 CatalogueValue::Pair() const {
  // The length is settled before the two entries are indexed below. Reading them through Items
  // gives a bad half its own key, such as "offset[1]".
  if (!Expect(json_->Items().size() == 2, "a pair, [x, y]")) return {};
  const auto items = Items();
  return {items[0].Float(), items[1].Float()};
}

Sprite CatalogueValue::Art() const {
  if (!Expect(json_->IsString(), "the name of a picture")) return {};
  const std::string name = json_->String();
  return Check(Sprite::Exists(name), "there is no picture " + name) ? Sprite(name) : Sprite();
}

// The count sits in the shared file record, so a const value can raise it and its siblings see it.
// If price is absent from plinko.json, the report reads "catalogue/plinko.json: price: is
// missing".
bool CatalogueValue::Check(bool holds, std::string_view problem) const {
  if (holds) return true;
  ++file_->problems;
  ReportUnhandledError(fmt::format("{}: {}{}{}", file_->name, key_, key_.empty() ? "" : ": ", problem));
  return false;
}

bool CatalogueValue::Expect(bool isOfType, std::string_view type) const {
  return isOfType || Check(false, json_->IsNull() ? "is missing" : fmt::format("must be {}", type));
}

int CatalogueValue::problemCount() const { return file_->problems; }

}  // namespace veyra
