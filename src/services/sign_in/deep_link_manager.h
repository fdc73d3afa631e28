// Listens for the links that the game is opened with, and completes a sign-in from the app's own callback link.
#pragma once

#include <string>

#include "engine/component.h"

namespace veyra {

class DeepLinkListener : public Component {
 public:
  std::string deeplinkURL;  ///< The last address, or "[none]".

  /// A callback that comes before the client is published waits for it.
  Task<> onDeepLinkActivated(std::string url);

 protected:
  void Listen();
  virtual void BeforeSignIn() {}

 private:
  static Task<> CompleteSignIn(std::string url);
};

class DeepLinkManager : public DeepLinkListener {
 public:
  static inline Ref<DeepLinkManager> Instance;

  void OnCreate() override;
};

/// The game's own, which also closes the safe-browsing view.
class VeyoDeeplinkmanager : public DeepLinkListener {
 public:
  static inline Ref<VeyoDeeplinkmanager> Instance;

  void OnCreate() override;

 private:
  void BeforeSignIn() override;
};

}  // namespace veyra
