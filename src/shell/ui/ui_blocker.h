// A full-screen cover of one scene that fades in and out. Its node needs a Group.
#pragma once

#include "engine/tween.h"
#include "engine/widgets/graphic.h"

namespace veyra {

class UIBlocker : public Component {
 public:
  static inline Ref<UIBlocker> instance;

  Ref<Group> canvasGroup;

  // Both act on the blocker held in `instance`.
  static void Hide(float duration);
  /// Always ends opaque, over its siblings.
  static void Show(float endValue, float duration);

  void OnCreate() override;

 private:
  Tween FadeFrom(float from, float to, float duration);
};

}  // namespace veyra
