// A real server on loopback that stands between a game and its services. It records every request, deals with chosen
// ones as the test says, and passes the rest on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "platform/http.h"

namespace veyra {

struct SeenRequest {
  std::string method;
  std::string target;   ///< The path and the query, as they were sent.
  HttpHeaders headers;  ///< In the order they were sent.
  std::string body;

  std::string path() const { return WithoutQueryAndFragment(target); }
  std::string Header(std::string_view name) const { return FindHeader(headers, name); }
  Json json() const { return Json::ParseOrNull(body); }
};

struct FakeReply {
  int status = 200;
  std::string body;
  HttpHeaders headers;
};

/// A rule or a query is for the requests whose target begins with `path`; "/" is all of them. The latest rule holds.
class FakeServer {
 public:
  /// `services` is the address to pass requests on to; without one they get a 404.
  explicit FakeServer(std::string services = {});
  ~FakeServer();

  std::string Address() const;

  void Answer(std::string path, int status, std::string body = {});
  /// The function runs on a thread of the server.
  void Answer(std::string path, std::function<FakeReply(const SeenRequest&)> reply);
  /// Breaks the connection off without an answer.
  void Fail(std::string path);
  /// Passes them on to the services again.
  void Pass(std::string path);
  /// Passes them on, and shows each reply to the function, on a thread of the server.
  void Watch(std::string path, std::function<void(const FakeReply&)> watcher);

  /// Keeps them waiting while game time runs on.
  void Hold(std::string path);
  /// Stops holding. Those that wait go on, to whatever the rules now say.
  void Release(std::string_view path = "/");
  bool Holds(int clientPort) const;

  std::vector<SeenRequest> Requests(std::string_view path = "/") const;
  int Count(std::string_view path = "/") const { return static_cast<int>(Requests(path).size()); }
  /// Throws when there was none.
  SeenRequest Last(std::string_view path = "/") const;
  void ClearRequests();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace veyra
