/*
 * Reads the catalogue's JSON files into shelves of typed records, each shelf on first request and
 * once. Fill walks a label's folder, hands each entry to a reader, and keeps the record only if
 * the entry added no problem. Readers turn ids into pointers by asking for the other shelves, so a
 * request for banners pulls in characters, clothes and items by itself. Problems are counted per
 * file and mark the shelf as failed, while its good records stay usable.
 */
#include "shell/catalogue/catalogue_store.h"

#include <algorithm>
#include <set>

#include "engine/errors.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

// A label is a folder of assets/catalogue.
constexpr std::string_view itemLabel = "items";
// Opened as the folder "catalogue/skins"; a label has to match its folder's name exactly.
constexpr std::string_view MiniGameSkinsLabel = "skins";
constexpr std::string_view EchoLabel = "echoes";
constexpr std::string_view clotheLabel = "clothes";
constexpr std::string_view shopItemLabel = "packs";
constexpr std::string_view characterLabel = "characters";
constexpr std::string_view bannerLabel = "banners";
constexpr std::string_view MiniGameDataLabel = "minigames";

// The quiet lookup: a miss gives null and reports nothing, which lets AnyItem try several shelves.
template <class Record>
const Record* FindIn(const Shelf<Record>& shelf, const CatalogueValue& id) {
  return FindBy(shelf.records, &Record::itemID, id.json().String());
}

/// The record that an id names. A dangling id is reported, so its holder is refused and the null goes no further.
template <class Record>
const Record* Resolve(const Shelf<Record>& shelf, const CatalogueValue& id) {
  const Record* record = FindIn(shelf, id);
  id.Check(record != nullptr, "nothing has the id " + id.json().Dump());
  return record;
}

// A missing key gives an empty text and no problem, unlike reading the key directly.
std::string OptionalText(const CatalogueValue& entry, std::string_view key) {
  return entry.Has(key) ? entry[key].Text() : std::string();
}

void ReadItemFields(const CatalogueValue& entry, Item& item) {
  item.itemID = entry["itemID"].Text();
  item.itemName = entry["itemName"].Text();
  item.rarity = entry["rarity"].Int(0, kMostStars);
  // The art is required unless the caller has set one. ReadClothe presets the sprite, so a clothe
  // may leave splashArt out while a plain item may not.
  if (entry.Has("splashArt") || !item.splashArt) item.splashArt = entry["splashArt"].Art();
  // Without the key the type that the caller put in stays, such as Character in ReadCharacter.
  if (entry.Has("itemType")) item.itemType = entry["itemType"].Enum<ItemType>();
  item.itemDescription = OptionalText(entry, "itemDescription");
}

Item ReadItem(const CatalogueValue& entry) {
  Item item;
  ReadItemFields(entry, item);
  return item;
}

ClothingSizeSettings ReadPlacementRow(const CatalogueValue& entry) {
  // Body and clothe type are required, as they say what the row applies to. The remaining values
  // keep their defaults when absent.
  ClothingSizeSettings row{entry["bodyType"].Enum<BodyType>(), entry["clotheType"].Enum<ClotheType>()};
  if (entry.Has("scaleFactor")) row.scaleFactor = entry["scaleFactor"].Pair();
  if (entry.Has("offset")) row.offset = entry["offset"].Pair();
  if (entry.Has("rotation")) {
    // Three Euler angles, of which a flat doll shows the last.
    const auto angles = entry["rotation"].Items(3);
    // [0, 0, 15] gives a rotation of 15. The test is needed because back() on an empty list is
    // undefined.
    if (!angles.empty()) row.rotation = angles.back().Float();
  }
  return row;
}

/// Without its side pieces, which may stand later in the files.
CharacterClothing ReadClothe(const CatalogueValue& entry) {
  CharacterClothing clothe;
  // Must come before ReadItemFields, which looks at splashArt to decide whether the entry has to
  // name one.
  clothe.splashArt = clothe.sprite = entry["sprite"].Art();
  ReadItemFields(entry, clothe);
  clothe.type = entry["type"].Enum<ClotheType>();
  if (entry.Has("clothingSizeSettings")) {
    clothe.clothingSizeSettings = entry["clothingSizeSettings"].List(ReadPlacementRow);
  }
  return clothe;
}

