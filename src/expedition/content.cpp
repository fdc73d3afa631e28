/*
 * Turns catalogue values into the expedition's records. The three public readers each take one
 * file and pass a reader for a single entry to List; rules that span several entries are checked
 * once the list is complete. FarmingTuning::RewardOfKind builds on the check in ReadFarmingTuning
 * that each kind is present.
 */
#include "expedition/content.h"

#include <algorithm>

#include "shell/catalogue/catalogue_value.h"

namespace veyra {
namespace {

FieldData ReadField(const CatalogueValue& field) {
  return {.name = field["name"].Text(),
          .island = field["island"].Art(),
          .position = field["position"].Pair(),
          .type = field["MapType"].Enum<MapType>(),
          .levelRequire = field["LevelRequire"].Int(0),
          .baseHealth = field["BaseHealth"].Int(1),
          .echoNames = field["EchoSO"].Texts(1)};
}

RewardSO ReadReward(const CatalogueValue& reward) {
  const auto kind = reward["Reward"].Enum<FieldReward>();
  // An echo entry gets an empty sprite and its RewardSprite is never looked up, because the reward
  // row shows an echo by its own card.
  return {kind, kind == FieldReward::Echo ? Sprite() : reward["RewardSprite"].Art(), reward["Droprate"].Int(0, 100)};
}

ClassTutorialList ReadPage(const CatalogueValue& page) {
  return {page["title"].Text(), page["description"].Text(), page["image"].Art()};
}

}  // namespace

const RewardSO& FarmingTuning::RewardOfKind(FieldReward kind) const {
  // The first entry of the kind wins. For a missing kind the index equals the list's size, and at
  // throws instead of reading past the end.
  return RewardSO.at(std::ranges::find(RewardSO, kind, &veyra::RewardSO::Reward) - RewardSO.begin());
}

std::vector<FieldData> ReadFields(const CatalogueValue& file) {
  auto fields = file.List(ReadField, 1);
  // The test for an empty list comes first, as front on an empty vector is undefined.
  file.Check(fields.empty() || fields.front().levelRequire == 0, "the first field must be open at level 0");
  return fields;
}

FarmingTuning ReadFarmingTuning(const CatalogueValue& file) {
  FarmingTuning tuning{.NumberOfAppearChance = file["NumberOfAppearChance"].Int(0),
                       .KelvaneRestorePerMinutes = file["KelvaneRestorePerMinutes"].Float(0),
                       .MaxKelvane = file["MaxKelvane"].Int(1),
                       .MinutesForEachFarming = file["MinutesForEachFarming"].Int(1),
                       .MaxOfflineFarming = file["MaxOfflineFarming"].Int(1),
                       .RewardSO = file["RewardSO"].List(ReadReward)};
  for (const FieldReward kind : {FieldReward::Echo, FieldReward::Lumion, FieldReward::Prismalt}) {
    // Several entries of one kind pass; AddExtraRewards then judges each of them separately.
    file["RewardSO"].Check(std::ranges::count(tuning.RewardSO, kind, &RewardSO::Reward) > 0,
                           "lacks the kind " + GetNameOfEnum(kind));
  }
  return tuning;
}

std::vector<ClassTutorialList> ReadTutorial(const CatalogueValue& file) { return file.List(ReadPage, 1); }

}  // namespace veyra
