// The base of a minigame that players can redesign and publish: its skins, its host, its price and its paid session.
#pragma once

#include "engine/widgets/controls.h"
#include "minigames/user_games/ugc_records.h"
#include "shell/state/game_data.h"

namespace veyra {

class CharacterWithDialoguesHandler;

class UGCAbstract : public Component {
 public:
  struct ChangeableObjectEntry {
    ChangeableObjectType objectType;
    Ref<Image> gameObject;
  };

  Ref<CharacterWithDialoguesHandler> _characterHandler;
  Ref<Node> _defaultNPCs;  ///< Stand in while there is no host.
  std::vector<ChangeableObjectEntry> changeableObjects;
  int moonPearlRequired = 0;  ///< The price of a play of the game that is open.
  std::string SessionId;      ///< Empty while no session is open.
  std::string shorten_id;
  Ref<Label> CostTMP;
  Sprite SilverflowSprite = kCoinSprite;
  Ref<Button> _startButton;
  Ref<Button> exitBtn;

  /// The minigame's key on the service and in the saved settings.
  virtual std::string UgcKey() const { return {}; }
  /// Takes on the look of one of the player's own games: its skins, which hold for the next opening too, or the host
  /// that it names in their place. Throws JsonError when the metadata has neither.
  virtual void LoadUI(const UGCMetaDataModel& model);

  /// Puts the player's saved skins on, when there are any.
  void Init(const MiniGameSetting* miniGameSetting);
  void InitFromPublicGame(const std::vector<ChangableSkinObject>& changableSkinObjects, std::string session_id,
                          std::string shortenId, int cost);
  /// Puts the skins on and, when all of them exist, makes them the player's setting.
  void SetGameUI(std::string_view GameId, const std::vector<ChangableSkinObject>& changableSkinObjects);
  /// Returns at once. The new game joins the player's own list when the service has taken it.
  void PublishUI(const std::vector<ChangableSkinObject>& changableSkinObjects,
                 const std::vector<RewardData>& rewardDatas, std::string gameName, int cost, std::string description);

  int GetMoonPearlRequired() const { return moonPearlRequired; }
  void SetSessionId(std::string session_id) { SessionId = std::move(session_id); }
  /// Nothing for a blank character.
  void SetCharacterUI(const CharacterEquippedClothing& character);
  void SetCharacterUI(const std::string& character, const std::vector<std::string>& clothIDs);
  /// The hosts of these games make no small talk.
  void TalkRandom() {}

  void OnFirstFrame() override;

 private:
  /// Passes over an unknown object, and stops with false at an unknown skin.
  bool PutSkinsOn(const std::vector<ChangableSkinObject>& skins, bool logNames = false);
  void ShowHost(bool shown);

  std::vector<ChangableSkinObject> loadedSkins_;
};

}  // namespace veyra
