/*
 * Takes connections on one thread and serves each on a worker of its own: the request is read,
 * recorded, perhaps held back, then matched with a rule that makes the reply or breaks the
 * connection off. One mutex guards the rules, holds and records that the workers share with the
 * test's thread. One condition variable serves both the held workers and Release, which wait for
 * each other.
 */
#include "support/fake_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "support/wire.h"

namespace veyra {

struct FakeServer::State {
  /// Gives none to break the connection off.
  using Handler = std::function<std::optional<FakeReply>(const SeenRequest&)>;

  void Accept();
  void Serve(int socket);
  /// Records the request, waits while it is held, and finds the rule for it.
  Handler Admit(const SeenRequest& request, int clientPort);
  void AddRule(std::string path, Handler handler);

  std::string services;
  int listener = wire::Listen();
  std::thread acceptor;

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<std::string, Handler>> rules;
  std::vector<std::string> holds;
  std::map<int, std::string> heldTargets;  ///< By the client's port.
  std::vector<SeenRequest> requests;
  std::set<int> connections;
  std::vector<std::thread> workers;
  int waking = 0;  ///< Released, and still to find their rule.
  bool stopping = false;
};

void FakeServer::State::Accept() {
  for (int socket; (socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    const std::lock_guard lock(mutex);
    connections.insert(socket);
    workers.emplace_back(&State::Serve, this, socket);
  }
}

void FakeServer::State::Serve(int socket) {
  if (const auto request = wire::ReadRequest(socket)) {
    const Handler handler = Admit(*request, wire::PeerPort(socket));
    // Runs with the mutex free, so a handler may be slow or query the server itself. An empty
    // handler leaves the client with a closed connection and no reply.
    if (const auto reply = handler ? handler(*request) : std::nullopt) wire::WriteReply(socket, *reply);
  }
  // Erasing and closing under one lock keeps the destructor from shutting down a number that is
  // already closed or that a new connection has taken over.
  const std::lock_guard lock(mutex);
  connections.erase(socket);
  ::close(socket);
}

FakeServer::State::Handler FakeServer::State::Admit(const SeenRequest& request, int clientPort) {
  std::unique_lock lock(mutex);
  // Recorded before the wait, so that a test can see a request that is still held.
  requests.push_back(request);
  if (std::ranges::any_of(holds, [&](const std::string& path) { return request.target.starts_with(path); })) {
    heldTargets[clientPort] = request.target;
    changed.wait(lock, [&] { return stopping || !heldTargets.contains(clientPort); });
    // The lock is kept from here until the rule is chosen, so Release returns only once the woken
    // requests have picked theirs. Rules added after it do not touch them.
    --waking;
    changed.notify_all();
  }
  // Newest first: with "/" from the constructor and "/v1/credit" added later, "/v1/credit/x" meets
  // the later rule and "/v1/shop" falls back to "/".
  for (auto rule = rules.rbegin(); rule != rules.rend() && !stopping; ++rule) {
    if (request.target.starts_with(rule->first)) return rule->second;
  }
  return {};
}

void FakeServer::State::AddRule(std::string path, Handler handler) {
  const std::lock_guard lock(mutex);
  rules.emplace_back(std::move(path), std::move(handler));
}

FakeServer::FakeServer(std::string services) : state_(std::make_unique<State>()) {
  state_->services = std::move(services);
  // Has to follow the line above, as the rule copies the address, and to precede the thread, so
  // that the first request finds a rule.
  Pass("/");
  state_->acceptor = std::thread(&State::Accept, state_.get());
}

FakeServer::~FakeServer() {
  ::shutdown(state_->listener, SHUT_RDWR);
  // With the acceptor gone no worker can be added, so the list is walked below without the lock.
  state_->acceptor.join();
  ::close(state_->listener);
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    // Wakes workers that are blocked in a read. The lock must be let go before the joins, because
    // a worker takes it to sign off.
    for (const int socket : state_->connections) ::shutdown(socket, SHUT_RDWR);
  }
  state_->changed.notify_all();
  for (std::thread& worker : state_->workers) worker.join();
}

std::string FakeServer::Address() const {
  return "http://127.0.0.1:" + std::to_string(wire::LocalPort(state_->listener));
}

void FakeServer::Answer(std::string path, int status, std::string body) {
  Answer(std::move(path), [status, body](const SeenRequest&) { return FakeReply{status, body}; });
}

void FakeServer::Answer(std::string path, std::function<FakeReply(const SeenRequest&)> reply) {
  state_->AddRule(std::move(path), std::move(reply));
}

void FakeServer::Fail(std::string path) { state_->AddRule(std::move(path), {}); }

void FakeServer::Pass(std::string path) {
  Watch(std::move(path), [](const FakeReply&) {});
}

void FakeServer::Watch(std::string path, std::function<void(const FakeReply&)> watcher) {
  Answer(std::move(path), [services = state_->services, watcher](const SeenRequest& request) {
    const FakeReply reply = services.empty() ? FakeReply{404} : wire::Exchange(services, request);
    watcher(reply);
    return reply;
  });
}

void FakeServer::Hold(std::string path) {
  const std::lock_guard lock(state_->mutex);
  state_->holds.push_back(std::move(path));
}

void FakeServer::Release(std::string_view path) {
  std::unique_lock lock(state_->mutex);
  // Drops the holds that lie within the path: Release("/v1") leaves a hold on "/" in force, yet
  // lets the requests under "/v1" that wait now go on.
  std::erase_if(state_->holds, [path](const std::string& held) { return held.starts_with(path); });
  state_->waking +=
      std::erase_if(state_->heldTargets, [path](const auto& held) { return held.second.starts_with(path); });
  state_->changed.notify_all();
  state_->changed.wait(lock, [this] { return state_->waking <= 0; });
}

bool FakeServer::Holds(int clientPort) const {
  const std::lock_guard lock(state_->mutex);
  return state_->heldTargets.contains(clientPort);
}

std::vector<SeenRequest> FakeServer::Requests(std::string_view path) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<SeenRequest> matching = state_->requests;
  std::erase_if(matching, [path](const SeenRequest& request) { return !request.target.starts_with(path); });
  return matching;
}

SeenRequest FakeServer::Last(std::string_view path) const {
  const std::vector<SeenRequest> matching = Requests(path);
  if (matching.empty()) throw std::runtime_error("no request was sent to " + std::string(path));
  return matching.back();
}

void FakeServer::ClearRequests() {
  const std::lock_guard lock(state_->mutex);
  state_->requests.clear();
}

}  // namespace veyra
