#include "shell/state/data_persistence_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/state/typed_records.h"
#include "shell/ui/save_warning.h"
#include "shell/ui/ui_popup.h"

namespace veyra {
namespace {

constexpr const char* kUnreadableNotice =
    "Your saved game could not be read. The damaged file has been kept in the game's data folder, and a new game has "
    "been started. If you have a cloud save, you can load it under Account.";
constexpr const char* kRepairedNotice =
    "Your save file could not be read, so it is being written anew. None of your progress has been lost.";

/// One component's failure does not keep the others from their turn.
void ForEachLive(const std::vector<Ref<Component>>& components, const std::function<void(IDataPersistence&)>& call) {
  for (const Ref<Component>& component : components) {
    if (component) Guarded([&] { call(dynamic_cast<IDataPersistence&>(*component)); });
  }
}

}  // namespace

GameData& LiveGameData() { return DataPersistenceManager::instance->gameData; }

DataPersistenceManager::DataPersistenceManager(std::filesystem::path dataFolder)
    : fileDataHandler(std::move(dataFolder), saveFileName) {}

DataPersistenceManager::~DataPersistenceManager() { AwaitSaves(); }

void DataPersistenceManager::OnCreate() {
  if (!ClaimInstance(instance)) return;
  Engine::Current().onPoll.Subscribe(*this, [this] { TakeEndedSaves(false); });
  Engine::Current().onSceneLoaded.Subscribe(*this, [this] {
    if (!enabled()) return;
    dataPersistenceObjects = FindAllDataPersistenceObjects();
    LoadFromLocal();
  });
}

std::vector<Ref<Component>> DataPersistenceManager::FindAllDataPersistenceObjects() const {
  std::vector<Ref<Component>> components;
  for (IDataPersistence* keeper : Engine::Current().FindAll<IDataPersistence>()) {
    components.emplace_back(dynamic_cast<Component*>(keeper));
  }
  return components;
}

std::vector<std::string_view> DataPersistenceManager::GetAllGameDataType() {
  return {"BaseGameData", ExampleGameData::kTypeName};
}

void DataPersistenceManager::LoadFromLocal() {
  LogInfo("Load from local file");
  FinishSaving();
  if (fileIsBehind_) return ApplyLoaded(gameData);

  std::optional<GameData> loaded = fileDataHandler.Load();
  const bool unreadable = fileDataHandler.foundUnreadable();
  if (unreadable && UIPopup::Instance && !std::exchange(toldOfUnreadable_, true)) {
    UIPopup::Instance->OpenPopup(loaded_ ? kRepairedNotice : kUnreadableNotice);
  }
  // A file that was damaged while the game ran costs nothing: the record that it held is still here.
  if (unreadable && loaded_) {
    ApplyLoaded(gameData);
    // The damaged file has been set aside, so until this is written a kill would find no save at all.
    SaveToLocal();
    return FinishSaving();
  }
  if (!loaded) lineage_.StartedAnew();
  ApplyLoaded(std::move(loaded));
}

void DataPersistenceManager::SaveToLocal() {
  // Before the first load the record holds the defaults, which must not replace the player's file.
  if (!loaded_) return;
  CollectState();
  writer_.Post([handler = &fileDataHandler, data = gameData] { return handler->Save(data); });
}

void DataPersistenceManager::FinishSaving() { TakeEndedSaves(true); }

void DataPersistenceManager::AwaitSaves() const { writer_.Await(); }

void DataPersistenceManager::TakeEndedSaves(bool wait) {
  for (const bool written : writer_.TakeEnded(wait)) Saved(written);
}

void DataPersistenceManager::Saved(bool written) {
  fileIsBehind_ = !written;
  if (SaveWarning::Instance) SaveWarning::Instance->SetShown(fileIsBehind_);
  if (fileIsBehind_) return;
  lineage_.FileWritten();
  onSavingFinish.Invoke();
}

void DataPersistenceManager::OnPause(bool) {
  SaveToLocal();
  // The system may end a paused game without a word.
  FinishSaving();
}

void DataPersistenceManager::OnQuit() {
  SaveToLocal();
  FinishSaving();
}

void DataPersistenceManager::CollectState() {
  ForEachLive(dataPersistenceObjects, [this](IDataPersistence& keeper) { keeper.SaveData(gameData); });
}

void DataPersistenceManager::ApplyLoaded(std::optional<GameData> loaded) {
  if (!loaded) LogInfo("No save data found, initializing data to defaults");
  // A write that is still going belongs to the record being replaced, and its outcome to that record's lineage.
  FinishSaving();
  gameData = std::move(loaded).value_or(GameData());
  if (const DataBankManager* bank = DataBankManager::Instance.get()) {
    gameData.currentDataBankLevel = bank->LevelAt(gameData.currentDataBankLevel).Level;
  }
  loaded_ = true;
  ForEachLive(dataPersistenceObjects, [this](IDataPersistence& keeper) { keeper.LoadData(gameData); });
  onLoadingFinish.Invoke();
}

}  // namespace veyra
