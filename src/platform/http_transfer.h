// One HTTP exchange in the hands of the transfer library. Only the HTTP client uses this.
#pragma once

#include <string>

#include "platform/http.h"

struct curl_slist;

namespace veyra {

class HttpTransfer {
 public:
  /// One that may not be sent has ended at once. The request must outlive the transfer. The first transfer that is
  /// sent makes the pool, and so opens the library.
  HttpTransfer(void*& pool, const HttpRequest& request);
  /// Cancels it.
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  static HttpTransfer& Of(void* handle);

  bool ended() const { return !running_; }
  int localPort() const;
  /// Ends it with the library's result.
  void Finish(int code);
  /// Ends it when so many seconds are more than it may take.
  void CheckTimeLimit(double elapsed);
  /// What has arrived of a 2xx answer's body since the last call.
  std::string TakeNewData();
  HttpResponse TakeResponse() { return std::move(response_); }

  /// The real seconds for which a stepped game has stood still for this transfer.
  double awaited = 0;

 private:
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);
  static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);

  void SetOptions(const Url& url);
  void SetHeaders();
  int Status() const;
  void Fail(HttpResponse::Result result, std::string error);
  void Stop();

  void* pool_ = nullptr;
  void* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  const HttpRequest& request_;
  HttpResponse response_;
  std::string statusLine_;
  std::size_t streamed_ = 0;
  bool running_ = false;
};

}  // namespace veyra
