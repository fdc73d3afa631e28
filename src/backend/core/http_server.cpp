#include "backend/core/http_server.h"

#include <httplib.h>

#include "backend/core/router.h"
#include "engine/numbers.h"
#include "engine/strings.h"

namespace veyra::backend {
namespace {

constexpr std::size_t kWorkers = 4;
constexpr int kPatienceSeconds = 5;
constexpr std::size_t kMaxHeadBytes = 32 << 10;
constexpr std::size_t kMaxDiscardedBytes = 64 << 20;
constexpr const char* kLoopback = "127.0.0.1";

/// The connection that this worker is serving, which the library does not show to its handlers.
thread_local httplib::Stream* currentStream = nullptr;

/// A connection that ends after kMaxHeadBytes. The library would keep a request's line and headers at any length.
class HeadStream : public httplib::Stream {
 public:
  explicit HeadStream(httplib::Stream& whole) : whole_(whole) {}

  ssize_t read(char* into, std::size_t size) override {
    const ssize_t got = left_ > 0 ? whole_.read(into, std::min(size, left_)) : -1;
    if (got > 0) left_ -= static_cast<std::size_t>(got);
    return got;
  }
  ssize_t write(const char* bytes, std::size_t size) override { return whole_.write(bytes, size); }
  bool is_readable() const override { return whole_.is_readable(); }
  bool is_writable() const override { return whole_.is_writable(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { whole_.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { whole_.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return whole_.socket(); }

 private:
  httplib::Stream& whole_;
  std::size_t left_ = kMaxHeadBytes;
};

/// Reads so many bytes, or all that come, keeping them in `kept` when there is one.
bool ReadBytes(httplib::Stream& stream, std::size_t count, std::string* kept) {
  char buffer[16384];
  while (count > 0) {
    const ssize_t got = stream.read(buffer, std::min(count, sizeof buffer));
    if (got <= 0) return false;
    if (kept) kept->append(buffer, static_cast<std::size_t>(got));
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

/// The library leaves the body of a GET unread, and the friend service gets one, so every body is read here.
std::string ReadBody(const httplib::Request& request, httplib::Stream& stream) {
  if (request.has_header("Transfer-Encoding")) throw Refusal(kLengthRequired, "The body needs a Content-Length");
  const std::string declared = request.get_header_value("Content-Length");
  const auto number = ParseNumber<std::size_t>(declared.empty() ? "0" : declared);
  if (!number) throw Refusal(kBadRequest, "The Content-Length is not a number");
  const std::size_t length = *number;
  if (length > HttpServer::kMaxBodyBytes) {
    // Closing with data unread resets the connection, and the client would never see the answer.
    if (length <= kMaxDiscardedBytes) ReadBytes(stream, length, nullptr);
    throw Refusal(kTooLarge, "The body is too large");
  }
  std::string body;
  if (!ReadBytes(stream, length, &body)) throw Refusal(kBadRequest, "The body did not arrive whole");
  return body;
}

Request Translate(const httplib::Request& raw) {
  Request request;
  request.method = raw.method;
  request.path = SplitPath(std::string_view(raw.target).substr(0, raw.target.find('?')));
  request.query.insert(raw.params.begin(), raw.params.end());
  for (const auto& [name, value] : raw.headers) request.headers.emplace(ToLower(name), value);
  request.body = ReadBody(raw, *currentStream);
  return request;
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
 public:
  explicit Listener(HttpServer::Handler handler) : handler_(std::move(handler)) {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    set_tcp_nodelay(true);
    // The default would share a port that another program is listening on.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      Respond(request, response);
      return HandlerResponse::Handled;
    });
  }

  ~Listener() override {
    if (!thread_.joinable()) {
      if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);
      return;
    }
    stop();
    {
      const std::lock_guard lock(connectionsMutex_);
      stopping_ = true;
      for (socket_t socket : connections_) ::shutdown(socket, SHUT_RDWR);
    }
    thread_.join();
  }

  std::optional<int> Bind(int port) {
    if (port == 0) {
      port = bind_to_any_port(kLoopback);
    } else if (!bind_to_port(kLoopback, port)) {
      return std::nullopt;
    }
    if (port < 0) return std::nullopt;
    // The library's backlog of five would make a burst of connections wait a second.
    ::listen(svr_sock_, SOMAXCONN);
    return port;
  }

  void Start() {
    thread_ = std::thread([this] {
      listen_after_bind();
      ended_ = true;
    });
    // A stop that came before the loop runs would be lost.
    while (!is_running() && !ended_) std::this_thread::yield();
  }

 private:
  /// One request to a connection: on loopback a new one is cheap, and an idle one would hold a worker.
  bool process_and_close_socket(socket_t socket) override {
    if (Admit(socket)) {
      httplib::detail::process_client_socket(socket, kPatienceSeconds, 0, kPatienceSeconds, 0, [this](auto& stream) {
        currentStream = &stream;
        HeadStream head(stream);
        bool closed = false;
        return process_request(head, true, closed, [](httplib::Request& request) {
          request.headers.erase("Accept-Encoding");
          request.ranges.clear();
        });
      });
      const std::lock_guard lock(connectionsMutex_);
      connections_.erase(socket);
    }
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
    return true;
  }

  bool Admit(socket_t socket) {
    const std::lock_guard lock(connectionsMutex_);
    return !stopping_ && connections_.insert(socket).second;
  }

  void Respond(const httplib::Request& request, httplib::Response& response) const {
    Reply reply;
    try {
      reply = handler_(Translate(request));
    } catch (const Refusal& refusal) {
      reply = Reply(PlainError(refusal), refusal.status);
    }
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (!reply.contentType.empty()) response.set_content(reply.body, reply.contentType);
  }

  HttpServer::Handler handler_;
  std::thread thread_;
  std::atomic<bool> ended_ = false;
  std::mutex connectionsMutex_;
  std::set<socket_t> connections_;
  bool stopping_ = false;
};

HttpServer::HttpServer(Handler handler) : listener_(std::make_unique<Listener>(std::move(handler))) {}
HttpServer::~HttpServer() = default;
std::optional<int> HttpServer::Bind(int port) { return listener_->Bind(port); }
void HttpServer::Start() { listener_->Start(); }

}  // namespace veyra::backend
