/*
 * Carries one request through the transfer library and gathers its answer. The constructor checks
 * the request, sets up a handle and adds it to the shared pool; the library then calls OnHeader
 * and OnBody as the answer arrives, and Finish settles the result. Whatever goes wrong, from a
 * refused address to a timeout, ends in Fail, which leaves a response with an error in place of an
 * exception. The handle points back to this object, which must therefore stay where it is.
 */
#include "platform/http_transfer.h"

#include <algorithm>

#include "engine/strings.h"
#include "platform/curl_library.h"

namespace veyra {
namespace {

using Result = HttpResponse::Result;

constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxHeaders = 200;
constexpr const char* kWebProtocols = "http,https";

bool IsSuccess(int status) { return status / 100 == 2; }

bool BreaksLine(const HttpHeaders::value_type& header) {
  // The given length of 3 makes the zero byte one of the characters looked for. Each of them could
  // cut a header short or begin another.
  return (header.first + header.second).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

/// Why the request may not be sent; null when it may.
const char* Objection(const HttpRequest& request, const std::optional<Url>& url) {
  // This test comes first because the later ones read the parsed address.
  if (!url || !url->IsWeb()) return "The address is not a web address";
  if (std::ranges::any_of(request.headers, BreaksLine)) return "A header holds a line break";
  const bool secret = request.confidential || !FindHeader(request.headers, "Authorization").empty();
  if (secret && url->scheme != "https" && !url->IsLoopback()) return "A secret is sent to other machines by HTTPS only";
  return nullptr;
}

}  // namespace

HttpTransfer::HttpTransfer(void*& pool, const HttpRequest& request) : request_(request) {
  try {
    const auto url = Url::Parse(request.url);
    if (const char* objection = Objection(request, url)) {
      Fail(Result::ConnectionError, objection);
      return;
    }
    // The first request to pass the checks makes the pool for those after it. A refused one has
    // returned by now, without opening the library.
    if (!pool) pool = Curl().multi_init();
    pool_ = pool;
    handle_ = Curl().easy_init();
    SetOptions(*url);
    SetHeaders();
    running_ = Curl().multi_add_handle(pool_, handle_) == CURLM_OK;
    if (!running_) Fail(Result::ConnectionError, "The transfer could not be started");
  } catch (const std::runtime_error& error) {
    Fail(Result::ConnectionError, error.what());
  }
}

// Without a handle the library may never have been opened.
HttpTransfer::~HttpTransfer() {
  // The handle leaves the pool before it is cleaned up, and the header list is freed last, because
  // the library uses the list without copying it.
  if (!handle_) return;
  Stop();
  Curl().easy_cleanup(handle_);
  Curl().slist_free_all(headers_);
}

HttpTransfer& HttpTransfer::Of(void* handle) {
  void* self = nullptr;
  Curl().easy_getinfo(handle, CURLINFO_PRIVATE, &self);
  return *static_cast<HttpTransfer*>(self);
}

void HttpTransfer::SetOptions(const Url& url) {
  const CurlLibrary& curl = Curl();
  curl.easy_setopt(handle_, CURLOPT_PRIVATE, this);
  curl.easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
  // A segment made from a name such as ".." must not lead to another route.
  curl.easy_setopt(handle_, CURLOPT_PATH_AS_IS, 1L);
  curl.easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  curl.easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  // A JSON body brings a "Content-Type" header, so such a request is not redirected either, and a
  // 302 comes back as a ProtocolError.
  const bool follows = request_.followRedirects && request_.headers.empty() && !request_.confidential;
  curl.easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, follows ? 1L : 0L);
  curl.easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
  if (url.IsLoopback()) curl.easy_setopt(handle_, CURLOPT_PROXY, "");
  curl.easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  // Cancelling must not wait for a name lookup to end.
  curl.easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
  if (!request_.body.empty() || request_.method == "POST" || request_.method == "PUT") {
    // The library does not copy the body, so its bytes must stay in place until the transfer ends.
    // With the size given, a zero byte does not cut it short.
    curl.easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl.easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
  }
  // A body alone would turn the request into a POST; naming the method keeps a GET with a body a
  // GET.
  curl.easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  curl.easy_setopt(handle_, CURLOPT_WRITEFUNCTION, OnBody);
  curl.easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl.easy_setopt(handle_, CURLOPT_HEADERFUNCTION, OnHeader);
  curl.easy_setopt(handle_, CURLOPT_HEADERDATA, this);
}

void HttpTransfer::SetHeaders() {
  const CurlLibrary& curl = Curl();
  const auto add = [&](const std::string& line) { headers_ = curl.slist_append(headers_, line.c_str()); };
  // To the library "Name;" is an empty header, and "Name:" removes one that it would add by itself.
  for (const auto& [name, value] : request_.headers) add(value.empty() ? name + ";" : name + ": " + value);
  for (const std::string name : {"Expect", "Content-Type"}) {
    // Left to itself, the library may add an "Expect" header, or mark a body as form data.
    if (FindHeader(request_.headers, name).empty()) add(name + ":");
  }
  curl.easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  // Taking fewer bytes than offered ends the transfer with CURLE_WRITE_ERROR. With maxBytes at 10
  // and 6 held, 4 more fit and 5 are refused.
  if (transfer.response_.body.size() + count > transfer.request_.maxBytes) return 0;
  transfer.response_.body.append(bytes, count);
  return count;
}

std::size_t HttpTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  HttpHeaders& headers = transfer.response_.headers;
  const std::string_view line(bytes, count);
  // A redirect or an interim answer has a status line of its own, so the headers gathered before
  // this one belong to an earlier answer and are dropped.
  if (line.starts_with("HTTP/")) {
    transfer.statusLine_ = Trim(line);
    headers.clear();
  } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
    headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
  // The 201st header ends the transfer in the same way as a body that is too long.
  return headers.size() > kMaxHeaders ? 0 : count;
}

