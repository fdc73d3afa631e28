/*
 * Drives the design of a player's game: it shows the skins of its objects, takes the name, the
 * description, the cost and the rewards, and applies or publishes the result. SetPreviewPanel
 * opens a design by clearing the last one and spawning new tiles and slots. From then on
 * ListChangableSkins holds the chosen skins, while the slots hold the rewards until SetReward
 * gathers them into rewardData. SetUI and PublishDesign pass these to the current minigame, both
 * after a question to the player. InitMiniGameData must have found a game's data before its design
 * can open.
 */
#include "minigames/creator/set_ui_panel.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/patterns.h"
#include "minigames/picker/minigame_selector.h"
#include "minigames/user_games/ugc_controllers.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/kit/kit.h"
#include "shell/ui/ui_popup.h"
#include "shell/util/enum_names.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr tween::Shake kShake{.strength = 10};

// Drops everything but ASCII letters, digits and spaces, so "Cat & Co. 2" becomes "Cat  Co 2" with
// both spaces kept. The input still shows what was typed, and a name made of signs alone counts as
// empty in Publish.
std::string LettersDigitsAndSpaces(const std::string& text) { return WithoutMatches(text, "[^a-zA-Z0-9 ]"); }

void PointOut(TextField& field, Tween& shake, std::string_view problem) {
  Log(LogLevel::Info, problem);
  // A shake that still runs is left to finish, so repeated presses do not pile up on the field's
  // position.
  if (!shake.active()) shake = tween::ShakePosition(field, kShakeSeconds, kShake);
}

/// The skin that a list names for an object, or else the object's first.
const Item& SkinOf(const ChangeableObjectData& object, const std::vector<ChangableSkinObject>& skins) {
  // A missing entry and an id that the object does not have both lead to the first skin, so each
  // object needs at least one; at(0) throws otherwise. The result refers to the catalogue's own
  // item, which lets OpenSkinsPanel compare by address.
  const auto* entry = FindBy(skins, &ChangableSkinObject::skinType, GetNameOfEnum(object.objectType));
  const Item* skin = entry ? FindBy(object.changeableSkins, &Item::itemID, entry->SkinId) : nullptr;
  return skin ? *skin : *object.changeableSkins.at(0);
}

}  // namespace

void ChangableSkinUI::Setup(const Item& skin) {
  SkinImage->sprite = skin.splashArt;
  if (skinName) skinName->SetText(skin.itemName);
}

void ChangableSkinUI::SetupSkin(const Item& skin, bool IsFound) {
  Setup(skin);
  SetSelected(IsFound);
}

void ChangableSkinUI::SetSelected(bool selected) { kit::SetSelected(*SelectBtn, selected); }

void SetUIPanel::OnCreate() {
  for (int index = 0; index < std::ssize(EditButtons); ++index) {
    EditButtons[index]->Bind(*this, [this, index] { SetPreviewPanel(index); });
  }
  SetUIButton->Bind(*this, [this] { Ask("Do You Want To This Game UI", &SetUIPanel::SetUI); });
  SetUImodeButton->Bind(*this, &SetUIPanel::SetUIMode);
  PushGameToLiveButton->Bind(*this, &SetUIPanel::Publish);
  SetRewardButton->Bind(*this, [this] {
    // The terms are gathered first, then the view changes. OpenskinOBJpanel does not hide the
    // rewards itself, so that is done here.
    SetReward();
    RewardObjectPanel->Hide();
    OpenskinOBJpanel();
  });
  UGCControllers::Instance->onPublishAnswered.Subscribe(*this, [this] { SkinObjectHolder->Hide(); });
  UGCControllers::Instance->onItemsFetched.Subscribe(*this, [this] {
    // The coins are in the first slot. There are no slots until a design has been opened.
    if (!ChangeableRewards.empty()) ChangeableRewards.front()->RefreshCoins();
  });
  Reset();
}

