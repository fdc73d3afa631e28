// The fixture of the services' tests: the real services in a folder of their own, reached over HTTP.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <optional>

#include "backend/local_services.h"
#include "platform/files.h"
#include "platform/url.h"

namespace veyra::backend {

inline constexpr const char* kAppId = "com.orvelnest.veyra";
inline constexpr const char* kPassword = "tide pool secret";

struct Response {
  // Stays 0 when the request got no answer, so a comparison with an expected status fails.
  int status = 0;
  std::string body;
  std::string location;
  Json json;

  // Looks in the parsed body, and the reference points into this response, so keep the response
  // alive while using it.
  const Json& operator[](std::string_view key) const { return json[key]; }
};

struct Player {
  std::string id;
  std::string token;
  std::string refreshToken;
};

// GoogleTest builds a new fixture for each test, so tests share neither folder, clock nor players.
class ServicesTest : public testing::Test {
 protected:
  using Headers = std::map<std::string, std::string>;

  ServicesTest();
  ~ServicesTest() override;

  LocalServices::Options MakeOptions(int port = 0);
  void Restart(int port = 0);
  int Port() const;
  // Asks the running services, so it must not be called while `services` is empty.
  std::string Setting(const char* name) const { return services->Settings()[name].String(); }

  Response Send(const std::string& method, const std::string& target, const Headers& headers,
                const std::string& body = {}) const;
  /// The player's token and both service keys.
  Headers HeadersOf(const Player& player) const;
  Response Get(const Player& player, const std::string& target) const { return Send("GET", target, HeadersOf(player)); }
  Response Post(const Player& player, const std::string& target, const Json& body = {}) const;

  Response Authenticate(const std::string& route, const std::string& email, const std::string& password) const;
  static Player PlayerOf(const Response& session);
  Player SignUp(const std::string& name) const;
  // The fallback of -1 tells an answer without a balance from a real balance of 0.
  int Credits(const Player& player) const { return Get(player, "/v1/credit/get-balance")["balance"].Int(-1); }
  Response Buy(const Player& player, const std::string& itemId, const Json& amount = 1) const;
  Response SaveToCloud(const Player& player, const Json& save) const;

  std::filesystem::path dataDir;
  // Time stands still until a test stores a new value; atomic, so that the services may read it
  // from another thread.
  std::atomic<std::int64_t> now = 1'800'000'000;
  // Optional, so that Restart can destroy and rebuild it in place. Declared after the clock and
  // folder it uses, it is also destroyed before them.
  std::optional<LocalServices> services;
};

std::filesystem::path BuiltAssets();
/// A JSON file of the built assets.
Json AssetJson(const std::string& path);

}  // namespace veyra::backend

namespace veyra {
// GoogleTest finds PrintTo through the argument's namespace, so it stands in veyra rather than in
// backend. A failed comparison then prints the JSON text.
inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }
}  // namespace veyra
