/*
 * Fetches completed tailor orders from the credit service and turns the JSON into plain records.
 * GetAllCompletedOrders asks as the player, has a time limit and turns failures into an empty
 * optional. GetCompletedOrders asks with a token from the settings and lets JSON errors through to
 * whoever awaits it.
 */
#include "commerce/tailor/tailor_api_handler.h"

#include "commerce/credits/credit_requests.h"
#include "engine/log.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"

namespace veyra {
namespace {

/// The public orders are kept under the id of the maker's other game.
constexpr const char* kPublicOrdersBody = R"({"app_id": "com.orvelnest.brimfall"})";

CostumeOrderPublicInfo ReadPublicInfo(const Json& order) {
  return {.userName = order["owner"].AsString(),
          .orderID = order["id"].AsString(),
          .inGameID = order["in_game_id"].AsString(),
          .creationDate = order["created_at"].AsString(),
          .totalSold = order["total_buy"].AsInt(),
          .completionDate = order["completed_at"].AsString(),
          .price = order["price"].AsInt()};
}

}  // namespace

// An empty optional means failure, while an empty list is a valid answer. The tailor's shop relies
// on the difference to decide whether it may open.
Task<std::optional<std::vector<CostumeOrderPublicInfo>>> TailorAPIHandler::GetAllCompletedOrders(
    float timeout, Action OnTimedOut) const {
  const HttpRequest request =
      PlayerRequest("POST", CreditServiceUrl("/v1/tailor/query-public-orders/"), kPublicOrdersBody);
  const HttpResponse response = co_await SendWithin(request, timeout, OnTimedOut);
  try {
    const auto reply = ReadReply(response, "Error: ", "Error: Failed to deserialize response");
    if (!reply) co_return std::nullopt;
    std::vector<CostumeOrderPublicInfo> orders;
    // A JsonError from one entry ends the whole query, and the orders read before it are dropped.
    for (const Json& order : reply->AsArray()) orders.push_back(ReadPublicInfo(RequireRecord(order)));
    co_return orders;
  } catch (const JsonError& error) {
    LogError("Exception: {}", error.what());
  }
  co_return std::nullopt;
}

// There is no catch here, so the awaiting code must be ready for a JsonError.
Task<std::optional<std::vector<TailorAPIHandler::CompletedOrder>>> TailorAPIHandler::GetCompletedOrders() const {
  const Json CompletedOrdersBody = Json::Object({{"app_id", AppId()}, {"status", "completed"}});
  auto request = HttpRequest::Post(CreditServiceUrl("/v1/tailor/query-orders"), CompletedOrdersBody);
  request.Bearer(Setting("TailorQueryOrdersToken"));
  const HttpResponse response = co_await Http().Send(request);
  const Json reply = Json::ParseOrThrow(response.body);
  // A reply of `null` gives none, but `[]` gives an empty list.
  if (reply.IsNull()) co_return std::nullopt;

  std::vector<CompletedOrder> orders;
  for (const Json& entry : reply.AsArray()) {
    // The reference stays good because nothing else is added to `orders` until this entry is done.
    CompletedOrder& order = orders.emplace_back();
    order.id = RequireRecord(entry)["id"].AsString();
    for (const Json& item : entry["items"].AsArray()) {
      order.items.push_back({item["in_game_id"].AsString(), item["image_url"].AsString()});
    }
  }
  co_return orders;
}

}  // namespace veyra
