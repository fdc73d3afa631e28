// A JSON value that keeps its keys in order and is safe to use on text from anywhere. Parsing and writing are the
// JSON library's; this light face keeps its header out of the rest of the game.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyra {

/// Thrown by the strict readers.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Member = std::pair<std::string, Json>;
  static constexpr std::size_t kMaxDepth = 64;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral T>
  Json(T value) : Json(static_cast<std::int64_t>(value)) {}
  /// Written in the shortest form that reads back as the same float: 0.1, 240.0.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// `Json::Object({{"id", 1}, {"name", name}})`
  static Json Object(std::vector<Member> members = {});
  static Json Array(std::vector<Json> items = {});
  template <class Range>
  static Json ArrayOf(const Range& values) {
    Json array = Array();
    for (const auto& value : values) array.Push(value);
    return array;
  }

  /// None for anything but one valid value of at most kMaxDepth levels; `error` then says why, quoting none of the
  /// text.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// Null for a text that is no JSON.
  static Json ParseOrNull(std::string_view text);
  /// Throws a JsonError for a text that is no JSON.
  static Json ParseOrThrow(std::string_view text);
  /// Compact, or indented by so many blanks a level. Invalid UTF-8 is replaced.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Looking inside never fails: what is absent reads as null, and anything but an array or object as empty.
  const Json& operator[](std::string_view key) const;
  const Json& InAnyCase(std::string_view key) const;
  const Json& At(std::size_t index) const;
  bool Has(std::string_view key) const;
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }

  // Lenient readers: the fallback for any other type. Numbers saturate.
  bool Bool(bool fallback = false) const;
  int Int(int fallback = 0) const;
  std::int64_t Int64(std::int64_t fallback = 0) const;
  float Float(float fallback = 0) const;
  double Double(double fallback = 0) const;
  std::string String(std::string_view fallback = {}) const;

  // Strict readers: the fallback for null, and a JsonError for any other type. Numbers saturate.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  const std::vector<Json>& AsArray() const;
  const std::vector<Member>& AsObject() const;

  /// Sets a member, in place when the key exists. Anything but an object becomes an empty one first.
  Json& Set(std::string_view key, Json value);
  void Erase(std::string_view key);
  /// Appends an item. Anything but an array becomes an empty one first.
  Json& Push(Json value);
  /// A copy without the null members of any object inside it.
  Json WithoutNulls() const;

  bool operator==(const Json& other) const;

 private:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  struct Builder;

  void Require(bool isOfType, const char* type) const;

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

}  // namespace veyra
