/*
 * Tests the doll on the stage: its face and moods, its idle blinking, its dances, its moves and
 * zooms, and a second doll that hosts another screen. Most tests put a character on stage with
 * Meet, start something and let game time run before they look. Much of the checking is about
 * overlap, where one movement begins before another has ended and the doll must still come to rest
 * in the right place.
 */
#include <set>

#include "character_fixture.h"
#include "collection/doll/doll_screen.h"
#include "shell/kit/kit.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

using Doll = CharacterFixture;

TEST_F(Doll, TheFaceFitsTheBodyAndCalmsOnTheBeat) {
  Meet("Pomelle");
  // Starts the mood's clock here, so the waits below can be added up: Happy still holds after 2.8
  // seconds and has calmed by 3.1.
  doll.emotionElapsed = 0;
  doll.ShowEmotion(EmotionType::Happy, Cast("Pomelle"));
  EXPECT_EQ(doll.eye->sprite.name(), "doll/eye_anya");
  EXPECT_FLOAT_EQ(doll.EyeRect().scale().x, 0.72f);
  // The mouth is 0.3 of the face's scale: 0.72 × 0.3 = 0.216.
  EXPECT_FLOAT_EQ(doll.mouth->node().scale().x, 0.216f);
  // The eyes sit where the face sprite's pivot lies above its middle, on a frame of 400: a pivot
  // of 0.6 would put them at 40.
  EXPECT_FLOAT_EQ(doll.EyeRect().position().y, (Piece("pomelle-face").sprite.pivot().y - 0.5f) * 400);
  EXPECT_EQ(doll.mouth->node().position(), doll.EyeRect().position() - Vec2(0, 8));
  EXPECT_FALSE(doll.EyeRect().child(0).shown());

  doll.BlinkEye();
  game.Wait(0.1f);
  // The blink is caught nearly shut, and must later open to 0.72 and not to 1.
  EXPECT_LT(doll.EyeRect().scale().y, 0.2f);
  game.Wait(2.7f);
  EXPECT_EQ(doll.EyeRect().scale(), Vec2(0.72f, 0.72f)) << "a blink must not stretch a small face";
  EXPECT_TRUE(doll.mouth->sprite);
  game.Wait(0.3f);
  EXPECT_EQ(doll.eye->sprite.name(), "doll/eye_normal");
  EXPECT_FALSE(doll.mouth->sprite);
  EXPECT_TRUE(doll.EyeRect().child(0).shown());
}

TEST_F(Doll, EmotionsHaveTheirParticlesAndSoundsAndAnUnknownOneHarmsNothing) {
  Meet("Doriak");
  doll.ShowEmotion(EmotionType::Menacing);
  // Without a character the mood changes the face but starts no particles; the next call names one
  // and does.
  EXPECT_FALSE(doll.menacingParticle->playing());
  doll.ShowEmotion(EmotionType::Menacing, Cast("Doriak"));
  EXPECT_TRUE(doll.menacingParticle->playing() && doll.angryParticle->playing());

  // A value outside the enum, to reach the branches for an emotion without art or sound.
  const auto unknown = static_cast<EmotionType>(99);
  // Drops the sounds made so far, so that the list below holds just those of the loop.
  Heard();
  for (const auto emotion : {EmotionType::Giggle, unknown, EmotionType::StomachFull, EmotionType::Curious}) {
    doll.PlayCharacterReactionAudio(emotion);
  }
  // Four calls leave two sounds: a mood without one adds no entry, not even an empty one.
  EXPECT_EQ(Heard(), (Strings{"sickEmotion", "Curious"}));
  doll.ShowEmotion(unknown, Cast("Doriak"));
  EXPECT_FALSE(doll.eye->sprite);
  EXPECT_EQ(game.Logged("Can't find corresponding eye for emotion: 99"), 1);

  const int before = MoneyManager::Instance->lumion.amount;
  doll.PlayPrismaltParticles();
  // The prize varies: 349.5 ± 149.5 accepts 200 to 499, both ends included.
  EXPECT_NEAR(MoneyManager::Instance->lumion.amount - before, 349.5, 149.5);
}