int HttpTransfer::Status() const {
  long status = 0;
  if (handle_) Curl().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

int HttpTransfer::localPort() const {
  long port = 0;
  if (handle_) Curl().easy_getinfo(handle_, CURLINFO_LOCAL_PORT, &port);
  return static_cast<int>(port);
}

void HttpTransfer::Finish(int code) {
  if (code == CURLE_WRITE_ERROR) return Fail(Result::ConnectionError, "The answer is too long");
  if (code != CURLE_OK) return Fail(Result::ConnectionError, Curl().easy_strerror(static_cast<CURLcode>(code)));
  Stop();
  response_.status = Status();
  // 204 / 100 is 2, a success. For a 404 the result is ProtocolError, and the status line becomes
  // the error.
  response_.result = IsSuccess(response_.status) ? Result::Success : Result::ProtocolError;
  if (!response_.ok()) response_.error = statusLine_;
}

void HttpTransfer::CheckTimeLimit(double elapsed) {
  // Only a running transfer can time out, so an answer that is already complete is not replaced.
  if (running_ && elapsed >= request_.timeLimit) Fail(Result::TimedOut, "Request timeout");
}

std::string HttpTransfer::TakeNewData() {
  if (streamed_ >= response_.body.size() || !IsSuccess(Status())) return {};
  // With 100 bytes held and 60 passed on, this returns the last 40 and moves streamed_ to 100. The
  // body itself stays whole, so maxBytes limits streamed answers too.
  return response_.body.substr(std::exchange(streamed_, response_.body.size()));
}

void HttpTransfer::Fail(Result result, std::string error) {
  Stop();
  // The whole response is replaced, so a failed one has status 0 and keeps no headers or part of a
  // body.
  response_ = {.result = result, .error = std::move(error)};
}

void HttpTransfer::Stop() {
  // The flag is cleared in the same step, so a second call, such as the destructor's after Finish,
  // does nothing.
  if (std::exchange(running_, false)) Curl().multi_remove_handle(pool_, handle_);
}

}  // namespace veyra
