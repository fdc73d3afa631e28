/*
 * Plays through the public bots of the chat screen against the test server: listing, filtering,
 * voting, chatting, creating and updating. Offer sets the server's list and OpenPublicList walks
 * to it, while FillForm and SendForm work the creation form. The tests then compare the visible
 * rows, the worn clothes and the requests the server saw. Scripts tap nodes by name, so a panel
 * must be open before its buttons are used.
 */
#include "services/session/supabase_manager.h"
#include "social/bots/bot_rows.h"
#include "social/chat_fixture.h"

namespace veyra {
namespace {

using Names = std::vector<std::string>;
// The "?" here and the "/" below follow the same path and keep list fetches apart from submissions
// when requests are counted.
constexpr const char* kList = "/bot/characters?";
constexpr const char* kSubmit = "/bot/characters/";

// The static helpers read what the screen shows; the others act on the game or its server, and
// none of them checks a result.
class Bots : public ChatFixture {
 protected:
  // Names come in the order of the rows, so a comparison covers sorting as well. It serves both
  // the public list and the history, whose rows are BotRows too.
  static Names Rows(Node& list) {
    Names names;
    for (BotRow* row : list.GetAllInChildren<BotRow>()) names.push_back(row->botname->text());
    return names;
  }
  // Finds the row afresh on each call, since a refresh or filter may have replaced it.
  static PublicBotSlot& PublicRow(int index) {
    return screen().BotSlotContentPanel->child(index).Require<PublicBotSlot>();
  }
  // Needs a head piece to be worn, as the result is dereferenced unchecked.
  static std::string WornHead() {
    return CharacterHandler::Instance->GetEquippedClotheOfType(ClotheType::Head)->itemID;
  }

