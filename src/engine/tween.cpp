// The timing of tweens and sequences. What they move is in tween_kinds.cpp.
#include "engine/tween.h"

#include <limits>

#include "engine/lifecycle.h"
#include "engine/tween_state.h"

namespace veyra {
namespace detail {
namespace {

// In seconds. Added-up frame times may fall a little short of an end, and this close counts as
// there.
constexpr float kTolerance = 1e-4f;

}  // namespace

// The begin function is only stored; Show runs it at the first showing, after any delay, and gets
// from it the function that applies the progress.
Tween TweenState::Start(const Object& target, float seconds, std::function<Apply()> begin) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->seconds = std::max(seconds, 0.0f);
  state->begin = std::move(begin);
  Lifecycle::Current().tweens.push_back(state);
  return Tween(state);
}

float TweenState::Length() const { return loops < 0 ? std::numeric_limits<float>::infinity() : seconds * loops; }

// Turns the time since the delay ended into a loop and a place within it. With 2 seconds a loop,
// 2.5 is loop 1 at 0.5, which Yoyo shows at 1.5 because odd loops run backwards. The end shows the
// last loop in full, not a new one at 0; a length of 0 is also the end, which avoids dividing by
// it.
void TweenState::GoTo(double time) {
  bool atEnd = time >= Length() - kTolerance || seconds == 0;
  std::int64_t nextLoop = atEnd ? std::max(loops - 1, 0) : static_cast<std::int64_t>(time / seconds);
  auto isWayBack = [this](std::int64_t which) { return loopKind == Loop::Yoyo && which % 2 == 1; };
  if (nextLoop > loop && !members.empty()) {
    // A sequence ends the loop it was in, so that none of its calls is skipped.
    Show(isWayBack(loop) ? 0 : seconds);
    // A time below 0 also takes back members of no length that start at 0; going back to 0 itself
    // would pass them over, and they would not run again.
    if (loopKind == Loop::Restart) Show(-1);
  }
  loop = nextLoop;
  float within = atEnd ? seconds : static_cast<float>(time - static_cast<double>(loop) * seconds);
  Show(isWayBack(loop) ? seconds - within : within);
}

void TweenState::Show(float time) {
  if (over || !target) return;
  if (begin) apply = std::exchange(begin, nullptr)();
  float progress = seconds > 0 ? Evaluate(ease, time / seconds) : 1;
  if (apply) apply(progress);
  if (members.empty()) return;

  float next = time < 0 ? time : progress * seconds;
  float previous = std::exchange(playhead, next);
  // Going back, the later members are undone first. One that the playhead had not reached, or that
  // ends at or before the new time, is passed over. A member from 1 to 2, with the playhead going
  // from 3 to 1.5, is shown at 0.5. No completion is raised on this way.
  if (next < previous) {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
      if (member->start > previous || next >= member->start + member->tween->Length()) continue;
      member->ended = false;
      member->tween->GoTo(std::max(next - member->start, 0.0f));
    }
    return;
  }
  // Tested anew for each member, because a completion action may kill the sequence or destroy its
  // target.
  for (std::size_t i = 0; i < members.size() && !over && target; ++i) {
    if (members[i].ended || next + kTolerance < members[i].start) continue;
    auto member = members[i].tween;
    float local = std::max(next - members[i].start, 0.0f);
    members[i].ended = local >= member->Length() - kTolerance;
    member->GoTo(local);
    if (members[i].ended) member->RaiseCompleted();
  }
}

void TweenState::RaiseCompleted() {
  // Runs a copy and keeps the action, since a member completes again in each loop of its sequence.
  if (!over && target && completionOwner) Guarded(Action(onComplete));
}

void TweenState::Finish() {
  // Set before the action runs, so that an action that kills or completes this same tween changes
  // nothing.
  if (std::exchange(over, true)) return;
  if (target && completionOwner) Guarded(std::exchange(onComplete, nullptr));
}

