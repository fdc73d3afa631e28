/*
 * Judges the screen by its physical diagonal and its width-to-height ratio, and both must speak
 * for a tablet.
 */
#include "shell/ui/device_handler.h"

#include "engine/engine.h"

namespace veyra {

bool DeviceHandler::IsAndroidTablet() {
  constexpr float kLargestPhoneInches = 7;
  constexpr float kSquarestPhoneAspect = 1.6f;
  const Screen screen = Engine::Current().screen();
  const Vec2 pixels{screen.width, screen.height};
  // A 2048 by 1536 screen at 320 dpi is 6.4 by 4.8 inches, so 8 across at ratio 1.33: a tablet.
  return (pixels / screen.dpi).Length() > kLargestPhoneInches && pixels.x / pixels.y < kSquarestPhoneAspect;
}

}  // namespace veyra
