/*
 * Activates the social SDK at once if it is ready, or else initializes it first and activates it
 * on completion.
 */
#include "services/sharing/facebook_manager.h"

#include "engine/log.h"

namespace veyra {

void FacebookManager::OnCreate() {
  if (ClaimInstance(Instance)) node().KeepAcrossScenes();
  if (sdk->IsInitialized()) return sdk->ActivateApp();
  const auto onComplete = [sdk = sdk] {
    sdk->IsInitialized() ? sdk->ActivateApp() : LogInfo("Failed to Initialize the Facebook SDK");
  };
  // A scale of 0 halts scaled time while the game is covered, and 1 restores normal speed.
  sdk->Init(onComplete, [](bool isGameShown) { GameTime().scale = isGameShown ? 1 : 0; });
}

void BuildSocialSdk(Node& persistent) {
  auto& sdk = persistent.AddChild("SocialSdk").Add<SocialSdk>();
  persistent.AddChild("FacebookManager").Add<FacebookManager>().sdk = sdk;
}

}  // namespace veyra
