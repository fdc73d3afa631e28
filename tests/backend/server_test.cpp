/*
 * Tests the services as a running server: restarts, failed starts, broken sample data, hostile or
 * unfinished requests and the serving of files. Several tests destroy the fixture's instance and
 * start another on the same data folder, so the old one must be gone before its port or database
 * is touched. Two of them bypass the usual helpers, one with a second HTTP server and one with a
 * bare socket, to create conditions an ordinary client would not.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <set>

#include "backend/core/http_server.h"
#include "engine/strings.h"
#include "services_test.h"

namespace veyra::backend {
namespace {

using ServerTest = ServicesTest;

TEST_F(ServerTest, SessionsKeysAndDataSurviveARestartOnAnotherPort) {
  const Player ada = SignUp("ada");
  Buy(ada, "items_111");
  const int credits = Credits(ada);
  const int firstPort = Port();
  const std::string key = Setting("UgcClaimKeyPrefix");
  const std::size_t bots = Get(ada, "/bot/characters").json.Members().size();

  // Stopping first frees the port for the squatter, which then holds it so that the restart has to
  // settle on another.
  services.reset();
  HttpServer squatter([](const Request&) { return Reply(); });
  squatter.Bind(firstPort);
  Restart();
  EXPECT_NE(Port(), firstPort);
  // Uses the token from before the restart, so this also shows that the session was kept.
  EXPECT_EQ(Credits(ada), credits);
  EXPECT_EQ(Setting("UgcClaimKeyPrefix"), key);
  // An equal count means the sample bots were not added a second time.
  EXPECT_EQ(Get(ada, "/bot/characters").json.Members().size(), bots);
}

TEST_F(ServerTest, ARequestMadeBeforeTheServicesAnswerWaitsForThem) {
  services.reset();
  auto options = MakeOptions();
  // The port is open from here on, but requests are held back until Serve is called.
  options.serveAtOnce = false;
  services.emplace(options);
  // Sent from another thread because the call blocks until the answer arrives; still having none
  // after 200 ms shows that it waits.
  auto answer = std::async(std::launch::async, [this] { return Send("GET", "/pages/privacy", {}); });
  EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  services->Serve();
  // A second call must do no harm.
  services->Serve();
  EXPECT_EQ(answer.get().status, 200);
}

TEST_F(ServerTest, AFailedStartSaysWhyAndHarmsNothing) {
  // The fixture's own instance holds this port. Asking for it by number has to fail, whereas the
  // restart above was free to move.
  EXPECT_THROW(LocalServices(MakeOptions(Port())), std::runtime_error);

  services.reset();
  const std::string rubbish(5000, 'x');
  // The temporary stream closes at the end of this statement, so the rubbish is on disk before the
  // restart reads it.
  std::ofstream(dataDir / "services.db") << rubbish;
  EXPECT_THROW(Restart(), std::runtime_error);
  // The unreadable file must be left byte for byte as it was, not replaced by a new database.
  EXPECT_EQ(ReadFile(dataDir / "services.db").value(), rubbish);
}

TEST_F(ServerTest, BadSampleDataIsReportedWithItsFileAndKey) {
  auto options = MakeOptions();
  options.assetsDir = dataDir / "assets";
  std::filesystem::create_directories(options.assetsDir / "catalogue");
  // Works on a copy of the two folders, so that spoiling a file leaves the built assets alone.
  for (const char* folder : {"catalogue/services", "catalogue/packs"}) {
    std::filesystem::copy(BuiltAssets() / folder, options.assetsDir / folder, std::filesystem::copy_options::recursive);
  }
  std::ofstream(options.assetsDir / "catalogue/services/friends.json") << R"([{"friend_code": 7}])";
  try {
    LocalServices broken(options);
    FAIL();
  } catch (const std::runtime_error& failure) {
    // The message begins with a path that depends on the machine, so just its end is compared.
    EXPECT_TRUE(std::string(failure.what()).ends_with("friends.json: [0].friend_code must be a text"))
        << failure.what();
  }
}

TEST(SampleData, BotsAndGamesWearWhatTheCatalogueHas) {
  std::set<std::string> known = {""};
  for (const char* folder : {"catalogue/clothes/", "catalogue/skins/", "catalogue/characters/"}) {
    for (const auto& file : std::filesystem::directory_iterator(BuiltAssets() / folder)) {
      const Json records = AssetJson(folder + file.path().filename().string());
      // Item ids are lowered before they are stored while the samples are looked up as written, so
      // the sample data must use lower case.
      for (const Json& record : records.Items()) known.insert(ToLower(record["itemID"].String()));
    }
  }
  const Json bots = AssetJson("catalogue/services/bots.json");
  for (const Json& bot : bots.Items()) {
    for (const char* key : {"character_orig_name", "head", "body", "legs"}) {
      EXPECT_TRUE(known.contains(bot["meta"][key].String())) << bot["meta"][key].Dump();
    }
  }
  const Json games = AssetJson("catalogue/services/games.json");
  for (const Json& game : games.Items()) {
    for (const Json& skin : game["skins"].Items()) EXPECT_TRUE(known.contains(skin["SkinId"].String())) << skin.Dump();
  }
}

TEST_F(ServerTest, MalformedAndOversizedBodiesAreRefused) {
  const Player ada = SignUp("ada");
  // The sixth body is valid JSON with values of the wrong types. The last nests 100,000 arrays,
  // which would exhaust the stack of a recursive parser that has no depth limit.
  const std::string bodies[] = {
      "", "{", "[]", "null", "\xff\xfe", R"({"app_id": 5, "amount": [], "email": {}})", std::string(100'000, '[')};
  for (const char* route : {"/auth/v1/signup", "/v1/storage/save", "/v1/storage/load", "/v1/referral/add-presentee",
                            "/v1/credit/buy-item", "/v1/users/send-friend-request", "/v1/content/buy-coins",
                            "/v1/content/create-content", "/v1/content/claim-reward", "/v1/tracking/"}) {
    for (const std::string& body : bodies)
      EXPECT_EQ(Send("POST", route, HeadersOf(ada), body).status / 100, 4) << route;
  }
  // The padding alone fills the limit, so the JSON around it pushes the body over.
  EXPECT_EQ(SaveToCloud(ada, Json::Object({{"padding", std::string(HttpServer::kMaxBodyBytes, 'x')}})).status, 413);
  EXPECT_EQ(Get(ada, "/nowhere").status, 404);
}

TEST_F(ServerTest, EndlessHeadersAndAnImpossibleLengthAreRefused) {
  Headers endless;
  // A hundred lines of 1000 characters make about 100 kB of headers.
  for (int line = 0; line < 100; ++line) endless["Padding-" + std::to_string(line)] = std::string(1000, 'x');
  EXPECT_NE(Send("GET", "/pages/privacy", endless).status, 200);
  // Thirty digits do not fit in 64 bits, so the length has to be refused rather than wrapped. The
  // plain request that follows shows the server still answers.
  EXPECT_EQ(Send("GET", "/pages/privacy", {{"Content-Length", std::string(30, '9')}}).status, 400);
  EXPECT_EQ(Send("GET", "/pages/privacy", {}).status, 200);
}

TEST_F(ServerTest, PagesAndPicturesComeFromTheirFoldersOnly) {
  for (const char* name : {"PrivacyPolicyUrl", "SiblingGamePageUrl"}) {
    EXPECT_EQ(Send("GET", Setting(name).substr(services->Address().size()), {}).status, 200);
  }
  EXPECT_TRUE(Send("GET", "/pictures/packs/sailor.png", {}).body.starts_with("\x89PNG"));
  // The path of a real picture, starting from the root. Joining an absolute path to a folder with
  // std::filesystem drops the folder, so a careless join would find the file.
  const std::string absolute = PercentEncode(std::filesystem::canonical(BuiltAssets()).string() + "/art/packs/sailor");
  // The last name is longer than the 255 bytes common file systems allow, so the lookup itself
  // fails and must still end in a 404.
  for (const std::string& path : {std::string("../art/packs/sailor.png"), std::string("%2e%2e/art/packs/sailor.png"),
                                  absolute + ".png", std::string("index.txt"), std::string(300, 'a')}) {
    EXPECT_EQ(Send("GET", "/pictures/" + path, {}).status, 404) << path;
  }
}

TEST_F(ServerTest, AStalledClientHoldsUpNobodyAndIsDroppedAtTheStop) {
  const int stalled = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(Port()), {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(connect(stalled, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Promises 100 bytes and sends one, which leaves the server waiting for the rest while ada signs
  // up and is served.
  const std::string half = "POST /v1/storage/save HTTP/1.1\r\nContent-Length: 100\r\n\r\n{";
  ASSERT_GT(write(stalled, half.data(), half.size()), 0);
  EXPECT_GT(Credits(SignUp("ada")), 0);

  // Had the services waited for its time limit, they would have answered it with a refusal.
  services.reset();
  char answer = 0;
  // Zero means the connection was closed and -1 that it was reset; either will do, but a byte
  // would be the start of an answer.
  EXPECT_LE(read(stalled, &answer, 1), 0);
  close(stalled);
}

}  // namespace
}  // namespace veyra::backend
