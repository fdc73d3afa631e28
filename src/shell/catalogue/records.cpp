/*
 * Holds the behaviour of the content records: placing clothes on a body, searching packs,
 * refunding a gift and drawing banner items. Records refer to one another by pointer, so packs and
 * pools compare addresses unless an ID is passed in. A draw goes through Without, which leaves the
 * pool itself untouched.
 */
#include "shell/catalogue/records.h"

#include <algorithm>

#include "engine/log.h"
#include "shell/util/lists.h"
#include "shell/util/utils.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

/// How art drawn for the tall male body is fitted to the others.
// clang-format off
constexpr ClothingSizeSettings kDefaultRows[] = {
    {BodyType::MaleTall,     ClotheType::Body,     {1, 1},     {0, 0}},
    {BodyType::FemaleTall,   ClotheType::Body,     {1, 1},     {0, -4}},
    {BodyType::MaleMedium,   ClotheType::Body,     {1, 0.85},  {0, -13.5}},
    {BodyType::FemaleMedium, ClotheType::Body,     {1, 0.85},  {0, -19.5}},
    {BodyType::FemaleShort,  ClotheType::Body,     {1, 0.75},  {0, -56}},
    {BodyType::MaleTall,     ClotheType::BodyBack, {1, 1},     {0, 0}},
    {BodyType::FemaleTall,   ClotheType::BodyBack, {1, 1},     {0, -4}},
    {BodyType::MaleMedium,   ClotheType::BodyBack, {1, 0.85},  {0, -13.5}},
    {BodyType::FemaleMedium, ClotheType::BodyBack, {1, 0.85},  {0, -19.5}},
    {BodyType::FemaleShort,  ClotheType::BodyBack, {1, 0.75},  {0, -56}},
    {BodyType::MaleTall,     ClotheType::Leg,      {1, 1},     {-2, 0}, 2},
    {BodyType::FemaleTall,   ClotheType::Leg,      {1, 1},     {-2, -7}},
    {BodyType::MaleMedium,   ClotheType::Leg,      {1, 0.9},   {-2, -10}},
    {BodyType::FemaleMedium, ClotheType::Leg,      {1, 0.9},   {-2, -20}},
    {BodyType::FemaleShort,  ClotheType::Leg,      {1, 0.75},  {-2, -52}},
    {BodyType::MaleTall,     ClotheType::Head,     {1, 1},     {0, 0}},
    {BodyType::FemaleTall,   ClotheType::Head,     {1, 1},     {0, -3}},
    {BodyType::MaleMedium,   ClotheType::Head,     {0.9, 0.9}, {0, -25}},
    {BodyType::FemaleMedium, ClotheType::Head,     {0.9, 0.9}, {0, -25}},
    {BodyType::FemaleShort,  ClotheType::Head,     {0.8, 0.8}, {0, -62}},
};
// clang-format on

}  // namespace

// Each piece gets its own copy of the rows, so one piece's placement can be changed without moving
// the others.
CharacterClothing::CharacterClothing() : clothingSizeSettings(std::begin(kDefaultRows), std::end(kDefaultRows)) {
  itemType = ItemType::Costume;
}

// The first match wins, so a row added behind a default one for the same body and layer has no
// effect. Head on FemaleShort gives scale 0.8 and offset -62. Glasses have no default row and get
// the fallback, whose bodyType and clotheType are mere defaults, not the ones asked for.
ClothingSizeSettings CharacterClothing::GetClothingSizeSettings(BodyType bodyType, ClotheType clotheType) const {
  for (const ClothingSizeSettings& row : clothingSizeSettings) {
    if (row.bodyType == bodyType && row.clotheType == clotheType) return row;
  }
  return {};
}

std::vector<std::string> IdsOf(const std::vector<const CharacterClothing*>& clothes) {
  std::vector<std::string> ids;
  for (const CharacterClothing* clothe : clothes) ids.push_back(clothe->itemID);
  return ids;
}

// Looks through the pack's own pieces, not their side pieces, and answers null if none is of this
// type.
const CharacterClothing* ClothingGroup::GetClotheOfType(ClotheType type) const {
  return FindBy(clothes, &CharacterClothing::type, type);
}

// Compares addresses, so a different record with an equal itemID does not count, and neither does
// a side piece.
bool ClothingGroup::HasClothe(const CharacterClothing* clothe) const { return std::ranges::count(clothes, clothe) > 0; }

// Goes one level deep: the side pieces of a side piece are not searched.
bool ClothingGroup::HasClothe(std::string_view clotheID) const {
  const auto matches = [&](const CharacterClothing* clothe) { return clothe->itemID == clotheID; };
  return std::ranges::any_of(clothes, [&](const CharacterClothing* clothe) {
    return matches(clothe) || std::ranges::any_of(clothe->sideClothings, matches);
  });
}

void ReturnMoonpearlAction::Execute() const {
  LogInfo("Returned {} moonpearls to the player", returnAmount);
  // The amount must be added before the save, so that the state read back by the reload already
  // contains it.
  MoneyManager::Instance->lumion.Add(returnAmount);
  DataPersistenceManager::instance->SaveToLocal();
  DataPersistenceManager::instance->LoadFromLocal();
}

// Removes one occurrence per exception: {A, A, B} without {A} leaves {A, B}, and without {A, A}
// leaves {B}. An exception that is not in the pool is ignored.
std::vector<const Item*> BannerItemPool::Without(const std::vector<const Item*>& exceptions) const {
  std::vector<const Item*> rest = pool;
  for (const Item* exception : exceptions) {
    if (const auto found = std::ranges::find(rest, exception); found != rest.end()) rest.erase(found);
  }
  return rest;
}

// An item listed twice but excepted once can still be drawn.
const Item* BannerItemPool::GetRandomFromPool(const std::vector<const Item*>& exceptions) const {
  return Utils::GetRandomElement(Without(exceptions));
}

}  // namespace veyra
