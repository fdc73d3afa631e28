// The HTTP library's serving loop, built as a module of its own. The local services open it when they begin to
// serve, so that nothing that starts before then waits for the libraries it brings.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace veyra::listener {

using Pairs = std::vector<std::pair<std::string, std::string>>;

/// One request as the library read it, and the answer to it.
struct Exchange {
  std::string method;
  std::string target;
  Pairs params;
  Pairs headers;
  /// Reads so many bytes of the body, or all that come, keeping them in `kept` when there is one.
  std::function<bool(std::size_t count, std::string* kept)> read;

  int status = 200;
  std::string location;
  /// No body when empty.
  std::string contentType;
  std::string body;
};

using Handler = std::function<void(Exchange&)>;

/// Serves until it is destroyed, which waits for the handlers that are running, and for no client.
class Loop {
 public:
  virtual ~Loop() = default;
};

/// Serves a bound and listening socket, which it then owns, on threads of its own.
using StartLoop = Loop*(int socket, Handler handler);

constexpr const char* kModuleFile = "veyra-listener.so";
constexpr const char* kStartLoop = "VeyraStartLoop";

}  // namespace veyra::listener
