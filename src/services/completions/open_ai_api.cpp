/*
 * Sends chat-completion requests to the proxy, either for one whole answer or as a stream. Prepare
 * builds the request for both, with the key given at construction or the session's token. Both
 * calls then sort the outcome into the callbacks: what the proxy says about a failure goes before
 * the transfer's own error.
 */
#include "services/completions/open_ai_api.h"

#include "engine/log.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"

namespace veyra {
namespace {

/// The proxy's own words for a failed transfer where it gave any, and otherwise the transfer's.
ApiError FailureOf(const HttpResponse& answer) {
  const auto said = CreateChatCompletionResponse::Parse(answer.body).Error;
  // The body must be an object, because Parse also sets an error of its own for an unreadable
  // body, such as an HTML page, and that would hide the transfer's error.
  return said && answer.json().IsObject() ? *said : ApiError{answer.error};
}

}  // namespace

Configuration Configuration::FromSession() {
  Configuration configuration;
  if (SupabaseManager::Instance) configuration.Auth.ApiKey = SupabaseManager::Instance->GetAccessToken().value_or("");
  // A missing token is only logged; the request still goes out, with an empty key.
  if (configuration.Auth.ApiKey.empty()) LogError("Access Token is null");
  return configuration;
}

void SetHeaders(HttpRequest& request, const Configuration& configuration, const std::string& contentType) {
  if (configuration.Auth.Organization) request.Header("OpenAI-Organization", *configuration.Auth.Organization);
  if (!contentType.empty()) request.Header("Content-Type", contentType);
  request.Header("Authorization", "Bearer " + Setting("ChatProxyKeyPrefix") + configuration.Auth.ApiKey);
}

OpenAIApi::OpenAIApi(std::string apiKey, std::optional<std::string> organization)
    : configuration_(Configuration{{std::move(apiKey), std::move(organization)}}) {}

HttpRequest OpenAIApi::Prepare(const CreateChatCompletionRequest& request) const {
  HttpRequest post("POST", Setting("ChatProxyBaseUrl") + "/api/openai/v1/chat/completions");
  // The session is asked anew for each request, so a token that has changed since the last one is
  // picked up.
  SetHeaders(post, configuration_ ? *configuration_ : Configuration::FromSession(), "application/json");
  post.body = request.ToJson().Dump();
  return post;
}

Task<> OpenAIApi::CreateChatCompletion(CreateChatCompletionRequest request,
                                       std::function<void(const Response&)> onComplete, ErrorCallback onError) const {
  const HttpRequest post = Prepare(request);
  const HttpResponse answer = co_await Http().Send(post);
  Log(LogLevel::Info, answer.body);
  Response response = Response::Parse(answer.body);
  // A failed transfer counts as an error even if its body reads as an answer.
  if (!answer.ok()) response.Error = FailureOf(answer);
  if (response.Error) {
    if (onError) onError(*response.Error);
    co_return;
  }
  if (response.Warning) Log(LogLevel::Warning, *response.Warning);
  if (onComplete) onComplete(response);
}

Task<> OpenAIApi::CreateChatCompletionAsync(CreateChatCompletionRequest request,
                                            std::function<void(const std::vector<Response>&)> onResponse,
                                            Action onComplete, ErrorCallback onError,
                                            std::stop_token cancellation) const {
  // Set before Prepare, which writes the request's JSON.
  request.Stream = true;
  const auto report = [&](const CompletionStream& stream) {
    if (onResponse && !stream.error && !cancellation.stop_requested()) onResponse(stream.chunks);
  };
  std::string received;
  HttpRequest post = Prepare(request);
  // A piece may end in the middle of a line, so the text is collected and parsed again from the
  // start. Each report therefore repeats the earlier chunks, and the receiver should replace what
  // it has, not append.
  post.onData = [&](std::string_view piece) { report(CompletionStream::Parse(received.append(piece), false)); };
  const HttpResponse answer = co_await Http().Send(post);
  if (cancellation.stop_requested()) co_return;

  CompletionStream stream = CompletionStream::Parse(received, true);
  // Once the end marker has come, the answer is complete and a transfer failure after it is
  // ignored. Without the marker, even a transfer that succeeded ends in an error.
  if (!stream.done && !answer.ok()) stream.error = FailureOf(answer);
  if (!stream.done && !stream.error) stream.error = ApiError{"The answer broke off."};
  // Reports once more before onComplete, since a last line without a line break is read only now.
  report(stream);
  if (stream.error && onError) onError(*stream.error);
  if (!stream.error && onComplete) onComplete();
}

}  // namespace veyra
