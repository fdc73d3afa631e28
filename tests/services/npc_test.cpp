/*
 * Tests conversations with characters: `Say` enters a line, the manager sends it to the fake
 * server, and the answer becomes text or a tool call such as a gift. The fixture gathers gifts
 * through an event, so tests see the effect of a call and not just its text. Other tests cover the
 * token budget, the stored arguments used when a call fails, and the saved session.
 */
#include "services/completions/memory_bank_manager.h"
#include "services/npc/npc_manager.h"
#include "shell/kit/kit.h"
#include "support/test_game.h"

namespace veyra {
namespace {

constexpr const char* kProxy = "/api/openai/v1/chat/completions";

class NpcTalk : public testing::Test {
 protected:
  // The manager gets its output and input fields while the stall is being built. The gift listener
  // is in place and some frames have run before the first `Talk`.
  NpcTalk() {
    game.NewNode().Spawn("Stall", [this](Node& stall) {
      manager = stall.Add<NpcManager>();
      manager->_output = kit::Body(stall, "output");
      manager->_input = kit::Field(stall, "input", "");
      bank = stall.Add<MemoryBankManager>();
      quizMaster = stall.AddChild("QuizMaster").Add<NPCQuizMaster>();
      shopKeeper = stall.AddChild("ShopKeeper").Add<NPCShopKeeper>();
    });
    quizMaster->GiveGift.Subscribe(*manager, [this](const std::string&, int count) { gifts.push_back(count); });
    game.Frames();
    quizMaster->Talk();
  }

  // The half second gives the request and its answer time to complete, including a summary that
  // follows.
  void Say(const std::string& text) {
    manager->_input->SetText(text);
    manager->Send();
    game.Wait(0.5f);
  }

  // Makes the server answer each chat request with this one tool call, until another answer is set
  // or `Pass` is called.
  void AnswerWithCall(const char* tool, const char* arguments) {
    ChatMessage message;
    message.ToolCalls = {{"call-1", tool, arguments}};
    const Json choice = Json::Object({{"message", message.ToJson()}});
    game.server().Answer(kProxy, 200, Json::Object({{"choices", Json::Array({choice})}}).Dump());
  }

  const std::vector<ChatMessage>& Messages() const { return manager->currentSession.messages; }

  TestGame game{{.signedIn = true}};
  Ref<NpcManager> manager;
  Ref<MemoryBankManager> bank;
  Ref<NPCQuizMaster> quizMaster;
  Ref<NPCShopKeeper> shopKeeper;
  std::vector<int> gifts;
};

TEST_F(NpcTalk, EachTurnCarriesTheHeadTheTextAndTheCharactersTools) {
  Say("hello");
  EXPECT_NE(manager->_output->text(), "");
  Say("a gift, please");
  EXPECT_EQ(gifts.size(), 1u);
  EXPECT_EQ(Messages().size(), 2u);

  const Json request = game.server().Last(kProxy).json();
  EXPECT_EQ(request["messages"].Items().size(), 3u);
  // The head is the first message and carries the character's own text.
  EXPECT_NE(request["messages"].At(0)["content"].String().find("quiz stall"), std::string::npos);
  EXPECT_EQ(request["tools"].At(1)["function"]["parameters"]["required"].Dump(), R"(["question","answers"])");

  shopKeeper->Talk();
  // With "none" the tools are left out of the request altogether, but the choice itself is still
  // sent.
  manager->SetToolChoice("none");
  Say("hello");
  EXPECT_FALSE(game.server().Last(kProxy).json().Has("tools"));
  EXPECT_EQ(game.server().Last(kProxy).json()["tool_choice"].String(), "none");
}

TEST_F(NpcTalk, AToolCallPastTheBudgetReplacesTheMemoryWithAStreamedSummary) {
  manager->currentSession.mask.modelConfig.maxToken = 100;
  // At 90 of 100 tokens the next call goes over the budget. The summary is a request of its own,
  // so the last one the server saw is streamed.
  manager->countToken = 90;
  manager->SetToolChoice("GiveGift");
  Say("hi");
  EXPECT_TRUE(game.server().Last(kProxy).json()["stream"].Bool());
  EXPECT_NE(manager->Summarized, "");
  EXPECT_EQ(Messages().at(1).Content, "###SUMMARIZE:###\n" + manager->Summarized);

  Say("hi");
  // The three are the first call, its summary and this call. The summary is used up by it, so the
  // stored text is empty again.
  EXPECT_EQ(game.server().Count(kProxy), 3) << "the stored summary serves the next call";
  EXPECT_EQ(manager->Summarized, "");
}

TEST_F(NpcTalk, AFailedCallFallsBackOnStoredArgumentsUntilTheyRunOut) {
  // Empty arguments lack what the gift needs, so the call fails and the bank is asked for
  // arguments stored under the same text, "hi". "rubbish" cannot be used and is passed over for
  // the entry with a count of 3.
  AnswerWithCall("givegift", "{}");
  bank->SwitchMemoryBank({{"hi", {"rubbish", R"({"dialogue":"Here","count":3})"}}});
  Say("hi");
  EXPECT_EQ(gifts, std::vector{3});
  EXPECT_EQ(game.Logged("Out of memory"), 0);
  // The bank has nothing left for this text, so no second gift is made and the shortage is logged
  // once.
  Say("hi");
  EXPECT_EQ(gifts, std::vector{3});
  EXPECT_EQ(game.Logged("Out of memory"), 1);
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(NpcTalk, OddAnswersAreLoggedAndEndOnlyThatAnswer) {
  AnswerWithCall("Fly", "{}");
  Say("hi");
  EXPECT_EQ(game.Logged("Function Fly not valid in 2"), 1);
  game.server().Answer(kProxy, 200, R"({"choices":[]})");
  Say("hi");
  EXPECT_EQ(game.Logged("no choices"), 1);

  // Gives the path back its usual answers, to show that the two odd ones have not stopped the
  // conversation.
  game.server().Pass(kProxy);
  Say("hello");
  EXPECT_NE(manager->_output->text(), "");
}

TEST_F(NpcTalk, TheConversationIsReadInAnyCaseAndSavedWithWhatTheGameDoesNotUse) {
  // Field names are read in any case and saved in one spelling, "MaxToken" as "maxToken". "Sea" is
  // data and keeps its capital. Fields the game has no use for, even a null "stop", must survive
  // the round trip.
  manager->currentSession = DataType::Session::FromJson(*Json::Parse(R"({"Stat": {"charCount": 4},
      "Mask": {"Data": {"memory": {"Sea": ["wet"]}}, "ModelConfig": {"MaxToken": 7, "top_p": 1, "stop": null}},
      "messages": [{"Role": "user", "Content": "Hi"}]})"));
  manager->SaveJson();
  const Json saved = Json::Parse(game.File(manager->path)).value();
  EXPECT_EQ(saved["stat"]["charCount"].Int(), 4);
  EXPECT_EQ(saved["mask"]["data"]["memory"].Dump(), R"({"Sea":["wet"]})");
  EXPECT_EQ(saved["mask"]["modelConfig"]["top_p"].Int(), 1);
  EXPECT_EQ(saved["mask"]["modelConfig"]["maxToken"].Int(), 7);
  EXPECT_TRUE(saved["mask"]["modelConfig"]["stop"].IsNull());
  EXPECT_EQ(saved["messages"].At(0)["content"].String(), "Hi");
}

}  // namespace
}  // namespace veyra
