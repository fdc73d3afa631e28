/*
 * Sends the wallet's requests and turns each reply into a plain value or a failure value. A call
 * builds its request, waits for the response, checks it and then reads the JSON. BuyItem,
 * GetUserItems, GetConversionRate and BuyLumion throw a CallFailure at the first step that fails
 * and catch it at their own end, together with the JSON reader's errors. GetBalance goes through
 * ReadReply instead, and GetTailorConfiguration lets a reader's error out to its caller. BuyLumion
 * alone also changes the game: it pays in the money, saves and opens a popup.
 */
#include "commerce/credits/credit_api_handler.h"

#include "commerce/credits/credit_manager.h"
#include "commerce/credits/credit_requests.h"
#include "engine/log.h"
#include "services/session/supabase_manager.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/ui_popup.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr const char* kUserItemsPath = "/v1/items/get-user-items/com.orvelnest.veyra";
constexpr const char* kConversionRatePath = "/v1/credit/get-conversion-rate-ingame/com.orvelnest.veyra";
constexpr const char* kLumionPackId = "com.orvelnest.veyra.lumionpack.1.items_71";
/// The rate is the game's own; the service's reply only shows that exchanges are open.
constexpr const char* kBuiltInRate = R"({"conversion_rate": 100})";

/// Why a call has no result. The JSON reader's errors are caught with it.
using CallFailure = std::runtime_error;

// Throws, so it belongs inside a caller's try block, where a missing session ends in the same log
// and failure value as a failed transfer.
void RequireSession() {
  if (!SignedIn()) throw CallFailure("there is no session");
}

void RequireSuccess(const HttpResponse& response) {
  if (!response.ok()) throw CallFailure(response.error);
}

}  // namespace

std::string UserItem::ToString() const { return fmt::format("InGameId: {0}, Amount: {1}", id, amount); }

std::string CreditAPIHandler::PurchaseBody::Write() const {
  return Json::Object({{"item_id", item_id}, {"amount", amount}}).Dump();
}

Task<int> CreditAPIHandler::GetBalance(float timeout, Action OnTimedOut) const {
  const HttpRequest request = PlayerRequest("GET", CreditServiceUrl(kBalancePath));
  LogInfo("Sending get-balance request");
  const HttpResponse response = co_await SendWithin(request, timeout, OnTimedOut);
  // Handled apart from other failures so that a time-out gets its own log line. OnTimedOut has
  // already run inside SendWithin.
  if (response.timedOut()) {
    LogError("get-balance Timed out");
    co_return kNoBalance;
  }
  try {
    const auto reply =
        ReadReply(response, "get-balance Error: ", "get-balance Failed to deserialize object into Balance object");
    // The value is -1, which keeps a failed call apart from an account that really has 0 credits.
    if (!reply) co_return kNoBalance;
    const int balance = Balance::Read(*reply).balance;
    LogInfo("get-balance: {}", balance);
    co_return balance;
  } catch (const JsonError& error) {
    LogError("get-balance Error trying to retrieve user's balance: {}", error.what());
  }
  co_return kNoBalance;
}

// No result does not prove that nothing was bought. A time-out or an unreadable reply comes after
// the request has gone out, and a successful reply whose message is null gives none as well.
Task<std::optional<std::string>> CreditAPIHandler::BuyItem(std::string itemID, int amount, float timeout,
                                                           Action OnTimedOut) const {
  try {
    RequireSession();
    const HttpRequest request =
        PlayerRequest("POST", CreditServiceUrl(kBuyItemPath), PurchaseBody{itemID, amount}.Write());
    LogInfo("this is item buy body{}", request.body);
    // Lives as long as the try block, so it ends after a success and after a throw alike.
    BusyOverlay busy;
    const HttpResponse response = co_await SendWithin(request, timeout, OnTimedOut);
    RequireSuccess(response);
    LogInfo("Purchase request sent!");
    co_return Message::Read(Json::ParseOrThrow(response.body)).message;
  } catch (const CallFailure& failure) {
    LogError("Error sending purchase request to server: {}", failure.what());
  }
  co_return std::nullopt;
}

