/*
 * Checks what happens to a gift on three routes: handed straight to the doll with ReceiveGift,
 * tapped as a tile in the wardrobe, and tapped as a tile in the chat row. The direct calls show
 * the doll's reaction through its eye sprite, its sounds and the dialogue text, while the taps
 * also show what is spent. Heard() is called once before the gifts in a test, so that the later
 * comparison holds just the sounds those gifts made.
 */
#include <fmt/core.h>

#include "character_fixture.h"
#include "collection/characters/eidolon_button.h"
#include "collection/costumes/costumes_panel.h"
#include "collection/gifts/dialogue_manager.h"
#include "collection/gifts/gift_button.h"
#include "collection/gifts/gift_rules.h"
#include "collection/gifts/gift_screen.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

// These references bind after the base class is constructed, so CharacterFixture must already have
// set up both singletons. Since lumion refers to the wallet's own amount, assigning to it changes
// the balance directly.
class Gifts : public CharacterFixture {
 protected:
  static const Item& Gift(std::string_view id) { return *AssetsManager::Instance->GetItemByID(id); }
  // Needs an entry for the item, because the lookup is dereferenced. Tests that spend the last one
  // ask HasObtainedItem instead.
  static int Held(std::string_view id) { return LiveGameData().GetObtainedItem(id)->quantity; }

  DialogueManager& speech = *DialogueManager::Instance;
  int& lumion = MoneyManager::Instance->lumion.amount;
};

TEST_F(Gifts, TooManyOfOneGiftOverloadUntilTheCharacterIsShownAnew) {
  Meet("Selune");
  const auto& overload = *AssetsManager::Instance->overloadGiftResponsesDialogue;
  const int threshold = GetGiftMaximumGiftThreshold(overload, Gift("Banana"));
  Heard();
  for (int given = 0; given < threshold; ++given) doll.ReceiveGift(Gift("Banana"));
  // The gift that reaches the threshold is already the one too many: with a threshold of 5, four
  // happy sounds are followed by one sick one.
  Strings sounds(threshold - 1, "happyEmotion");
  sounds.push_back("sickEmotion");
  EXPECT_EQ(Heard(), sounds);
  EXPECT_EQ(doll.eye->sprite.name(), "doll/eye_stomach_full");
  EXPECT_EQ(std::ranges::count(overload.reponses.at(1).responses, speech.dialogueText->text()), 1);
  // Choosing the same character again starts the tally afresh, so the next banana is welcome.
  doll.SetCurrentCharacter(Cast("Selune"));
  doll.ReceiveGift(Gift("Banana"));
  EXPECT_EQ(doll.eye->sprite.name(), "doll/eye_anya");
}

TEST_F(Gifts, ADislikeLooksSeriousButSoundsAngryAndAnUnlistedGiftIsTooMuchAtOnce) {
  // Static storage keeps the character alive while the fixture is torn down, after the test body
  // has returned.
  static Character fussy;
  fussy = Cast("Selune");
  fussy.itemPreferences = {{&Gift("Trash"), CharacterReaction::Dislikes, {"Hm."}, nullptr},
                           {&Gift("Catcher"), CharacterReaction::Loves, {"Oh!"}, nullptr}};
  doll.SetCurrentCharacter(fussy);
  Heard();
  doll.ReceiveGift(Gift("Trash"));
  EXPECT_EQ(doll.eye->sprite.name(), "doll/eye_serious");
  doll.ReceiveGift(Gift("Flower"));
  EXPECT_EQ(game.Logged("Can't find a match for item: Flower"), 1);
  // Catcher is listed as loved, yet after the overload it adds neither a sound nor a text. The two
  // sounds below belong to Trash and Flower.
  doll.ReceiveGift(Gift("Catcher"));
  EXPECT_EQ(Heard(), (Strings{"angryEmotion", "sickEmotion"}));
  EXPECT_EQ(speech.dialogueText->text(), "");
}

TEST_F(Gifts, ATileSpendsOneAndTheAnswerStaysThreeSeconds) {
  Own("Flower", ItemType::Item, 1);
  Own("Banana", ItemType::Item, 100);
  Own("FartBag", ItemType::Item, 1);
  Meet("Selune");
  OpenWardrobe();
  const Node& row = *panel.GiftPanelInCostume;
  EXPECT_TRUE(game.Shows("99+"));
  EXPECT_FALSE(row.Find("GiftFartBag")->shown());

  const Node& wardrobe = panel.costumesPanel->node();
  const Rect wardrobeBounds = wardrobe.CanvasBounds();
  // The second tap finds no flower left, so a single click event is logged. About 2.5 seconds have
  // passed by the end, and the box is still opaque; the further 0.6 takes it past three.
  game.Run("tap GiftFlower\n wait 0.5\n expect +1\n tap GiftFlower\n wait 2");
  EXPECT_FALSE(LiveGameData().HasObtainedItem("Flower"));
  EXPECT_EQ(game.Events("gift_button_clicked").size(), 1u);
  EXPECT_EQ(speech.dialogueBoxCanvasGroup->alpha, 1);
  const Rect box = speech.node().CanvasBounds();
  EXPECT_EQ(wardrobe.CanvasBounds().max, wardrobeBounds.max) << "the wardrobe keeps its place";
  EXPECT_EQ(wardrobe.CanvasBounds().min, wardrobeBounds.min);
  EXPECT_FALSE(box.Overlaps(wardrobeBounds) || box.Overlaps(row.CanvasBounds()));
  for (const auto& dance : panel.eidolonButtons) EXPECT_FALSE(box.Overlaps(dance->node().CanvasBounds()));
  const Rect canvas{{}, game.engine().canvasSize()};
  EXPECT_TRUE(canvas.Contains(box.min) && canvas.Contains(box.max));
  EXPECT_FALSE(doll.node().Find("GiftPopup"));
  game.Wait(0.6f);
  EXPECT_EQ(speech.dialogueBoxCanvasGroup->alpha, 0);

  // A tap at the in-between scales 1.4 and 1.95 spends nothing, while at 2.0 it takes one of the
  // 100 bananas.
  for (const auto& [scale, left] : {std::pair{1.4f, 100}, {1.95f, 100}, {2.0f, 99}}) {
    doll.node().SetScale(scale);
    game.Run("tap GiftBanana");
    EXPECT_EQ(Held("Banana"), left) << scale;
  }
  game.Run("tap exitButton");
  OpenWardrobe();
  EXPECT_FALSE(row.Find("GiftFlower"));
}