void AdvanceTweens(std::vector<std::shared_ptr<TweenState>>& tweens) {
  const Time& time = GameTime();
  // The count is taken beforehand, so tweens that an action starts wait for the next pass. They
  // may make the list reallocate, hence the index and a reference to the state itself.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& tween = *tweens[i];
    if (tween.over || tween.inSequence || !tween.target) continue;
    tween.elapsed += tween.unscaled ? time.unscaledDelta : time.delta;
    // What exceeds the delay is not lost: 0.52 elapsed with a delay of 0.5 shows the tween at
    // 0.02.
    double local = tween.elapsed - tween.delay;
    if (local < -kTolerance) continue;
    try {
      tween.GoTo(std::max(local, 0.0));
      if (local >= tween.Length() - kTolerance) tween.Finish();
    } catch (const std::exception& error) {
      ReportUnhandledError(error.what());
      // Ended without its completion, so that the same error is not reported every frame.
      tween.over = true;
    }
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->over || tween->inSequence || !tween->target; });
}

}  // namespace detail

using detail::TweenState;

// The setters change the shared state, so every copy of the handle sees it; an empty handle
// ignores them.
Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int loops, Loop kind) const {
  if (!state_) return *this;
  state_->loops = loops == 0 ? 1 : loops;
  state_->loopKind = kind;
  return *this;
}

Tween Tween::Unscaled() const {
  if (state_) state_->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(const Object& owner, Action action) const {
  if (!state_ || !action) return *this;
  state_->completionOwner = owner;
  state_->onComplete = std::move(action);
  return *this;
}

bool Tween::active() const { return state_ && !state_->over && state_->target; }

// Leaves the target as it stands, unless the tween is marked to be undone, and does not run the
// completion action.
void Tween::Kill() const {
  if (!active()) return;
  state_->over = true;
  if (state_->undoneWhenKilled && state_->apply) state_->apply(1);
  for (const auto& member : state_->members) {
    if (!member.ended) Tween(member.tween).Kill();
  }
}

void Tween::Complete() const {
  if (!active()) return;
  // Keeps the state alive should the action drop this handle. An endless tween ends with the loop
  // it is in: during loop 2, loops becomes 3.
  auto state = state_;
  if (state->loops < 0) state->loops = static_cast<int>(state->loop) + 1;
  state->GoTo(state->Length());
  state->Finish();
}

// Starts with no length and grows with its members; the linear ease leaves their timing as it was
// given.
Sequence::Sequence(const Object& target) : Tween(TweenState::Start(target, 0, nullptr).SetEase(Ease::Linear)) {}
Sequence::Sequence(Node& target) : Sequence(static_cast<const Object&>(target)) { node_ = target; }

Sequence& Sequence::Append(const Tween& tween) {
  // Kept for Join. Append 2 seconds, join 3, and the next Append starts at 3.
  lastStart_ = state_->seconds;
  return Insert(lastStart_, tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(lastStart_, tween); }

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (!tween.state_) return *this;
  TweenState& member = *tween.state_;
  // From here the sequence moves it, and AdvanceTweens drops it from its list. An endless member
  // is cut to one loop, or the sequence would have no end.
  member.inSequence = true;
  member.loops = std::max(member.loops, 1);
  float start = atSeconds + member.delay;
  auto& members = state_->members;
  // Sorted by start, with equal starts in the order they were inserted, so that calls at one
  // moment run in that order.
  members.insert(std::ranges::upper_bound(members, start, {}, &TweenState::Member::start), {start, tween.state_});
  state_->seconds = std::max(state_->seconds, start + member.Length());
  return *this;
}

Sequence& Sequence::Interval(float seconds) {
  lastStart_ = state_->seconds;
  state_->seconds += seconds;
  return *this;
}

Sequence& Sequence::Call(Action action) {
  return state_->target ? Append(tween::After(*state_->target, 0, std::move(action))) : *this;
}

// Needs node_, which the constructor from a Node sets.
Sequence& Sequence::Scale(float to, float seconds, Ease ease) {
  return Append(tween::Scale(*node_, to, seconds).SetEase(ease));
}

namespace tween {

Tween BackAndForth(const Tween& tween) { return tween.SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo); }

// Passes over members of a sequence even when they move this target; they end with their sequence.
void Kill(const Object& target) {
  auto& tweens = Lifecycle::Current().tweens;
  for (std::size_t i = 0; i < tweens.size(); ++i) {
    if (tweens[i]->target == &target && !tweens[i]->inSequence) Tween(tweens[i]).Kill();
  }
}

bool IsTweening(const Object& target) {
  return std::ranges::any_of(Lifecycle::Current().tweens,
                             [&](const auto& tween) { return tween->target == &target && !tween->over; });
}

}  // namespace tween
}  // namespace veyra
