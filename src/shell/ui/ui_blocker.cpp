/*
 * Fades the blocker by its Group's alpha: Show and Hide reach it through `instance`, and both
 * start their fade in FadeFrom.
 */
#include "shell/ui/ui_blocker.h"

namespace veyra {

void UIBlocker::OnCreate() {
  // Both assignments must come before Hide, which works through `instance` and its canvasGroup.
  if (!instance) instance = this;
  canvasGroup = node().Require<Group>();
  Hide(0);
}

void UIBlocker::Hide(float duration) {
  UIBlocker& blocker = *instance;
  // The node is hidden only once the fade is over, or it would vanish at once.
  blocker.FadeFrom(1, 0, duration).OnComplete(blocker, [&blocker] { blocker.SetShown(false); });
}

void UIBlocker::Show(float /*endValue*/, float duration) {
  instance->node().Show().BringToFront();
  instance->FadeFrom(0, 1, duration);
}

Tween UIBlocker::FadeFrom(float from, float to, float duration) {
  tween::Kill(*canvasGroup);
  canvasGroup->alpha = from;
  return tween::Fade(*canvasGroup, to, duration);
}

}  // namespace veyra