  /// Pairs of a bot's name and its character.
  void Offer(std::vector<std::pair<std::string, std::string>> bots) {
    // The list is an object keyed by bot name, so names must differ within one call. Each bot
    // wears the kitty head, unlike Selune's own "selune-head", which lets WornHead tell whose
    // clothes are on. Owner and description are left out on purpose of the fallback texts.
    Json list = Json::Object();
    for (const auto& [name, character] : bots) {
      const Json meta = Json::Object({{"character_orig_name", character}, {"head", "costume-head-kitty"}});
      list.Set(name, Json::Object({{"character_name", name}, {"meta", meta}}));
    }
    game.server().Answer(kList, 200, list.Dump());
  }
  // The wait gives the answer time to arrive and become rows.
  void OpenPublicList() { game.Run("tap OpenOnlineBotButton\n tap ChatWithPublicBotPanelBtn\n wait 0.6"); }
  void FillForm(const std::string& name) {
    // Fills the three pages in turn. The name comes last because it ends the script, and the
    // punctuation in the other texts is there for the cleaning to remove.
    game.Run(
        "tap OpenOnlineBotButton\n tap CreateBotButton\n tap PromptInputField\n type Purr, softly!\n"
        "tap DescriptionBtn\n tap DescriptionInputField\n type Find a fish?\n"
        "tap CharacterNameBtn\n tap BotNameInputField\n type " +
        name);
  }
  void SendForm() { game.Run("tap SendCreateBotButton\n wait 1.2"); }
};

TEST_F(Bots, TheListPutsOwnedCharactersFirstFiltersAndSkipsUnknownOnes) {
  // Doriak is not owned, so "locked" moves from first to last; the owned ones keep their offered
  // order. "ghost" has a character the catalogue does not know and gets no row.
  Offer({{"locked", "doriak"}, {"ghost", "nobody"}, {"baker", "pomelle"}, {"singer", "selune"}, {"cook", "pomelle"}});
  OpenPublicList();
  EXPECT_EQ(Rows(*screen().BotSlotContentPanel), (Names{"baker", "singer", "cook", "locked"}));
  // One option per character and not per bot: Pomelle appears once for two bots, and the names are
  // sorted after "All".
  EXPECT_EQ(screen().BotDropdown->options(), (Names{"All", "Doriak", "Pomelle", "Selune"}));
  game.Run(
      "expect John Doe\n expect No Description\n tap ChatWithPublicBotBtn\n await Please select a bot to chat with\n"
      "tap confirmButton\n tap BotDropdown\n tap \"Doriak\"");
  EXPECT_EQ(Rows(*screen().BotSlotContentPanel), Names{"locked"});
  game.Run("tap SelectButton\n await You need to obtain the character first\n tap confirmButton\n tap InfoButton");
  // A locked bot can be looked at but not talked to, from the row or from the card.
  EXPECT_FALSE(screen().botInfoPanel->ChatButton->node().shown());
  EXPECT_EQ(client().CurrentBotName, "");
}

TEST_F(Bots, AFailedOrEmptyRefreshKeepsTheRows) {
  Offer({{"baker", "pomelle"}});
  OpenPublicList();
  game.Run("tap OpenBotHistoryPanelBtn\n tap ChatWithPublicBotPanelBtn\n wait 0.1");
  // Changing tabs and coming back uses the rows already there; only the refresh button asks the
  // server again.
  EXPECT_EQ(game.server().Count(kList), 1);
  game.server().Answer(kList, 500);
  game.Run("tap RefreshButton\n await Failed to connect to the server\n wait 1.1");
  // The message goes away by itself.
  EXPECT_FALSE(game.Shows("Failed to connect"));
  // An empty list with status 200 is treated like a failure as far as the rows go: they stay.
  game.server().Answer(kList, 200, "{}");
  game.Run("tap RefreshButton\n wait 0.1");
  EXPECT_EQ(game.server().Count(kList), 3);
  EXPECT_EQ(Rows(*screen().BotSlotContentPanel), Names{"baker"});
}

TEST_F(Bots, AnotherPlayersBotNameCannotChangeAnAddress) {
  // The first name holds characters that would end a path segment or start a new parameter. The
  // second has none of these, but ".." alone as a segment means the parent folder.
  Offer({{"../a b?x=1&y#", "selune"}, {"..", "selune"}});
  OpenPublicList();
  const std::string user = "?user_id=" + SupabaseManager::Instance->UserId();
  // Within a longer segment the dots may stay; on its own, ".." must be sent as %2E%2E.
  const std::string name = "..%2Fa%20b%3Fx%3D1%26y%23";
  game.Run("tap InfoButton#2\n tap ThumbDownButton\n tap ClosebotInfoPanel");
  EXPECT_EQ(game.server().Last("/ratings").target, "/ratings/objects/%2E%2E/rate" + user + "&rating=-1");
  game.Run("tap SelectButton\n tap ChatWithPublicBotBtn");
  // The first message to the bot is what reports the download, and the turn itself carries the
  // encoded name too.
  SendSmile();
  EXPECT_EQ(game.server().Last("/ratings").target, "/ratings/objects/" + name + "/download" + user);
  EXPECT_TRUE(game.server().Last(kTurn).target.ends_with("&extra=" + name));
}

TEST_F(Bots, HidingTheInfoCardMidVoteDoesNotLockItsButtons) {
  OpenPublicList();
  // Keeps the vote's answer back, so the card can be left while its buttons are locked.
  game.server().Hold("/ratings");
  game.Run("tap InfoButton\n tap ThumbUpButton\n await Loading..");
  EXPECT_FALSE(screen().botInfoPanel->CloseButton->interactable());
  game.Run("tap ChatButton");
  game.server().Release();
  game.Wait(1.5f);
  // The vote landed although the card was hidden: 412 became 413.
  EXPECT_EQ(PublicRow(0).ThumbUps->text(), "413");
  OpenPublicList();
  // The filter makes the rows anew, from the fetched list.
  screen().BotDropdownOnValueChanged(0);
  EXPECT_EQ(PublicRow(0).ThumbUps->text(), "413");
  // The card's buttons must answer again here, after a lock whose card was hidden before the
  // answer came.
  game.Run("tap InfoButton\n tap RemoveVotingButton\n await Unrated\n tap ClosebotInfoPanel");
  EXPECT_EQ(PublicRow(0).ThumbUps->text(), "412");
}

TEST_F(Bots, StoredChatsAreListedFilteredAndResumedInTheirClothes) {
  Exchange("Evening", "Happy");
  Offer({{"baker", "pomelle"}});
  OpenPublicList();
  game.Run("tap SelectButton\n tap ChatWithPublicBotBtn");
  Exchange("Fresh buns", "Love");
  // A stored chat whose character is missing from the catalogue must not get a row.
  client().chatObjectList.push_back({.TopicId = "ghost", .Character = {.botName = "ghost", .characterId = "nobody"}});

  game.Run("tap OpenOnlineBotButton\n tap ChatWithBotHistoryBtn\n await Please select a bot\n tap confirmButton");
  EXPECT_EQ(Rows(*screen().BotHistoryContent), (Names{"Selune", "baker"}));
  EXPECT_EQ(screen().tMP_Dropdown->options(), (Names{"Default", "Selune", "Pomelle"}));
  game.Run("tap tMP_Dropdown\n tap \"Pomelle\"\n tap SelectButton\n tap ChatWithBotHistoryBtn\n await Fresh buns");
  // The bot's costume comes back along with its chat.
  EXPECT_EQ(WornHead(), "costume-head-kitty");

  // Clears the requests of the bot chat, so the count below covers only the return to Selune. Her
  // chat belongs to no bot, so it reports no download and leaves CurrentBotName empty.
  game.server().ClearRequests();
  game.Run("tap OpenOnlineBotButton\n tap SelectButton\n tap ChatWithBotHistoryBtn\n await Evening");
  EXPECT_EQ(client().CurrentBotName, "");
  EXPECT_EQ(game.server().Count("/ratings"), 0);
}

TEST_F(Bots, EveryWayOutLeavesNoTabAndNoBotsClothesBehind) {
  Offer({{"singer", "selune"}});
  // The ways lead out from the list, the history, the form and a running chat.
  const char* ways[] = {"tap ExitBtn", "tap OpenBotHistoryPanelBtn\n tap ExitBtn", "tap CreateBotButton\n tap ExitBtn",
                        "tap ChatWithPublicBotBtn\n tap ExitChatBtn"};
  for (const char* way : ways) {
    // Names the way in the failure message, as the checks below are the same for all of them.
    SCOPED_TRACE(way);
    OpenPublicList();
    game.Run("tap SelectButton");
    game.Run(way);
    for (const auto& tab : {screen().BotHistoryPanel, screen().PublicBotPanel, screen().createBotPanel}) {
      EXPECT_FALSE(tab->shownInTree()) << tab->name;
    }
    // The bot's kitty head must be gone, and the next chat must be Selune's own.
    EXPECT_EQ(WornHead(), "selune-head");
    game.Run("tap PremiumChatBtn");
    EXPECT_EQ(screen().openTopic, "selune");
  }
}

TEST_F(Bots, TheFormShakesItsFirstEmptyPageAndSendsNothing) {
  game.Run("tap OpenOnlineBotButton\n tap CreateBotButton\n tap SendCreateBotButton");
  // Pages are checked in order: the prompt first, then, once it is filled, the description.
  EXPECT_TRUE(tween::IsTweening(screen().PromptBtn->node()));
  game.Run("tap PromptInputField\n type Purr\n tap SendCreateBotButton");
  EXPECT_TRUE(tween::IsTweening(screen().DescriptionBtn->node()));
  game.Wait(2);
  // By now any request would have gone out, and the button must be usable for another try.
  EXPECT_EQ(game.server().Count(kSubmit), 0);
  EXPECT_TRUE(screen().SendCreateBotButton->interactable());
}

TEST_F(Bots, ABotIsCreatedFromTheCleanedFormThenUpdatedUnderItsName) {
  // The costume has to be owned before it can be picked in the dressing room.
  LiveGameData().AddItemObtained({"costume-head-kitty", ItemType::Costume});
  // Reaches the server as moon_cat: the two spaces become one underscore, and the X, the last
  // underscore and the exclamation mark are gone.
  FillForm("Xmoon  cat_!");
  game.Run("tap SlotSelune\n tap DressUpBtn\n tap FilterHead\n tap costume-head-kitty\n tap ExitDressUpBtn");
  SendForm();
  const std::string user = SupabaseManager::Instance->UserId();
  const SeenRequest create = game.server().Last(kSubmit);
  // The whole address is compared, so the order of parameters, the lower-case escapes and "+" for
  // a space all count. Only the head differs from Selune's own clothes, because only that was
  // changed.
  EXPECT_EQ(
      create.target,
      "/bot/characters/?user_id=" + user +
          "&bot_name=quorbitchat&character_id=moon_cat&character_name=moon_cat&meta=%7b%22short_desc%22%3a%22Find+"
          "a+fish%22%2c%22game%22%3a%22Veyra+Tides%22%2c%22character_orig_name%22%3a%22selune%22%2c%22owner_name%"
          "22%3a%22player%22%2c%22head%22%3a%22costume-head-kitty%22%2c%22body%22%3a%22selune-body%22%2c%22legs%"
          "22%3a%22selune-legs%22%7d");
  // The prompt keeps its comma and loses the exclamation mark.
  EXPECT_EQ(create.body, R"({"messages":[{"content":[{"type":"text","text":"Purr, softly","app_id":""}]}]})");
  EXPECT_EQ(screen().openTopic, "moon_cat");

  game.Run("tap PublicBotTestingButton\n tap cancelButton\n tap UpdateBotButton\n tap BotNameInputField\n type x");
  SendForm();
  // An update goes to the bot's existing name: the typed "x" is ignored, and the player is sent as
  // new_owner_id.
  EXPECT_TRUE(game.server().Last(kSubmit).target.starts_with("/bot/characters/moon_cat?new_owner_id=" + user +
                                                             "&bot_name=quorbitchat&character_name=moon_cat&meta="));
  EXPECT_EQ(screen().openTopic, "moon_cat");
  game.Run("tap UpdateBotButton\n tap ReturnBtn\n tap CharacterNameBtn\n tap BotNameInputField\n type x");
  // Joining the four texts checks them at once: a leftover from the update in any of them would
  // make the result differ from "x".
  EXPECT_EQ(screen().CharacterNameStr + screen().PromptStr + screen().DescriptionStr + client().CurrentBotName, "x");
}

TEST_F(Bots, ARefusalIsShownAndALateAnswerOpensNoChatOverAnotherTab) {
  // The test server treats this name as taken, while "encore2" goes through.
  FillForm("encore");
  SendForm();
  // The form is left before the second answer arrives. Both submissions are sent, but the late
  // success must not open a chat over the history tab.
  game.Run(
      "expect That name is already taken\n tap BotNameInputField\n type 2\n tap SendCreateBotButton\n"
      "tap OpenBotHistoryPanelBtn\n wait 2");
  EXPECT_EQ(game.server().Count(kSubmit), 2);
  EXPECT_FALSE(screen().openTopic);
}

TEST_F(Bots, AFormThatCannotBeSentSaysSoAndKeepsItsTexts) {
  FillForm("moon cat");
  game.server().Fail(kSubmit);
  SendForm();
  game.Run("expect Failed to connect to the server");
  game.server().Pass(kSubmit);
  // Sent again without filling the form in anew, which works only if the failure kept its texts.
  SendForm();
  EXPECT_EQ(screen().openTopic, "moon_cat");
}

TEST_F(Bots, TheCharacterCannotBeChangedWhileTheFormIsSent) {
  FillForm("moon cat");
  game.server().Hold(kSubmit);
  game.Run("tap SendCreateBotButton\n wait 0.1");
  // The driver refuses to tap a locked slot, so the lock shows up as an exception.
  EXPECT_ANY_THROW(game.Run("tap SlotSelune"));
  // The answer is never released, yet two seconds later the slot must be usable again.
  game.Run("wait 2\n tap SlotSelune");
}

TEST_F(Bots, TheBareCallsReachTheServiceAndLeaveTheScreenAlone) {
  // Called without the form: the id is lower case with an underscore, while the display name keeps
  // its capitals and its space, sent as "+".
  game.Await(client().CreateBot(kBotFamily, "Star Guide", "Twinkle", "Guides", "selune"));
  EXPECT_NE(game.server().Last(kSubmit).target.find("&character_id=star_guide&character_name=Star+Guide&"),
            std::string::npos);
  const Sprite calmEye = CharacterHandler::Instance->eye->sprite;
  game.Await(client().SendChatRequest("Star Guide", "😢", kBotFamily, kBotModel));
  // The crying emoji must change the face even though the chat screen shows nothing of the turn.
  EXPECT_FALSE(CharacterHandler::Instance->eye->sprite == calmEye);
  EXPECT_EQ(screen().ChatHistoryContent->childCount(), 0);
  // Neither a history file nor a current bot may result.
  EXPECT_EQ(game.File(kHistory) + client().CurrentBotName, "");
}

TEST_F(Bots, AnotherAccountSeesABotAndVotesOnItButCannotChangeIt) {
  FillForm("moon cat");
  SendForm();
  // A tab leads out of the test chat too.
  game.Run("tap OpenBotHistoryPanelBtn\n tap ExitBtn");
  // Kept before signing out, since UserId() then belongs to the other account.
  const std::string maker = SupabaseManager::Instance->UserId();
  game.SignOut();
  game.SignIn("rival@example.com");
  game.Run("tap PremiumChatBtn");
  OpenPublicList();
  game.Run("tap InfoButton\n await owner: player\n tap ThumbUpButton\n await Liked");
  EXPECT_EQ(PublicRow(0).botname->text(), "moon_cat");
  EXPECT_EQ(PublicRow(0).ThumbUps->text(), "1");

  // Goes past the screen and sends the requests directly, so the refusal has to come from the
  // server.
  const BotService rival = BotService::ForPlayer().value();
  const BotDraft draft{.prompt = "Mine", .meta = {.short_desc = "Stolen", .character_orig_name = "selune"}};
  EXPECT_EQ(game.Await(Http().Send(rival.Update("moon_cat", draft))).status, 403);
  HttpRequest asMaker = rival.Rate("moon_cat", -1);
  // Puts the maker's id into the rival's own vote, which the server must refuse because the
  // session is not the maker's. The replacement cuts maker.size() characters, so it relies on both
  // ids having the same length.
  asMaker.url.replace(asMaker.url.find(SupabaseManager::Instance->UserId()), maker.size(), maker);
  EXPECT_EQ(game.Await(Http().Send(asMaker)).status, 403);
}

}  // namespace
}  // namespace veyra