Routine SetUIPanel::InitMiniGameData() {
  // The games' data can be searched only once the assets are loaded. Until then a container's data
  // is null, and SetPreviewPanel returns before it opens anything.
  co_await AssetsManager::Loaded();
  for (MiniGameContainer& container : _minigameContainer) {
    if (container.minigame->UgcKey() == kVezazov10Key) {
      InitSettingData(kVezazov10Key, container);
    } else {
      LogInfo("vezazov10 not found");
    }
  }
}

void SetUIPanel::InitSettingData(const std::string& GameId, MiniGameContainer& container) {
  container.data = FindBy(AssetsManager::Instance->miniGameData, &MiniGameData::gameId, GameId);
  if (!container.data) return LogInfo("vezazov10 game data not found");
  // Choices that exist already are kept. The data is assigned before this return, because the
  // design needs it in either case. Without a setting, each object starts with its first skin.
  if (LiveGameData().FindMiniGameSetting(GameId)) return;
  std::vector<ChangableSkinObject> skins;
  for (const ChangeableObjectData& object : container.data->gameObjects) {
    skins.push_back({GetNameOfEnum(object.objectType), object.changeableSkins.at(0)->itemID});
    LogInfo("ugc skin object found + {} {}", skins.back().skinType, skins.back().SkinId);
  }
  LiveGameData().InitGameSetting(GameId, std::move(skins));
}

void SetUIPanel::SetUIMode() {
  Log(LogLevel::Info, IsEditMode ? "done mode" : "edit mode");
  ShowEditMode(!IsEditMode);
}

void SetUIPanel::ShowEditMode(bool on) {
  IsEditMode = on;
  for (const Ref<Button>& button : EditButtons) button->SetShown(on);
  PublicGameButton->SetShown(on);
  SetUImodeButton->label->SetText(on ? "Done" : "Create");
  // The two words differ in width, so the button has to be laid out again.
  SetUImodeButton->node().InvalidateLayout();
}

// --- The design view

void SetUIPanel::SetPreviewPanel(int index) {
  currentIndex = index;
  LogInfo("index {}", index);
  LogInfo("selected panel {}", current().minigame->node().name);
  if (!current().data) return;
  GameIcon->sprite = MinigameSelector::instance->GetMiniGameSprite(current().data->gameId);
  SkinObjectHolder->Show();
  ClearDesign();
  for (const ChangeableObjectData& object : current().data->gameObjects) AddObjectTile(object);
  AddRewardSlots();
}

void SetUIPanel::ClearDesign() {
  for (const Ref<Node>& content : {ChangableSkinsOBJContent, SkinsContent, RewardObjectContent})
    content->DestroyChildren();
  LogInfo("ugc panel disabled");
  ChangeableRewards.clear();
  ListChangableSkins.clear();
  rewardData.clear();
  for (const Ref<TextField>& field : {GameNameInputField, DescriptionInputField, CostInputField})
    field->SetText("", false);
  // Emptying the input would not reset the cost, because OnCostChange keeps the last value when it
  // finds no number. The "0" also brings back the placeholder "Cost per play".
  OnCostChange("0");
  GameName.clear();
  GameDescription.clear();
}

void SetUIPanel::AddObjectTile(const ChangeableObjectData& object) {
  const MiniGameSetting* setting = LiveGameData().FindMiniGameSetting(current().data->gameId);
  // The empty vector lives only until the end of this statement. That is enough, since the skin
  // returned belongs to the catalogue and not to the list.
  const Item& skin = SkinOf(object, setting ? setting->data : std::vector<ChangableSkinObject>());
  const std::string type = GetNameOfEnum(object.objectType);
  ListChangableSkins.push_back({type, skin.itemID});

  auto& tile = ChangableSkinsOBJContent->Spawn("Change" + type, ChangableSkinPrefab).Require<ChangableSkinUI>();
  tile.Setup(skin);
  DressPreview(object.objectType, skin);
  tile.SelectBtn->Bind(*this, [this, &object, &tile] { OpenSkinsPanel(object, tile); });
}