TopicDialogue ReadTopic(const CatalogueValue& entry) { return {entry["topicName"].Text(), entry["text"].Text()}; }

Stat ReadStat(const CatalogueValue& entry) { return {entry["Type"].Enum<StatType>(), entry["Value"].Int()}; }

EchoSO ReadEcho(const CatalogueValue& entry) {
  return {entry["EchoName"].Text(), entry["EchoSprite"].Art(), entry["EchoClass"].Enum<EchoClass>(),
          entry["SonataEffects"].List(&CatalogueValue::Enum<SonataEffect>), entry["EchoStats"].List(ReadStat)};
}

}  // namespace

CatalogueValue CatalogueStore::OpenFile(const std::string& path) const {
  return CatalogueValue::Parse(path, files_.read(path));
}

// Fills a shelf on the first call and returns it unchanged on later ones. An entry with a problem
// is left out, yet the rest of its file is still read: three entries of which one is bad give two
// records and a failed shelf.
template <class Record, class Read>
const Shelf<Record>& CatalogueStore::Fill(Shelf<Record>& shelf, std::string_view label, const char* idKey, Read read) {
  // Marked as opened before any reading, so the readers can ask for a shelf once per entry at no
  // cost.
  if (std::exchange(shelf.opened, true)) return shelf;
  // Lives outside the file loop, so an id may be used only once in the whole label, not just in
  // one file.
  std::set<std::string> ids;
  for (const std::string& path : files_.list("catalogue/" + std::string(label))) {
    const CatalogueValue file = OpenFile(path);
    for (const CatalogueValue& entry : file.Items()) {
      const int problemsBefore = file.problemCount();
      // An entry without the key passes this check. The id is noted before the entry is read, so
      // it stays taken even if the entry is refused.
      entry[idKey].Check(!entry.Has(idKey) || ids.insert(entry.json()[idKey].String()).second, "is used twice");
      Record record = read(entry);
      // Compares with the count before this entry, so earlier problems in the file do not cost a
      // good entry its place.
      if (file.problemCount() > problemsBefore) continue;
      // records keeps pointers into storage, so storage must be a container whose elements stay
      // put when it grows.
      shelf.records.push_back(&shelf.storage.emplace_back(std::move(record)));
    }
    if (file.problemCount() > 0) shelf.failed = true;
  }
  return shelf;
}

const Shelf<Item>& CatalogueStore::Items() { return Fill(items_, itemLabel, "itemID", ReadItem); }

const Shelf<Item>& CatalogueStore::Skins() { return Fill(skins_, MiniGameSkinsLabel, "itemID", ReadItem); }

const Shelf<EchoSO>& CatalogueStore::Echoes() { return Fill(echoes_, EchoLabel, "EchoName", ReadEcho); }

// Works in two passes, because a side piece may stand after the clothe that names it. Fill returns
// early on later calls, which leaves withSides empty, so the second pass does not add the sides
// again.
const Shelf<CharacterClothing>& CatalogueStore::Clothes() {
  std::vector<CatalogueValue> withSides;
  Fill(clothes_, clotheLabel, "itemID", [&](const CatalogueValue& entry) {
    // The parsed file is local to Fill, so these copies have to keep its contents alive for the
    // second pass.
    if (entry.Has("sideClothings")) withSides.push_back(entry);
    return ReadClothe(entry);
  });
  for (const CatalogueValue& entry : withSides) {
    // Searches storage instead of records, since records holds const pointers and the owner is
    // changed here.
    CharacterClothing* owner = FindBy(clothes_.storage, &Item::itemID, entry.json()["itemID"].String());
    if (!owner) continue;
    for (const CatalogueValue& id : entry["sideClothings"].Items()) {
      // An id that names nothing is reported by Resolve and skipped; the owner keeps its other
      // sides.
      if (const auto* side = Resolve(clothes_, id)) owner->sideClothings.push_back(side);
    }
    // Fill has already judged the files, so problems found in this pass must be carried over to
    // the shelf here.
    if (entry.problemCount() > 0) clothes_.failed = true;
  }
  return clothes_;
}

