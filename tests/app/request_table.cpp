/*
 * Builds the table of requests from short scripts that share their beginnings, and holds the
 * requests a game really sent against it. The scripts are in the language of Play, where `;` and
 * line breaks end a line. Target and the route pattern work together in
 * CheckRequestsAreInTheTable: the one compares how the address begins, the other the method and
 * the shape of the path.
 */
#include "app/request_table.h"

#include <fnmatch.h>

#include "app/ordeal.h"
#include "commerce/credits/credit_manager.h"
#include "services/session/supabase_manager.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

// The text is captured by value because the returned check outlives this call: it is stored in the
// table.
auto Says(std::string text) {
  return [text](TestGame& game) { return game.Shows(text); };
}

// The parameter goes unused but gives the function the type that `succeeded` takes.
bool IsSignedIn(TestGame&) { return SupabaseManager::Instance->IsSingedIn(); }

/// The services' own links would lead past the test's server.
void AnswerChatWithAPicture(FakeServer& server) {
  // The picture's address is on the same server, so the request that the chat answer sets off
  // arrives there and can be matched with `GET /pictures/...`.
  const Json message = Json::Object({{"content", server.Address() + "/pictures/ui/star.png"}});
  server.Answer("/bot/generate", 200, Json::Object({{"msg", message}}).Dump());
}

// These pieces start at the hub and end with `;`, so that another can be put straight behind them.
// Several are built from earlier ones, and constants in a file are initialised from top to bottom,
// so a piece must stay below those it uses.
const std::string kCloud = "tap OpenUserPanel; tap cloudSaveButton;";
const std::string kReferral = "tap OpenUserPanel; tap OpenReferralPanel;";
const std::string kChat = "tap OpenCharactersPanel; tap PremiumChatBtn;";
const std::string kBots = kChat + "tap OpenOnlineBotButton;";
const std::string kPublicBots = kBots + "tap ChatWithPublicBotPanelBtn;";
// The name field has to stay the last one tapped: UpdateBot adds `type NUMBER` directly behind
// this script, and that number is meant for the name.
const std::string kBotForm = kBots + R"(tap CreateBotButton; tap PromptBtn; tap PromptInputField; type A sleepy cat.
    tap DescriptionBtn; tap DescriptionInputField; type Find a fish
    tap CharacterNameBtn; tap BotNameInputField; type moon cat;)";
const std::string kPlay = "tap OpenPlayModeSelectPanel;";
// Brings the credits from 3000 to 2980, the figure that SellCoins starts from. Another number of
// taps on MoreCoins would call for another figure there.
const std::string kBuyCoins = kPlay + "tap OpenCoinBuyer; tap MoreCoins; tap MoreCoins; tap Convert; wait 1;";
// Stops short of the confirming tap, since that tap is what sends the request in the Publish case.
// The chance of 100 is what lets the Claim case count on a win at its single stop.
const std::string kCreator = kPlay + R"(tap SetUImodeButton; tap EditVezazov10; tap GameNameInputField; type Reef Raffle
    tap DescriptionInputField; type Dive for coins; tap CostInputField; type 1; tap OpenRewardObjectPanel
    tap amountInputField; type 20; tap chanceInputField; type 100; tap SetRewardButton; tap PushGameToLiveButton;)";
// Goes home in between because buying ends on the coin screen, while the creator's script starts
// from the hub.
const std::string kPublish = kBuyCoins + "home;" + kCreator + "tap confirmButton; await Content created;";
const std::string kPublicGames = kPlay + "tap OpenPublicGameButton;";

// Ends without `;` and without pressing a button, so the caller's `send` decides between signing
// up and signing in.
std::string Credentials(const std::string& email) {
  return "tap loginButton; tap EmailInput; type " + email + "; tap PasswordInput; type " + TestOptions::kPassword;
}

