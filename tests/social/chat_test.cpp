/*
 * Plays the chat through its real buttons in a running game, while a fake server answers, fails or
 * holds each turn. What a turn did is then read from the bubbles, the heart bar, the purse, the
 * log and the stored history. The heart level lives both in the live game data and in the stored
 * conversation, and the bar follows later by animation, so tests wait before they read it. Holding
 * a turn and releasing it later lets a test leave or switch the chat between question and answer.
 */
#include "engine/log.h"
#include "engine/picture.h"
#include "engine/widgets/scroll_view.h"
#include "services/session/supabase_manager.h"
#include "shell/wallet/money_manager.h"
#include "social/chat/chat_object_ui.h"
#include "social/chat/universal_bar.h"
#include "social/chat_fixture.h"

namespace veyra {
namespace {

constexpr const char* kCannotConnect = "Failed to connect to the server. Please try again later.";

class Chat : public ChatFixture {
 protected:
  static float Fill() { return screen().HeartLevelBar->fillTop->fillAmount; }
  static int Bubbles() { return screen().ChatHistoryContent->childCount(); }
  // From an empty chat each turn adds the player's bubble and then the answer's, so the first
  // answer is at index 1 and the second at 3.
  static ChatObjectUI& Bubble(int index) { return screen().ChatHistoryContent->child(index).Require<ChatObjectUI>(); }
  static MessageObject Said(std::string role, std::string text, std::string type = "text") {
    return {role, text, type};
  }

