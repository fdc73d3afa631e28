#include "backend/core/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "backend/core/router.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/shared_library.h"
#include "engine/strings.h"
#include "listener/loop.h"

namespace veyra::backend {
namespace {

constexpr std::size_t kMaxDiscardedBytes = 64 << 20;

/// The library leaves the body of a GET unread, and the friend service gets one, so every body is read here.
std::string ReadBody(const Request& request, const listener::Exchange& exchange) {
  if (request.headers.contains("transfer-encoding")) throw Refusal(kLengthRequired, "The body needs a Content-Length");
  const auto declared = request.headers.find("content-length");
  const auto number = ParseNumber<std::size_t>(declared == request.headers.end() ? "0" : declared->second);
  if (!number) throw Refusal(kBadRequest, "The Content-Length is not a number");
  const std::size_t length = *number;
  if (length > HttpServer::kMaxBodyBytes) {
    // Closing with data unread resets the connection, and the client would never see the answer.
    if (length <= kMaxDiscardedBytes) exchange.read(length, nullptr);
    throw Refusal(kTooLarge, "The body is too large");
  }
  std::string body;
  if (!exchange.read(length, &body)) throw Refusal(kBadRequest, "The body did not arrive whole");
  return body;
}

Request Translate(const listener::Exchange& exchange) {
  Request request;
  request.method = exchange.method;
  request.path = SplitPath(std::string_view(exchange.target).substr(0, exchange.target.find('?')));
  request.query.insert(exchange.params.begin(), exchange.params.end());
  for (const auto& [name, value] : exchange.headers) request.headers.emplace(ToLower(name), value);
  request.body = ReadBody(request, exchange);
  return request;
}

void Respond(const HttpServer::Handler& handler, listener::Exchange& exchange) {
  Reply reply;
  try {
    reply = handler(Translate(exchange));
  } catch (const Refusal& refusal) {
    reply = Reply(PlainError(refusal), refusal.status);
  }
  exchange.status = reply.status;
  exchange.location = std::move(reply.location);
  exchange.contentType = std::move(reply.contentType);
  exchange.body = std::move(reply.body);
}

listener::StartLoop* LoopStarter() {
  static const SharedLibrary module((ModulesDirectory() + "/" + listener::kModuleFile).c_str());
  static listener::StartLoop* const start = module.Find<listener::StartLoop>(listener::kStartLoop);
  return start;
}

}  // namespace

struct HttpServer::State {
  Handler handler;
  int socket = -1;
  std::thread opening;
  std::mutex mutex;
  bool stopping = false;
  std::unique_ptr<listener::Loop> loop;
};

HttpServer::HttpServer(Handler handler) : state_(std::make_unique<State>()) { state_->handler = std::move(handler); }

HttpServer::~HttpServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  if (state_->opening.joinable()) state_->opening.join();
  state_->loop.reset();
  if (state_->socket >= 0) ::close(state_->socket);
}

std::optional<int> HttpServer::Bind(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return std::nullopt;
  // Without it a port that was in use a moment ago stays closed for a minute; a listening one stays taken.
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(socket, SOMAXCONN) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(socket);
    return std::nullopt;
  }
  if (state_->socket >= 0) ::close(state_->socket);
  state_->socket = socket;
  return ntohs(address.sin_port);
}

void HttpServer::Start() {
  if (state_->opening.joinable()) return;
  state_->opening = std::thread([state = state_.get()] {
    try {
      listener::StartLoop* start = LoopStarter();
      const std::lock_guard lock(state->mutex);
      if (state->stopping || state->socket < 0) return;
      state->loop.reset(start(std::exchange(state->socket, -1),
                              [state](listener::Exchange& exchange) { Respond(state->handler, exchange); }));
    } catch (const std::runtime_error& error) {
      LogError("The local services cannot answer: {}", error.what());
    }
  });
}

}  // namespace veyra::backend
