/*
 * Runs the start-up of accounts and answers questions about the session. Connect builds the auth
 * client in auth_, loads the stored session, probes the backend and, if online, retrieves the
 * session. StartUp then publishes the client through _client, which the public queries read, and
 * raises OnInitialize. Until then they answer as if the player were signed out.
 */
#include "services/session/supabase_manager.h"

#include "engine/log.h"
#include "engine/node.h"
#include "platform/auth/auth_client.h"
#include "platform/auth/network_status.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "services/session/session_file.h"
#include "services/sign_in/deep_link_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/wallet/money_manager.h"

namespace veyra {

SupabaseManager::SupabaseManager() : _networkStatus(std::make_unique<NetworkStatus>()) {}
SupabaseManager::~SupabaseManager() = default;

bool SupabaseManager::IsSingedIn() const { return _client && _client->currentSession(); }

std::optional<std::string> SupabaseManager::GetAccessToken() const {
  return IsSingedIn() ? std::optional(_client->currentSession()->accessToken) : std::nullopt;
}

std::string SupabaseManager::UserId() const {
  return _client && _client->currentUser() ? _client->currentUser()->id : "";
}

// Reads auth_ rather than _client, because the stored session is loaded there well before the
// client is published.
bool SupabaseManager::restoringSession() const { return !startUpEnded_ && auth_ && auth_->currentSession(); }

void SupabaseManager::Report(std::string outcome) {
  message = std::move(outcome);
  attempt = SignInAttempt::Reported;
}

void SupabaseManager::DebugListener(const std::string& line, const std::exception* e) {
  // A line that mentions either token by name is left out whole, to keep its value out of the log.
  if (line.find("access_token") == line.npos && line.find("refresh_token") == line.npos) LogInfo("{}", line);
  if (e) LogWarning("{}", e->what());
}

void SupabaseManager::OnCreate() { ClaimInstance(Instance); }

void SupabaseManager::OnFirstFrame() { StartTask(StartUp()); }

void SupabaseManager::AwaitSessionWrites() {
  if (auth_ && auth_->store) auth_->store->AwaitWrites();
}

void SupabaseManager::OnQuit() {
  if (_client) _client->Shutdown();
  // From here the queries answer as signed out, but auth_ still owns the store, so its pending
  // writes can be awaited.
  _client = nullptr;
  AwaitSessionWrites();
}

Task<> SupabaseManager::StartUp() {
  try {
    co_await Connect();
  } catch (const std::runtime_error& error) {
    LogError("Accounts are not available in this run: {}", error.what());
    // Set on failure too, with _client still null. Routines that wait for start-up to end would
    // otherwise wait for the whole run.
    startUpEnded_ = true;
    co_return;
  }
  // Offline start-ups come here as well, since Connect returns normally. The client must be in
  // place before OnInitialize, whose subscribers may ask for it.
  _client = auth_.get();
  startUpEnded_ = true;
  StartTask(_networkStatus->Watch());
  StartTask(_client->KeepSessionFresh());
  OnInitialize.Invoke();
}

Task<> SupabaseManager::Connect() {
  auth_ = std::make_unique<AuthClient>(settings.SupabaseURL, settings.SupabaseAnonKey,
                                       AuthOptions{.autoRefreshToken = true});
  auth_->debugListener = std::bind_front(&SupabaseManager::DebugListener, this);
  _networkStatus->client = auth_.get();
  auth_->store = std::make_unique<SessionFile>();
  auth_->onStateChanged = [this](const AuthClient& sender, AuthState state) {
    // Signing out clears the last attempt before the listener raises its event.
    if (state == AuthState::SignedOut) attempt = SignInAttempt::None;
    sessionListener->AuthStateListener(sender, state);
  };
  // The store and the state callback are set before this. It also precedes the first wait, so
  // restoringSession can already be true while the network is probed.
  auth_->LoadSession();
  auth_->options.allowUnconfirmedUserSessions = true;

  const std::string probe =
      settings.SupabaseURL + "/auth/v1/settings?apikey=" + PercentEncode(settings.SupabaseAnonKey);
  auth_->online = co_await _networkStatus->Start(probe);
  if (!auth_->online) {
    LogWarning("The backend cannot be reached; playing offline");
    co_return;
  }
  co_await auth_->RetrieveSession();
  LogInfo("Successfully Initialized Supabase");
  OnInitializedCompleted.Invoke();
}

std::string BearerHeader() { return "Bearer " + SupabaseManager::Instance->GetAccessToken().value_or(""); }

HttpRequest PlayerRequest(std::string method, std::string url, std::string body) {
  HttpRequest request(std::move(method), std::move(url));
  request.Body(std::move(body), "application/json").Header("Authorization", BearerHeader());
  return request;
}

void BuildSession(Node& persistent) {
  auto& listener = persistent.AddChild("SessionListener").Add<SessionListener>();
  auto& manager = persistent.AddChild("SupabaseManager").Add<SupabaseManager>();
  manager.sessionListener = listener;
  manager.settings = {Setting("SupabaseURL"), Setting("SupabaseAnonKey")};
  persistent.AddChild("VeyoDeeplinkmanager").Add<VeyoDeeplinkmanager>();

  listener.OnSignedIn.Subscribe(manager, [] { MoneyManager::Instance->GiftFirstTimeLogin(); });
  manager.OnInitialize.Subscribe(manager, [session = Ref(manager)] {
    // The closure asks the manager anew at each call, so a refreshed token or a sign-out takes
    // effect without another subscription.
    DataPersistenceManager::instance->cloudAccount = [session]() -> std::optional<CloudAccount> {
      if (!session->IsSingedIn()) return std::nullopt;
      return CloudAccount{session->UserId(), *session->GetAccessToken()};
    };
  });
}

}  // namespace veyra
