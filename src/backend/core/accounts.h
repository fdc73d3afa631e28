// Accounts and their sessions. An access token is signed, expires, and is good only while its session lives; a refresh
// token is stored hashed and works once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"

namespace veyra::backend {

struct Backend;

/// Who sent a request.
struct Caller {
  std::string id;
  std::string email;
  std::string sessionId;
};

class Accounts {
 public:
  /// The provider of the sample players, as whom nobody can sign in.
  static constexpr const char* kSampleProvider = "sample";

  explicit Accounts(Backend& backend) : backend_(backend) {}
  void SetUp();

  /// The new account's id. Accounts of a provider other than "email" have no password hash.
  std::string Create(const std::string& provider, const std::string& email, const std::string& passwordHash = {});
  /// Runs for every account that `Create` makes, in the same transaction.
  void OnCreated(std::function<void(const std::string& accountId)> welcome);
  /// The id of the sample player with this code, who is made when missing.
  std::string Sample(const std::string& code);

  /// Each account has one code, which serves as its friend code and its referral code.
  std::string CodeOf(const std::string& accountId);
  /// Ignores letter case and surrounding blanks, for codes are typed.
  std::optional<std::string> FindByCode(const std::string& code);

  /// The user and session records of the auth protocol.
  Json UserRecord(const std::string& accountId);
  Json OpenSession(const std::string& accountId);
  Json RefreshSession(const std::string& refreshToken);
  void CloseSession(const std::string& sessionId);

  /// Refuses a token that is missing, forged, expired or signed out.
  Caller Authenticate(const std::string& accessToken);

 private:
  Json IssueTokens(const std::string& sessionId, const std::string& accountId);

  Backend& backend_;
  std::vector<std::function<void(const std::string&)>> welcomes_;
};

}  // namespace veyra::backend