ClothingGroup CatalogueStore::ReadPack(const CatalogueValue& entry) {
  // The final 1 demands at least one clothe. Clothes() opens its shelf if needed, and an unknown
  // id gets the whole entry refused.
  return {.packID = entry["packID"].Text(),
          .clothes = entry["clothes"].List([this](const CatalogueValue& id) { return Resolve(Clothes(), id); }, 1)};
}

const Shelf<ClothingGroup>& CatalogueStore::Packs() {
  return Fill(packs_, shopItemLabel, "packID", [this](const CatalogueValue& entry) {
    ClothingGroup pack = ReadPack(entry);
    pack.icon = entry["icon"].Art();
    pack.items_id = entry["items_id"].Text();
    pack.price = entry["price"].Int(0);
    // The id is noted even if the pack is refused afterwards. That does no harm, because
    // TailorPacks starts from the accepted records.
    if (entry.Has("tailor") && entry["tailor"].Bool()) tailorPackIDs_.push_back(pack.packID);
    return pack;
  });
}

std::vector<const ClothingGroup*> CatalogueStore::TailorPacks() {
  // Calling Packs() first also fills tailorPackIDs_, and the copy leaves the shop's own list
  // complete and in order.
  auto packs = Packs().records;
  std::erase_if(packs, [this](const ClothingGroup* pack) { return !std::ranges::count(tailorPackIDs_, pack->packID); });
  return packs;
}

Character CatalogueStore::ReadCharacter(const CatalogueValue& entry) {
  Character character;
  // Set before the common fields are read, so that an entry without itemType is still a character.
  character.itemType = ItemType::Character;
  ReadItemFields(entry, character);
  character.characterDescription = OptionalText(entry, "characterDescription");
  character.elementalType = entry["elementalType"].Enum<ElementalType>();
  character.path = entry["path"].Enum<AeonPath>();
  // Default clothes are written like a pack, so they need a packID and at least one clothe too.
  character.defaultClothes = ReadPack(entry["defaultClothes"]);
  character.bodyType = entry["bodyType"].Enum<BodyType>();
  character.portrait = entry["portrait"].Art();
  if (entry.Has("topicDialogues")) character.topicDialogues.topics = entry["topicDialogues"]["topics"].List(ReadTopic);
  character.itemPreferences = entry["itemPreferences"].List([this](const CatalogueValue& gift) {
    ItemPreference preference{Resolve(Items(), gift["item"]), gift["preferenceType"].Enum<CharacterReaction>(),
                              gift["responseDialogues"].Texts(1)};
    // Without the key giftAction stays as constructed. The returned amount may be 0 but not
    // negative.
    if (gift.Has("giftAction")) {
      preference.giftAction = std::make_shared<ReturnMoonpearlAction>(gift["giftAction"]["returnAmount"].Int(0));
    }
    return preference;
  });
  return character;
}

const Shelf<Character>& CatalogueStore::Characters() {
  return Fill(characters_, characterLabel, "itemID",
              [this](const CatalogueValue& entry) { return ReadCharacter(entry); });
}

// One file instead of a folder, and one record for the whole table. Any problem drops the table
// entirely, so the shelf holds either one record or none.
const Shelf<OverloadGiftResponsesDialogue>& CatalogueStore::OverloadResponses() {
  auto& shelf = overloadResponses_;
  if (std::exchange(shelf.opened, true)) return shelf;
  const CatalogueValue file = OpenFile("catalogue/overload_responses.json");
  OverloadGiftResponsesDialogue table{file["reponses"].List([this](const CatalogueValue& entry) {
    return ItemResponseTooMuch{Resolve(Items(), entry["item"]), entry["responses"].Texts(1), entry["threshold"].Int(1)};
  })};
  shelf.failed = file.problemCount() > 0;
  if (!shelf.failed) shelf.records.push_back(&shelf.storage.emplace_back(std::move(table)));
  return shelf;
}

