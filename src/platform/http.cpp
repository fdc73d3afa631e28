/*
 * Builds requests, sends them and moves their transfers on frame by frame. Send keeps its
 * HttpTransfer within its own task and lists a pointer to it in the client's state. Poll lets the
 * library work and finishes the transfers that are done, which their tasks then notice after their
 * next frame's wait. A client's transfers share one pool, so its tasks must have ended or been
 * stopped before it is destroyed.
 */
#include "platform/http.h"

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "engine/time.h"
#include "platform/curl_library.h"
#include "platform/http_transfer.h"
#include "platform/platform.h"

namespace veyra {
namespace {

/// A test's server does not wake the client when it starts to hold a request, so the wait is kept short.
constexpr int kAwaitSliceMilliseconds = 2;

/// Valid once the transfer library has begun to open beside the game.
std::future<void>& Opening() {
  static std::future<void> opening;
  return opening;
}

bool openingDeferred = false;

bool LibraryOpened() {
  // When Prepare was not called and opening is not deferred, the request goes ahead and opens the
  // library itself, in its frame.
  if (!Opening().valid()) return !openingDeferred;
  return Opening().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

auto Named(std::string_view name) {
  return [name](const HttpHeaders::value_type& header) { return EqualsIgnoreCase(header.first, name); };
}

}  // namespace

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
  const auto header = std::ranges::find_if(headers, Named(name));
  return header == headers.end() ? "" : header->second;
}

HttpRequest::HttpRequest(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {}

HttpRequest HttpRequest::Get(std::string url) { return {"GET", std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, const Json& body) {
  // JsonBody returns a reference to this temporary, and returning by value copies the request
  // before the temporary is gone.
  return HttpRequest("POST", std::move(url)).JsonBody(body);
}

HttpRequest& HttpRequest::Header(std::string name, std::string value) {
  if (const auto header = std::ranges::find_if(headers, Named(name)); header != headers.end()) {
    header->second = std::move(value);
  } else {
    headers.emplace_back(std::move(name), std::move(value));
  }
  return *this;
}

HttpRequest& HttpRequest::Bearer(std::string_view token) {
  return Header("Authorization", "Bearer " + std::string(token));
}

HttpRequest& HttpRequest::Body(std::string bytes, std::string contentType) {
  body = std::move(bytes);
  return Header("Content-Type", std::move(contentType));
}

HttpRequest& HttpRequest::JsonBody(const Json& json) { return Body(json.Dump(), "application/json"); }

HttpRequest& HttpRequest::TimeLimit(float seconds) {
  timeLimit = seconds;
  return *this;
}

Json HttpResponse::json() const { return Json::ParseOrNull(body); }

struct HttpClient::State {
  /// None until the first request is sent.
  void* pool = nullptr;
  // Not owned: each points into a task that runs Send, which takes it off the list before the
  // transfer is destroyed.
  std::vector<HttpTransfer*> transfers;
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}

void HttpClient::DeferOpening() { openingDeferred = true; }

void HttpClient::Prepare() {
  if (Opening().valid()) return;
  // The future must be kept, since the destructor of one from std::async waits for its thread and
  // would block here.
  Opening() = std::async(std::launch::async, [] {
    try {
      Curl();
    } catch (const std::runtime_error&) {
      // The first request reports it.
    }
  });
}

HttpClient::~HttpClient() {
  if (state_->pool) Curl().multi_cleanup(state_->pool);
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  // Taken before the wait for the library, so that the wait counts: of a limit of 10 seconds, 3
  // spent on opening leave 7.
  const double start = GameTime().unscaledNow;
  // Opening the library holds up whatever else loads a library meanwhile, so nothing waits for it in a frame.
  while (!LibraryOpened()) co_await NextFrame();
  HttpTransfer transfer(state_->pool, request);
  state_->transfers.push_back(&transfer);
  const ScopeExit forget([this, &transfer] { std::erase(state_->transfers, &transfer); });
  do {
    co_await NextFrame();
    if (request.onData) {
      // New data is taken before the loop asks whether the transfer has ended, so the last piece
      // is passed on before Send returns.
      if (const std::string piece = transfer.TakeNewData(); !piece.empty()) request.onData(piece);
    }
    transfer.CheckTimeLimit(GameTime().unscaledNow - start);
  } while (!transfer.ended());
  co_return transfer.TakeResponse();
}

Task<std::optional<Picture>> HttpClient::DownloadPicture(std::string url) {
  const HttpRequest request = HttpRequest::Get(url);
  const HttpResponse response = co_await Send(request);
  auto picture = response.ok() ? Picture::Decode(response.body) : std::nullopt;
  if (!picture) {
    // A query can carry tokens, so the log gets the address without it.
    LogWarning("No picture at {}: {}", WithoutQueryAndFragment(url),
               response.ok() ? "it cannot be read" : response.error);
  }
  co_return picture;
}

void HttpClient::Poll() {
  if (state_->transfers.empty() || !state_->pool) return;
  const CurlLibrary& curl = Curl();
  int count = 0;
  curl.multi_perform(state_->pool, &count);
  while (const CURLMsg* message = curl.multi_info_read(state_->pool, &count)) {
    // The result is read out for the call, because Finish takes the handle out of the pool and the
    // message is not valid after that.
    if (message->msg == CURLMSG_DONE) HttpTransfer::Of(message->easy_handle).Finish(message->data.result);
  }
}

int HttpClient::inFlight() const { return static_cast<int>(state_->transfers.size()); }

void HttpClient::AwaitTransfers() {
  using Clock = std::chrono::steady_clock;
  const auto isAwaited = [this](const HttpTransfer* transfer) {
    // Asked anew in each round, so a transfer that becomes held no longer keeps the loop going.
    return !transfer->ended() && !(isHeld && isHeld(transfer->localPort()));
  };
  Clock::time_point last = Clock::now();
  for (Poll(); std::ranges::any_of(state_->transfers, isAwaited); Poll()) {
    Curl().multi_poll(state_->pool, nullptr, 0, kAwaitSliceMilliseconds, nullptr);
    const Clock::time_point now = Clock::now();
    const double waited = std::chrono::duration<double>(now - std::exchange(last, now)).count();
    for (HttpTransfer* transfer : state_->transfers) {
      // No frames pass in this loop, so each awaited transfer adds up the real time by itself. One
      // that reaches its limit fails, which also ends the wait for it. Held ones are not charged.
      if (isAwaited(transfer)) transfer->CheckTimeLimit(transfer->awaited += waited);
    }
  }
}

HttpClient& Http() { return Platform::Current().http(); }

}  // namespace veyra
