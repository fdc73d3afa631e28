/*
 * Keeps nodes and their Box2D bodies in step. Showing a RigidBody creates its body and hiding it
 * destroys that body. Around each step, FollowNode hands places the game has set to Box2D, the
 * world steps, MoveNode writes dynamic bodies back to their nodes, and then the noted touches are
 * raised. Between steps OnFrame blends the last two poses. The pose kept in shown_ is what tells
 * the game's moves from those of physics.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

#include <utility>

namespace veyra {
namespace {

// More than Box2D's usual 8 and 3, so that the bottom of a deep pile neither sinks nor trembles.
constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 8;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToBox2d(BodyKind kind) {
  return kind == BodyKind::Dynamic ? b2_dynamicBody : kind == BodyKind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Box2D derives mass from density and area, so a mass of 3 on a 2 by 3 box needs a density of 3 /
// 6 = 0.5.
float Density(const Collider& collider, float mass) {
  return mass / (collider.radius > 0 ? kPi * collider.radius * collider.radius : collider.size.x * collider.size.y);
}

RigidBody* BodyOf(b2Fixture* fixture) { return reinterpret_cast<RigidBody*>(fixture->GetUserData().pointer); }
bool IsTrigger(b2Contact& contact) { return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor(); }

}  // namespace

/// Box2D allows no change to its world during a step, so what happens in one is noted and told afterwards.
struct PhysicsWorld::Simulation : b2ContactListener {
  struct Touch {
    Ref<RigidBody> first, second;
    Event<RigidBody&> RigidBody::*event;
  };

  explicit Simulation(float gravity) : world({0, -gravity}) { world.SetContactListener(this); }

  void Note(b2Contact& contact, Event<RigidBody&> RigidBody::*event) {
    touches.push_back({BodyOf(contact.GetFixtureA()), BodyOf(contact.GetFixtureB()), event});
  }
  void BeginContact(b2Contact* contact) override {
    Note(*contact, IsTrigger(*contact) ? &RigidBody::onTriggerEnter : &RigidBody::onContactBegin);
  }
  void EndContact(b2Contact* contact) override {
    // Box2D also calls this when OnHide destroys a touching body; such a note waits for the next
    // TellTouches.
    if (IsTrigger(*contact)) Note(*contact, &RigidBody::onTriggerExit);
  }
  void NoteLastingTouches() {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      // The list holds pairs whose bounding boxes overlap, so the shapes themselves may still be
      // apart.
      if (contact->IsTouching())
        Note(*contact, IsTrigger(*contact) ? &RigidBody::onTriggerStay : &RigidBody::onContactStay);
    }
  }
  void TellTouches() {
    // The list is taken out first, because listeners may hide bodies and so add notes while this
    // loop runs.
    for (const auto& [first, second, event] : std::exchange(touches, {})) {
      if (first && second) ((*first).*event).Invoke(*second);
      // Checked again, as a listener of the first event may have destroyed either body.
      if (first && second) ((*second).*event).Invoke(*first);
    }
  }

  b2World world;
  std::vector<Touch> touches;
};

PhysicsWorld::PhysicsWorld(float gravity) : simulation_(std::make_unique<Simulation>(gravity)) {}
PhysicsWorld::~PhysicsWorld() = default;

std::vector<RigidBody*> PhysicsWorld::BodiesAt(Vec2 point) {
  std::vector<RigidBody*> hits;
  for (RigidBody* body : bodies_) {
    body->FollowNode();
    if (body->simulated_->GetFixtureList()->TestPoint(ToBox2d(point))) hits.push_back(body);
  }
  return hits;
}

void PhysicsWorld::OnPhysicsStep() {
  for (RigidBody* body : bodies_) {
    body->FollowNode();
    body->beforeStep_ = body->SimulatedPose();
  }
  simulation_->world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
  // Listeners see the bodies where the step left them.
  for (RigidBody* body : bodies_) body->MoveNode(1);
  simulation_->NoteLastingTouches();
  simulation_->TellTouches();
}

void PhysicsWorld::OnFrame() {
  for (RigidBody* body : bodies_) {
    // Comes before MoveNode, which would otherwise overwrite a place the game has set since.
    body->FollowNode();
    body->MoveNode(GameTime().physicsBlend);
  }
}

void RigidBody::OnShow() {
  world_ = node().GetInParents<PhysicsWorld>();
  id_ = ++world_->lastId_;
  // Equal poses keep the first FollowNode from seeing a move and the first frames from blending
  // out of an old place.
  shown_ = beforeStep_ = NodePose();

  b2BodyDef body;
  body.type = ToBox2d(options_.kind);
  body.position = ToBox2d(shown_.position);
  body.angle = Radians(shown_.rotation);
  body.angularDamping = options_.angularDrag;
  simulated_ = world_->simulation_->world.CreateBody(&body);

  // Both shapes are declared out here since fixture points to one of them until CreateFixture
  // copies it.
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  if (collider_.radius > 0) {
    circle.m_radius = collider_.radius;
    fixture.shape = &circle;
  } else {
    box.SetAsBox(collider_.size.x / 2, collider_.size.y / 2);
    fixture.shape = &box;
  }
  fixture.density = Density(collider_, options_.mass);
  fixture.friction = options_.friction;
  fixture.restitution = options_.bounciness;
  fixture.isSensor = options_.trigger;
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
  simulated_->CreateFixture(&fixture);
  world_->bodies_.push_back(this);
}

void RigidBody::OnHide() {
  // A world that is destroyed first takes its simulated bodies with it.
  if (world_ && simulated_) {
    world_->simulation_->world.DestroyBody(simulated_);
    std::erase(world_->bodies_, this);
  }
  simulated_ = nullptr;
}

void RigidBody::SetKind(BodyKind kind) {
  options_.kind = kind;
  if (!simulated_) return;
  simulated_->SetType(ToBox2d(kind));
  if (kind == BodyKind::Dynamic) return;
  // A kinematic body would otherwise drift on at its last velocity.
  simulated_->SetLinearVelocity(b2Vec2_zero);
  simulated_->SetAngularVelocity(0);
}

void RigidBody::SetTrigger(bool trigger) {
  options_.trigger = trigger;
  if (simulated_) simulated_->GetFixtureList()->SetSensor(trigger);
}

void RigidBody::SetMass(float mass) {
  options_.mass = mass;
  if (!simulated_) return;
  simulated_->GetFixtureList()->SetDensity(Density(collider_, mass));
  // A new density changes the body's mass only once this is called.
  simulated_->ResetMassData();
}

Vec2 RigidBody::velocity() const { return simulated_ ? FromBox2d(simulated_->GetLinearVelocity()) : Vec2{}; }

void RigidBody::SetVelocity(Vec2 velocity) {
  if (simulated_) simulated_->SetLinearVelocity(ToBox2d(velocity));
}

Rect RigidBody::Bounds() const { return Rect{-collider_.size / 2, collider_.size / 2}.Moved(node().WorldPosition()); }

RigidBody::Pose RigidBody::NodePose() const { return {node().WorldPosition(), node().rotation()}; }

RigidBody::Pose RigidBody::SimulatedPose() const {
  return {FromBox2d(simulated_->GetPosition()), Degrees(simulated_->GetAngle())};
}

void RigidBody::FollowNode() {
  const Pose pose = NodePose();
  if (pose == shown_) return;
  // Setting beforeStep_ too makes the node jump to its new place instead of gliding there.
  shown_ = beforeStep_ = pose;
  simulated_->SetTransform(ToBox2d(pose.position), Radians(pose.rotation));
  // A sleeping body would otherwise not fall from its new place until something woke it.
  simulated_->SetAwake(true);
}

void RigidBody::MoveNode(float blend) {
  if (options_.kind != BodyKind::Dynamic) return;
  const Pose afterStep = SimulatedPose();
  node().SetWorldPosition(Lerp(beforeStep_.position, afterStep.position, blend));
  node().SetRotation(Lerp(beforeStep_.rotation, afterStep.rotation, blend));
  // Read back from the node, since the way through the parents' transforms can round; against the
  // unrounded pose, FollowNode would take the difference for a move by the game.
  shown_ = NodePose();
}

}  // namespace veyra