TEST_F(Doll, NoTwoEmotionsLookAlikeAndTheEyesHaveTheCharactersColour) {
  Meet("Doriak");
  std::set<Strings> looks;
  for (int emotion = 0; emotion < kEmotionCount; ++emotion) {
    doll.ShowEmotion(static_cast<EmotionType>(emotion));
    // A set drops duplicates, so its size equals the number of emotions only if no two share eyes,
    // mouth and accent together.
    looks.insert({doll.eye->sprite.name(), doll.mouth->sprite.name(), doll.accent->sprite.name()});
  }
  EXPECT_EQ(std::ssize(looks), kEmotionCount);

  for (const Character* character : AssetsManager::Instance->characters) {
    // The mood is set before the character changes, so the change itself must refit the face and
    // recolour the iris.
    doll.ShowEmotion(EmotionType::Love);
    doll.SetCurrentCharacter(*character);
    EXPECT_TRUE(doll.iris->sprite);
    EXPECT_EQ(doll.accent->node().position(), doll.EyeRect().position());
    // `at` throws if a character has no colour in the table.
    EXPECT_EQ(doll.iris->color, doll.irisColors.at(character->itemID));
  }
}

TEST_F(Doll, TheTestButtonParadesTheMoods) {
  doll.TestEmotionButton = kit::TextButton(*panel.chatLayer, "TestEmotionButton", "Moods");
  Meet("Doriak");
  game.Run("tap TestEmotionButton");
  EXPECT_EQ(doll.eye->sprite.name(), "doll/eye_embarrassed");
  // The parade moves on by itself: the embarrassed look comes at once, and the curious one must
  // follow within the limit.
  game.WaitUntil([&] { return doll.curiousParticle->playing(); }, 7);
}

TEST_F(Doll, StillBlinksAndGlancesAfterAVisitToTheBanners) {
  Meet("Doriak");
  game.Run("tap exitButton\n wait 1");
  OpenPanel();
  // Leaving the panel must not end the idle loops. The numbers are upper limits, and the wait ends
  // as soon as the blink or glance is seen.
  game.WaitUntil([&] { return doll.EyeRect().scale().y < 0.5f; }, 12.5f);
  game.WaitUntil([&] { return doll.eyeAnimator->current() == "LookLeftRight"; }, 15.5f);
}

TEST_F(Doll, DancesOneAtATimeAndEndsUpright) {
  Meet("Doriak");
  for (int dance = 1; dance <= 6; ++dance) {
    SCOPED_TRACE(dance);
    doll.EidolonDance(dance);
    game.Wait(0.1f);
    doll.EidolonDance(1);
    // Each pass tries one dance too many, so the count of refusals equals the number of the dance.
    EXPECT_EQ(game.Logged("Animation is still running"), dance);
    game.Wait(3.5f);
    // The sixth dance ends at half size. It runs last, so no other dance starts from that scale.
    EXPECT_NEAR(doll.node().scale().x, dance == 6 ? 0.5f : 1, 0.001f);
    EXPECT_NEAR(doll.node().position().y, 0, 0.001f);
    // A dance may end after whole turns. The remainder makes 720 into 0 and 359.995 into -0.005,
    // so both count as upright.
    EXPECT_NEAR(std::remainder(doll.node().rotation() + doll.node().yaw, 360), 0, 0.01f);
  }
  doll.EidolonDance(7);
  EXPECT_EQ(game.Logged("Invalid eidolon: 7"), 1);
}

TEST_F(Doll, TheLatestMoveHasTheLastWord) {
  Meet("Doriak");
  doll.CostumeOpenMoveToLeft();
  game.Wait(0.1f);
  // Starts while the first move is still under way; the doll must end where the second one sends
  // it.
  doll.CostumeCloseMoveToRight();
  game.Wait(1.2f);
  EXPECT_EQ(doll.node().position(), Vec2(220, -50));

  doll.EidolonDance(1);
  game.Wait(0.3f);
  // Interrupts the dance, which must not pull the doll back to where it danced.
  doll.CostumeCloseMoveToCenter();
  game.Wait(2);
  EXPECT_EQ(doll.node().position(), Vec2(0, 0));
}

