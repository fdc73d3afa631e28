// The engine's inside: who is called in which phase of a frame, the running routines and tweens, and what waits to be
// freed. Only the engine's own files include this.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace veyra {
namespace detail {

struct TweenState;

/// A started coroutine, with the innermost one that is waiting.
struct Fiber {
  Fiber(Task<> started, bool endsWhenHidden);

  void Resume();
  /// Resumes it when its wait is over.
  void Poll();
  void Stop();

  static inline Fiber* current = nullptr;
  std::optional<Task<>> task;
  std::coroutine_handle<> waiting;
  std::function<bool()> isOver;
  std::int64_t waitingSince = 0;
  bool endsWhenHidden;
  bool executing = false;
  bool stopped = false;
};

void AdvanceTweens(std::vector<std::shared_ptr<TweenState>>& tweens);

}  // namespace detail

class Lifecycle {
 public:
  explicit Lifecycle(std::uint64_t seed);
  ~Lifecycle();
  static Lifecycle& Current();

  void Register(Component& component, detail::Hooks hooks);
  /// Marks the start of a build, for CreatePending.
  std::size_t PendingMark() const { return pending_.size(); }
  /// Calls OnCreate, then OnShow, on the components added since the mark.
  void CreatePending(std::size_t mark = 0);

  void RunFirstFrames();
  void RunPhysicsStep() { Run(physicsStep_, &Component::OnPhysicsStep); }
  void RunFrame() { Run(frame_, &Component::OnFrame); }
  void RunRoutines();
  void RunAnimation();
  void RunLateFrame() { Run(lateFrame_, &Component::OnLateFrame); }

  void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void FreeBuried();

  std::vector<std::shared_ptr<detail::Fiber>> fibers;
  std::vector<std::shared_ptr<detail::TweenState>> tweens;
  Random effectsRandom;

 private:
  using List = std::vector<Ref<Component>>;
  /// The components of a list that it calls. Most of a screen's wait out of sight, so those that are shown are
  /// remembered until any component is shown or hidden, or the list changes.
  struct Called {
    List list;
    std::vector<std::size_t> shown;
    std::uint64_t activityChanges = 0;
    std::size_t size = SIZE_MAX;
  };

  void Run(Called& called, void (Component::*call)());

  List pending_, firstFrame_;
  Called physicsStep_, frame_, animate_, lateFrame_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace veyra
