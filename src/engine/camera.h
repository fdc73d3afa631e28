// An orthographic view of a world. The world is a node like any other, whose children are placed and sized in world
// units; the camera scales it so that twice the orthographic size fills the height of the camera's own node.
#pragma once

#include "engine/node.h"
#include "engine/picture.h"

namespace veyra {

class Camera : public Placeable<Camera> {
 public:
  /// The camera of the scene's main world; the screen that builds that world sets it.
  static inline Ref<Camera> main;

  explicit Camera(float orthographicSize = 5);

  Node& world() const { return *world_; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  /// The world point at the middle of the view.
  Vec2 position() const { return position_; }
  void SetPosition(Vec2 position);
  /// Shows more than the orthographic size asks where a narrow window would show less than this width.
  void KeepWidthInView(float worldUnits);
  float aspect() const;

  Vec2 CanvasToWorld(Vec2 point) const;
  /// Draws a part of the world off screen.
  Picture Capture(const Rect& worldArea, int width, int height, Color background = kBlack) const;

  void OnLayout() override;

 private:
  Ref<Node> world_;
  float orthographicSize_;
  float leastWidth_ = 0;
  Vec2 position_;
};

}  // namespace veyra
