/*
 * Holds a JSON value as a kind plus plain fields, and leaves reading and writing text to
 * nlohmann's library. Parsing feeds the library's events to Builder, which grows the tree in
 * place; Dump converts the tree to the library's type first. Lookups answer a shared null instead
 * of failing, so they can be chained through absent members. The plain getters give a fallback for
 * a wrong type, while the As getters throw for one and keep the fallback for null.
 */
#include "engine/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include "engine/strings.h"

namespace veyra {
namespace {

using Library = nlohmann::ordered_json;

// Has recognises a failed lookup by this object's address, so lookups must return this very one
// and not a copy.
const Json kNull;

// Recursive. Integers are tested before numbers in general, because IsNumber accepts them too and
// Double would lose digits of large ones.
Library ToLibrary(const Json& value) {
  if (value.IsBool()) return value.Bool();
  if (value.IsInteger()) return value.Int64();
  if (value.IsNumber()) return value.Double();
  if (value.IsString()) return value.String();
  if (value.IsArray()) {
    Library array = Library::array();
    for (const Json& item : value.Items()) array.push_back(ToLibrary(item));
    return array;
  }
  if (!value.IsObject()) return nullptr;
  Library object = Library::object();
  // The keys are unique already, so the library's search for each one is skipped.
  auto& members = object.get_ref<Library::object_t&>();
  members.reserve(value.Members().size());
  for (const auto& [key, member] : value.Members()) members.emplace_back(key, ToLibrary(member));
  return object;
}

/// A repeated key keeps its first place and its last value.
void MergeRepeatedKeys(std::vector<Json::Member>& members) {
  // Maps each key to its index in merged. For a:1, b:2, a:3 the third member finds index 0 and
  // overwrites the value there, giving a:3, b:2.
  std::unordered_map<std::string, std::size_t> places;
  std::vector<Json::Member> merged;
  merged.reserve(members.size());
  for (auto& member : members) {
    auto [place, isNew] = places.try_emplace(member.first, merged.size());
    if (isNew) {
      merged.push_back(std::move(member));
    } else {
      merged[place->second].second = std::move(member.second);
    }
  }
  members = std::move(merged);
}

}  // namespace

/// Receives the parser's events, and stops it at too deep a nesting.
struct Json::Builder {
  Json root;
  // The containers not yet closed, outermost first. The pointers lead into the parents' vectors
  // and stay valid because only the innermost container grows; its parent gets no new element
  // until it is closed.
  std::vector<Json*> open;
  std::string pendingKey;
  std::string error;

  // Puts a value where the parser stands: as the root, as the next item of the open array, or
  // under the key read just before.
  Json& Place(Json value) {
    if (open.empty()) return root = std::move(value);
    if (open.back()->IsArray()) return open.back()->items_.emplace_back(std::move(value));
    return open.back()->members_.emplace_back(std::move(pendingKey), std::move(value)).second;
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    // Checked before the push, so exactly kMaxDepth containers may be open at once. Returning
    // false makes the parser stop, with the message already set.
    if (open.size() >= kMaxDepth) {
      error = "JSON is nested too deeply";
      return false;
    }
    open.push_back(&Place(std::move(container)));
    return true;
  }

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  // Integers are stored signed, so larger ones are capped: 18446744073709551615 becomes
  // 9223372036854775807.
  bool number_unsigned(std::uint64_t value) { return Add(std::min<std::uint64_t>(value, INT64_MAX)); }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  // JSON text has no binary values, but the library's interface demands the handler.
  bool binary(Library::binary_t&) { return false; }
  bool key(std::string& value) {
    pendingKey = std::move(value);
    return true;
  }
  bool start_object(std::size_t) { return Open(Object()); }
  bool start_array(std::size_t) { return Open(Array()); }
  bool end_object() {
    // Repeats are merged once per object at its end, which spares a search for every key. Nothing
    // inside the object is open by then, so moving its members leaves no pointer in use dangling.
    MergeRepeatedKeys(open.back()->members_);
    return end_array();
  }
  bool end_array() {
    open.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const std::exception&) {
    error = fmt::format("invalid JSON at byte {}", position);
    return false;
  }
};

Json::Json() = default;
// A bool shares integer_ with the integers, as 0 or 1; Bool and the comparison read it there.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
// JSON cannot express infinity or NaN, so those become null.
Json::Json(double value) : kind_(std::isfinite(value) ? Kind::Real : Kind::Null), real_(value) {}
// Goes through the shortest text that identifies the float, so 0.1f is stored as 0.1 and not as
// 0.10000000149011612, and is written out just as briefly.
Json::Json(float value) : Json(static_cast<double>(value)) {
  std::string shortest = fmt::format("{}", value);
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), real_);
}
Json::Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both assignments take the other value out first, since it may lie inside this one.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
// After the swaps the old contents lie in taken and are destroyed at the end, when nothing is read
// from them any more. This is what makes assigning a value's own child to it work.
Json& Json::operator=(Json&& other) noexcept {
  Json taken(std::move(other));
  kind_ = taken.kind_;
  integer_ = taken.integer_;
  real_ = taken.real_;
  text_.swap(taken.text_);
  items_.swap(taken.items_);
  members_.swap(taken.members_);
  return *this;
}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.kind_ = Kind::Object;
  object.members_ = std::move(members);
  return object;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind_ = Kind::Array;
  array.items_ = std::move(items);
  return array;
}

