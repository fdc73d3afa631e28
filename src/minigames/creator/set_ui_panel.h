// The creator panel: the player picks a minigame's skins and rewards, keeps the look, or publishes the game.
#pragma once

#include "engine/tween.h"
#include "minigames/user_games/changeable_reward.h"
#include "minigames/user_games/ugc_abstract.h"

namespace veyra {

/// A designable minigame and its template.
struct MiniGameContainer {
  Ref<UGCAbstract> minigame;
  const MiniGameData* data = nullptr;
};

/// The tile of one skin.
class ChangableSkinUI : public Component {
 public:
  Ref<Button> SelectBtn;
  Ref<Image> SkinImage;
  Ref<Label> skinName;

  void Setup(const Item& skin);
  void SetupSkin(const Item& skin, bool IsFound);
  void SetSelected(bool selected);
};

class SetUIPanel : public Component {
 public:
  static constexpr int kRewardSlots = 3;

  std::vector<MiniGameContainer> _minigameContainer;
  std::vector<Ref<Button>> EditButtons;  ///< One for each container.
  Ref<Button> SetUImodeButton;
  Ref<Button> PublicGameButton;

  // The design view.
  Ref<Node> SkinObjectHolder;
  Ref<Image> GameIcon;
  std::vector<UGCAbstract::ChangeableObjectEntry> previewObjects;  ///< A small booth that wears the design.
  Ref<Button> Closebtn;
  Ref<Node> MainBtnGroup;
  Ref<Button> SetUIButton;
  Ref<Button> PushGameToLiveButton;
  Ref<TextField> GameNameInputField;
  Ref<TextField> DescriptionInputField;
  Ref<TextField> CostInputField;
  Ref<Node> ChangableSkinsOBJPanel;
  Ref<Node> ChangableSkinsOBJContent;
  Template ChangableSkinPrefab;
  Ref<Node> RewardObjectPanel;
  Ref<Node> RewardObjectContent;
  Template RewardObjPrefab;
  Ref<Button> SetRewardButton;
  Ref<Node> coinBuyer;  ///< The coin's slot opens it.

  // The two choosers over it.
  Ref<Node> ParentPanel;
  Ref<Node> SkinsPanel;
  Ref<Node> SkinsContent;
  Template SkinPrefab;
  Ref<Image> SkinPreviewImage;
  Ref<Label> SkinDescription;
  Ref<Node> RewardPanel;
  Ref<Node> RewardContent;
  Template RewardPrefab;
  Ref<Button> RemoveRewardButton;

  bool IsEditMode = false;
  std::vector<Ref<ChangeableReward>> ChangeableRewards;
  int CostPerPlay = 0;
  std::string GameName;
  std::string GameDescription;

  /// Leaves edit mode.
  void Reset() { ShowEditMode(false); }
  /// Toggles edit mode.
  void SetUIMode();
  /// Opens a fresh design of that container's minigame, in the player's saved skins.
  void SetPreviewPanel(int index);
  /// Collects the rewards from the slots that are filled in.
  void SetReward();
  /// Puts the chosen skins on the player's own minigame.
  void SetUI();

  void OpenskinOBJpanel();
  void OpenRewardObjectPanel();
  void OpenRewardObjPanel();
  void ClosePanel();

  void OnGameNameChange(const std::string& text);
  void OnGameDescriptionChange(const std::string& text);
  void OnCostChange(const std::string& text);

  const std::vector<ChangableSkinObject>& GetChangableSkinObjects() const { return ListChangableSkins; }
  const std::vector<RewardData>& GetRewardData() const { return rewardData; }

  void OnCreate() override;
  /// Each time, since a cloud save may have replaced the record meanwhile.
  void OnShow() override { StartRoutine(InitMiniGameData()); }

 private:
  Routine InitMiniGameData();
  void InitSettingData(const std::string& GameId, MiniGameContainer& container);
  void ShowEditMode(bool on);
  void ClearDesign();
  void AddObjectTile(const ChangeableObjectData& object);
  void AddRewardSlots();
  void OpenSkinsPanel(const ChangeableObjectData& object, ChangableSkinUI& objectTile);
  void ShowSkin(const Item& skin);
  void DressPreview(ChangeableObjectType type, const Item& skin);
  void SetCurrentChangableSkinUI(ChangableSkinUI& tile);
  void OpenRewardPanel(ChangeableReward& slot);
  void RemoveReward(ChangeableReward& slot);
  void Publish();
  void Ask(std::string question, void (SetUIPanel::*onConfirmed)());
  void PublishDesign();
  MiniGameContainer& current() { return _minigameContainer[currentIndex]; }

  int currentIndex = 0;
  std::vector<ChangableSkinObject> ListChangableSkins;
  std::vector<RewardData> rewardData;
  Ref<ChangableSkinUI> CurrentChangableSkinUI;
  Tween _gameNameTween;
  Tween _descriptionTween;
  Tween _costTween;
};

}  // namespace veyra
