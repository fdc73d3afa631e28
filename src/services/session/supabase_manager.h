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

class NetworkStatus;

struct SupabaseSettings {
  std::string SupabaseURL;
  std::string SupabaseAnonKey;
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
  void DebugListener(const std::string& line, const std::exception* e);

  void OnCreate() override;
  void OnFirstFrame() override;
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

}  // namespace veyra
