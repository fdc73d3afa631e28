// The authored content: items, clothes, packs, characters and banners. The catalogue owns every record for the whole
// run and nothing changes one, so holders keep plain `const` pointers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"
#include "shell/catalogue/kinds.h"

namespace veyra {

struct ItemData {
  virtual ~ItemData() = default;

  std::string itemID;  ///< The item's identity everywhere.
  std::string itemName;
  int rarity = 0;
};

/// Characters and clothes are items too; `dynamic_cast` tells them apart.
struct Item : ItemData {
  Sprite splashArt;
  ItemType itemType = ItemType::Item;
  std::string itemDescription;
};

// --- Clothes

enum class BodyType { MaleTall, MaleMedium, FemaleTall, FemaleMedium, FemaleShort };
/// The doll's layers.
enum class ClotheType { Head, Face, FaceBack, Glasses, Body, BodyBack, Leg, LegBack, Shoes, HeadBack };

/// Where a piece lies on one body.
struct ClothingSizeSettings {
  BodyType bodyType = BodyType::FemaleTall;
  ClotheType clotheType = ClotheType::Body;
  Vec2 scaleFactor{1, 1};
  Vec2 offset;
  float rotation = 0;  ///< Degrees about the view axis.
};

struct CharacterClothing : Item {
  /// A costume with the default placement rows.
  CharacterClothing();

  Sprite sprite;
  ClotheType type = ClotheType::Head;
  /// Drawn with this piece on their own layers; never equipped or stored by themselves.
  std::vector<const CharacterClothing*> sideClothings;
  std::vector<ClothingSizeSettings> clothingSizeSettings;

  /// The first matching row; without one, a row that leaves the piece as it is drawn.
  ClothingSizeSettings GetClothingSizeSettings(BodyType bodyType, ClotheType clotheType) const;
};

std::vector<std::string> IdsOf(const std::vector<const CharacterClothing*>& clothes);

/// A costume pack.
struct ClothingGroup {
  std::string packID;
  Sprite icon;
  std::string items_id;  ///< The credit service's product key.
  int price = 0;         ///< In credits.
  std::vector<const CharacterClothing*> clothes;

  bool HasClotheOfType(ClotheType type) const { return GetClotheOfType(type) != nullptr; }
  const CharacterClothing* GetClotheOfType(ClotheType type) const;
  /// This very piece.
  bool HasClothe(const CharacterClothing* clothe) const;
  /// A piece, or a side piece of one.
  bool HasClothe(std::string_view clotheID) const;
};

// --- Characters and their gifts

// clang-format off
enum class ElementalType {
  Lightning, Physical, Fire, Ice, Wind, Imaginary, Quantum, Aero, Electro, Fusion, Frostel, Havoc, Lumenar,
};
// clang-format on
enum class AeonPath { Destruction, Hunt, Harmony, Nihility, Abundance, Prevervation, Erudition, Trash, HushveilMark };
enum class CharacterReaction { Loves = 1, Likes, Neutral, Dislikes, ReallyDislikes, HeartBroken, Intrigued };

/// What a character does on receiving a gift.
struct GiftAction {
  virtual ~GiftAction() = default;
  virtual void Execute() const = 0;
};

/// Hands Lumion back, then saves and reloads.
struct ReturnMoonpearlAction : GiftAction {
  explicit ReturnMoonpearlAction(int returnAmount) : returnAmount(returnAmount) {}
  void Execute() const override;

  int returnAmount;
};

struct ItemPreference {
  const Item* item = nullptr;
  CharacterReaction preferenceType = CharacterReaction::Loves;
  std::vector<std::string> responseDialogues;
  std::shared_ptr<const GiftAction> giftAction;
};

struct TopicDialogue {
  std::string topicName;
  std::string text;
};

struct CharacterTopicDialogues {
  std::vector<TopicDialogue> topics;
};

struct Character : Item {
  std::string characterDescription;
  ElementalType elementalType = ElementalType::Lightning;
  AeonPath path = AeonPath::Destruction;
  ClothingGroup defaultClothes;
  BodyType bodyType = BodyType::MaleTall;
  CharacterTopicDialogues topicDialogues;
  std::vector<ItemPreference> itemPreferences;
  Sprite portrait;  ///< The small round picture beside the splash art.
};

struct ItemResponseTooMuch {
  const Item* item = nullptr;
  std::vector<std::string> responses;
  int threshold = 0;  ///< How many of the gift a character takes before it is too much.
};

struct OverloadGiftResponsesDialogue {
  std::vector<ItemResponseTooMuch> reponses;
};

// --- Banners

enum class WarpType { CharacterWarp, LightconeWarp, RegularWarp };
enum class PoolRarity { ThreeStar, FourStar, FiveStar };

struct BannerItemPool {
  std::vector<const Item*> pool;  ///< An item listed twice is twice as likely.
  PoolRarity rarity = PoolRarity::ThreeStar;

  /// The pool less the first occurrence of each exception.
  std::vector<const Item*> Without(const std::vector<const Item*>& exceptions) const;
  const Item* GetRandomFromPool(const std::vector<const Item*>& exceptions = {}) const;
  const Item* GetRandomFromPool(const Item* exception) const { return GetRandomFromPool(std::vector{exception}); }
};

struct BannerData {
  /// How many featured four-stars the banner view shows; every banner has at least so many.
  static constexpr int kShownRateUps = 3;

  const Item* rateUpFiveStar = nullptr;
  std::vector<const Item*> rateUpFourStar;
  BannerItemPool fiveStarPool;
  BannerItemPool fourStarPool;
  BannerItemPool threeStarPool;
  bool limitedBanner = false;
  std::string bannerName;
  Sprite bannerCharacterIcon;
  float rateUpFiveStarImageScale = 1;
  WarpType warpType = WarpType::CharacterWarp;
  Color bannerColorTheme;
  CurrencyType pullCurrency = CurrencyType::Silverflow;
};

}  // namespace veyra
