// The save system: owns the live GameData, hands it to the components that keep state in it, and writes it out.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "shell/state/cloud_lineage.h"
#include "shell/state/cloud_save_handler.h"
#include "shell/state/file_data_handler.h"
#include "shell/state/game_data.h"

namespace veyra {

/// For a component that keeps part of its state in the record. They are found at each scene load, hidden ones too.
class IDataPersistence {
 public:
  virtual ~IDataPersistence() = default;
  virtual void LoadData(const GameData& data) = 0;
  virtual void SaveData(GameData& data) = 0;
};

class DataPersistenceManager : public Component {
 public:
  static constexpr const char* saveFileName = "save.json";
  static inline Ref<DataPersistenceManager> instance;

  explicit DataPersistenceManager(std::filesystem::path dataFolder);
  ~DataPersistenceManager() override;

  /// Filled after a scene's OnCreate calls and before its OnFirstFrame calls.
  GameData gameData;
  Event<> onLoadingFinish;
  /// Not raised by a save that failed.
  Event<> onSavingFinish;

  void LoadFromLocal();
  /// Takes a copy of the record and writes it on a thread of its own, since serialising and syncing a large save
  /// would hold the frame. Saves are written in the order asked; the outcome arrives with a later frame.
  void SaveToLocal();
  /// Blocks until every save asked for is on disk, and takes their outcomes. A load, a pause and quitting do this.
  void FinishSaving();
  /// Blocks until every save asked for has ended, and leaves their outcomes to the next frame: for a stepped clock,
  /// which holds still meanwhile.
  void AwaitSaves() const;
  std::vector<Ref<Component>> FindAllDataPersistenceObjects() const;
  /// The names of the record types of typed_records.h.
  static std::vector<std::string_view> GetAllGameDataType();

  // The cloud copy. None of these writes the local file, and each logs its failure.
  /// The signed-in account; the session connects this.
  std::function<std::optional<CloudAccount>()> cloudAccount = [] { return std::nullopt; };
  /// Whether the service took the save.
  Task<bool> SaveToCloud();
  /// Starts an upload that the player did not ask for. It goes ahead only when the account has no copy, or the local
  /// save has been saved to or loaded from that copy before.
  void BackUpToCloud();
  /// A copy that is found becomes the live record; otherwise nothing changes.
  Task<CloudCopy> LoadFromCloud();
  /// For display only.
  Task<CloudCopy> GetDataFromCloud();

  // The halves of a save and a load that do not depend on where the record is kept.
  /// Has every component write its state into `gameData`.
  void CollectState();
  /// Makes the record, or for none a new one, the live one, and hands it to every component.
  void ApplyLoaded(std::optional<GameData> loaded);

  void OnCreate() override;
  void OnPause(bool) override;
  void OnQuit() override;

 private:
  void TakeEndedSaves(bool wait);
  void Saved(bool written);
  Task<> SaveToCloudIfSafe();
  Task<CloudCopy> FetchCloudCopy(const char* purpose);

  FileDataHandler fileDataHandler;
  CloudSaveHandler _cloudSaveHandler;
  CloudLineage lineage_;
  std::vector<Ref<Component>> dataPersistenceObjects;
  bool loaded_ = false;
  bool fileIsBehind_ = false;
  bool toldOfUnreadable_ = false;
  // After the handler, so that the writes end before it goes.
  WriteBehind writer_;
};

}  // namespace veyra
