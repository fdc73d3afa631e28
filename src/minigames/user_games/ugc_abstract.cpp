/*
 * Gives a minigame its look and publishes that look as a new game. Skins from the saved setting, a
 * public game or the player's own game all pass through PutSkinsOn, which changes the sprites of
 * the listed objects. A host and the default characters take turns on the stage through ShowHost.
 * Skins read by LoadUI wait in loadedSkins_ until Init puts them on, while a host is dressed at
 * once.
 */
#include "minigames/user_games/ugc_abstract.h"

#include "collection/doll/character_with_dialogues_handler.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "minigames/user_games/ugc_controllers.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/enum_names.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

// Takes its arguments by value, because PublishUI returns while this still runs. Nobody awaits the
// result, so a runtime_error, such as the one for a signed-out player, has to end here in the log.
Task<> Publish(UGCContentForm form, std::string minigame) {
  try {
    const auto id = co_await UGCControllers::Instance->CreateUGCContent(form, minigame);
    if (!id) co_return LogInfo("content not created");
    LiveGameData().listContent.push_back(*id);
  } catch (const std::runtime_error& error) {
    LogError("The game could not be published: {}", error.what());
  }
}

}  // namespace

// A character may already stand there, or only its recorded clothing may name one; either is
// enough to keep the default characters away.
void UGCAbstract::OnFirstFrame() {
  ShowHost(_characterHandler->currentCharacter || !IsBlank(_characterHandler->_equippedClothing.characterID));
}

void UGCAbstract::ShowHost(bool shown) {
  _characterHandler->SetShown(shown);
  _defaultNPCs->SetShown(!shown);
}

void UGCAbstract::SetCharacterUI(const CharacterEquippedClothing& character) {
  if (!IsBlank(character.characterID)) SetCharacterUI(character.characterID, character.clotheIDs);
}

void UGCAbstract::SetCharacterUI(const std::string& character, const std::vector<std::string>& clothIDs) {
  ShowHost(true);
  _characterHandler->EquipClothesForNewCharacter(character, clothIDs);
}

// Nothing is undone on failure. If the second of three skins is unknown, the first stays on, the
// third is not tried and the answer is false. An unknown object does not spoil the answer, so the
// list can still end with true.
bool UGCAbstract::PutSkinsOn(const std::vector<ChangableSkinObject>& skins, bool logNames) {
  for (const auto& [skinType, skinId] : skins) {
    const auto type = ParseEnum<ChangeableObjectType>(skinType);
    const auto* object = type ? FindBy(changeableObjects, &ChangeableObjectEntry::objectType, *type) : nullptr;
    if (!object) {
      Log(LogLevel::Error, logNames ? "Object not found for skin type: " + skinType : "Object not found");
      continue;
    }
    const Item* skin = AssetsManager::Instance->FindSkin(skinId);
    if (!skin) {
      Log(LogLevel::Error, logNames ? "Skin not found for SkinId: " + skinId : "Skin not found");
      return false;
    }
    object->gameObject->Show().sprite = skin->splashArt;
  }
  return true;
}

// The order decides who wins: skins from LoadUI go on last and cover the saved ones. The exchange
// empties loadedSkins_, so they are used by one Init only.
void UGCAbstract::Init(const MiniGameSetting* miniGameSetting) {
  if (miniGameSetting) PutSkinsOn(miniGameSetting->data);
  PutSkinsOn(std::exchange(loadedSkins_, {}));
}

// The session and the price are stored before the skins are looked at, so a game without skins
// still has its session.
void UGCAbstract::InitFromPublicGame(const std::vector<ChangableSkinObject>& changableSkinObjects,
                                     std::string session_id, std::string shortenId, int cost) {
  SessionId = std::move(session_id);
  shorten_id = std::move(shortenId);
  moonPearlRequired = cost;
  CostTMP->SetText("start");
  if (changableSkinObjects.empty()) return LogWarning("changableSkinObjects is null or empty!");
  PutSkinsOn(changableSkinObjects, true);
}

// After a false answer the skins already put on stay visible, but the saved setting is not
// touched.
void UGCAbstract::SetGameUI(std::string_view GameId, const std::vector<ChangableSkinObject>& changableSkinObjects) {
  if (PutSkinsOn(changableSkinObjects)) LiveGameData().UpdateMiniGameSetting(GameId, changableSkinObjects);
}

void UGCAbstract::PublishUI(const std::vector<ChangableSkinObject>& changableSkinObjects,
                            const std::vector<RewardData>& rewardDatas, std::string gameName, int cost,
                            std::string description) {
  UGCContentForm form;
  form.cost = cost;
  for (const auto& [id, amount, chance] : rewardDatas) form.rewards.push_back({id, amount, chance});
  // The places are a contract: AddPublicSlot and LoadUI find these texts by the indices in
  // UGCMetaDataModel. Skins and rewards are JSON packed into strings, so a reader has to parse
  // them a second time.
  form.metadata.contents = {std::move(gameName), WriteSkins(changableSkinObjects).Dump(),
                            WriteRewards(rewardDatas).Dump(), std::move(description)};
  UGCControllers::Instance->StartTask(Publish(std::move(form), UgcKey()));
}

// The kind of JSON chooses the case: an array holds skins, an object holds a host with clothes. A
// missing text leaves a null value, which is neither and throws.
void UGCAbstract::LoadUI(const UGCMetaDataModel& model) {
  const bool hasLook = model.contents.size() > UGCMetaDataModel::kSkins;
  const Json look = hasLook ? ParseMetadataText(model.contents[UGCMetaDataModel::kSkins]) : Json();
  if (look.IsArray()) {
    loadedSkins_ = ReadSkins(look);
    return;
  }
  if (!look.IsObject()) throw JsonError("The game names neither skins nor a host");
  std::vector<std::string> clothes;
  for (const Json& id : look["clotheIDs"].AsArray()) clothes.push_back(id.AsString());
  SetCharacterUI(look["characterID"].AsString(), clothes);
}

}  // namespace veyra
