/*
 * Runs the real services on a temporary folder and talks to them over HTTP. Requests end in Send:
 * Post adds a player's headers, and signing in, buying and saving are built on Post. The services
 * read their clock from the fixture's `now`, and a restart swaps the services while the folder
 * stays, so a test can look at what was kept on disk.
 */
#include "services_test.h"

#include <httplib.h>

#include "backend/core/data_file.h"
#include "engine/assets.h"

namespace veyra::backend {

std::filesystem::path BuiltAssets() { return AssetsDirectory(); }

Json AssetJson(const std::string& path) { return DataEntry::Load(BuiltAssets() / path).Value(); }

ServicesTest::ServicesTest() {
  std::string folder = std::filesystem::temp_directory_path() / "veyra-services-XXXXXX";
  // mkdtemp writes the folder's final name over the X's in place, so it needs the string's own
  // writable buffer.
  dataDir = mkdtemp(folder.data());
  Restart();
}

ServicesTest::~ServicesTest() {
  // The services go first, so that nothing is still using the folder when it is deleted.
  services.reset();
  std::filesystem::remove_all(dataDir);
}

LocalServices::Options ServicesTest::MakeOptions(int port) {
  // The clock captures `this`, so the services must not outlive the fixture.
  return {dataDir, BuiltAssets(), port, [this] { return now.load(); }, true};
}

void ServicesTest::Restart(int port) {
  services.reset();
  services.emplace(MakeOptions(port));
}

int ServicesTest::Port() const { return std::stoi(services->Address().substr(services->Address().rfind(':') + 1)); }

Response ServicesTest::Send(const std::string& method, const std::string& target, const Headers& headers,
                            const std::string& body) const {
  httplib::Client client(services->Address());
  // The target is sent just as the test wrote it, so the test does any escaping itself.
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  httplib::Request request;
  request.method = method;
  request.path = target;
  request.headers.insert(headers.begin(), headers.end());
  request.body = body;
  const auto result = client.send(request);
  // A request that got no answer gives status 0, which no HTTP reply carries.
  if (!result) return {};
  return {result->status, result->body, result->get_header_value("Location"), Json::ParseOrNull(result->body)};
}

ServicesTest::Headers ServicesTest::HeadersOf(const Player& player) const {
  return {{"Authorization", "Bearer " + player.token},
          {"apikey", Setting("SupabaseAnonKey")},
          {"X-API-KEY", Setting("BotServiceApiKey")},
          {"Content-Type", "application/json"}};
}

Response ServicesTest::Post(const Player& player, const std::string& target, const Json& body) const {
  // A null body is sent as no text at all, though the JSON content type stays.
  return Send("POST", target, HeadersOf(player), body.IsNull() ? "" : body.Dump());
}

Response ServicesTest::Authenticate(const std::string& route, const std::string& email,
                                    const std::string& password) const {
  // The default player has an empty token, so nothing follows "Bearer " in the header.
  return Post({}, "/auth/v1/" + route, Json::Object({{"email", email}, {"password", password}}));
}

Player ServicesTest::PlayerOf(const Response& session) {
  // This has to be EXPECT: ASSERT returns without a value and does not compile in a function that
  // returns one.
  EXPECT_EQ(session.status, 200) << session.body;
  return {session["user"]["id"].String(), session["access_token"].String(), session["refresh_token"].String()};
}

Player ServicesTest::SignUp(const std::string& name) const {
  return PlayerOf(Authenticate("signup", name + "@example.com", kPassword));
}

Response ServicesTest::Buy(const Player& player, const std::string& itemId, const Json& amount) const {
  return Post(player, "/v1/credit/buy-item", Json::Object({{"item_id", itemId}, {"amount", amount}}));
}

Response ServicesTest::SaveToCloud(const Player& player, const Json& save) const {
  return Post(player, "/v1/storage/save", Json::Object({{"app_id", kAppId}, {"item", save}, {"data", save}}));
}

}  // namespace veyra::backend
