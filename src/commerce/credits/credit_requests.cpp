/*
 * Sends requests under a time limit and sorts the replies into a JSON value, a logged failure or a
 * thrown JsonError.
 */
#include "commerce/credits/credit_requests.h"

#include "engine/log.h"
#include "platform/platform.h"

namespace veyra {

// The path is appended as it stands, so it has to bring its own leading slash.
std::string CreditServiceUrl(std::string_view path) { return Setting("CreditServiceBaseUrl").append(path); }

Task<HttpResponse> SendWithin(HttpRequest request, float timeout, Action OnTimedOut) {
  request.TimeLimit(timeout);
  HttpResponse response = co_await Http().Send(request);
  // Runs before the caller resumes, which still receives the timed-out response and has to check
  // it.
  if (response.timedOut() && OnTimedOut) OnTimedOut();
  co_return response;
}

std::optional<Json> ReadReply(const HttpResponse& response, std::string_view errorPrefix, std::string_view whenNull) {
  if (!response.ok() || response.body.empty()) {
    LogError("{}{}", errorPrefix, response.ok() ? "Response is empty" : response.error);
    return std::nullopt;
  }
  Json reply = Json::ParseOrThrow(response.body);
  if (!reply.IsNull()) return reply;
  LogError("{}", whenNull);
  return std::nullopt;
}

const Json& RequireRecord(const Json& value) {
  if (!value.IsObject()) throw JsonError("expected an object");
  return value;
}

Message Message::Read(const Json& reply) {
  const Json& message = RequireRecord(reply)["message"];
  // A null message is a valid reply and gives an empty Message.
  return message.IsNull() ? Message() : Message{message.AsString()};
}

}  // namespace veyra
