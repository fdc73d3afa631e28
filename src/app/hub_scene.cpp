/*
 * Fills the root node of the hub scene. BuildHub comes first because most features need the Hub
 * that it returns; the referral and the screenshot overlay take the root itself.
 */
#include "app/scenes.h"
#include "collection/characters/character_screen.h"
#include "collection/gacha/gacha_screen.h"
#include "commerce/commerce_screens.h"
#include "expedition/echoes/friend_echo_card.h"
#include "expedition/expedition_screens.h"
#include "minigames/play_screens.h"
#include "minigames/slot_machine/slot_machine_screen.h"
#include "services/account/account_screens.h"
#include "services/adverts/advert_screens.h"
#include "services/referral/referral_manager.h"
#include "services/sharing/screenshot_screen.h"
#include "shell/hub/hub.h"
#include "social/chat/chat_screen.h"
#include "social/friends/friends_screen.h"

namespace veyra {

void BuildHubScene(Node& root) {
  // Features add their buttons to the hub's rows in this order.
  Hub hub = BuildHub(root);
  // The offer is an argument of the gacha's call, so it is built first and comes ahead of the
  // gacha in the order.
  BuildGacha(hub, BuildLumionOffer(hub));
  BuildCharacterScreen(hub);
  BuildPlayScreens(hub);
  BuildSlotMachine(hub);
  BuildChat(hub);
  BuildReferral(root);
  BuildFriends(hub, ShowFriendEchoCard);
  BuildAccountScreens(hub);
  BuildScreenshotOverlay(root);
  BuildExpedition(hub);
  BuildCommerce(hub);
}

}  // namespace veyra
