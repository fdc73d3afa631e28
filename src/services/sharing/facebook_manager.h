// Starts the social service, and stops the game's time while that service covers the game.
#pragma once

#include "engine/node.h"
#include "platform/social_sdk.h"

namespace veyra {

class FacebookManager : public Component {
 public:
  static inline Ref<FacebookManager> Instance;

  Ref<SocialSdk> sdk;

  void OnCreate() override;
};

void BuildSocialSdk(Node& persistent);

}  // namespace veyra
