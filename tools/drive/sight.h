// What a player could see and reach on the screen right now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace veyra {

struct SeenText {
  Node* node;
  std::string text;
  Rect bounds;
};

struct Reachable {
  Node* node;
  Vec2 point;  ///< Where a finger lands on it.
  Rect bounds;
};

class Sight {
 public:
  explicit Sight(Engine& engine);

  /// Not hidden, faded out, outside a mask or behind something opaque.
  std::vector<SeenText> Texts() const;
  /// Every control that a finger could use.
  std::vector<Reachable> Controls() const;
  /// A target is a node's name or a "visible text"; `#2` after either picks the second that can be reached. With
  /// `pressable`, only what lies on a usable control counts.
  std::optional<Reachable> Find(std::string_view target, bool pressable) const;

 private:
  struct Seen {
    Node* node;
    Rect bounds;  ///< Cut to the masks and the canvas.
    Rect clip;
    bool opaque;
  };

  void Look(Node& node, const Transform& toCanvas, Rect clip, float alpha);
  std::optional<Reachable> Reach(Node& node, const Rect& bounds, bool pressable) const;

  Engine& engine_;
  std::vector<Seen> seen_;
};

}  // namespace veyra
