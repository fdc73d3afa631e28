/*
 * Turns the camera's size, position and least width into the scale and offset of its world node,
 * worked out again in OnLayout after each change.
 */
#include "engine/camera.h"

#include "engine/engine.h"

namespace veyra {

Camera::Camera(float orthographicSize) : world_(node().AddChild("World")), orthographicSize_(orthographicSize) {
  world_->isWorld = true;
  OnLayout();
}

void Camera::SetOrthographicSize(float size) {
  orthographicSize_ = size;
  OnLayout();
}

void Camera::SetPosition(Vec2 position) {
  position_ = position;
  OnLayout();
}

void Camera::KeepWidthInView(float worldUnits) {
  leastWidth_ = worldUnits;
  OnLayout();
}

float Camera::aspect() const {
  Vec2 size = node().rect().size();
  return size.y > 0 ? size.x / size.y : 1;
}

Vec2 Camera::CanvasToWorld(Vec2 point) const { return world_->ToCanvas().Inverse().Apply(point); }

Picture Camera::Capture(const Rect& worldArea, int width, int height, Color background) const {
  return Engine::Current().Capture(*world_, worldArea, width, height, background);
}

void Camera::OnLayout() {
  // Keeps the last scale, since a size of zero would divide by zero below.
  if (orthographicSize_ <= 0) return;
  Vec2 view = node().rect().size();
  float scale = view.y / (2 * orthographicSize_);
  // In a view of 1600 by 900, size 5 gives a scale of 90; a least width of 20 lowers it to 80.
  if (leastWidth_ > 0) scale = std::min(scale, view.x / leastWidth_);
  world_->SetScale(scale).SetPosition(-position_ * scale);
}

}  // namespace veyra
