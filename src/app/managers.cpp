/*
 * Hangs the managers below the engine's persistent node, some added here as components, the others
 * through their features' own build functions. Game calls this after its platform and any local
 * services have been set up, and before it adds the scenes. With a window it runs on a second
 * thread while the first opens that window, so nothing built here may count on the window being
 * there.
 */
#include "app/scenes.h"
#include "commerce/commerce_screens.h"
#include "minigames/user_games/ugc_controllers.h"
#include "platform/platform.h"
#include "services/adverts/advert_screens.h"
#include "services/notifications/notification_manager.h"
#include "services/session/supabase_manager.h"
#include "services/sharing/facebook_manager.h"
#include "services/sharing/share_sheet.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/hub/scene_loader.h"
#include "shell/ui/device_handler.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/save_warning.h"
#include "shell/ui/ui_popup.h"
#include "shell/wallet/money_manager.h"
#include "social/friends/friendship_data_manager.h"

namespace veyra {

void BuildManagers(Node& persistent) {
  BuildSession(persistent);
  // Platform::Current() has to answer by now, which holds because Game constructs its platform
  // before anything else is built.
  persistent.AddChild("DataPersistenceManager").Add<DataPersistenceManager>(Platform::Current().dataDir());
  persistent.AddChild("MoneyManager").Add<MoneyManager>();
  persistent.AddChild("AssetsManager").Add<AssetsManager>();
  persistent.AddChild("DataBankManager")
      .Add<DataBankManager>(ReadDataBankLevels(CatalogueValue::Open("expedition/levels.json")));
  persistent.AddChild("DeviceHandler").Add<DeviceHandler>();
  BuildAudio(persistent);
  BuildSaveWarning(persistent);
  BuildPopup(persistent);
  BuildLoadingOverlay(persistent);
  BuildSceneLoader(persistent);
  BuildSocialSdk(persistent);
  BuildNotifications(persistent);
  BuildAdverts(persistent);
  BuildFriendClient(persistent);
  BuildShareSheet(persistent);
  BuildCreditClients(persistent);
  persistent.AddChild("UGCControllers").Add<UGCControllers>();
}

}  // namespace veyra
