/*
 * Drives the character panel by taps, then reads the panel, the doll, the fake chat and the logged
 * events. Most of the setup is ownership written to the live data before the panel opens, since
 * opening is when the panel takes up what has changed. The tests follow that data from the grid to
 * the stage and on into the chat and back.
 */
#include "character_fixture.h"
#include "collection/characters/character_slot.h"
#include "collection/characters/eidolon_button.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {
namespace {

class Characters : public CharacterFixture {
 protected:
  int UnlockedDances() const {
    // One copy of a character unlocks no dance and each further copy shown here unlocks one: four
    // copies of Brannoc give 3, two of Ondra give 1.
    return std::ranges::count_if(panel.eidolonButtons, [](const auto& each) { return each->button->interactable(); });
  }
};

TEST_F(Characters, TheGridIsSortedAndOnlyOwnedCellsCanBeChosen) {
  Own("Brannoc", ItemType::Character, 4);
  Meet("Selune");
  EXPECT_EQ(panel.currentCharacterName->text(), "Selune");
  EXPECT_EQ(UnlockedDances(), 0);
  // Avrena is not owned and still comes first, so owning a character does not move it up the grid.
  EXPECT_EQ(panel.allCharacters.at(0), &Cast("Avrena"));
  EXPECT_EQ(panel.allCharacters.at(4), &Cast("Brannoc"));
  EXPECT_FALSE(panel.node().Find("SlotAvrena")->Require<Button>().interactable());

  // The second tap falls on a slot that is already selected, and is still logged. Eidolon3 is the
  // last one that four copies unlock.
  game.Run("tap SlotBrannoc\n tap SlotBrannoc\n tap Eidolon3");
  EXPECT_EQ(chat.name, "brannoc");
  EXPECT_EQ(UnlockedDances(), 3);
  EXPECT_TRUE(panel.node().Find("SlotBrannoc")->Require<CharacterSlot>().selectedFrame->shown());
  EXPECT_EQ(game.Events("character_slot_clicked").size(), 2u);
  EXPECT_EQ(game.Events("eidolon_clicked").at(0).contentId, "E3, Brannoc");

  // Seven characters at three to a row make rows of 3, 3 and 1, so the third row shows one child
  // and hides the others.
  panel.allCharacters.resize(7);
  panel.ReloadScrollViewData();
  // ASSERT, because the next line reaches into the third row.
  ASSERT_EQ(panel.characterScroller->count(), 3);
  EXPECT_EQ(std::ranges::count_if(panel.characterScroller->CellAt(2)->children(), &Node::shown), 1);
}

TEST_F(Characters, ThePanelCatchesUpWithPullsAndLoadsThatHappenedWhileItWasAway) {
  OpenPanel();
  game.Run("expect Nobody here yet\n tap GoToBanners");
  Meet("Ondra");
  EXPECT_EQ(doll.currentCharacter, &Cast("Ondra"));
  EXPECT_FALSE(game.Shows("Nobody here yet"));

  game.Run("tap exitButton");
  // Changes the record behind the panel's back, as loading a save would.
  LiveGameData().GetCharacterEquippedClothing("Ondra")->clotheIDs.push_back("costume-head-nurse");
  // Meet adds a second copy, which unlocks the first dance.
  Meet("Ondra");
  EXPECT_EQ(UnlockedDances(), 1);
  EXPECT_EQ(doll.head->sprite, Piece("costume-head-nurse").sprite);
}

TEST_F(Characters, ACharacterThatALoadTookAwayLeavesTheStage) {
  Meet("Ondra");
  game.Run("tap exitButton");
  // A default GameData owns nobody, so Ondra must leave both the doll and the chat.
  DataPersistenceManager::instance->ApplyLoaded(GameData());
  OpenPanel();
  game.Run("expect Nobody here yet");
  EXPECT_TRUE(doll.currentEquippedClothes.empty());
  EXPECT_EQ(chat.name, "");
}

TEST_F(Characters, TheChatNeedsALoginAndACharacterAndLeavingItRestoresThePanel) {
  OpenPanel();
  // Neither a login nor a character is there yet, and the message is about the login, so that
  // check comes first.
  game.Run("tap PremiumChatBtn\n expect Please Login To Access This Feature\n tap confirmButton");
  game.SignIn();
  game.Run("tap PremiumChatBtn\n expect Please Select A Character First\n tap confirmButton\n tap exitButton");
  Own("Junipa");
  Meet("Kestrin");
  game.Run("tap SlotJunipa\n tap PremiumChatBtn\n wait 1");
  EXPECT_EQ(chat.partner, &Cast("Junipa"));
  EXPECT_EQ(panel.emojiPanel->position().x, -360);
  EXPECT_EQ(doll.node().position(), Vec2(-200, -50));
  EXPECT_FALSE(panel.exitButton->node().shown() || panel.eidolonsHolder->shown());

  game.Run("tap ExitChatBtn\n wait 1");
  EXPECT_FALSE(panel.ExitChatBtn->node().shown());
  EXPECT_EQ(panel.emojiPanel->position().x, 300);
  // Kestrin is back on the stage, although Junipa was the one tapped and talked to.
  EXPECT_EQ(doll.currentCharacter, &Cast("Kestrin"));
  game.Run("tap openButton\n tap openCostumeButton\n wait 1\n tap exitButton\n wait 1");
  EXPECT_TRUE(panel.node().shown()) << "the first way back only closes the wardrobe";
  game.Run("tap exitButton\n await Veyra Tides");
}

}  // namespace
}  // namespace veyra
