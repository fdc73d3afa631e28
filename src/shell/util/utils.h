// Helpers that every feature uses: random picks, chance, names, and a little camera geometry.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/time.h"
#include "shell/util/enum_names.h"

namespace veyra {

class RigidBody;
class Camera;
class Node;
class Sprite;

namespace Utils {

using veyra::GetNameOfEnum;

/// An index below `count`; none, after the warning, when there is nothing to pick from.
std::optional<int> RandomIndex(std::size_t count, std::string_view warningWhenEmpty);

/// An empty list gives the element type's default.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
  const auto index = RandomIndex(list.size(), "The list is null or empty.");
  return index ? list[*index] : T{};
}

template <class T, std::size_t N>
T GetRandomElement(const std::array<T, N>& array) {
  const auto index = RandomIndex(N, "The array is null or empty.");
  return index ? array[*index] : T{};
}

template <class T>
void ShuffleList(std::vector<T>& list) {
  for (int left = static_cast<int>(list.size()); left > 1; --left) std::swap(list[Rng().Int(0, left)], list[left - 1]);
}

/// So many distinct positions of the list, in random order; none when it is too short.
template <class T>
std::optional<std::vector<T>> GetRandomElements(std::vector<T> list, int count) {
  if (std::ssize(list) < count) {
    LogError("List does not contain enough elements.");
    return std::nullopt;
  }
  ShuffleList(list);
  list.erase(list.begin() + std::max(count, 0), list.end());
  return list;
}

template <class T>
void Swap(std::vector<T>& list, int index1, int index2) {
  if (std::min(index1, index2) < 0 || std::max(index1, index2) >= std::ssize(list)) {
    return LogError("Invalid indices for swapping elements.");
  }
  std::swap(list[index1], list[index2]);
}

/// Exchanges the first occurrences of two elements.
template <class T>
requires(!std::is_same_v<T, int>) void Swap(std::vector<T>& list, const T& element1, const T& element2) {
  const auto indexOf = [&](const T& element) {
    return static_cast<int>(std::find(list.begin(), list.end(), element) - list.begin());
  };
  Swap(list, indexOf(element1), indexOf(element2));
}

bool RollChance(float probability);
/// The first descendant of that name, depth first.
Node* FindDeepChild(const Node& parent, std::string_view name);
/// Moves every descendant to the scene's root, the deepest and last first, and answers them in that order.
std::vector<Node*> DetachAllChildrenRecursively(Node& parent);
/// As a fraction of the sprite's bounds.
Vec2 GetSpritePivot(const Sprite& sprite);
/// "FiveStarBanner" becomes "Five Star Banner".
std::string SplitStringByUpperCase(std::string_view input);

Camera* mainCam();
/// The main camera's view, in world units.
Vec2 camSize();
/// Whether a world point is in the main camera's view, or just outside it, along the axes asked for.
bool IsInsideCamView(Vec2 target, bool checkHor, bool checkVert);
Vec2 GetMouseWorldPosition();
/// The bodies at a point of the canvas, as the camera (by default the main one) sees it.
std::vector<RigidBody*> RaycastAllCamera2D(Vec2 position, const Camera* camera = nullptr);
/// The first body under the pointer.
RigidBody* RaycastCamera2D(const Camera* camera = nullptr);

template <class T>
constexpr bool Between(T val, T min, T max) {
  return min <= val && val <= max;
}
/// Not clamped.
constexpr float MapNumber(float value, float inMin, float inMax, float outMin, float outMax) {
  return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}
constexpr bool CheckIfInMask(std::uint32_t mask, int layer) { return Between(layer, 0, 31) && (mask >> layer & 1); }
/// The centre of the grid cell (x, y, z) in an isometric view.
constexpr std::array<float, 3> CartToIso(std::array<int, 3> coord, std::array<float, 3> offset) {
  const auto [x, y, z] = coord;
  return {offset[0] + (x - y) * 0.5f, offset[1] + (z + 1) * 0.25f + (x + y + 2) * 0.25f, offset[2]};
}

/// Stands for any one field while a record's fields are counted.
struct AnyField {
  template <class T>
  operator T() const;
};
/// How many fields a plain record has.
template <class T, class... Fields>
constexpr int GetNumberOfVariables() {
  constexpr bool takesOneMore = requires { T{Fields{}..., AnyField{}}; };
  if constexpr (takesOneMore) {
    return GetNumberOfVariables<T, Fields..., AnyField>();
  } else {
    return sizeof...(Fields);
  }
}

}  // namespace Utils
}  // namespace veyra
