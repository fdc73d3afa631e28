// Saved records that are told apart by their type, for state that is kept beside GameData.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace veyra {

// Records are held through pointers to this base, so it needs the virtual destructor, and TypeName
// is the key they are stored under.
struct BaseGameData {
  virtual ~BaseGameData() = default;
  virtual std::string_view TypeName() const = 0;
};

using SharedRecord = std::shared_ptr<BaseGameData>;

/// A component that keeps one such record.
class DataPersistence : public Component {
 public:
  // A view, so it must refer to text that outlives the component, such as a static kTypeName. Set
  // in OnCreate.
  std::string_view componentType;

  virtual SharedRecord CreateData() = 0;
  virtual void LoadData(SharedRecord data) = 0;
  virtual SharedRecord SaveData() = 0;
};

// T must derive from BaseGameData, be default-constructible and have a kTypeName equal to its
// TypeName().
template <class T>
class DataPersistenceOf : public DataPersistence {
 public:
  std::shared_ptr<T> GameData;

  void OnCreate() override { componentType = T::kTypeName; }
  // The caller shares this very object, so later changes through GameData show in its copy too.
  SharedRecord CreateData() override { return GameData = std::make_shared<T>(); }
  // A record of another type leaves GameData null.
  void LoadData(SharedRecord data) override { GameData = std::dynamic_pointer_cast<T>(data); }
  SharedRecord SaveData() override { return GameData; }
};

/// The latest record of each type.
class ServerData {
 public:
  // The record must not be null. It replaces the earlier one of its type.
  void UpdateGameData(const SharedRecord& record) { records_[std::string(record->TypeName())] = record; }
  // The record also stays stored; an unknown type gives null.
  SharedRecord TakeGameData(std::string_view typeName) const {
    const auto found = records_.find(typeName);
    return found == records_.end() ? nullptr : found->second;
  }

 private:
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, SharedRecord, std::less<>> records_;
};

struct ExampleGameData : BaseGameData {
  static constexpr std::string_view kTypeName = "ExampleGameData";

  int Health = 3;

  std::string_view TypeName() const override { return kTypeName; }
  std::string ToString() const { return std::to_string(Health); }
};

using ExampleDataPersistence = DataPersistenceOf<ExampleGameData>;

}  // namespace veyra