  // Puts the history straight into the client's memory, with no turn sent, and opens the panel on
  // it. The TopicId has to be that of the character in the chat, or these messages would not be
  // the ones shown. The wait gives pictures time to load.
  void Replay(Messages history) {
    client().chatObjectList = {ChatObject{.TopicId = "selune", .History = std::move(history)}};
    CharacterPanel::Instance->OpenChatPanel();
    game.Wait(0.2f);
  }
  void SwitchTo(const std::string& id) {
    game.Run("tap ExitChatBtn\n tap openButton\n tap Slot" + id + "\n tap PremiumChatBtn\n wait 0.6");
  }
};

TEST_F(Chat, TheComposerHoldsTenEmojiAndSendsNothingWhenEmpty) {
  // Deleting from an empty field must do no harm, and sending it must make no request.
  game.Run("tap DeleteChatButton\n tap SendChatButton");
  EXPECT_EQ(game.server().Count(kTurn), 0);
  // Of eleven taps ten are kept. The delete leaves nine, and the apple makes ten again, which is
  // the text expected in the body.
  for (int tap = 0; tap < 11; ++tap) game.Run("tap Emoji1F60A");
  game.Run("tap DeleteChatButton\n tap Category_food\n tap Emoji1F34E\n tap SendChatButton\n wait 0.1");

  const SeenRequest sent = game.server().Last(kTurn);
  EXPECT_EQ(sent.target, "/bot/generate?user_id=" + SupabaseManager::Instance->UserId() +
                             "&bot_name=quorbitchat&model=default&extra=selune");
  // The body is compared as text and not as parsed JSON, so a change in the order of its keys
  // fails here too.
  EXPECT_EQ(sent.body, R"({"messages":[{"content":[{"type":"text","text":"😊😊😊😊😊😊😊😊😊🍎",)"
                       R"("app_id":"com.orvelnest.veyra"}]}]})");
  EXPECT_EQ(sent.Header("Authorization"), BearerHeader());
  EXPECT_EQ(client().InputField->text(), "");
  EXPECT_TRUE(Bubble(1).isLoaded);
}

TEST_F(Chat, APickerMadeFromRangesTypesItsEmojiAndEachPressIsLoggedOnce) {
  // Both ends of the range count, so 1F638-1F63A makes three buttons.
  screen().EmojiCategories = {{"cats", {"1F638-1F63A"}}};
  screen().LoadAndSpamEmojis("cats");
  game.ClearLog();
  // The press lasts over many frames, yet must type one emoji and log one line. The log was
  // cleared just before, so that earlier taps don't count.
  game.Run("hold Emoji1F639 0.2");
  EXPECT_EQ(screen().ContentPanel->childCount(), 3);
  EXPECT_EQ(client().InputField->text(), EmojiEscape(0x1F639));
  EXPECT_EQ(game.Logged("Clicked on object: "), 1);
}

TEST_F(Chat, QueuedFillsShowAHiddenBarAndEndAtTheLast) {
  UniversalBar& bar = screen().HeartLevelBar->Hide();
  bar.QueueFillAmount(0.8f);
  bar.QueueFillAmount(0.3f);
  // The second fill waits for the first, so after one duration the bar is near 0.8. The tolerance
  // allows for a frame in which it has already set off towards 0.3.
  game.Wait(bar.animationDuration);
  EXPECT_NEAR(Fill(), 0.8f, 0.05f);
  game.Wait(1);
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
}

TEST_F(Chat, AnAnswersEmotionMovesBothHeartStores) {
  // Each row gives the emotion, then the level in the live game data, then the one in the history.
  // Sad takes 20: the first goes to -20, while the second leaves its range and restarts at 0, and
  // from there the two stay 20 apart. Case is ignored, Thrilled is unknown and changes nothing,
  // StomachFull is known and worth 0, and Bored takes 10.
  const std::tuple<const char*, int, int> steps[] = {{"Sad", -20, 0},      {"happy", 0, 20},        {"LOVE", 50, 70},
                                                     {"Thrilled", 50, 70}, {"StomachFull", 50, 70}, {"Bored", 40, 60}};
  for (const auto& [emotion, saved, stored] : steps) {
    Exchange("Hm", emotion);
    EXPECT_EQ(LiveGameData().GetHeartLevel("selune"), saved) << emotion;
    EXPECT_EQ(StoredChats().At(0)["HeartLevel"].Int(), stored) << emotion;
  }
  EXPECT_EQ(game.Logged("Failed to parse emotion: Thrilled"), 1);
  // Several fills are queued by now and run one after another. The bar ends at 0.4, from the 40 in
  // the live game data and not the 60 in the history.
  game.Wait(6);
  EXPECT_FLOAT_EQ(Fill(), 0.4f);
}

TEST_F(Chat, AFullHeartPaysOnceAndEmpties) {
  const int before = MoneyManager::Instance->lumion.amount;
  // Love is worth 50, so two of them reach the 100 that fills the heart.
  Exchange("Oh", "Love");
  Exchange("Oh!", "Love");
  game.WaitUntil([] { return Fill() == 1; }, 3);
  game.Wait(0.5f);
  // The sum on the screen is compared with what the purse really gained, as the test knows only
  // the range of the payment.
  EXPECT_TRUE(game.Shows(fmt::format("+{}", MoneyManager::Instance->lumion.amount - before)));
  game.Wait(3);
  EXPECT_EQ(Fill(), 0);
  EXPECT_GE(MoneyManager::Instance->lumion.amount - before, 200);
  EXPECT_LT(MoneyManager::Instance->lumion.amount - before, 500);
}

TEST_F(Chat, AFullHeartPaysAlsoWhenThePlayerLeavesBeforeItIsShown) {
  // In the first pass the answer is in before the player leaves; in the second it is held until
  // the chat is closed. The second pass also needs the heart emptied by the first, so that two
  // Loves fill it again.
  for (const bool answerComesLate : {false, true}) {
    const int before = MoneyManager::Instance->lumion.amount;
    Exchange("Oh", "Love");
    if (answerComesLate) game.server().Hold(kTurn);
    Exchange("Oh!", "Love");
    game.Run("tap ExitChatBtn");
    game.server().Release();
    game.Run("wait 3\n tap PremiumChatBtn\n wait 3");
    EXPECT_GE(MoneyManager::Instance->lumion.amount - before, 200) << answerComesLate;
    EXPECT_LT(MoneyManager::Instance->lumion.amount - before, 500) << answerComesLate;
  }
}

TEST_F(Chat, TheBarStartsAfreshInEachChatAlsoWhenLeftMidway) {
  Exchange("Oh", "Love");
  // This brings the level to 70, and the chat is left while the bar is still on its way there.
  Exchange("Oh", "Happy");
  SwitchTo("Pomelle");
  game.Wait(2);
  // Fills queued for Selune must not go on moving the bar in Pomelle's chat.
  EXPECT_EQ(Fill(), 0);
  Exchange("Yay", "Happy");
  game.Wait(1);
  EXPECT_FLOAT_EQ(Fill(), 0.2f);
  SwitchTo("Selune");
  // Back with Selune the bar stands at 50 + 20 out of 100, with no wait beyond the one in
  // SwitchTo.
  EXPECT_FLOAT_EQ(Fill(), 0.7f);
}

TEST_F(Chat, EachFailureSaysWhatHappenedAndGivesSendBack) {
  FakeServer& server = game.server();
  // A 404 ends the turn without a message. The held turn has to come last: nothing releases it,
  // and setting a new answer does not end a hold.
  const std::pair<Action, const char*> failures[] = {
      {[&] { server.Answer(kTurn, 404); }, ""},
      {[&] { server.Answer(kTurn, 500); }, kCannotConnect},
      {[&] { server.Answer(kTurn, 200, "<html>"); }, "Failed to process the data. Please try again later."},
      {[&] { server.Fail(kTurn); }, kCannotConnect},
      {[&] { server.Answer(kTurn, 202); }, "Request is still in progress. Please wait."},
      {[&] { server.Hold(kTurn); }, kCannotConnect},
  };
  for (const auto& [arrange, message] : failures) {
    arrange();
    SendSmile();
    // The limit has to be longer than the client's own patience with a held turn, which gives Send
    // back only when it runs out.
    game.WaitUntil([] { return screen().SendChatButton->interactable(); }, 8.5f);
    EXPECT_EQ(screen().botResopnse->text(), message);
    EXPECT_TRUE(game.Shows(message));
    EXPECT_FALSE(Bubble(Bubbles() - 1).isLoaded);
  }
  // A failed turn leaves no trace in the history: no file has been written after all six.
  EXPECT_EQ(game.File(kHistory), "");
}

TEST_F(Chat, ATurnWithoutATokenOrAUserIdEndsWithTheConnectionMessage) {
  // Checks that a turn is refused before any request goes out, and that the player can try again.
  // The exact reason is in the log alone; the screen shows the general message.
  const auto expectRefused = [&](const char* reason) {
    SendSmile();
    EXPECT_EQ(game.Logged(reason), 1);
    EXPECT_TRUE(game.Shows(kCannotConnect)) << reason;
    EXPECT_TRUE(screen().SendChatButton->interactable()) << reason;
    EXPECT_EQ(game.server().Count(kTurn), 0) << reason;
  };
  // The cached session is taken while the player is signed in and changed in its token alone, so
  // the next sign-in succeeds but yields a token that names no user.
  Json session = Json::Parse(game.File("gotrue.cache")).value();
  // The claims are {"exp":4102444800}.
  session.Set("access_token", "eyJhbGciOiJIUzI1NiJ9.eyJleHAiOjQxMDI0NDQ4MDB9.c2ln");
  game.server().Answer("/auth/v1/token", 200, session.Dump());
  game.SignOut();
  expectRefused("Access Token is null or empty");
  game.SignIn();
  expectRefused("The access token names no user");
}

TEST_F(Chat, ALateAnswerIsFiledWhereItWasAskedAndLeavesAnotherChatAlone) {
  // The hold comes before Exchange sets its answer, so the answer waits on the server while the
  // player moves to the other character.
  game.server().Hold(kTurn);
  Exchange("Late words", "Love");
  SwitchTo("Pomelle");
  game.server().Release();
  game.Wait(2);
  EXPECT_FALSE(game.Shows("Late words"));
  EXPECT_EQ(Bubbles(), 0);
  EXPECT_EQ(Fill(), 0);
  // The history keeps the character as it was when the question was asked, so the body here is
  // Selune's although Pomelle is on the screen. The heart gain goes to Selune as well.
  const Json stored = StoredChats().At(0);
  EXPECT_EQ(stored["TopicId"].String(), "selune");
  EXPECT_EQ(stored["Character"]["characterId"].String(), "selune");
  EXPECT_EQ(stored["Character"]["body"].String(), "selune-body");
  EXPECT_EQ(LiveGameData().GetHeartLevel("selune"), 50);
}

TEST_F(Chat, ALateAnswerAppearsInItsOwnChatOpenedAgain) {
  game.server().Hold(kTurn);
  Exchange("Late words", "Happy");
  game.Run("tap ExitChatBtn\n tap PremiumChatBtn");
  game.server().Release();
  game.Run("await Late words");
  // One question and one answer: opening the chat again must neither lose the pending turn nor
  // show it twice.
  EXPECT_EQ(Bubbles(), 2);
}

TEST_F(Chat, AGiftAndAPictureAreReplayedAfterARestart) {
  // Two turns give four messages: the gift at 0 with its answer at 1, then the camera emoji at 2
  // with a picture as its answer at 3.
  game.Run("tap GiftMoonpearlGift\n wait 0.5\n tap Emoji1F4F7\n tap SendChatButton\n wait 0.1");
  const Json history = StoredChats().At(0)["History"];
  EXPECT_EQ(history.At(0)["message"].String(), "<sprite name=coral-moonpearl>");
  EXPECT_EQ(history.At(1)["type"].String(), "text");
  EXPECT_EQ(history.At(3)["type"].String(), "image");

  // The restart drops what was in memory, so the bubbles below can come only from the stored
  // history. The fixture opened the chat for the first run alone, hence the second EnterChat.
  game.Restart();
  EnterChat();
  ASSERT_EQ(Bubbles(), 4);
  EXPECT_EQ(Bubble(1).ChatTMP->text(), history.At(1)["message"].String());
  EXPECT_TRUE(Bubble(3).ChatImage->sprite);
}

// Does without the fixture, which would start a game at the default size before the test could
// choose one.
TEST(ChatInAResizedWindow, FramesTheDollAsAGameStartedAtThatSize) {
  const auto dollInChat = [](TestGame& game) {
    for (const char* id : {"Selune", "Pomelle"}) LiveGameData().AddItemObtained({id, ItemType::Character});
    game.Run("tap OpenCharactersPanel\n tap PremiumChatBtn\n wait 1.2");
    return CharacterHandler::Instance->node().scale().x;
  };
  float narrow = 0;
  {
    // The inner block ends this game before the next one starts, since both are reached through
    // the same global instances.
    TestGame game({.signedIn = true, .width = 1024, .height = 720});
    narrow = dollInChat(game);
  }
  TestGame game({.signedIn = true});
  const float wide = dollInChat(game);
  // If both sizes framed the doll alike, the comparisons after each resize would prove nothing.
  ASSERT_NE(wide, narrow) << "a tablet's doll is framed closer";
  game.engine().SetScreen({1024, 720, game.engine().screen().dpi});
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(CharacterHandler::Instance->node().scale().x, narrow);
  game.engine().SetScreen({1280, 720, game.engine().screen().dpi});
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(CharacterHandler::Instance->node().scale().x, wide);
}

TEST_F(Chat, AConversationAndItsHeartOutlastATripToAMinigame) {
  Exchange("Come back soon", "Love");
  game.Run(
      "tap ExitChatBtn\n tap exitButton\n tap OpenPlayModeSelectPanel\n tap plinkoButton\n tap EnterMinigame\n"
      "tap PauseGame\n tap ExitPlinkoGame");
  EnterChat();
  EXPECT_TRUE(game.Shows("Come back soon"));
  Exchange("There you are", "Happy");
  game.Wait(1);
  // 0.7 needs the 50 from before the trip; had the level been lost, Happy alone would give 0.2.
  EXPECT_FLOAT_EQ(Fill(), 0.7f);
}

TEST_F(Chat, AnAnswerThatIsAnAddressShowsItsPictureOrElseItself) {
  game.Run("tap Emoji1F4F7\n tap SendChatButton\n wait 0.2");
  // Stops the test here if there is no picture, because the next line uses it.
  ASSERT_TRUE(Bubble(1).ChatImage);
  EXPECT_TRUE(Bubble(1).ChatImage->active());
  EXPECT_FALSE(game.Shows("http"));

  // Nothing is served at this address, so the picture can't load and the address itself must
  // appear as the text.
  const std::string page = game.server().Address() + "/no/picture";
  Exchange(page, "Happy");
  EXPECT_EQ(Bubble(3).ChatTMP->text(), page);
  EXPECT_EQ(screen().botResopnse->text(), page);
}

TEST_F(Chat, AReplaySizesItsBubblesAndSkipsWhatItDoesNotKnow) {
  std::string speech;
  for (int word = 0; word < 40; ++word) speech += "moon ";
  // Seven records give four bubbles: the system role, the video type and the empty record are
  // skipped. Lower-case "banana" is taken for a gift and rewritten as its sprite tag, while
  // "Banana" stays a word.
  Replay({Said("user", "banana"), Said("user", "Banana"), Said("system", "x"), Said("assistant", "x", "video"),
          Said("assistant", "Hi"), Said("assistant", speech), std::nullopt});
  ASSERT_EQ(Bubbles(), 4);
  EXPECT_EQ(client().chatObjectList[0].History[0]->message, "<sprite name=banana>");
  EXPECT_EQ(Bubble(1).ChatTMP->text(), "Banana");
  EXPECT_EQ(Bubble(2).node().size().y, 50);
  EXPECT_GT(Bubble(3).node().size().y, 100);
  // Positions grow upwards, so the top of the later bubble must lie below the bottom of the one
  // before it.
  EXPECT_LT(Bubble(3).BG->CanvasBounds().max.y, Bubble(2).BG->CanvasBounds().min.y);
  EXPECT_FALSE(screen().userChat->node().shown());
}

TEST_F(Chat, APictureIsFetchedOverTheWebOnlyWithoutCredentialsAndWithinLimits) {
  const auto square = [](int side) {
    return Picture{side, side, std::vector<std::uint8_t>(side * side * 4)}.EncodePng();
  };
  FakeServer& server = game.server();
  server.Answer("/p/good", 200, square(8));
  server.Answer("/p/vast", 200, square(2100));
  // Still a good small picture at its start, but the 5 MiB of spaces behind it take the download
  // over its limit. The vast one fails by its 2100 pixels a side.
  server.Answer("/p/heavy", 200, square(8) + std::string(5 << 20, ' '));
  const std::string host = server.Address();
  const std::pair<std::string, bool> addresses[] = {{host + "/p/good?at=a@b", true},
                                                    {host + "/p/vast", false},
                                                    {host + "/p/heavy", false},
                                                    {"http://me:secret@" + host.substr(7) + "/p/good", false},
                                                    {"file:///etc/hostname", false}};
  for (const auto& [address, shown] : addresses) {
    Replay({Said("assistant", address, "image")});
    EXPECT_EQ(bool(Bubble(0).ChatImage->sprite), shown) << address;
    EXPECT_EQ(Bubble(0).FakeChatOB->shown(), !shown) << address;
  }
  // The address with a password leads to the same path, so a count of one shows that it was never
  // requested.
  ASSERT_EQ(server.Count("/p/good"), 1);
  EXPECT_EQ(server.Last("/p/good").Header("Authorization") + server.Last("/p/good").Header("X-API-KEY"), "");
  EXPECT_EQ(game.Logged("secret"), 0);

  server.Hold("/p/slow");
  Replay({Said("assistant", host + "/p/slow", "image")});
  game.Wait(11);
  EXPECT_EQ(game.Logged("Error loading image from URL: " + host + "/p/slow"), 1);
}

TEST_F(Chat, ALongConversationOpensAtItsEndAndShowsOnlyWhatIsInSight) {
  Messages history;
  for (int line = 0; line < 1000; ++line) history.push_back(Said("assistant", fmt::format("Line {}.", line)));
  Replay(history);
  EXPECT_TRUE(game.Shows("Line 999."));
  game.Wait(1);
  // Position 1 is the top of the list and brings the oldest line into view.
  screen().scrollRect->SetVerticalPosition(1);
  game.Frames();
  EXPECT_TRUE(game.Shows("Line 0."));
  EXPECT_LT(std::ranges::count_if(screen().ChatHistoryContent->children(), &Node::shown), 8);

  Exchange("The newest", "Normal");
  game.Wait(1.2f);
  // The new turn takes indexes 1000 and 1001. The list stood at its top, so the answer is active
  // only if the list has moved down to it.
  EXPECT_TRUE(Bubble(1001).active());
}

}  // namespace
}  // namespace veyra
