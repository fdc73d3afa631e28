// Points, rectangles, colours and transforms. Y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace veyra {

inline constexpr float kPi = 3.14159265f;
constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

/// The nearest value that an int can hold; amounts saturate and never wrap.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  /// Takes any numbers, so that `{column * 40, 8}` needs no cast.
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

/// The unit vector at an angle from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Places in a rectangle, as fractions of it: anchors, pivots and alignments.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};

/// Distances from the four edges. A side that is not given takes `all`: `{.all = 24, .bottom = 70}`.
struct Insets {
  float all = 0;
  float left = all;
  float right = all;
  float top = all;
  float bottom = all;

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return At(kCenter); }
  constexpr Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  constexpr Rect Inset(const Insets& by) const {
    return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
  }
  constexpr Rect Moved(Vec2 by) const { return {min + by, max + by}; }
  /// Its size is negative when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  /// Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{1, 1, 1, 0};

constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// An affine map of the plane.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale);
  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  constexpr Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// The identity when this map flattens the plane.
  Transform Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

}  // namespace veyra
