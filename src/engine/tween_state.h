// What a Tween is a handle to. Only the engine's own files include this.
#pragma once

#include <vector>

#include "engine/tween.h"

namespace veyra::detail {

struct TweenState {
  /// Shows the value at an eased progress.
  using Apply = std::function<void(float)>;
  struct Member {
    float start;
    std::shared_ptr<TweenState> tween;
    bool ended = false;
  };

  /// `begin` runs once, when the delay is over: it reads the starting value.
  static Tween Start(const Object& target, float seconds, std::function<Apply()> begin);

  float Length() const;
  /// `time` counts from the end of the delay, over all loops.
  void GoTo(double time);
  void Finish();
  void RaiseCompleted();

  Ref<const Object> target;
  float seconds = 0;
  float delay = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool undoneWhenKilled = false;
  std::function<Apply()> begin;
  std::vector<Member> members;  ///< Of a sequence.
  Ref<const Object> completionOwner;
  Action onComplete;

  Apply apply;
  double elapsed = 0;
  std::int64_t loop = 0;
  float playhead = 0;
  bool inSequence = false;
  bool over = false;

 private:
  void Show(float time);
};

}  // namespace veyra::detail
