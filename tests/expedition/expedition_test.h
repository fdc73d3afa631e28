// A game that stands on the expedition's map, with a chosen collection and no offline pool rolled into it.
#pragma once

#include "expedition/echoes/echo_inventory_manager.h"
#include "expedition/echoes/team_rules.h"
#include "expedition/map/map_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/wallet/money_manager.h"
#include "support/test_game.h"

namespace veyra {

inline MapManager& Map() { return *MapManager::Instance; }
inline const EchoSO& EchoNamed(std::string_view name) { return *AssetsManager::Instance->FindEcho(name); }

/// Hands out copies without the experience that finding them would bring.
inline void Own(const std::string& name, int star, int count = 1) {
  GameData& data = LiveGameData();
  Echo& echo = data.FindEcho(name) ? *data.FindEcho(name) : data.echoList.emplace_back(name);
  for (int level = 2; level <= star; ++level) echo.starAchieve[static_cast<StarLevel>(level)] = true;
  echo.starCounts[static_cast<StarLevel>(star)] += count;
}

inline void Equip(const std::string& name, int star, int slot) {
  Own(name, star);
  LiveGameData().EquipEchoToTeamWithRemoval(name, star, slot);
}

inline int CopyCount() { return static_cast<int>(OwnedCopies(LiveGameData()).size()); }

inline TestOptions QuietExpedition(bool signedIn = false) {
  return {.signedIn = signedIn,
          .save = R"({"IsNewEchoGame": false})",
          .preferences = Json::Object({{"OfflinePool", "{}"}})};
}

class ExpeditionGame : public TestGame {
 public:
  explicit ExpeditionGame(TestOptions options = QuietExpedition()) : TestGame(std::move(options)) { OpenMap(); }

  void OpenMap() { Run("wait 0.5\n tap OpenMapCanvas\n wait 1.3"); }
};

}  // namespace veyra
