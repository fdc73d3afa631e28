// Components give nodes their looks and behaviour.
#pragma once

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/time.h"

namespace veyra {

class Node;

/// Made by Node::Add. `node()` works in a constructor already, but fields that a screen binds are set only by OnCreate.
class Component : public Object {
 public:
  Component();

  Node& node() const { return *node_; }
  /// Enabled, and on a node that is shown with all its parents. Only an active component gets frames.
  bool active() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Shows or hides the component's node.
  void SetShown(bool shown);
  /// Destroys this component and leaves its node.
  void Remove();

  /// Runs up to its first wait at once. A routine ends when the node is hidden, and does not start on a hidden one.
  RoutineHandle StartRoutine(Routine routine);
  /// A task goes on while the node is hidden, and ends only when the component is destroyed.
  RoutineHandle StartTask(Task<> task);
  /// For coroutine lambdas, whose captures are kept alive: `StartTask([this, id]() -> Task<> { … })`.
  RoutineHandle StartRoutine(std::function<Routine()> body);
  RoutineHandle StartTask(std::function<Task<>()> body);
  void StopAllRoutines();

  /// Once the scene or template is built, shown or not.
  virtual void OnCreate() {}
  /// Each time the component becomes active.
  virtual void OnShow() {}
  /// Before the first frame in which it is active.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// With the tweens, after the routines.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  /// When the node's size, its children or their sizes have changed; see Node::InvalidateLayout.
  virtual void OnLayout() {}
  virtual void OnHide() {}
  virtual void OnDestroy() {}
  /// The game went to the background or came back. Hidden components hear this and OnQuit too.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 protected:
  /// For a single instance: takes the place when it is free. Otherwise destroys this copy's node and answers false.
  template <class T>
  bool ClaimInstance(Ref<T>& instance) {
    if (!instance) instance = static_cast<T*>(this);
    return KeepOnlyIf(instance == static_cast<T*>(this));
  }

 private:
  friend class Node;
  friend class Lifecycle;

  bool KeepOnlyIf(bool keep);
  RoutineHandle Start(Task<> task, bool endsWhenHidden);
  void StopFibers(bool tasksToo);
  void RefreshActive();
  void Finish();

  /// Counts every component shown or hidden, so that the loop knows when those it calls may have changed.
  static inline std::uint64_t activityChanges_ = 0;

  Node* node_;
  std::vector<std::weak_ptr<detail::Fiber>> fibers_;
  bool enabled_ = true;
  bool created_ = false;
  bool wasActive_ = false;
  bool finished_ = false;
  bool awaitsFirstFrame_ = false;
};

namespace detail {

/// The calls that a component's class overrides. The loop visits it for those alone.
struct Hooks {
  bool firstFrame, physicsStep, frame, animate, lateFrame;
};

template <class Member>
concept Inherited = std::is_same_v<Member, void (Component::*)()>;

template <class T>
constexpr Hooks HooksOf() {
  // An override that is not public makes the requirement fail as well.
  // clang-format off
  return {!requires { { &T::OnFirstFrame } -> Inherited; },
          !requires { { &T::OnPhysicsStep } -> Inherited; },
          !requires { { &T::OnFrame } -> Inherited; },
          !requires { { &T::OnAnimate } -> Inherited; },
          !requires { { &T::OnLateFrame } -> Inherited; }};
// clang-format on
}  // namespace veyra

}  // namespace detail
}  // namespace veyra