// Most rows give their values by position, in the order of RequestCase. The first five are all
// strings, so reordering those members would still compile and would quietly mix up the scripts.
// Rows that need `target` or `serve` name their members instead. A row whose `send` begins with
// `restart` is about a request made while the game starts or soon after. CloudLoad shows the
// division of work: `prepare` makes a save to load, `approach` opens the panel, and one tap in
// `send` makes the request.
std::vector<RequestCase> MakeCases() {
  // Serves SignIn as preparation and SignOut as the request itself.
  const std::string signOut = "tap OpenUserPanel; tap logoutButton; tap SignOut; wait 2;";
  // Asks only whether the balance has moved from a known figure, so a case must name the balance
  // that its own preparation leaves.
  const auto creditsAreNot = [](int amount) {
    return [amount](TestGame&) { return CreditManager::Instance->CurrentBalance != amount; };
  };
  using enum JudgedBy;
  // clang-format off
  return {
      {"SignUp", "POST /auth/v1/signup", "", Credentials("new@example.com"), "tap SignUp", IsSignedIn, Values, false},
      {"SignIn", "POST /auth/v1/token", signOut, Credentials(TestOptions::kEmail), "tap SignIn", IsSignedIn},
      // The wait sees out the pause after a refresh that failed.
      {"Refresh", "POST /auth/v1/token", "", "wait 21", "clock 55"},
      {"Authorize", "GET /auth/v1/authorize", "", "tap loginButton", "tap GoogleButton", IsSignedIn, Values, false},
      {"User", "GET /auth/v1/user", "", "tap loginButton", "tap GoogleButton", IsSignedIn, Values, false},
      {"SignOut", "POST /auth/v1/logout", signOut, "tap loginButton; tap GoogleButton; home", signOut},
      {"Probe", "GET /auth/v1/settings", "", "", "restart"},

      {"CloudSave", "POST /v1/storage/save", kCloud + "tap OpenConfirmSavePanel; tap confirmButton",
       kCloud + "tap OpenConfirmSavePanel", "tap confirmButton", Says("Saved to the cloud"), Status},
      {"CloudLoad", "POST /v1/storage/load", kCloud + "tap OpenConfirmSavePanel; tap confirmButton",
       kCloud + "tap OpenConfirmLoadPanel", "tap confirmButton", Says("Loaded from the cloud")},
      {"ReferralCode", "GET /v1/referral/get-referral-code", "", "", "restart;" + kReferral, Says("ref code:")},
      {"Redeem", "POST /v1/referral/add-presentee", "", kReferral + "tap referralCodeInputField; type KELPIE",
       "tap redeemButton", Says("and a costume!"), Status},

      {"Balance", "GET /v1/credit/get-balance", "", "", "restart; tap OpenShop", Says("3000")},
      {"CreditConfiguration", "GET /v1/credit/get-public-config", "", "", "restart"},
      {"Rate", "GET /v1/credit/get-conversion-rate-ingame/*", "", "", "restart"},
      {"BuyPack", "POST /v1/credit/buy-item", "", "tap OpenShop; tap purchaseButton", "tap confirmButton",
       Says("You've obtained")},
      {"BuyLumion", "POST /v1/credit/buy-item", "", "tap OpenShop; tap OpenLumionConverter; tap MoreCredits",
       "tap Convert", [](TestGame&) { return MoneyManager::Instance->lumion.amount > RichSave()["Lumion"].Int(); }, Status},
      {"OwnedPacks", "GET /v1/items/get-user-items/*", "tap OpenShop; tap purchaseButton; tap confirmButton", "",
       "restart"},
      {"Designs", "POST /v1/tailor/query-public-orders", "", "", "restart; tap OpenShop; tap OpenTailorShop",
       Says("Jellyfish")},

      {"Chat", "POST /bot/generate", "", kChat + "tap Emoji1F60A", "tap SendChatButton",
       [](TestGame& game) { return !game.File("chatObjectList.json").empty(); }},
      {.name = "ChatPicture", .route = "GET /pictures/...", .approach = kChat + "tap Emoji1F4F7",
       .send = "tap SendChatButton", .serve = AnswerChatWithAPicture},
      {"Bots", "GET /bot/characters", "", kChat, "tap OpenOnlineBotButton; tap ChatWithPublicBotPanelBtn",
       Says("harbour_guide")},
      {.name = "CreateBot", .route = "POST /bot/characters", .approach = kBotForm, .send = "tap SendCreateBotButton",
       .succeeded = Says("moon_cat"), .judgedBy = Form, .target = "/bot/characters/?"},
      {"UpdateBot", "POST /bot/characters/*", "",
       kBotForm + "type NUMBER; tap SendCreateBotButton; tap UpdateBotButton", "tap SendCreateBotButton",
       Says("Say it with emoji"), Form},
      {"Vote", "POST /ratings/objects/*/rate", "", kPublicBots + "tap InfoButton", "tap ThumbUpButton", Says("Liked")},
      {"Download", "POST /ratings/objects/*/download", "", kPublicBots + "tap InfoButton", "tap ChatButton"},

      {"FriendCode", "GET /v1/users/get-friend-code", "", "", "restart; tap OpenPanelBtn"},
      {"Friends", "GET /v1/users/get-friends", "tap OpenPanelBtn; tap codeField; type OLDSALT; tap SendRequestBtn", "",
       "restart; tap OpenPanelBtn", Says("lv. 20")},
      {"FriendRequests", "GET /v1/users/incoming-friend-requests", "", "",
       "restart; tap OpenPanelBtn; tap RequestListBtn", Says("MOONCRAB")},
      {"AskFriend", "POST /v1/users/send-friend-request", "", "tap OpenPanelBtn; tap codeField; type OLDSALT",
       "tap SendRequestBtn", Says("Request Sent"), Status},
      {"AcceptFriend", "POST /v1/users/accept-friend-request", "", "tap OpenPanelBtn; tap RequestListBtn",
       "tap AcceptBtn", Says("Request Accepted"), Status},
      {"DeclineFriend", "POST /v1/users/decline-friend-request", "", "tap OpenPanelBtn; tap RequestListBtn",
       "tap DeclineBtn", Says("Request Declined"), Status},

      {"Coins", "GET /v1/content/get-items/*", kBuyCoins, "", "restart;" + kPlay},
      {"BuyCoins", "POST /v1/content/buy-coins", "", kPlay + "tap OpenCoinBuyer; tap MoreCoins", "tap Convert",
       creditsAreNot(3000)},
      {"SellCoins", "POST /v1/content/sell-coins", kBuyCoins, kPlay + "tap OpenCoinSeller; tap MoreCoins",
       "tap Convert", creditsAreNot(2980)},
      {"Publish", "POST /v1/content/create-content", kBuyCoins, kCreator, "tap confirmButton", Says("Content created")},
      {"PublicGames", "GET /v1/content/get-contents", "", kPlay, "tap OpenPublicGameButton", Says("Pocket Change")},
      {.name = "OwnGame", .route = "GET /v1/content/*", .prepare = kPublish, .approach = kPlay + "tap SetUImodeButton; tap PublicGameButton",
       .send = "tap GoToItem0", .succeeded = Says("Pick a prize"), .target = "/v1/content//"},
      {"Play", "GET /v1/content/play/*", kPublish + "home;" + kBuyCoins, kPublicGames, "tap PlayButton",
       Says("Every stop wins")},
      {"Leave", "GET /v1/content/leave/*/*", kPublish + "home;" + kBuyCoins, kPublicGames + "tap PlayButton",
       "tap LeaveVezazov10"},
      // A claim that had no answer is sent again at the next play, so that one is got out of the way.
      {"Claim", "POST /v1/content/claim-reward", kPublish + "home;" + kBuyCoins,
       kPublicGames + "tap PlayButton; home;" + kPublicGames + "tap PlayButton; tap startButton", "tap StopButton", Says("you win")},
  };
  // clang-format on
}

}  // namespace

