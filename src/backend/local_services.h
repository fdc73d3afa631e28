// The stand-in for the game's hosted services: accounts, cloud saves, credits, bots, friends and published games,
// kept in SQLite and served over HTTP on loopback. docs/services.md lists the routes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"

namespace veyra::backend {

class LocalServices {
 public:
  struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    /// 0 takes a free port: that of the first run when it can, so that stored picture links keep working.
    int port = 0;
    /// Unix seconds, called from the services' threads. The real time when empty.
    std::function<std::int64_t()> now;
    /// For tests only.
    bool cheapPasswordHashing = false;
    /// Otherwise requests wait in line until Serve is called.
    bool serveAtOnce = true;
  };

  /// Starts listening on threads of its own. Throws std::runtime_error when it cannot.
  explicit LocalServices(Options options);
  ~LocalServices();

  /// Opens the HTTP library beside the caller, and then answers. Opening it holds up every thread that opens a library
  /// or starts a thread meanwhile, so the game calls this once its first frame is shown.
  void Serve();

  /// Every address and key that a game needs to use these services, keyed by the setting's name.
  Json Settings() const;
  /// Scheme, host and port, without a closing slash.
  std::string Address() const;
  /// Each as "GET /pages/*".
  std::vector<std::string> Routes() const;

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

}  // namespace veyra::backend
