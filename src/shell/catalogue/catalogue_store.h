// Reads, checks and owns the catalogue's records. Each label is read when it is first asked for, also by a record that
// refers to it, so references come out right in whatever order the labels are loaded.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "shell/catalogue/echo_records.h"
#include "shell/catalogue/minigame_records.h"
#include "shell/catalogue/records.h"

namespace veyra {

class CatalogueValue;

/// Where the files come from. Paths begin with "catalogue/".
struct CatalogueFiles {
  std::function<std::vector<std::string>(std::string_view folder)> list = ListAssets;
  std::function<std::optional<std::string>(std::string_view path)> read = ReadAsset;
};

/// The records of one label, in file order. A bad one is reported and left out, and marks the label as failed.
template <class Record>
struct Shelf {
  std::vector<const Record*> records;
  bool failed = false;
  bool opened = false;
  std::deque<Record> storage;
};

class CatalogueStore {
 public:
  explicit CatalogueStore(CatalogueFiles files = {}) : files_(std::move(files)) {}

  const Shelf<Item>& Items();
  const Shelf<CharacterClothing>& Clothes();
  const Shelf<Character>& Characters();
  const Shelf<ClothingGroup>& Packs();
  /// Those of the packs that the tailor sells.
  std::vector<const ClothingGroup*> TailorPacks();
  const Shelf<BannerData>& Banners();
  const Shelf<OverloadGiftResponsesDialogue>& OverloadResponses();
  const Shelf<EchoSO>& Echoes();
  const Shelf<Item>& Skins();
  const Shelf<MiniGameData>& MiniGames();

 private:
  template <class Record, class Read>
  const Shelf<Record>& Fill(Shelf<Record>& shelf, std::string_view label, const char* idKey, Read read);
  CatalogueValue OpenFile(const std::string& path) const;
  const Item* AnyItem(const CatalogueValue& id);
  ClothingGroup ReadPack(const CatalogueValue& entry);
  Character ReadCharacter(const CatalogueValue& entry);
  BannerData ReadBanner(const CatalogueValue& entry);

  CatalogueFiles files_;
  Shelf<Item> items_;
  Shelf<CharacterClothing> clothes_;
  Shelf<Character> characters_;
  Shelf<ClothingGroup> packs_;
  std::vector<std::string> tailorPackIDs_;
  Shelf<BannerData> banners_;
  Shelf<OverloadGiftResponsesDialogue> overloadResponses_;
  Shelf<EchoSO> echoes_;
  Shelf<Item> skins_;
  Shelf<MiniGameData> miniGames_;
};

}  // namespace veyra
