// The social service that carries the app events. On a desktop it is the local analytics file, which is always ready
// and never covers the game; a device's own would override all three calls.
#pragma once

#include "engine/component.h"
#include "platform/analytics.h"

namespace veyra {

class SocialSdk : public Component {
 public:
  virtual bool IsInitialized() const { return initialized_; }
  /// `onCoverChanged` hears when the service's own screens hide the game, and when they show it again.
  virtual void Init(Action onComplete, std::function<void(bool isGameShown)> /*onCoverChanged*/) {
    initialized_ = true;
    onComplete();
  }
  virtual void ActivateApp() { LogAppEvent("activate_app"); }

 private:
  bool initialized_ = false;
};

}  // namespace veyra
