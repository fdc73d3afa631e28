// An HTTP server on loopback that hands every request to one function, on a few threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/core/http_message.h"

namespace veyra::backend {

class HttpServer {
 public:
  using Handler = std::function<Reply(const Request&)>;
  static constexpr std::size_t kMaxBodyBytes = 2 << 20;

  explicit HttpServer(Handler handler);
  /// Waits for the handlers that are running, and for no client.
  ~HttpServer();

  /// Listens on the port, which for 0 is any free one, and gives it; none when it is taken. Connections wait for
  /// Start.
  std::optional<int> Bind(int port);
  /// Opens the HTTP library beside the caller, and then answers. Opening it holds up every thread that opens a library
  /// or starts a thread meanwhile.
  void Start();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace veyra::backend
