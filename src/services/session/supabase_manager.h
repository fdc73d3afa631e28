// The session core: it restores the stored session, finds out whether the backend can be reached, and then publishes
// the auth client. Everyone asks it whether the player is signed in, and for the token.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "services/session/session_listener.h"

namespace veyra {

struct HttpRequest;
class NetworkStatus;

struct SupabaseSettings {
  std::string SupabaseURL;
  std::string SupabaseAnonKey;
};

/// How the last attempt to sign in or up stands, for the login screens.
enum class SignInAttempt {
  None,
  Running,
  InBrowser,
  Reported,  ///< It has ended, and `message` says how.
  Broken,    ///< It has failed for a reason that has no name.
};

class SupabaseManager : public Component {
 public:
  static inline Ref<SupabaseManager> Instance;

  Ref<SessionListener> sessionListener;
  SupabaseSettings settings;
  /// The client has been published, online or offline.
  Event<> OnInitialize;
  /// What the last attempt to sign in or up came to.
  std::string message;
  SignInAttempt attempt = SignInAttempt::None;
  std::string loggedInEmailAddress = "Guest";
  /// An online start-up has retrieved the session; the client is not yet published.
  Event<> OnInitializedCompleted;

  SupabaseManager();
  ~SupabaseManager() override;

  /// Null until it is published, and after quit.
  AuthClient* Supabase() const { return _client; }
  bool IsSingedIn() const;
  std::optional<std::string> GetAccessToken() const;
  /// The signed-in account's id, or empty.
  std::string UserId() const;
  /// Whether the start-up routine is over, with the client published or not.
  bool startUpEnded() const { return startUpEnded_; }
  /// Whether a stored session has been read and is still to be published or dropped.
  bool restoringSession() const;
  /// Ends an attempt with this `message`.
  void Report(std::string outcome);
  void DebugListener(const std::string& line, const std::exception* e);

  void OnCreate() override;
  /// Blocks until the stored session is on disk: for a stepped clock, which holds still meanwhile.
  void AwaitSessionWrites();

  void OnFirstFrame() override;
  // The system may end a paused game without a word.
  void OnPause(bool) override { AwaitSessionWrites(); }
  void OnQuit() override;

 private:
  Task<> StartUp();
  Task<> Connect();

  std::unique_ptr<AuthClient> auth_;
  std::unique_ptr<NetworkStatus> _networkStatus;
  AuthClient* _client = nullptr;
  bool startUpEnded_ = false;
};

/// The value of the "Authorization" header for every service: "Bearer " and the current token, if there is one.
std::string BearerHeader();
/// A JSON request with that header, which is blank for a player who is signed out.
HttpRequest PlayerRequest(std::string method, std::string url, std::string body = {});
inline bool SignedIn() { return SupabaseManager::Instance->IsSingedIn(); }

/// Adds the listener, the manager and the listener for links, and connects the session to the cloud save and to the
/// first sign-in's gift. It comes before every manager that subscribes to the session.
void BuildSession(Node& persistent);

}  // namespace veyra
