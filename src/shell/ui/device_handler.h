// Tells tablets from phones, for layout.
#pragma once

#include "engine/component.h"

namespace veyra {

class DeviceHandler : public Component {
 public:
  static inline Ref<DeviceHandler> Instance;

  /// By the screen as it is now. Needs no instance, so it can be asked while a scene is built.
  static bool IsAndroidTabletOrIPad() { return IsAndroidTablet(); }
  /// More than seven inches across, and squarer than 16:10.
  static bool IsAndroidTablet();

  void OnFirstFrame() override { ClaimInstance(Instance); }
};

}  // namespace veyra
