// The content catalogue: loads every authored record over the first frames, answers lookups, and grants costumes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/node.h"
#include "shell/catalogue/catalogue_store.h"

namespace veyra {

class AssetsManager : public Component {
 public:
  static inline Ref<AssetsManager> Instance;
  /// Costumes were granted.
  static inline Event<> OnClothePurchased;

  explicit AssetsManager(CatalogueFiles files = {});

  Ref<Node> loadingPanel;  ///< Optional; shown when loading starts.

  // Complete once allAssetsLoaded is set.
  std::vector<const Character*> characters;
  std::vector<const Item*> allItems;
  std::vector<const CharacterClothing*> allClothes;
  std::vector<const CharacterClothing*> allNonDefaultClothes;
  std::vector<const ClothingGroup*> shopClothingGroups;
  std::vector<const ClothingGroup*> orderClothingGroups;  ///< The tailor's.
  std::vector<const EchoSO*> allEchoes;
  std::vector<const BannerData*> banners;  ///< The last file's last banner first.
  std::map<std::string, const CharacterClothing*, std::less<>> characterClothingDict;
  const OverloadGiftResponsesDialogue* overloadGiftResponsesDialogue = nullptr;
  /// Packs whose clothes are never handed out at random.
  std::vector<std::string> exceptionClothingGroupIDs;

  // There from creation on, so that a screen may be built from them.
  std::vector<const Item*> GameObjectSkins;
  std::vector<const MiniGameData*> miniGameData;
  float miniGameSkinsLoadingProgress = 0;
  float miniGameDataLoadingProgress = 0;

  Sprite destructionIcon = "paths/destruction";
  Sprite huntIcon = "paths/hunt";
  Sprite harmonyIcon = "paths/harmony";
  Sprite nihilityIcon = "paths/nihility";
  Sprite abundanceIcon = "paths/abundance";
  Sprite preservationIcon = "paths/preservation";
  Sprite eruditionIcon = "paths/erudition";
  Sprite trashIcon = "paths/trash";
  Sprite HushveilMarkIcon = "paths/hushveil_mark";

  float loadingProgress = 0;  ///< The mean of the seven below.
  float charactersLoadingProgress = 0;
  float bannersLoadingProgress = 0;
  float itemLoadingProgress = 0;
  float clotheLoadingProgress = 0;
  float shopClothingGroupLoadingProgress = 0;
  float giftResponeseOverloadLoadingProgress = 0;
  float EchoLoadingProgress = 0;
  bool allAssetsLoaded = false;
  bool hideLoadingScreen = false;  ///< Set by the start-up screen when it begins to hide.

  /// `co_await AssetsManager::Loaded();` does not wait when the catalogue is there already.
  static Routine Loaded();

  // These three log a miss.
  const Item* GetItemByID(std::string_view itemID) const;
  const ClothingGroup* GetClothingGroupByID(std::string_view packID) const;
  /// The first pack whose product key contains the text.
  const ClothingGroup* GetClothingGroupByItemID(std::string_view itemID) const;
  // These do not.
  const Character* FindCharacter(std::string_view itemID) const;
  /// Conversations and bots name a character by its id in lower case.
  const Character* FindCharacterByChatName(std::string_view name) const;
  const CharacterClothing* FindClothing(std::string_view itemID) const;
  const EchoSO* FindEcho(std::string_view name) const;
  const Item* FindSkin(std::string_view itemID) const;
  Sprite GetPathIconSprite(AeonPath path) const;

  // --- Costume grants. None of them saves.
  void AquireCostumes(const ClothingGroup& group);
  bool AlreadyObtainedClothingGroup(const ClothingGroup& group) const;
  bool IsPartOfClothingGroupsFromShop(std::string_view clotheID) const;
  bool IsException(std::string_view clotheID) const;
  /// The costumes that may still be handed out at random.
  std::vector<const CharacterClothing*> GetAllValidNonDefaultClothes() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Routine LoadAll();

  CatalogueStore store_;
};

}  // namespace veyra