// The error is written only on failure, and may be null when the caller does not want it.
std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Builder builder;
  if (Library::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root);
  if (error) *error = builder.error;
  return std::nullopt;
}

// Invalid text and the text null give the same result here.
Json Json::ParseOrNull(std::string_view text) { return Parse(text).value_or(Json()); }

Json Json::ParseOrThrow(std::string_view text) {
  std::string problem;
  auto value = Parse(text, &problem);
  if (!value) throw JsonError(problem);
  return std::move(*value);
}

std::string Json::Dump(int indent) const {
  // Invalid UTF-8 is written as the replacement character, where the library's default would
  // throw.
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

// A linear search in insertion order. On a value that is not an object the list is empty, so the
// result is the shared null.
const Json& Json::operator[](std::string_view key) const {
  auto found = std::ranges::find(members_, key, &Member::first);
  return found == members_.end() ? kNull : found->second;
}

// The first match in order wins, even if a later key matches exactly.
const Json& Json::InAnyCase(std::string_view key) const {
  for (const auto& [name, value] : members_) {
    if (EqualsIgnoreCase(name, key)) return value;
  }
  return kNull;
}

const Json& Json::At(std::size_t index) const { return index < items_.size() ? items_[index] : kNull; }
// True also for a member whose value is null, as that one has its own address.
bool Json::Has(std::string_view key) const { return &(*this)[key] != &kNull; }

bool Json::Bool(bool fallback) const { return IsBool() ? integer_ != 0 : fallback; }
int Json::Int(int fallback) const {
  // Clamps rather than wraps: 3000000000 gives 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(Int64(fallback), INT32_MIN, INT32_MAX));
}

std::int64_t Json::Int64(std::int64_t fallback) const {
  // Just under the largest 64-bit integer, about 9.22e18, since converting a double beyond the
  // range is undefined. Fractions are cut towards zero, so 2.9 gives 2.
  constexpr double kLimit = 9e18;
  if (IsInteger()) return integer_;
  return IsNumber() ? static_cast<std::int64_t>(std::clamp(real_, -kLimit, kLimit)) : fallback;
}

float Json::Float(float fallback) const {
  // A double outside float's range is brought to its nearest end before the cast.
  constexpr double kLimit = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(Double(fallback), -kLimit, kLimit));
}

double Json::Double(double fallback) const {
  if (IsInteger()) return static_cast<double>(integer_);
  return IsNumber() ? real_ : fallback;
}

std::string Json::String(std::string_view fallback) const { return IsString() ? text_ : std::string(fallback); }

void Json::Require(bool isOfType, const char* type) const {
  // Null passes, and so does an absent member, which reads as null; the caller then returns its
  // fallback or an empty list.
  if (!isOfType && !IsNull()) throw JsonError(fmt::format("expected {}", type));
}

bool Json::AsBool(bool fallback) const {
  Require(IsBool(), "true or false");
  return Bool(fallback);
}

int Json::AsInt(int fallback) const {
  Require(IsNumber(), "a number");
  return Int(fallback);
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  Require(IsNumber(), "a number");
  return Int64(fallback);
}

float Json::AsFloat(float fallback) const {
  Require(IsNumber(), "a number");
  return Float(fallback);
}

std::string Json::AsString(std::string_view fallback) const {
  Require(IsString(), "a text");
  return String(fallback);
}

const std::vector<Json>& Json::AsArray() const {
  Require(IsArray(), "a list");
  return items_;
}

const std::vector<Json::Member>& Json::AsObject() const {
  Require(IsObject(), "an object");
  return members_;
}

// A value of another kind is discarded and becomes an empty object first. An existing key keeps
// its place in the order, and the returned reference allows chaining.
Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  auto found = std::ranges::find(members_, key, &Member::first);
  if (found == members_.end()) {
    members_.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
  return *this;
}

void Json::Erase(std::string_view key) {
  std::erase_if(members_, [&](const Member& member) { return member.first == key; });
}

// Like Set, it first replaces a value that is not an array by an empty one, so pushing to null
// starts a list.
Json& Json::Push(Json value) {
  if (!IsArray()) *this = Array();
  items_.push_back(std::move(value));
  return *this;
}

// Drops null members at every depth but keeps null items of arrays, so that the other items keep
// their indexes.
Json Json::WithoutNulls() const {
  if (!IsArray() && !IsObject()) return *this;
  Json copy = IsArray() ? Array() : Object();
  for (const Json& item : items_) copy.items_.push_back(item.WithoutNulls());
  for (const auto& [key, member] : members_) {
    if (!member.IsNull()) copy.members_.emplace_back(key, member.WithoutNulls());
  }
  return copy;
}

bool Json::operator==(const Json& other) const {
  // An integer and a real compare by value, so 1 equals 1.0. Otherwise the kinds must match, and
  // members must also come in the same order.
  if (IsNumber() && other.IsNumber() && kind_ != other.kind_) return Double() == other.Double();
  // real_ counts only for reals, because a null made from NaN still carries it and would not equal
  // another null.
  return kind_ == other.kind_ && integer_ == other.integer_ && (kind_ != Kind::Real || real_ == other.real_) &&
         text_ == other.text_ && items_ == other.items_ && members_ == other.members_;
}

}  // namespace veyra
