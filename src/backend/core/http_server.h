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

  /// The port that was bound, which for 0 is any free one; none when it is taken.
  std::optional<int> Bind(int port);
  void Start();

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace veyra::backend
