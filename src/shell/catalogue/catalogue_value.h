// A value of a catalogue file that knows its file and key, so that a bad entry can be reported by both.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "shell/util/enum_names.h"

namespace veyra {

/// `auto tuning = CatalogueValue::Open("plinko.json"); price = tuning["price"].Int(1);`
/// A getter that finds no value, another type or a number out of range reports an unhandled error, which fails any
/// test, and answers a harmless value. Ask Has first for an optional key.
class CatalogueValue {
 public:
  /// A file below assets/catalogue.
  static CatalogueValue Open(std::string_view path);
  /// `text` is none for a file that could not be read.
  static CatalogueValue Parse(std::string fileName, const std::optional<std::string>& text);

  CatalogueValue operator[](std::string_view key) const;
  bool Has(std::string_view key) const { return !(*json_)[key].IsNull(); }
  /// Of an array that holds at least so many.
  std::vector<CatalogueValue> Items(int atLeast = 0) const;
  /// Of an object, in file order.
  std::vector<std::pair<std::string, CatalogueValue>> Members() const;
  /// Reads each item of an array: `List(&CatalogueValue::Text)`, or with a function of one value.
  template <class Read>
  auto List(Read read, int atLeast = 0) const {
    std::vector<decltype(std::invoke(read, *this))> list;
    for (const CatalogueValue& item : Items(atLeast)) list.push_back(std::invoke(read, item));
    return list;
  }

  bool Bool() const;
  int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
  float Float(float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max()) const;
  std::string Text() const;
  std::vector<std::string> Texts(int atLeast = 0) const { return List(&CatalogueValue::Text, atLeast); }
  /// "#RRGGBB" or "#RRGGBBAA".
  Color Colour() const;
  /// [x, y].
  Vec2 Pair() const;
  /// The name of a sprite that exists.
  Sprite Art() const;
  /// A member's name.
  template <class E>
  E Enum() const {
    const auto member = ParseEnum<E>(json_->String());
    Check(member.has_value(), "is not one of the names allowed here");
    return member.value_or(E{});
  }

  /// For the reader's own rules: reports "<file>: <key>: <problem>" unless the rule holds, and answers whether it does.
  bool Check(bool holds, std::string_view problem) const;
  /// How many problems have been reported in this value's file.
  int problemCount() const;
  const Json& json() const { return *json_; }

 private:
  struct File;
  CatalogueValue(std::shared_ptr<File> file, const Json& json, std::string key);
  bool Expect(bool isOfType, std::string_view type) const;

  std::shared_ptr<File> file_;
  const Json* json_;
  std::string key_;
};

}  // namespace veyra