TEST_F(Gifts, ThePremiumGiftNeedsACharacterAndMoreThanItsPrice) {
  OpenPanel();
  OpenWardrobe();
  lumion = 101;
  game.Run("tap GiftMoonpearl");
  EXPECT_EQ(lumion, 101);

  for (const Character* character : AssetsManager::Instance->characters) {
    doll.SetCurrentCharacter(*character);
    const auto preference =
        std::ranges::find(character->itemPreferences, &Gift("MoonpearlGift"), &ItemPreference::item);
    // The cast gives null when the preference has no action or another kind, and then nothing is
    // paid back. The character must list MoonpearlGift, since the search result is used unchecked.
    const auto* action = dynamic_cast<const ReturnMoonpearlAction*>(preference->giftAction.get());
    // The price is 100 but the balance must exceed it: 100 is refused, and 101 leaves 1 plus
    // whatever the action returns.
    lumion = 100;
    game.Run("tap GiftMoonpearl");
    EXPECT_EQ(lumion, 100);
    lumion = 101;
    game.Run("tap GiftMoonpearl");
    EXPECT_EQ(lumion, 1 + (action ? action->returnAmount : 0)) << character->itemID;
  }
}

TEST_F(Gifts, HastyGiftsLeaveTheDollAtAScaleThatTakesMore) {
  Meet("Selune");
  OpenWardrobe();
  // At 0.19 seconds apart the gifts arrive long before the one-second settling time used below, so
  // any scale that added up would show in the final 1.3.
  for (int gift = 0; gift < 8; ++gift) {
    doll.ReceiveGift(Gift("MoonpearlGift"));
    game.Wait(0.19f);
  }
  game.Wait(1);
  EXPECT_FLOAT_EQ(doll.node().scale().x, 1.3f);

  doll.ZoomCharacterIn();
  game.Wait(0.25f);
  doll.ReceiveGift(Gift("MoonpearlGift"));
  game.Wait(1);
  EXPECT_FLOAT_EQ(doll.node().scale().x, 2);
}

// Six bananas meet six dances, so one refused gift would leave a banana and fail the last check.
TEST(GiftsOnATablet, AreTakenAfterEveryDance) {
  TestGame game({.width = 1024, .height = 768});
  LiveGameData().AddItemObtained({"Selune", ItemType::Character}, 7);
  LiveGameData().AddItemObtained({"Banana", ItemType::Item}, 6);
  game.Run("tap OpenCharactersPanel\n wait 1\n tap openCostumeButton\n wait 1.1");
  for (int dance = 1; dance <= 6; ++dance) game.Run(fmt::format("tap Eidolon{}\n wait 3.5\n tap GiftBanana", dance));
  EXPECT_FALSE(LiveGameData().HasObtainedItem("Banana"));
}

TEST_F(Gifts, AChatGiftOutlivesItsTileAndThenUnlocksTheRow) {
  Own("FartBag", ItemType::Item, 1);
  Meet("Selune");
  Node& row = panel.chatLayer->Spawn("Row", [](Node& node) { BuildChatGifts(node, "ChatGifts"); });
  const auto usable = [&] {
    return std::ranges::count_if(row.GetAllInChildren<GiftButton>(),
                                 [](GiftButton* tile) { return tile->button->interactable(); });
  };
  game.Run("tap GiftFartBag");
  EXPECT_EQ(usable(), 0);
  // Hiding and showing the row must not free its tiles; only the reply does, within two frames.
  row.Hide().Show();
  EXPECT_EQ(usable(), 0);
  chat.replied = true;
  game.Frames(2);
  EXPECT_EQ(usable(), 2);
  game.Run("tap GiftMoonpearlGift");
  EXPECT_EQ(chat.giftTurns,
            (Strings{"selune|prank fat bag|fart-bag", "selune|gift precious moonpearl|coral-moonpearl"}));
  EXPECT_EQ(Held("FartBag"), 1);
}

}  // namespace
}  // namespace veyra
