// Lets a button open a link in the system's browser.
#pragma once

#include "engine/component.h"
#include "platform/platform.h"

namespace veyra {

class URLButtonController : public Component {
 public:
  void OpenURL(const std::string& url) { Platform::Current().OpenUrl(url); }
};

}  // namespace veyra
