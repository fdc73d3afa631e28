/*
 * Shows the balance that a second credit host reports, and can send that host a test purchase. A
 * sign-in, a token refresh, a restored session and each showing of the chip lead to
 * UpdateBalanceUI, which fetches the number and hands it to ShowBalance. The number is kept
 * nowhere but in the label. BuyItem only logs the answer and leaves the label alone.
 */
#include "commerce/credits/credit_system_manager.h"

#include "commerce/credits/credit_requests.h"
#include "engine/log.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr const char* kTestItem = "items_12";

std::string HostUrl(const char* path) { return Setting("CreditSystemBaseUrl") + path; }

bool CheckToken() {
  // A missing token and an empty one are treated alike.
  if (!SupabaseManager::Instance->GetAccessToken().value_or("").empty()) return true;
  LogError("Access token is null or empty");
  return false;
}

void UpdateIfSignedIn() {
  if (SignedIn()) CreditSystemManager::Instance->UpdateBalanceUI();
}

/// The client never hears of what the wallet spends, and a new hub's label starts blank.
class FreshBalance : public Component {
 public:
  void OnShow() override { UpdateIfSignedIn(); }
};

}  // namespace

void CreditSystemManager::OnCreate() {
  // A second client removes itself before it subscribes, so the first keeps Instance and the
  // events.
  if (Instance) return Remove();
  Instance = this;
  SessionListener& session = *SessionListener::Instance;
  session.OnSignedIn.Subscribe(*this, &CreditSystemManager::UpdateBalanceUI);
  session.OnTokenRefreshed.Subscribe(*this, &CreditSystemManager::UpdateBalanceUI);
  session.OnSignedOut.Subscribe(*this, [this] { ShowBalance(0); });
  // A session that is restored at start-up raises no sign-in.
  SupabaseManager::Instance->OnInitialize.Subscribe(*this, UpdateIfSignedIn);
  TestButton->Bind(*this, [this] { StartTask(BuyItem(kTestItem, 1)); });
}

void CreditSystemManager::ShowBalance(int balance) {
  // Without a chip there is no label and the number is dropped. FreshBalance fetches it again once
  // a chip is shown.
  if (CreditBalanceTMP) CreditBalanceTMP->SetText(std::to_string(balance));
}

void CreditSystemManager::UpdateBalanceUI() {
  StartTask([this]() -> Task<> {
    // Noted before the wait, so that a reply for an account that has since been left is not shown.
    const std::string account = SupabaseManager::Instance->UserId();
    const int balance = co_await GetBalance();
    if (account == SupabaseManager::Instance->UserId()) ShowBalance(balance);
  });
}

Task<int> CreditSystemManager::GetBalance() {
  if (!CheckToken()) co_return 0;
  const HttpRequest request = PlayerRequest("GET", HostUrl(kBalancePath));
  const HttpResponse response = co_await Http().Send(request);
  try {
    // ReadReply logs a failed transfer or an empty body itself, so only a body that cannot be read
    // reaches the catch below. Each of these cases ends in 0.
    const auto reply = ReadReply(response, "Error: ", "Failed to deserialize object into Balance object");
    if (reply) co_return Balance::Read(*reply).balance;
  } catch (const JsonError& error) {
    LogError("Exception: {}", error.what());
  }
  co_return 0;
}

// For one test item the body carries the amount as "1", where PurchaseBody in the wallet's client
// writes the number 1.
Task<> CreditSystemManager::BuyItem(std::string itemID, int amount) {
  if (!CheckToken()) co_return;
  // This host expects the amount as a text.
  const std::string body = Json::Object({{"item_id", itemID}, {"amount", std::to_string(amount)}}).Dump();
  LogInfo("this is body{}", body);
  const HttpRequest request = PlayerRequest("POST", HostUrl(kBuyItemPath), body);
  const HttpResponse response = co_await Http().Send(request);
  if (!response.ok()) {
    LogError("Error sending purchase request to server: {}", response.error);
    co_return;
  }
  LogInfo("Purchase request sent!");
  // The host has already accepted the request here, so an unreadable message is logged and changes
  // nothing else.
  try {
    LogInfo("Message: {}", Message::Read(Json::ParseOrThrow(response.body)).message.value_or(""));
  } catch (const JsonError& error) {
    LogError("{}", error.what());
  }
}

// Needs the client to exist already. A newly built chip takes over as the label that ShowBalance
// writes to, and it is assigned before FreshBalance is added, so the first fetch finds it.
Node& BuildExpeditionCreditChip(Node& parent) {
  const auto chip = kit::Chip(parent, "CreditBalanceTMP", "currency/credit");
  CreditSystemManager::Instance->CreditBalanceTMP = chip.amount;
  chip.root.Add<FreshBalance>();
  return chip.root;
}

}  // namespace veyra
