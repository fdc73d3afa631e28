/*
 * Drives component callbacks through the phases of a frame. Registered components wait in a
 * pending list until CreatePending gives them OnCreate, and Run walks one phase's list after
 * RunFirstFrames has dealt with pending creations and first frames. The lists hold Refs, which
 * read as null once a component is gone, so a walk skips such entries and they are erased only
 * after it. Walks go by index because a callback may append to the list being walked.
 */
#include "engine/lifecycle.h"

#include <stdexcept>

namespace veyra {
namespace {

Lifecycle* currentLifecycle = nullptr;

}  // namespace

Lifecycle::Lifecycle(std::uint64_t seed) : effectsRandom(~seed) {
  if (currentLifecycle) throw std::logic_error("Only one engine can run at a time");
  currentLifecycle = this;
}

Lifecycle::~Lifecycle() { currentLifecycle = nullptr; }

Lifecycle& Lifecycle::Current() {
  if (!currentLifecycle) throw std::logic_error("No engine is running");
  return *currentLifecycle;
}

void Lifecycle::Register(Component& component, detail::Hooks hooks) {
  pending_.push_back(component);
  // Until this is cleared, Run passes the component over, so OnFirstFrame comes before its other
  // phase calls.
  component.awaitsFirstFrame_ = hooks.firstFrame;
  if (hooks.firstFrame) firstFrame_.push_back(component);
  if (hooks.physicsStep) physicsStep_.list.push_back(component);
  if (hooks.frame) frame_.list.push_back(component);
  if (hooks.animate) animate_.list.push_back(component);
  if (hooks.lateFrame) lateFrame_.list.push_back(component);
}

// Each batch leaves the list before its callbacks run, so components added by an OnCreate land
// above the mark and form the next batch. With a mark of 2 and five pending, three are created and
// the two older ones stay for the outer build.
void Lifecycle::CreatePending(std::size_t mark) {
  while (pending_.size() > mark) {
    List built(pending_.begin() + mark, pending_.end());
    pending_.resize(mark);
    for (const auto& component : built) {
      if (!component || !component->node().alive()) continue;
      component->created_ = true;
      Guarded([&] { component->OnCreate(); });
    }
    // A second pass, so that the whole batch has had OnCreate before any of it is told that it is
    // active.
    for (const auto& component : built) {
      if (component) component->RefreshActive();
    }
  }
}

void Lifecycle::RunFirstFrames() {
  // A first frame may show or make further components, which then get theirs in the same frame.
  for (bool called = true; called;) {
    called = false;
    CreatePending();
    for (std::size_t i = 0; i < firstFrame_.size(); ++i) {
      Component* component = firstFrame_[i].get();
      if (!component || !component->wasActive_ || !component->awaitsFirstFrame_) continue;
      // Cleared before the call, so that a nested pass does not call it again.
      component->awaitsFirstFrame_ = false;
      called = true;
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
  // Components that are still hidden stay listed and get their first frame once they are shown.
  std::erase_if(firstFrame_, [](const auto& component) { return !component || !component->awaitsFirstFrame_; });
}

void Lifecycle::Run(Called& called, void (Component::*call)()) {
  RunFirstFrames();
  List& list = called.list;
  bool anyGone = false;
  if (called.activityChanges != Component::activityChanges_ || called.size != list.size()) {
    called.shown.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Component* component = list[i].get();
      anyGone |= !component;
      if (component && component->wasActive_) called.shown.push_back(i);
    }
    called.activityChanges = Component::activityChanges_;
    called.size = list.size();
  }
  // Those added meanwhile wait for the next frame.
  const std::size_t count = called.size;
  const auto visit = [&](std::size_t i) {
    Component* component = list[i].get();
    anyGone |= !component;
    if (component && component->wasActive_ && !component->awaitsFirstFrame_) Guarded([&] { (component->*call)(); });
  };
  // The first place not yet visited. If the call at index 4 shows or hides something, the
  // remembered indices are stale and the walk goes on from 5 over the full list.
  std::size_t next = 0;
  for (std::size_t i : called.shown) {
    if (called.activityChanges != Component::activityChanges_) break;
    visit(i);
    next = i + 1;
  }
  // One that a call showed is called in the same frame, if it comes later in the list.
  if (called.activityChanges != Component::activityChanges_) {
    for (std::size_t i = next; i < count; ++i) visit(i);
  }
  if (anyGone) {
    std::erase_if(list, [](const auto& component) { return !component; });
    // Erasing shifts the indices; no list has this size, so the next run collects them afresh.
    called.size = SIZE_MAX;
  }
}

void Lifecycle::RunRoutines() {
  // The count is fixed first, so routines started during a Poll wait for the next run.
  for (std::size_t i = 0, count = fibers.size(); i < count; ++i) fibers[i]->Poll();
  std::erase_if(fibers, [](const auto& fiber) { return fiber->stopped; });
}

void Lifecycle::RunAnimation() {
  detail::AdvanceTweens(tweens);
  Run(animate_, &Component::OnAnimate);
}

// A destructor may bury further objects, so the graveyard is swapped out before it is cleared,
// until nothing new arrives.
void Lifecycle::FreeBuried() {
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

}  // namespace veyra
