// Switches the hub's big panels behind a short fade, and sets the music that goes with each.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/graphic.h"
#include "shell/catalogue/minigame_records.h"

namespace veyra {

struct MiniGameSetting;

/// A play of somebody's published minigame.
struct PublicGameSession {
  std::vector<ChangableSkinObject> skins;
  std::vector<RewardData> rewards;
  std::string session_id;
  std::string shorten_id;
  int cost = 0;
};

class PanelSwitcher : public Component {
 public:
  static inline Ref<PanelSwitcher> Instance;

  Ref<Group> uiBlocker;  ///< Swallows taps whenever it can be seen.
  Ref<Node> charactersPanel;
  Ref<Node> gachaPanel;
  Ref<Node> slotMachinePanel;
  Ref<Node> vezazov10Panel;
  Ref<Node> playModeSelectPanel;

  // For the minigames; each is raised behind the opaque blocker, before the panels change.
  /// The creator panel resets itself on this.
  Event<> onResetSetUIPanel;
  Event<const PublicGameSession&> onOpenPublicVezazov10;
  /// With the saved skins, when there are any.
  Event<const MiniGameSetting*> onOpenOwnVezazov10;

  void OpenCharactersPanel();
  void OpenGachaPanel();
  void OpenPlayModeSelectPanel();
  void OpenSlotMachinePanel();
  void OpenVezazov10Panel(bool isPublicGame, std::vector<ChangableSkinObject> skins = {},
                          std::vector<RewardData> rewards = {}, std::string session_id = {},
                          std::string shorten_id = {}, int cost = 0);
  /// Runs one action at once, fades the blocker in and out, and runs the other.
  void FadeScene(Action onStart, Action onComplete);

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void Switch(Action steps, Action onComplete = {});
  void EnterArcade(Node& panel);
};

}  // namespace veyra
