// A handle to a picture. The drawing assets/art/ui/star.svg is the sprite "ui/star"; its pixels load when first drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace veyra {

struct Picture;

class Sprite {
 public:
  struct Data {
    std::string name;
    Vec2 size;
    Vec2 pivot = kCenter;
    Insets border;
    std::shared_ptr<const Picture> pixels;  ///< Only for a sprite that is no asset.
  };

  /// No picture: it draws nothing.
  Sprite() = default;
  /// An unknown name is reported as an unhandled error, and gives no picture.
  Sprite(std::string_view name);
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  /// A unit to the pixel, with the pivot at its centre.
  explicit Sprite(Picture picture);

  static bool Exists(std::string_view name);
  /// What `<sprite name=…>` shows, by assets/text/inline_sprites.json; no picture for a name that it lacks.
  static Sprite Inline(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& name() const;
  /// In canvas units.
  Vec2 size() const { return data_ ? data_->size : Vec2{}; }
  Vec2 pivot() const { return data_ ? data_->pivot : kCenter; }
  const std::shared_ptr<const Data>& data() const { return data_; }

 private:
  std::shared_ptr<const Data> data_;
};

}  // namespace veyra
