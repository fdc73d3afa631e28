/*
 * Runs an httplib server on a socket that already listens, and passes each request to one handler
 * as an Exchange. The constructor starts the listening thread, and a pool of workers calls
 * process_and_close_socket for the connections. Each admitted connection is registered, its head
 * is read through HeadStream, Respond answers it from the hook that runs before routing, and the
 * socket is closed. The destructor uses the register to wake workers that wait for a client, then
 * joins the thread.
 */
#include "listener/loop.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace veyra::listener {
namespace {

constexpr std::size_t kWorkers = 4;
// Serves as both the read and the write timeout of a connection; the zeros beside it in the call
// are microseconds.
constexpr int kPatienceSeconds = 5;
constexpr std::size_t kMaxHeadBytes = 32 << 10;

/// A connection that ends after kMaxHeadBytes. The library would keep a request's line and headers at any length.
class HeadStream : public httplib::Stream {
 public:
  explicit HeadStream(httplib::Stream& whole) : whole_(whole) {}

  ssize_t read(char* into, std::size_t size) override {
    // Asks for no more than is left, so left_ cannot wrap below zero. With 100 left, a read of
    // 4096 becomes one of 100; once nothing is left, -1 looks like a broken connection and the
    // request ends.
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

// Loops because one read may bring less than was asked. On an end, an error or a timeout it
// returns false, and what came until then stays in `kept`. A count of 0 succeeds without touching
// the stream.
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

/// The connection that this worker is serving, which the library does not show to its handlers.
thread_local httplib::Stream* currentStream = nullptr;

class Server : public httplib::Server, public Loop {
 public:
  Server(int socket, listener::Handler handler) : handler_(std::move(handler)) {
    svr_sock_ = socket;
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    set_tcp_nodelay(true);
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      Respond(request, response);
      return HandlerResponse::Handled;
    });
    thread_ = std::thread([this] {
      listen_after_bind();
      // Releases the constructor's wait if the loop ends before it was seen running.
      ended_ = true;
    });
    // A stop that came before the loop runs would be lost.
    while (!is_running() && !ended_) std::this_thread::yield();
  }

  ~Server() override {
    stop();
    {
      // The flag and the shutdowns share one lock with Admit, so a connection is either in the set
      // and shut down here, or turned away there. Without this, join could wait for a client.
      const std::lock_guard lock(connectionsMutex_);
      stopping_ = true;
      for (socket_t socket : connections_) ::shutdown(socket, SHUT_RDWR);
    }
    thread_.join();
  }

 private:
  /// One request to a connection: on loopback a new one is cheap, and an idle one would hold a worker.
  bool process_and_close_socket(socket_t socket) override {
    if (Admit(socket)) {
      httplib::detail::process_client_socket(socket, kPatienceSeconds, 0, kPatienceSeconds, 0, [this](auto& stream) {
        // The body is read from this stream and not through the limit on the head. HeadStream
        // holds back no bytes, so the body goes on where the head ended.
        currentStream = &stream;
        HeadStream head(stream);
        bool closed = false;
        return process_request(head, true, closed, [](httplib::Request& request) {
          // Keeps the library from compressing the handler's body or cutting it to a range.
          request.headers.erase("Accept-Encoding");
          request.ranges.clear();
        });
      });
      // Has to come before the close: the system may reuse the number of a closed socket, and the
      // destructor would then shut down a stranger's.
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
    Exchange exchange;
    exchange.method = request.method;
    exchange.target = request.target;
    exchange.params.assign(request.params.begin(), request.params.end());
    exchange.headers.assign(request.headers.begin(), request.headers.end());
    // The library leaves the body of a GET unread, so every body is read by the handler.
    exchange.read = [stream = currentStream](std::size_t count, std::string* kept) {
      // Works only while the handler runs, because the stream ends with the connection.
      return ReadBytes(*stream, count, kept);
    };
    handler_(exchange);
    response.status = exchange.status;
    if (!exchange.location.empty()) response.set_header("Location", exchange.location);
    if (!exchange.contentType.empty()) response.set_content(exchange.body, exchange.contentType);
  }

  listener::Handler handler_;
  std::thread thread_;
  std::atomic<bool> ended_ = false;
  std::mutex connectionsMutex_;
  std::set<socket_t> connections_;
  bool stopping_ = false;
};

}  // namespace
}  // namespace veyra::listener

// C linkage keeps the symbol's name plain, so that it can be looked up as kStartLoop. The caller
// owns the returned Loop and ends the serving by deleting it.
extern "C" __attribute__((visibility("default"))) veyra::listener::Loop* VeyraStartLoop(
    int socket, veyra::listener::Handler handler) {
  return new veyra::listener::Server(socket, std::move(handler));
}
