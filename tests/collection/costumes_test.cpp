/*
 * Dresses the doll through the wardrobe's tiles and by direct calls, then compares three things
 * that must agree: the sprites on the doll, the outfit in the saved record and the layers told to
 * the chat. The wardrobe tests share the fixture and its one game. The last test starts games of
 * its own, since it needs different window sizes.
 */
#include "character_fixture.h"
#include "collection/costumes/costumes_panel.h"

namespace veyra {
namespace {

class Costumes : public CharacterFixture {
 protected:
  /// The selected one is starred.
  static Strings Tiles() {
    Strings tiles;
    for (const auto& tile : CostumesPanel::Instance->currentSpawnedCostumes) {
      // The tile that takes a piece off has no costume and reads "none", so a worn body gives
      // {"none", "selune-body*"}. The order is that of the tiles.
      tiles.push_back((tile->costume ? tile->costume->itemID : "none") + (tile->selectedIndicator->shown() ? "*" : ""));
    }
    return tiles;
  }
};

TEST_F(Costumes, PiecesFollowTheTableUnlessTheyAreTheCharactersOwn) {
  Meet("Pomelle");
  // The node stays the same while pieces change, so one reference sees every placement below.
  const Node& legs = doll.leg->node();
  doll.EquipClothe(Piece("costume-leg-sailor"), true);
  EXPECT_EQ(legs.position(), Vec2(-2, -52));
  EXPECT_EQ(legs.scale(), Vec2(1, 0.75));
  // The character's own legs must undo both the offset and the 0.75 squeeze that the sailor legs
  // left on the node.
  doll.EquipClothe(Piece("pomelle-legs"), true);
  EXPECT_EQ(legs.position(), Vec2());
  EXPECT_EQ(legs.scale(), Vec2(1, 1));

  const CharacterClothing& robe = Piece("costume-body-astronomer");
  doll.EquipClothe(robe, true);
  // The robe is drawn in two parts, the second behind the body. Taking it off must clear both.
  EXPECT_EQ(doll.bodyBack->sprite, robe.sideClothings.at(0)->sprite);
  EXPECT_EQ(doll.bodyBack->node().position(), Vec2(0, -56));
  doll.RemoveEquipedClothe(robe);
  EXPECT_FALSE(doll.body->sprite || doll.bodyBack->sprite);

  doll.SetCurrentCharacter(Cast("Doriak"));
  doll.EquipClothe(Piece("costume-leg-sailor"), true);
  // The same sailor legs are turned by 2 here, so the placement depends on the wearer as well as
  // on the piece.
  EXPECT_EQ(legs.rotation(), 2);
}

TEST_F(Costumes, TilesDressTheCharacterAndRewriteItsRecord) {
  Own("costume-body-sailor", ItemType::Costume);
  Meet("Selune");
  OpenWardrobe();
  // The wardrobe opens on the bodies, with the character's own piece before the costume that was
  // added.
  EXPECT_EQ(Tiles(), (Strings{"none", "selune-body*", "costume-body-sailor"}));
  EXPECT_FALSE(CostumesPanel::Instance->emptyText->shown());
  game.Run("tap costume-body-sailor\n wait 0.6");
  EXPECT_EQ(Tiles(), (Strings{"none", "selune-body", "costume-body-sailor*"}));
  // The old body is dropped and the new one goes to the end, so the record's order follows the
  // changes and not the layers.
  EXPECT_EQ(SavedOutfit("Selune"),
            (Strings{"selune-face", "selune-hair", "selune-head", "selune-legs", "costume-body-sailor"}));
  EXPECT_EQ(chat.costume[ClotheType::Body], "costume-body-sailor");
  EXPECT_EQ(doll.node().position().y, CharacterHandler::GetYForBodyType(BodyType::FemaleTall));
  EXPECT_EQ(doll.node().scale().x, 2);
  EXPECT_EQ(game.Events("costume_button_clicked").at(0).contentId, "costume-body-sailor");

  game.Run("tap FilterLegs\n wait 0.6");
  EXPECT_EQ(doll.node().scale().x, 1) << "the legs are in sight before one is chosen";
  // Neither tapping the filter again nor choosing the legs already worn may zoom back in.
  game.Run("tap FilterLegs\n tap selune-legs\n wait 0.6");
  EXPECT_EQ(doll.node().scale().x, 1);
  game.Run("tap EmptyCostumeButton");
  EXPECT_EQ(Tiles(), (Strings{"none*", "selune-legs"}));
  // Emptying touches the filtered layer alone: the legs leave the record and the sailor body
  // stays. The chat hears of it as an empty id.
  EXPECT_EQ(SavedOutfit("Selune"), (Strings{"selune-face", "selune-hair", "selune-head", "costume-body-sailor"}));
  EXPECT_EQ(chat.costume[ClotheType::Leg], "");
}

TEST_F(Costumes, ABotsOutfitLeavesTheRecordAlone) {
  Meet("Selune");
  doll.EquipClothe(Piece("costume-head-nurse"), true);
  const Strings outfit = SavedOutfit("Selune");
  // An empty id and an unknown one both leave their layer bare.
  doll.EquipCostume("", "costume-body-sailor", "unknown");
  EXPECT_FALSE(doll.head->sprite || doll.leg->sprite);
  EXPECT_TRUE(doll.HasClotheEquipped(Piece("costume-body-sailor")));
  doll.ResetCostumeToDefault();
  // The reset shows the default head, while the record still has the outfit from before. Opening
  // the wardrobe then puts the recorded outfit back on, nurse's cap included.
  EXPECT_TRUE(doll.HasClotheEquipped(Piece("selune-head")));
  EXPECT_EQ(SavedOutfit("Selune"), outfit);
  OpenWardrobe();
  EXPECT_EQ(doll.GetCurrentCharacterWithEquippedClothing().clotheIDs, outfit);
  EXPECT_EQ(chat.costume[ClotheType::Head], "costume-head-nurse");
}

TEST_F(Costumes, NewPiecesAppearWithoutAPurchaseAndPackPiecesComeFirst) {
  OpenPanel();
  OpenWardrobe();
  EXPECT_TRUE(game.Shows("More costumes come from"));
  game.Run("tap exitButton");

  const AssetsManager& catalogue = *AssetsManager::Instance;
  // Looks in the catalogue for a body that no shop pack contains. There must be one, as the
  // iterator is dereferenced below.
  const auto loose = std::ranges::find_if(catalogue.allNonDefaultClothes, [&](const CharacterClothing* piece) {
    return piece->type == ClotheType::Body && !catalogue.IsPartOfClothingGroupsFromShop(piece->itemID);
  });
  Own((*loose)->itemID, ItemType::Costume);
  OpenWardrobe();
  EXPECT_EQ(Tiles(), (Strings{"none*", (*loose)->itemID}));
  EXPECT_FALSE(CostumesPanel::Instance->emptyText->shown()) << "it speaks only of an empty shelf";
  // The wardrobe is open at this point, so the new tile must appear without reopening it. It goes
  // before the loose piece although it was acquired later.
  AssetsManager::Instance->AquireCostumes(*catalogue.GetClothingGroupByID("costume_pack_sailor"));
  EXPECT_EQ(Tiles(), (Strings{"none*", "costume-body-sailor", (*loose)->itemID}));
}

TEST(DressUp, ZoomedInOnEveryBodyTheTallestHatAndTheChestStayInSight) {
  // One 16:9 window and one 4:3 window.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    for (const char* id : {"Doriak", "Kestrin", "Selune", "Avrena", "Pomelle"}) {
      // A new game for each pair of window and body, so no zoom or outfit carries over.
      TestGame game({.width = width, .height = height});
      LiveGameData().AddItemObtained({id, ItemType::Character}, 1);
      LiveGameData().AddItemObtained({"costume-head-knight", ItemType::Costume}, 1);
      game.Run("tap OpenCharactersPanel\n wait 1\n tap openCostumeButton\n wait 1.1");
      game.Run("tap FilterHead\n tap costume-head-knight\n wait 0.6");
      const CharacterHandler& doll = *CharacterHandler::Instance;
      // The bounds below say something only about a doll that is zoomed in, so the test stops here
      // if it is not.
      ASSERT_EQ(doll.node().scale().x, 2) << id;
      // The hat's art reaches the top of its frame.
      EXPECT_LE(doll.head->node().CanvasBounds().max.y, game.engine().canvasSize().y) << id << " at " << width;
      // Canvas y grows upwards from 0 at the lower edge, so the middle of the body must not sink
      // below it.
      EXPECT_GE(doll.body->node().CanvasBounds().center().y, 0) << id << " at " << width;
    }
  }
}

}  // namespace
}  // namespace veyra
