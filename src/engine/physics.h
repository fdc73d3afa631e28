// 2D physics in world units. A PhysicsWorld goes on a camera's world node, and moves the RigidBody components under it.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

class b2Body;

namespace veyra {

class PhysicsWorld;

enum class BodyKind {
  Static,     ///< Never moved by physics.
  Kinematic,  ///< Moved by the game alone.
  Dynamic,    ///< Falls and is pushed.
};

/// A circle or a box around a node's pivot. Its measures are world units, whatever the node's scale.
struct Collider {
  static Collider Circle(float radius) { return {radius, {2 * radius, 2 * radius}}; }
  static Collider Box(Vec2 size) { return {0, size}; }

  float radius = 0;  ///< 0 for a box.
  Vec2 size;
};

struct BodyOptions {
  BodyKind kind = BodyKind::Static;
  bool trigger = false;  ///< A zone that notices other bodies and stops none.
  int layer = 0;         ///< For the game to tell kinds of body apart; all layers collide.
  float mass = 1;
  float friction = 0.4f;
  float bounciness = 0;  ///< Of two bodies that meet, the larger counts.
  float angularDrag = 0.05f;
};

/// A node's rigid body and collider. It takes part while it is active, and moving its node puts it in the new place.
/// The nodes between it and its world must not be rotated.
class RigidBody : public Component {
 public:
  explicit RigidBody(const Collider& collider, const BodyOptions& options = {})
      : collider_(collider), options_(options) {}

  // Raised on both bodies of a pair once a step is over, so a listener may make, change and destroy bodies. Nothing
  // more is raised for a pair that has lost one of its bodies.
  Event<RigidBody&> onContactBegin;
  Event<RigidBody&> onContactStay;  ///< After every step that the two end in touch, the first one too.
  Event<RigidBody&> onTriggerEnter;
  Event<RigidBody&> onTriggerStay;
  Event<RigidBody&> onTriggerExit;

  /// Larger for a body that joined its world later.
  int id() const { return id_; }
  int layer() const { return options_.layer; }
  BodyKind kind() const { return options_.kind; }
  /// A body that stops being dynamic stops moving.
  void SetKind(BodyKind kind);
  void SetTrigger(bool trigger);
  void SetMass(float mass);
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// The upright rectangle around the unturned collider, where its node is now.
  Rect Bounds() const;

  void OnShow() override;
  void OnHide() override;

 private:
  friend class PhysicsWorld;

  struct Pose {
    Vec2 position;
    float rotation = 0;
    bool operator==(const Pose&) const = default;
  };

  Pose NodePose() const;
  Pose SimulatedPose() const;
  void FollowNode();
  void MoveNode(float blend);

  Collider collider_;
  BodyOptions options_;
  Ref<PhysicsWorld> world_;
  b2Body* simulated_ = nullptr;
  int id_ = 0;
  Pose beforeStep_;
  Pose shown_;  ///< Where physics last saw or put the node; anything else is the game's doing.
};

class PhysicsWorld : public Component {
 public:
  static constexpr float kEarthGravity = 9.81f;

  explicit PhysicsWorld(float gravity = kEarthGravity);
  ~PhysicsWorld() override;

  /// The bodies whose colliders hold a point, oldest first.
  std::vector<RigidBody*> BodiesAt(Vec2 point);

  void OnPhysicsStep() override;
  /// Shows moving bodies between their last two steps, so that they glide at any frame rate.
  void OnFrame() override;

 private:
  friend class RigidBody;
  struct Simulation;

  std::unique_ptr<Simulation> simulation_;
  std::vector<RigidBody*> bodies_;
  int lastId_ = 0;
};

}  // namespace veyra