void SetUIPanel::AddRewardSlots() {
  for (int index = 0; index < kRewardSlots; ++index) {
    auto& slot = RewardObjectContent->Spawn("Slot", RewardObjPrefab).Require<ChangeableReward>();
    slot.SelectBtn->node().name = fmt::format("RewardSlot{}", index);
    ChangeableRewards.push_back(slot);
    // The first slot is for coins and opens the buyer; the others open the chooser of packs.
    // coinBuyer must be set before a click.
    if (index == 0) {
      slot.SetupV1(kCoinItemId);
      slot.SelectBtn->Bind(*this, [this] { coinBuyer->Show(); });
    } else {
      slot.SelectBtn->Bind(*this, [this, &slot] { OpenRewardPanel(slot); });
    }
  }
}

void SetUIPanel::OpenskinOBJpanel() {
  Closebtn->Show();
  ChangableSkinsOBJPanel->Show();
  SkinsPanel->Hide();
  MainBtnGroup->Show();
}

void SetUIPanel::OpenRewardObjectPanel() {
  // With the close button gone, Set rewards leads back, and it stores the terms on the way.
  // OpenskinOBJpanel shows the close button again.
  Closebtn->Hide();
  RewardObjectPanel->Show();
  SetRewardButton->Show();
  ChangableSkinsOBJPanel->Hide();
  SkinsPanel->Hide();
  MainBtnGroup->Hide();
}

void SetUIPanel::OpenRewardObjPanel() {
  RewardObjectPanel->Show();
  RewardPanel->Hide();
}

void SetUIPanel::ClosePanel() {
  RewardPanel->Hide();
  SkinsPanel->Hide();
}

// --- Skins

void SetUIPanel::OpenSkinsPanel(const ChangeableObjectData& object, ChangableSkinUI& objectTile) {
  const Item& chosen = SkinOf(object, ListChangableSkins);
  ShowSkin(chosen);
  ParentPanel->Show();
  SkinsPanel->Show();
  SkinsContent->DestroyChildren();
  for (const Item* skin : object.changeableSkins) {
    auto& tile = SkinsContent->Spawn(skin->itemID, SkinPrefab).Require<ChangableSkinUI>();
    tile.SetupSkin(*skin, skin == &chosen);
    if (skin == &chosen) CurrentChangableSkinUI = tile;
    tile.SelectBtn->Bind(objectTile, [this, type = object.objectType, skin, &objectTile, &tile] {
      // AddObjectTile put an entry for each object into the list, so the search finds one. The tap
      // changes the design and its preview; the game itself changes with SetUI or PublishDesign.
      FindBy(ListChangableSkins, &ChangableSkinObject::skinType, GetNameOfEnum(type))->SkinId = skin->itemID;
      DressPreview(type, *skin);
      objectTile.Setup(*skin);
      ShowSkin(*skin);
      SetCurrentChangableSkinUI(tile);
    });
  }
}

void SetUIPanel::ShowSkin(const Item& skin) {
  SkinPreviewImage->sprite = skin.splashArt;
  SkinDescription->SetText(skin.itemName);
}

void SetUIPanel::DressPreview(ChangeableObjectType type, const Item& skin) {
  // Goes through the whole list, because several images may show the same kind of object.
  for (const auto& [objectType, image] : previewObjects) {
    if (objectType == type) image->sprite = skin.splashArt;
  }
}

void SetUIPanel::SetCurrentChangableSkinUI(ChangableSkinUI& tile) {
  if (CurrentChangableSkinUI) CurrentChangableSkinUI->SetSelected(false);
  CurrentChangableSkinUI = tile;
  tile.SetSelected(true);
}

void SetUIPanel::SetUI() { current().minigame->SetGameUI(current().data->gameId, ListChangableSkins); }

// --- Rewards

