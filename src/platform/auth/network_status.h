// Finds out whether the backend can be reached, and keeps the auth client's online flag current.
#pragma once

#include <string>

#include "engine/task.h"

namespace veyra {

class AuthClient;

class NetworkStatus {
 public:
  AuthClient* client = nullptr;

  /// True exactly when a GET of the address is answered with status 200.
  Task<bool> Start(std::string address);
  /// A desktop is not told when its network returns, so this asks now and then while the client is offline.
  Task<> Watch();

 private:
  Task<bool> Probe();

  std::string address_;
};

}  // namespace veyra
