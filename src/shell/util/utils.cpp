/*
 * Holds the helpers that need the engine's full types. RandomIndex serves the random picks in the
 * header, and RaycastCamera2D takes the first hit of RaycastAllCamera2D. The view and pointer
 * helpers read the main camera afresh at each call and need one to exist; mainCam just hands out
 * its pointer.
 */
#include "shell/util/utils.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/sprite.h"

namespace veyra::Utils {
namespace {

/// World units beyond the view's edge that still count as inside.
constexpr float kViewMargin = 4;

}  // namespace

std::optional<int> RandomIndex(std::size_t count, std::string_view warningWhenEmpty) {
  if (count > 0) return Rng().Int(0, static_cast<int>(count));
  Log(LogLevel::Warning, warningWhenEmpty);
  return std::nullopt;
}

bool RollChance(float probability) { return Rng().Value() < probability; }

Node* FindDeepChild(const Node& parent, std::string_view name) { return parent.Find(name); }

std::vector<Node*> DetachAllChildrenRecursively(Node& parent) {
  std::vector<Node*> detached;
  // Counting down keeps the remaining indices valid while children leave the parent. With children
  // A (holding B) and C, the result is C, B, A.
  for (int index = parent.childCount() - 1; index >= 0; --index) {
    Node& child = parent.child(index);
    for (Node* descendant : DetachAllChildrenRecursively(child)) detached.push_back(descendant);
    child.SetParent(Engine::Current().scene(), true);
    detached.push_back(&child);
  }
  return detached;
}

Vec2 GetSpritePivot(const Sprite& sprite) { return sprite.pivot(); }

std::string SplitStringByUpperCase(std::string_view input) {
  std::string split;
  for (const char letter : input) {
    // The first letter gets no space before it. Each later capital does, so "UIPopup" becomes "U I
    // Popup".
    if (!split.empty() && Between(letter, 'A', 'Z')) split += ' ';
    split += letter;
  }
  return split;
}

Camera* mainCam() { return Camera::main.get(); }

// The orthographic size is half the view's height: size 5 at aspect 2 gives 20 by 10.
Vec2 camSize() { return Vec2{Camera::main->aspect(), 1} * (2 * Camera::main->orthographicSize()); }

bool IsInsideCamView(Vec2 target, bool checkHor, bool checkVert) {
  const Vec2 away = target - Camera::main->position();
  // In a view 20 units wide, a point up to 10 + 4 = 14 units from the camera still counts as
  // inside.
  const auto within = [&](int axis) { return std::abs(away[axis]) <= camSize()[axis] / 2 + kViewMargin; };
  // An axis that is not asked for passes, so with neither asked for the answer is true.
  return (!checkHor || within(0)) && (!checkVert || within(1));
}

Vec2 GetMouseWorldPosition() { return Camera::main->CanvasToWorld(GameInput().pointer()); }

std::vector<RigidBody*> RaycastAllCamera2D(Vec2 position, const Camera* camera) {
  if (!camera) camera = &*Camera::main;
  auto* physics = camera->world().Get<PhysicsWorld>();
  // A world without physics gives an empty list.
  return physics ? physics->BodiesAt(camera->CanvasToWorld(position)) : std::vector<RigidBody*>();
}

RigidBody* RaycastCamera2D(const Camera* camera) {
  const auto hits = RaycastAllCamera2D(GameInput().pointer(), camera);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace veyra::Utils