std::string RequestCase::Target() const {
  const std::string path = route.substr(route.find(' ') + 1);
  return target.empty() ? path.substr(0, path.find_first_of("*.")) : target;
}

const std::vector<RequestCase>& RequestCases() {
  // Built at the first call and kept to the end of the program, so references to its cases stay
  // valid.
  static const std::vector<RequestCase> cases = MakeCases();
  return cases;
}

// CheckRequestsAreInTheTable does not consult this list: a game that sends one of these requests
// makes it throw.
const std::vector<std::string>& RoutesWithoutAScreen() {
  static const std::vector<std::string> routes = {"POST /api/openai/v1/chat/completions",
                                                  "POST /v1/tailor/query-orders",
                                                  "POST /v1/users/unfriend",
                                                  "GET /v1/content/get-ranked-contents",
                                                  "POST /v1/tracking",
                                                  "GET /pages/*"};
  return routes;
}

void CheckRequestsAreInTheTable(TestGame& game) {
  for (const SeenRequest& request : game.server().Requests()) {
    const std::string sent = request.method + ' ' + request.path();
    const auto covers = [&](const RequestCase& known) {
      // Three dots turn into a star, and other routes get one at the end, so a trailing slash
      // still matches. With no flags set, fnmatch lets a star run across slashes.
      const std::string pattern = known.route.substr(0, known.route.find("...")) + '*';
      // Neither test is enough alone. The first ignores the method, so it cannot tell GET from
      // POST. The second lets OwnGame's pattern match "GET /v1/content/get-ranked-contents", which
      // the target "/v1/content//" then turns away.
      return request.target.starts_with(known.Target()) && ::fnmatch(pattern.c_str(), sent.c_str(), 0) == 0;
    };
    if (std::ranges::none_of(RequestCases(), covers)) throw std::runtime_error("the table of requests lacks " + sent);
  }
}

}  // namespace veyra
