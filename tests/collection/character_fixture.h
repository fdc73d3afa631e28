// A game on the character panel, with a stand-in for the chat.
#pragma once

#include "collection/characters/character_chat.h"
#include "collection/characters/character_panel.h"
#include "collection/doll/character_handler.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "shell/catalogue/assets_manager.h"
#include "support/test_game.h"

namespace veyra {

using Strings = std::vector<std::string>;

// Notes what the game tells the chat in public fields for the tests to compare, and sends nothing
// anywhere.
class FakeChat : public CharacterChat {
 public:
  std::string name;
  std::map<ClotheType, std::string> costume;
  // Null while no conversation is shown.
  const Character* partner = nullptr;
  Strings giftTurns;
  bool replied = false;

  std::string CharacterName() const override { return name; }
  void SetCharacterName(const std::string& chosen, Sprite) override { name = chosen; }
  void SetChatCharacter(const Character*) override {}
  void ClearSelectedBot() override {}
  void ChooseCostume(ClotheType layer, const std::string& itemID) override { costume[layer] = itemID; }
  void ClearCostume() override { costume.clear(); }
  void ShowConversation(const Character* shown) override { partner = shown; }
  void HideConversation(bool) override { partner = nullptr; }
  Task<> SendPostRequestGiftData(std::string characterName, std::string textContent, std::string itemid, std::string,
                                 std::string, std::string) override {
    // The gift stays pending until a test sets `replied`. The strings are taken by value because
    // the coroutine goes on after its caller's arguments may be gone.
    co_await Until([this] { return replied; });
    giftTurns.push_back(characterName + "|" + textContent + "|" + itemid);
  }
};

class CharacterFixture : public testing::Test {
 protected:
  // The id must be in the catalogue, as the result is dereferenced at once; the same holds for
  // Piece.
  static const Character& Cast(std::string_view id) { return *AssetsManager::Instance->FindCharacter(id); }
  static const CharacterClothing& Piece(std::string_view id) { return *AssetsManager::Instance->FindClothing(id); }
  // Writes straight into the live data, without a pull or a purchase. Owning a character again
  // adds a copy.
  static void Own(const std::string& id, ItemType type = ItemType::Character, int quantity = 1) {
    LiveGameData().AddItemObtained({id, type}, quantity);
  }
  // Returns a copy, so a test can keep it and compare it with the record later.
  static Strings SavedOutfit(std::string_view id) { return LiveGameData().GetCharacterEquippedClothing(id)->clotheIDs; }

  void OpenPanel() { game.Run("tap OpenCharactersPanel\n wait 1"); }
  /// Owns the character, and stands before it.
  void Meet(const std::string& id) {
    Own(id);
    OpenPanel();
  }
  // Needs the character panel to be open already, since the button is tapped there.
  void OpenWardrobe() { game.Run("tap openCostumeButton\n wait 1.1"); }
  // Taking the sounds also clears them, so a call with its result ignored drops what was heard
  // before.
  Strings Heard() { return game.engine().audio().TakeOneShots(); }

  // Must stay the first member: the references below are bound while the fixture is built, and
  // need a running game.
  TestGame game;
  CharacterHandler& doll = *CharacterHandler::Instance;
  CharacterPanel& panel = *CharacterPanel::Instance;
  FakeChat& chat = game.NewNode().Add<FakeChat>();
};

}  // namespace veyra
