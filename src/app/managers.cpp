#include "app/scenes.h"
#include "platform/platform.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/hub/scene_loader.h"
#include "shell/ui/device_handler.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/ui_popup.h"
#include "shell/wallet/money_manager.h"

namespace veyra {

void BuildManagers(Node& persistent) {
  persistent.AddChild("DataPersistenceManager").Add<DataPersistenceManager>(Platform::Current().dataDir());
  persistent.AddChild("MoneyManager").Add<MoneyManager>();
  persistent.AddChild("AssetsManager").Add<AssetsManager>();
  persistent.AddChild("DataBankManager")
      .Add<DataBankManager>(ReadDataBankLevels(CatalogueValue::Open("expedition/levels.json")));
  persistent.AddChild("DeviceHandler").Add<DeviceHandler>();
  BuildAudio(persistent);
  BuildPopup(persistent);
  BuildLoadingOverlay(persistent);
  BuildSceneLoader(persistent);
}

}  // namespace veyra
