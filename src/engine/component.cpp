/*
 * Runs a component's life: being bound to its node, becoming active or inactive, running
 * coroutines and being destroyed. RefreshActive compares the present state with the last one
 * reported and calls OnShow or OnHide only on a change. Finish ends the component's activity, and
 * Remove also detaches it from the node and hands its memory to the Lifecycle.
 */
#include "engine/component.h"

#include "engine/lifecycle.h"
#include "engine/widgets/graphic.h"

namespace veyra {
namespace {

// The node that Node::Add is making a component for, handed to its constructor.
Node* nodeBeingAddedTo = nullptr;

// As a parameter, the body is kept in this coroutine's frame, so a lambda's captures live until
// the coroutine it made has ended.
Task<> KeepingCaptures(std::function<Task<>()> body) { co_await body(); }

}  // namespace

void Node::BeginAdding() { nodeBeingAddedTo = this; }

// Taking the pointer also clears it, so a component constructed without BeginAdding throws.
Component::Component() : node_(std::exchange(nodeBeingAddedTo, nullptr)) {
  if (!node_) throw std::logic_error("A component is made by Node::Add");
}

bool Component::active() const { return enabled_ && !finished_ && node_->shownInTree(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshActive();
}

void Component::SetShown(bool shown) { node_->SetShown(shown); }

void Component::RefreshActive() {
  // Routines depend on the node being shown, not on the component being enabled, so disabling it
  // alone leaves them running.
  if (!node_->shownInTree()) StopFibers(false);
  if (!created_ || wasActive_ == active()) return;
  wasActive_ = active();
  ++activityChanges_;
  Guarded([this] { wasActive_ ? OnShow() : OnHide(); });
}

void Component::Finish() {
  // Setting finished_ first makes active() false, so RefreshActive calls OnHide where due, before
  // the coroutines stop and OnDestroy runs.
  if (std::exchange(finished_, true)) return;
  RefreshActive();
  StopFibers(true);
  if (created_) Guarded([this] { OnDestroy(); });
}

void Component::Remove() {
  if (finished_) return;
  Finish();
  Expire();
  std::erase(node_->graphics, this);
  if (node_->group == this) node_->group = nullptr;
  if (node_->mask == this) node_->mask = nullptr;
  auto owner = std::ranges::find(node_->components_, this, &std::unique_ptr<Component>::get);
  // The component may be removing itself from one of its own methods, so it is buried rather than
  // freed here.
  Lifecycle::Current().Bury(std::move(*owner));
  node_->components_.erase(owner);
}

bool Component::KeepOnlyIf(bool keep) {
  if (!keep) node_->Destroy();
  return keep;
}

RoutineHandle Component::StartRoutine(Routine routine) { return Start(std::move(routine), true); }
RoutineHandle Component::StartTask(Task<> task) { return Start(std::move(task), false); }
RoutineHandle Component::StartRoutine(std::function<Routine()> body) {
  return Start(KeepingCaptures(std::move(body)), true);
}
RoutineHandle Component::StartTask(std::function<Task<>()> body) {
  return Start(KeepingCaptures(std::move(body)), false);
}
void Component::StopAllRoutines() { StopFibers(false); }

RoutineHandle Component::Start(Task<> task, bool endsWhenHidden) {
  if (finished_ || (endsWhenHidden && !node_->shownInTree())) return {};
  auto fiber = std::make_shared<detail::Fiber>(std::move(task), endsWhenHidden);
  std::erase_if(fibers_, [](const auto& old) { return old.expired(); });
  fibers_.push_back(fiber);
  Lifecycle::Current().fibers.push_back(fiber);
  // Both lists know the fiber before it first runs, so its own code can already stop it.
  fiber->Resume();
  return RoutineHandle(fiber);
}

void Component::StopFibers(bool tasksToo) {
  if (fibers_.empty()) return;
  // Goes through a copy, so that fibers_ may change while a fiber stops.
  for (const auto& entry : std::vector(fibers_)) {
    auto fiber = entry.lock();
    if (fiber && (tasksToo || fiber->endsWhenHidden)) fiber->Stop();
  }
}

}  // namespace veyra