void SetUIPanel::OpenRewardPanel(ChangeableReward& slot) {
  ParentPanel->Show();
  RewardPanel->Show();
  RewardContent->DestroyChildren();
  LogInfo("ugcc + {} {}", slot.rewardId, slot.amount);
  // The button is shared by all slots. Without this, it would also empty every slot for which the
  // chooser was opened before.
  RemoveRewardButton->onClick.Clear();
  RemoveRewardButton->Bind(slot, [this, &slot] { RemoveReward(slot); });
  RemoveRewardButton->SetInteractable(!slot.rewardId.empty());

  for (const UserUGCCreditItem& item : UGCControllers::Instance->UserItems) {
    const ClothingGroup* pack = FindRewardPack(item.item_id);
    // A pack that lies in any slot, this one included, is left out, so the same pack cannot be
    // offered twice.
    const auto holdsIt = [&](const Ref<ChangeableReward>& other) { return other->rewardId == item.item_id; };
    if (!pack || std::ranges::any_of(ChangeableRewards, holdsIt)) continue;
    auto& tile = RewardContent->Spawn(pack->items_id, RewardPrefab).Require<ChangeableReward>();
    tile.SetupV2(pack->items_id, pack->icon, item.amount);
    // The amount is copied, because `item` refers into UserItems, which may change before the tap.
    tile.SelectBtn->Bind(slot, [this, &slot, pack, owned = item.amount] {
      slot.SetupRewardObj(pack->items_id, pack->icon, owned);
      OpenRewardObjPanel();
    });
  }
}

void SetUIPanel::RemoveReward(ChangeableReward& slot) {
  slot.Empty();
  OpenRewardObjPanel();
}

void SetUIPanel::SetReward() {
  // Built anew each time, so calling it twice adds nothing twice. A slot with an amount of 5 but a
  // chance of 0 is left out.
  rewardData.clear();
  for (const Ref<ChangeableReward>& slot : ChangeableRewards) {
    if (slot->amount != 0 && slot->chance != 0 && !slot->rewardId.empty()) {
      rewardData.push_back({slot->rewardId, slot->amount, slot->chance});
    }
  }
}

// --- Publishing

void SetUIPanel::OnGameNameChange(const std::string& text) { GameName = LettersDigitsAndSpaces(text); }

void SetUIPanel::OnGameDescriptionChange(const std::string& text) { GameDescription = LettersDigitsAndSpaces(text); }

void SetUIPanel::OnCostChange(const std::string& text) {
  // After "250" an emptied input keeps 250, and the placeholder then reads 250.
  CostPerPlay = ParseNumber<int>(text).value_or(CostPerPlay);
  // An emptied input leaves the cost as it was, so the placeholder tells what that is.
  CostInputField->placeholder->SetText(CostPerPlay == 0 ? "Cost per play" : std::to_string(CostPerPlay));
}

void SetUIPanel::Publish() {
  // Gathers the slots again, so that changes made since the last Set rewards count. The checks
  // then stop at the first problem, and the question comes only when all of them pass.
  SetReward();
  if (GameName.empty()) return PointOut(*GameNameInputField, _gameNameTween, "game name is empty");
  if (GameDescription.empty()) return PointOut(*DescriptionInputField, _descriptionTween, "game description is empty");
  if (CostPerPlay <= 0) return PointOut(*CostInputField, _costTween, "cost is empty");
  if (rewardData.empty()) {
    LogInfo("reward is empty");
    return UIPopup::Instance->OpenPopup("Reward is Empty");
  }
  Ask("Do You Want To Push This Game To Live", &SetUIPanel::PublishDesign);
}

void SetUIPanel::PublishDesign() {
  current().minigame->PublishUI(ListChangableSkins, rewardData, GameName, CostPerPlay, GameDescription);
}

void SetUIPanel::Ask(std::string question, void (SetUIPanel::*onConfirmed)()) {
  // The popup may be answered after this panel is gone, so the handler holds a Ref and checks it
  // before the call.
  UIPopup::Instance->OpenPopupWarning(std::move(question), [self = Ref(this), onConfirmed] {
    if (self) (*self.*onConfirmed)();
  });
}

}  // namespace veyra