TEST_F(Doll, ABounceSwellsTheDollAndReturnsItToItsScaleOrHandsWhereItStandsToAGrowth) {
  Meet("Doriak");
  // The bounce is read from pressScale below, which goes with this way of drawing.
  ASSERT_TRUE(doll.node().pressedAsPicture);
  // A bounce presses the doll as a whole, so that it is drawn at rest and shown scaled; its scale stays the resting
  // one.
  auto peakOfABounce = [&] {
    doll.BounceCharacter();
    const float scale = doll.node().scale().x;
    // Starts at the resting press, so a bounce that never swells returns just the scale.
    float peak = 1;
    for (int frame = 0; frame < 30; ++frame) {
      game.Frames();
      EXPECT_FLOAT_EQ(doll.node().scale().x, scale);
      peak = std::max(peak, doll.node().pressScale);
    }
    // The 30 frames must cover the whole bounce, or the press would not be back at 1.
    EXPECT_FLOAT_EQ(doll.node().pressScale, 1);
    // The size seen on screen is the press times the node's scale.
    return peak * scale;
  };
  // It swells by about 0.09 of a unit of scale, whatever the scale, and overshoots a little.
  const float atOne = peakOfABounce();
  EXPECT_GT(atOne, 1.07f);
  EXPECT_LT(atOne, 1.12f);
  doll.ZoomCharacterIn();
  game.Wait(1);
  const float atTwo = peakOfABounce();
  // The same swell at double size is a smaller press: 2 × 1.045 = 2.09.
  EXPECT_GT(atTwo, 2.07f);
  EXPECT_LT(atTwo, 2.12f);

  // A growth begun mid-bounce goes on from where the doll stands, without a jump.
  doll.BounceCharacter();
  game.Wait(0.15f);
  const float standing = doll.node().scale().x * doll.node().pressScale;
  // Makes sure the bounce is well under way, or the check for a jump would prove nothing.
  ASSERT_GT(standing, 2.03f);
  doll.ZoomCharacterOut();
  EXPECT_FLOAT_EQ(doll.node().pressScale, 1);
  // The press is folded into the scale: a scale of 2 pressed by 1.03 becomes a scale of 2.06
  // pressed by 1, which looks the same.
  EXPECT_FLOAT_EQ(doll.node().scale().x, standing);
  game.Wait(1);
  EXPECT_FLOAT_EQ(doll.node().scale().x, 1);
  EXPECT_FLOAT_EQ(doll.node().pressScale, 1);
}

TEST_F(Doll, AHostLeavesTheHubsDollTheChatAndThePlayersOutfitAlone) {
  Meet("Tesska");
  const Strings outfit = SavedOutfit("Tesska");
  // A marker that would be overwritten if the host told the chat what it wears.
  chat.costume[ClotheType::Head] = "chosen";
  CharacterEquippedClothing look;
  look.characterID = "Tesska";
  // The second id is in no catalogue and must be passed over without harm to the first.
  look.clotheIDs = {"costume-body-nurse", "no-such-piece"};
  Node& stage = game.NewNode().Spawn("Stage", [&](Node& node) { BuildHost(node, "Host", look); });
  auto& host = *stage.GetInChildren<CharacterWithDialoguesHandler>();
  EXPECT_EQ(host.body->sprite, Piece("costume-body-nurse").sprite);
  // The host is a character handler too, and must not take the place of the panel's doll.
  EXPECT_EQ(CharacterHandler::Instance, &doll);
  EXPECT_EQ(SavedOutfit("Tesska"), outfit);
  EXPECT_EQ(chat.costume[ClotheType::Head], "chosen");

  host.EquipClothesForNewCharacter("Marlow", {"marlow-body"});
  EXPECT_EQ(host.face->sprite, Piece("marlow-face").sprite) << "a stranger has no record, but still has a face";
  // Legs were not in the list, so they stay bare, unlike the face.
  EXPECT_FALSE(host.leg->sprite);

  host.sadDialogues = {"Alas."};
  host.normalDialogues = {"Nice weather."};
  host.Talk(TesskaDialogue::Angry);
  game.Wait(6.5f);
  host.Talk(TesskaDialogue::Normal);
  // Angry draws from the sad lines. After 6.5 seconds the bubble has closed, but a new line is
  // still refused; a second later it is accepted.
  EXPECT_EQ(host.dialogueText->text(), "Alas.");
  EXPECT_EQ(host.chatBubble->scale().x, 0);
  game.Wait(1);
  host.Talk(TesskaDialogue::Normal);
  game.Wait(0.5f);
  EXPECT_TRUE(game.Shows("Nice weather."));
}

}  // namespace
}  // namespace veyra