Task<std::optional<std::vector<UserItem>>> CreditAPIHandler::GetUserItems(float timeout, Action OnTimedOut) const {
  try {
    RequireSession();
    const HttpRequest request = PlayerRequest("GET", CreditServiceUrl(kUserItemsPath));
    const HttpResponse response = co_await SendWithin(request, timeout, OnTimedOut);
    RequireSuccess(response);
    LogInfo("Successfully retrieved user's items");
    const Json reply = Json::ParseOrThrow(response.body);
    // A null reply counts as a failure, while an empty array gives an empty list, which means that
    // the account owns nothing.
    if (reply.IsNull()) co_return std::nullopt;
    std::vector<UserItem> items;
    // An entry of the wrong shape throws and drops the whole list, so a caller never gets part of
    // one.
    for (const Json& item : reply.AsArray()) items.push_back({item["in_game_id"].AsString(), item["amount"].AsInt()});
    co_return items;
  } catch (const CallFailure& failure) {
    LogError("Error retrieving user's items : {}", failure.what());
  }
  co_return std::nullopt;
}

Task<int> CreditAPIHandler::GetConversionRate(float timeout, Action OnTimedOut) const {
  try {
    RequireSession();
    const auto request = HttpRequest::Get(CreditServiceUrl(kConversionRatePath));
    const HttpResponse response = co_await SendWithin(request, timeout, OnTimedOut);
    // Success is all that is asked of the reply, whose body is not read. It yields the built-in
    // 100, and a failure yields 0, which BuyLumion refuses to work with.
    RequireSuccess(response);
    LogInfo("Successfully retrieved conversion rate: {}", kBuiltInRate);
    const int rate = Json::Parse(kBuiltInRate).value()["conversion_rate"].Int();
    LogInfo("Conversion rate: {}", rate);
    co_return rate;
  } catch (const CallFailure& failure) {
    LogError("Error retrieving conversion rate : {}", failure.what());
  }
  co_return 0;
}

Task<CreditConfiguration> CreditAPIHandler::GetTailorConfiguration() const {
  auto request = HttpRequest::Get(CreditServiceUrl("/v1/credit/get-public-config"));
  request.Header("Content-Type", "application/json");
  const HttpResponse response = co_await Http().Send(request);
  co_return Json::ParseOrThrow(response.body);
}

Task<> CreditAPIHandler::BuyLumion(int amount) const {
  // Read before any credit is spent: a refresh that fails meanwhile must not make the purchase worth nothing.
  const int rate = CreditManager::Instance->Conversion_rate;
  try {
    // A failed rate request leaves 0 here. Without this check the player would spend credits and
    // get no Lumion.
    if (rate <= 0) throw CallFailure("the conversion rate is not known");
    const HttpRequest request =
        PlayerRequest("POST", CreditServiceUrl(kBuyItemPath), PurchaseBody{kLumionPackId, amount}.Write());
    // Confined to the try block, so it is gone before either popup opens.
    BusyOverlay busy;
    const HttpResponse response = co_await Http().Send(request);
    RequireSuccess(response);
    LogInfo("Request succeeded: {}", response.body);
  } catch (const CallFailure& failure) {
    LogError("Request failed: {}", failure.what());
    UIPopup::Instance->OpenPopup("Failed to buy");
    // Nothing has been paid in at this point, so leaving here keeps the Lumion as it was.
    co_return;
  }
  CreditManager::Instance->CheckBalanceAfterPurchase();
  // At a rate of 100, 5 credits give 500 Lumion. A product too large for an int stops at the limit
  // instead of wrapping round to a negative payment.
  const int lumion = SaturatingMultiply(rate, amount);
  MoneyManager::Instance->lumion.Add(lumion);
  // Saved straight after the payment, because the credits are already spent on the service and
  // unsaved Lumion would be lost with the running game.
  DataPersistenceManager::instance->SaveToLocal();
  UIPopup::Instance->OpenPopup(fmt::format("+ {} <sprite name=moonpearl>", lumion));
}

}  // namespace veyra
