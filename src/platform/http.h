// The HTTP client. A request is awaited by a task and never blocks a frame; stopping the task cancels the transfer.
//
//   auto request = HttpRequest::Post(url, body).Header("Authorization", BearerHeader()).TimeLimit(10);
//   HttpResponse response = co_await Http().Send(request);
//   if (!response.ok()) LogError("Could not buy: {}", response.error);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/picture.h"
#include "engine/task.h"
#include "platform/url.h"

namespace veyra {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name, in any case; empty when there is none.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  static constexpr float kDefaultTimeLimit = 30;
  static constexpr std::size_t kDefaultMaxBytes = 16 << 20;

  HttpRequest(std::string method, std::string url);
  static HttpRequest Get(std::string url);
  /// With the JSON as its body.
  static HttpRequest Post(std::string url, const Json& body);

  /// Headers go out in the order they were first set; setting one again replaces its value.
  HttpRequest& Header(std::string name, std::string value);
  /// Sets "Authorization" to "Bearer " and the token.
  HttpRequest& Bearer(std::string_view token);
  /// Any method may have a body, GET too. These set "Content-Type".
  HttpRequest& Body(std::string bytes, std::string contentType);
  HttpRequest& JsonBody(const Json& json);
  HttpRequest& TimeLimit(float seconds);

  std::string method;
  std::string url;
  HttpHeaders headers;
  std::string body;
  /// Seconds of the engine's unscaled time for the whole exchange.
  float timeLimit = kDefaultTimeLimit;
  /// A longer answer fails.
  std::size_t maxBytes = kDefaultMaxBytes;
  /// For a request that carries a secret elsewhere than in "Authorization", which is always treated so: it goes over
  /// HTTPS or to this machine only.
  bool confidential = false;
  /// Only a request without headers is redirected, so that no token or key reaches another host.
  bool followRedirects = true;
  /// For a streamed answer: called, between frames' waits, with each new piece of a 2xx answer's body.
  std::function<void(std::string_view piece)> onData;
};

struct HttpResponse {
  enum class Result {
    Success,          ///< A whole answer with a 2xx status.
    ProtocolError,    ///< A whole answer with any other status.
    ConnectionError,  ///< No whole answer: unreachable, broken off, too long, or not safe to send.
    TimedOut,
  };

  Result result = Result::ConnectionError;
  int status = 0;  ///< 0 without a whole answer.
  HttpHeaders headers;
  std::string body;
  /// Why it is no success, such as "HTTP/1.1 404 Not Found". It holds nothing of the request, so a log may have it.
  std::string error;

  bool ok() const { return result == Result::Success; }
  bool timedOut() const { return result == Result::TimedOut; }
  /// The body; null when that is no JSON.
  Json json() const;
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  /// From the game's thread. Until Prepare is called, requests wait for it, and nothing opens the transfer library.
  static void DeferOpening();
  /// Begins to open the transfer library on a thread of its own, which the first request would otherwise wait for in
  /// its frame. A request sent meanwhile starts once it is open.
  static void Prepare();

  /// Takes at least one frame, and never throws. Only http and https addresses are fetched.
  Task<HttpResponse> Send(HttpRequest request);
  /// None, with the reason in the log, when it cannot be fetched or is no picture.
  Task<std::optional<Picture>> DownloadPicture(std::string url);

  /// Moves the transfers on; once a frame.
  void Poll();
  int inFlight() const;
  /// For a game on a stepped clock: blocks until every transfer that is not held has ended. Time limits count in real
  /// time meanwhile.
  void AwaitTransfers();
  /// Set by a test's server, which knows a transfer by the port it comes from.
  std::function<bool(int localPort)> isHeld;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The running game's.
HttpClient& Http();

}  // namespace veyra
