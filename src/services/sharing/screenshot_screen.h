// The screenshot overlay of a scene, and the camera buttons that lead to it.
#pragma once

#include "engine/widgets/controls.h"

namespace veyra {

void BuildScreenshotOverlay(Node& root);
/// A round camera button for a right-hand corner, called "TakeScreenshot", which keeps itself out of the picture. A
/// scene may have several.
Button& BuildScreenshotButton(Node& parent);

}  // namespace veyra
