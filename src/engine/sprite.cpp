/*
 * Resolves names to shared, read-only picture data, and wraps loose pictures in the same kind of
 * handle. The index is read once, at first use; sprites of one name then share one Data object,
 * and comparing sprites compares that object.
 */
#include "engine/sprite.h"

#include <map>
#include <sstream>

#include "engine/assets.h"
#include "engine/errors.h"
#include "engine/json.h"
#include "engine/picture.h"

namespace veyra {
namespace {

using Index = std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>>;

/// What the asset build wrote about every drawing.
const Index& Drawings() {
  static const Index index = [] {
    Index read;
    std::istringstream lines(ReadAsset("art/index.txt").value_or(""));
    // Fields are split at white space, so a name cannot contain any. Reading ends at the first
    // record that does not parse, and the first of two equal names is kept.
    for (Sprite::Data data; lines >> data.name >> data.size.x >> data.size.y >> data.pivot.x >> data.pivot.y >>
                            data.border.left >> data.border.bottom >> data.border.right >> data.border.top;) {
      read.emplace(data.name, std::make_shared<Sprite::Data>(data));
    }
    return read;
  }();
  return index;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  if (auto found = Drawings().find(name); found != Drawings().end()) {
    data_ = found->second;
  } else if (!name.empty()) {
    ReportUnhandledError("No picture is called " + std::string(name));
  }
}

Sprite::Sprite(Picture picture) {
  if (picture.empty()) return;
  auto data = std::make_shared<Data>();
  data->size = {picture.width, picture.height};
  // This moves the picture away, so its size has to be taken before.
  data->pixels = std::make_shared<Picture>(std::move(picture));
  data_ = std::move(data);
}

bool Sprite::Exists(std::string_view name) { return Drawings().contains(name); }

Sprite Sprite::Inline(std::string_view name) {
  static const Json table = Json::ParseOrNull(ReadAsset("text/inline_sprites.json").value_or(""));
  return Sprite(table[name].String());
}

const std::string& Sprite::name() const {
  // The function returns a reference, which needs a lasting string even without data.
  static const std::string kNone;
  return data_ ? data_->name : kNone;
}

}  // namespace veyra
