// What the clients of the credit hosts share: their addresses and time limit, and the reading of replies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "platform/http.h"

namespace veyra {

inline constexpr const char* kBalancePath = "/v1/credit/get-balance";
inline constexpr const char* kBuyItemPath = "/v1/credit/buy-item";
/// Seconds that the game waits for the credit service.
inline constexpr float kCreditTimeout = 10;

/// The address of a path of the wallet's and the tailor's service.
std::string CreditServiceUrl(std::string_view path);
Task<HttpResponse> SendWithin(HttpRequest request, float timeout, Action OnTimedOut);

/// Logs and answers none for a failed transfer, an empty body and the literal null. Throws a JsonError for no JSON.
std::optional<Json> ReadReply(const HttpResponse& response, std::string_view errorPrefix, std::string_view whenNull);
/// Throws a JsonError unless the value is an object.
const Json& RequireRecord(const Json& value);

// The replies of both credit hosts. Each Read throws a JsonError for a value of another shape.
struct Balance {
  int balance = 0;

  static Balance Read(const Json& reply) { return {RequireRecord(reply)["balance"].AsInt()}; }
};

struct Message {
  std::optional<std::string> message;

  static Message Read(const Json& reply);
};

}  // namespace veyra
