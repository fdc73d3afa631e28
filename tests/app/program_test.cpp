// The programs as a desktop runs them.
#include "app/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/json.h"
#include "platform/files.h"
#include "social/friends/friend_manager.h"
#include "support/temp_folder.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;

// The order matters: the first game must hold the folder before the others try it, and the save is
// read only once that game has ended.
TEST(Program, RunsOncePerFolderTakesLinksAndSavesWhenTerminated) {
  const TempFolder folder;
  Program game({"--data-dir", folder.path(), "--size", "400x225"});
  // Waiting for this line keeps the second program from starting before the first is up.
  ASSERT_TRUE(AwaitText(game, folder.path() / "veyra.log", "Successfully Initialized")) << game.Errors();

  Program second({"--data-dir", folder.path()});
  // End without an argument sends signal 0, which is delivered to nobody, and so waits for the
  // program to stop by itself.
  EXPECT_EQ(second.End(), 1);
  EXPECT_NE(second.Errors().find("already running"), std::string::npos);
  // This program ends with 0, unlike the one before, because it brings a link; the next line finds
  // that link in the log of the game already running.
  EXPECT_EQ(Program({"--data-dir", folder.path(), "com.orvelnest.veyra://hello/"}).End(), 0);
  EXPECT_TRUE(AwaitText(game, folder.path() / "veyra.log", "url: com.orvelnest.veyra://hello/"));

  EXPECT_EQ(game.End(SIGTERM), 0) << game.Errors();
  EXPECT_EQ(Json::Parse(ReadFile(folder.path() / "save.json").value()).value()["Lumion"].Int(), 10000);
}

// The services run in a process of their own, while the games run one after another inside the
// test. What one player did reaches the other through the services alone.
TEST(Program, TwoGamesOnOneServicesProgramBecomeFriendsAndSeeEachOthersBot) {
  const TempFolder folder;
  // The services get the parent folder as their data folder and write this file there; the games
  // are then pointed at it.
  const fs::path settings = folder.path() / "services" / "settings.json";
  Program services({"--data-dir", settings.parent_path()}, "veyra-services");
  ASSERT_TRUE(AwaitText(services, settings, "FriendServiceBaseUrl")) << services.Errors();

  // Each player has a folder of their own. Answers the player's friend code.
  const auto play = [&](const std::string& player, const std::string& script) {
    // The game lives for one call. A second call for the same player opens the same folder again,
    // which is why the later scripts do not sign up.
    Game game({.dataDir = folder.path() / player, .settingsFile = settings, .seed = 1, .headless = true});
    Driver(game).Run(script);
    return FriendManager::instance->MyIdTMP->text();
  };
  const std::string openBots = "tap OpenCharactersPanel\n tap PremiumChatBtn\n tap OpenOnlineBotButton\n";
  const auto signUp = [](const std::string& player) {
    return "tap AllowAdverts\n tap EmailInput\n type " + player +
           "@example.com\n tap PasswordInput\n type moonlit-tide\n tap SignUp\n tap AcceptToS\n wait 3\n";
  };
  // The seed gives both the same character, which lets each vote on the other's bot.
  const auto makeBot = [&](const std::string& name) {
    return "tap Rollx10\n wait 0.5\n tap skipButton\n wait 1\n tap gachaContinueButton\n" + openBots +
           "tap CreateBotButton\n tap PromptInputField\n type Sleepy\n tap DescriptionBtn\n tap DescriptionInputField\n"
           "type Find a fish\n tap CharacterNameBtn\n tap BotNameInputField\n type " +
           name + "\n tap SendCreateBotButton\n tap PublicBotTestingButton\n tap confirmButton\n";
  };
  // Run for both players: only ada accepts, yet each must find the other's code in the list.
  const auto seeFriend = [](const std::string& code) {
    return "tap OpenPanelBtn\n tap FriendListBtn\n await " + code + "\n tap CloseFriendCanvas\n";
  };

  const std::string ada = play("ada", signUp("ada") + makeBot("moon cat"));
  const std::string bo =
      play("bo", signUp("bo") + "tap OpenPanelBtn\n tap codeField\n type " + ada +
                     "\n tap SendRequestBtn\n await Request Sent\n tap CloseFriendCanvas\n" + makeBot("sea dog"));
  // The codes pick out the right player in the scripts below, so empty or equal ones would make
  // those steps meaningless.
  ASSERT_FALSE(ada.empty() || bo.empty() || ada == bo);
  // A sample friend's request came first; the newest bot is the first.
  play("ada", "tap OpenPanelBtn\n tap RequestListBtn\n await Code:" + bo +
                  "\n wait 0.5\n tap AcceptBtn#2\n await Request Accepted\n tap CloseFriendCanvas\n" + seeFriend(bo) +
                  openBots + "tap ChatWithPublicBotPanelBtn\n await sea_dog\n tap InfoButton\n await owner: bo\n" +
                  "tap ThumbUpButton\n await Liked");
  // Bo's own bot is newer and stands first, so ada's is the second.
  play("bo", seeFriend(ada) + openBots +
                 "tap ChatWithPublicBotPanelBtn\n await moon_cat\n tap InfoButton#2\n await owner: ada");

  // The games ran in this process, so their errors are gathered here and not in the services'
  // output.
  EXPECT_EQ(TakeUnhandledErrors(), std::vector<std::string>{});
  EXPECT_EQ(services.End(SIGTERM), 0) << services.Errors();
}

TEST(Program, RefusesBadArgumentsInOneLine) {
  const std::vector<std::string> cases[] = {{"--nonsense"},
                                            {"--size", "big"},
                                            {"--size", "0x0"},
                                            {"--settings", "/no/such/file"},
                                            {"--data-dir", "/dev/null/folder"}};
  for (const auto& arguments : cases) {
    Program game(arguments);
    // Above 0 also rules out -1, which End gives when a signal killed the program, so a crash does
    // not pass for a refusal.
    EXPECT_GT(game.End(), 0) << arguments[0];
    EXPECT_TRUE(game.Errors().starts_with("veyra: ")) << game.Errors();
    // Exactly one line break: neither a second line nor a message without its end.
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
  }
}

}  // namespace
}  // namespace veyra