// Looks among characters, then clothes, then items, and the first match wins. Only the last lookup
// reports a miss, so an id is called unknown once all three have failed.
const Item* CatalogueStore::AnyItem(const CatalogueValue& id) {
  if (const Item* character = FindIn(Characters(), id)) return character;
  if (const Item* clothe = FindIn(Clothes(), id)) return clothe;
  return Resolve(Items(), id);
}

// Whatever way a roll goes, a banner that passes these checks has an item for it.
BannerData CatalogueStore::ReadBanner(const CatalogueValue& entry) {
  const auto item = [this](const CatalogueValue& id) { return AnyItem(id); };
  BannerData banner{
      .rateUpFiveStar = item(entry["rateUpFiveStar"]),
      .rateUpFourStar = entry["rateUpFourStar"].List(item, BannerData::kShownRateUps),
      .fiveStarPool = {entry["fiveStarPool"]["pool"].List(item, 1), PoolRarity::FiveStar},
      .fourStarPool = {entry["fourStarPool"]["pool"].List(item, 1), PoolRarity::FourStar},
      .threeStarPool = {entry["threeStarPool"]["pool"].List(item, 1), PoolRarity::ThreeStar},
      .limitedBanner = entry["limitedBanner"].Bool(),
      .bannerName = entry["bannerName"].Text(),
      .bannerCharacterIcon = entry["bannerCharacterIcon"].Art(),
      .rateUpFiveStarImageScale = entry["rateUpFiveStarImageScale"].Float(0),
      .warpType = entry["warpType"].Enum<WarpType>(),
      .bannerColorTheme = entry["bannerColorTheme"].Colour(),
      .pullCurrency = entry["pullCurrency"].Enum<CurrencyType>(),
  };
  if (banner.limitedBanner) {
    // On a limited banner each of the two pools needs an item that is no rate-up. With A as the
    // rate-up, the pool {A, B} passes and {A} is refused.
    const auto requireOthers = [&](const char* key, const BannerItemPool& pool, std::vector<const Item*> rateUps) {
      // Comparing pointers is enough, because an id leads to the same stored record wherever it is
      // used.
      const auto isRateUp = [&](const Item* candidate) { return std::ranges::count(rateUps, candidate) > 0; };
      entry[key].Check(!std::ranges::all_of(pool.pool, isRateUp), "holds nothing but rate-ups");
    };
    requireOthers("fiveStarPool", banner.fiveStarPool, {banner.rateUpFiveStar});
    requireOthers("fourStarPool", banner.fourStarPool, banner.rateUpFourStar);
  }
  return banner;
}

const Shelf<BannerData>& CatalogueStore::Banners() {
  Fill(banners_, bannerLabel, "bannerName", [this](const CatalogueValue& entry) { return ReadBanner(entry); });
  // An empty list counts as a failure too. The exchange sets the flag and reports only if it was
  // clear, so neither a second call nor a shelf whose files already failed adds this message.
  if (banners_.records.empty() && !std::exchange(banners_.failed, true)) {
    ReportUnhandledError("catalogue/banners: there is no banner");
  }
  return banners_;
}

const Shelf<MiniGameData>& CatalogueStore::MiniGames() {
  // Each object type must offer at least one skin, and every skin id is looked up on the skins
  // shelf, which opens on demand.
  const auto readObject = [this](const CatalogueValue& entry) {
    return ChangeableObjectData{
        entry["objectType"].Enum<ChangeableObjectType>(),
        entry["changeableSkins"].List([this](const CatalogueValue& id) { return Resolve(Skins(), id); }, 1)};
  };
  return Fill(miniGames_, MiniGameDataLabel, "gameId", [&](const CatalogueValue& entry) {
    return MiniGameData{entry["gameId"].Text(), entry["gameObjects"].List(readObject)};
  });
}

}  // namespace veyra
