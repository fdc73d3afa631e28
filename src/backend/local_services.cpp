/*
 * Holds the backend, the router and the HTTP server in one object and sets them up in the
 * constructor: the backend's own set-up, then every service's routes, then the port, then the
 * commit. A request passes from the server through its lambda to Router::Answer. Serving starts
 * last, because the router may be used from other threads only once its routes are complete.
 * Settings and Address read the address that the constructor stored.
 */
#include "backend/local_services.h"

#include "backend/core/backend.h"
#include "backend/core/http_server.h"
#include "backend/core/router.h"
#include "backend/routes/routes.h"

namespace veyra::backend {

struct LocalServices::Running {
  explicit Running(const Options& options) : backend(options) {}

  // The router keeps a reference to the backend, so the backend is declared first. The constructor
  // also unpacks these three members by position.
  Backend backend;
  Router router{backend};
  // Last, so that it stops before what its threads use is gone.
  HttpServer server{[this](const Request& request) { return router.Answer(request); }};
};

namespace {

int BindPort(HttpServer& server, Database& db, int wanted) {
  if (wanted != 0) {
    if (!server.Bind(wanted)) throw std::runtime_error("cannot listen on port " + std::to_string(wanted));
    return wanted;
  }
  // With port 0 the table's single row remembers the port of the first run.
  db.Script("CREATE TABLE IF NOT EXISTS first_port (id INTEGER PRIMARY KEY, port INTEGER NOT NULL)");
  if (auto port = server.Bind(db.Value("SELECT port FROM first_port").Int())) {
    // The id is fixed at 1, so the first port stored stays and later inserts are ignored.
    db.Run("INSERT OR IGNORE INTO first_port VALUES (1, ?)", *port);
    return *port;
  }
  // The stored port was taken. This one is not stored, so the next run tries the first port again.
  if (auto port = server.Bind(0)) return *port;
  throw std::runtime_error("cannot listen on loopback");
}

}  // namespace

LocalServices::LocalServices(Options options) : running_(std::make_unique<Running>(options)) {
  auto& [backend, router, server] = *running_;
  // Covers set-up, routes and port, and is committed only once a port is bound.
  Transaction setUp(backend.db);
  backend.SetUp();
  for (auto add : {AddAuthRoutes, AddStorageRoutes, AddReferralRoutes, AddCompletionRoutes, AddCreditRoutes,
                   AddTailorRoutes, AddBotRoutes, AddFriendRoutes, AddContentRoutes, AddPlayRoutes, AddPageRoutes}) {
    add(router, backend);
  }
  backend.address = "http://127.0.0.1:" + std::to_string(BindPort(server, backend.db, options.port));
  setUp.Commit();
  if (options.serveAtOnce) Serve();
}

// Defined here, where Running is complete, as unique_ptr needs to delete it.
LocalServices::~LocalServices() = default;

void LocalServices::Serve() { running_->server.Start(); }

Json LocalServices::Settings() const {
  const Backend& backend = running_->backend;
  Json settings = Json::Object();
  for (const char* name : {"SupabaseURL", "RestServiceBaseUrl", "CreditServiceBaseUrl", "CreditSystemBaseUrl",
                           "ChatProxyBaseUrl", "BotServiceBaseUrl", "FriendServiceBaseUrl", "UgcServiceBaseUrl"}) {
    settings.Set(name, backend.address);
  }
  settings.Set("PrivacyPolicyUrl", backend.address + "/pages/privacy");
  settings.Set("SiblingGamePageUrl", backend.address + "/pages/more_games");
  settings.Set("SupabaseAnonKey", backend.keys.anonymous);
  settings.Set("ChatProxyKeyPrefix", backend.keys.chatProxyPrefix);
  settings.Set("TailorQueryOrdersToken", backend.keys.tailorToken);
  settings.Set("BotServiceApiKey", backend.keys.botService);
  settings.Set("UgcClaimKeyPrefix", backend.keys.claimPrefix);
  settings.Set("UgcClaimKeySuffix", backend.keys.claimSuffix);
  return settings;
}

std::vector<std::string> LocalServices::Routes() const { return running_->router.Routes(); }

std::string LocalServices::Address() const { return running_->backend.address; }

}  // namespace veyra::backend
