// The client of the chat-completions proxy.
#pragma once

#include "engine/event.h"
#include "platform/http.h"
#include "services/completions/completion_records.h"

namespace veyra {

/// What a request signs in with.
struct Configuration {
  /// The signed-in player's token as the key; no key when nobody is signed in.
  static Configuration FromSession();

  struct {
    std::string ApiKey;
    std::optional<std::string> Organization;
  } Auth;
};

void SetHeaders(HttpRequest& request, const Configuration& configuration, const std::string& contentType);

/// Both calls end in exactly one of `onComplete` and `onError`, unless they are cancelled. Any callback may be empty.
class OpenAIApi {
 public:
  using Response = CreateChatCompletionResponse;
  using ErrorCallback = std::function<void(const ApiError&)>;

  /// Without a key, each request uses the session's token as it is then.
  OpenAIApi() = default;
  explicit OpenAIApi(std::string apiKey, std::optional<std::string> organization = {});

  Task<> CreateChatCompletion(CreateChatCompletionRequest request, std::function<void(const Response&)> onComplete,
                              ErrorCallback onError) const;
  /// Streams the answer. Each call of `onResponse` carries every chunk so far; none comes after a cancellation.
  Task<> CreateChatCompletionAsync(CreateChatCompletionRequest request,
                                   std::function<void(const std::vector<Response>&)> onResponse, Action onComplete,
                                   ErrorCallback onError, std::stop_token cancellation = {}) const;

 private:
  HttpRequest Prepare(const CreateChatCompletionRequest& request) const;

  std::optional<Configuration> configuration_;
};

}  // namespace veyra
