/*
 * Keeps the cached balance and the saved costumes in step with what the credit service holds for
 * the account. A sign-in, a token refresh or a restored session starts PerformTaskWithDelay, which
 * fetches the balance, sets off the unlocking and then reads the configuration and the rate. A
 * balance passes from FetchBalance to ShowBalance, so the cached number and the labels change
 * together. Owned packs pass from GetUserItems through Unlock into the live game data. Two flags
 * steer later calls: checkBalanceFirstTime lets CheckBalance skip a request, and deliveryInDoubt_
 * makes DeliverMissedPacks ask the service again.
 */
#include "commerce/credits/credit_manager.h"

#include "commerce/credits/credit_requests.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_product_preview_panel.h"
#include "engine/log.h"
#include "services/session/supabase_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/state/data_persistence_manager.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/ui_popup.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

constexpr float kSignInRefreshDelay = 2.2f;
constexpr float kFirstUnlockDelay = 5;

bool CheckSignedIn() {
  if (SignedIn()) return true;
  LogWarning("User is not signed in");
  return false;
}

/// Null for an item that is no pack of the shop's list.
const ClothingGroup* PackOf(const UserItem& item) {
  return FindBy(AssetsManager::Instance->shopClothingGroups, &ClothingGroup::packID, item.id);
}

// An item that names no pack of the shop counts as not missing, since Unlock could do nothing for
// it.
bool IsMissingFromSave(const UserItem& item) {
  const ClothingGroup* pack = PackOf(item);
  return pack && !AssetsManager::Instance->AlreadyObtainedClothingGroup(*pack);
}

/// Adds what the save lacks of the packs that the items name, and answers those pieces.
std::vector<const CharacterClothing*> Unlock(const std::vector<UserItem>& items) {
  std::vector<const CharacterClothing*> unlocked;
  for (const UserItem& item : items) {
    const ClothingGroup* pack = PackOf(item);
    if (!pack) continue;
    LogInfo("sub item id: {}match {}", item.id, pack->packID);
    for (const CharacterClothing* piece : pack->clothes) {
      // Makes unlocking repeatable: of a pack of three pieces with one already in the save, two
      // are added and answered, and a second run answers none.
      if (LiveGameData().HasObtainedItem(piece->itemID)) continue;
      LiveGameData().AddItemObtained({piece->itemID, ItemType::Costume});
      unlocked.push_back(piece);
    }
  }
  return unlocked;
}

}  // namespace

void CreditManager::OnCreate() {
  // A second manager stops here and subscribes to nothing, so no event is handled twice.
  if (!ClaimInstance(Instance)) return;
  SessionListener& session = *SessionListener::Instance;
  // The list is emptied too, or DeliverMissedPacks would measure the save against the packs of the
  // account that has left.
  session.OnSignedOut.Subscribe(*this, [this] {
    ShowBalance(0);
    ownedItems_.clear();
  });
  session.OnSignedIn.Subscribe(*this, [this] {
    LogInfo("subs event signed in async");
    StartTask(PerformTaskWithDelay());
  });
  session.OnTokenRefreshed.Subscribe(*this, [this] {
    LogInfo("subs event token refreshed async");
    StartTask(PerformTaskWithDelay());
  });
  // A session that is restored at start-up raises no sign-in.
  SupabaseManager::Instance->OnInitialize.Subscribe(*this, [this] {
    if (SignedIn()) StartTask(PerformTaskWithDelay());
  });
}

void CreditManager::OnFirstFrame() {
  // One attempt that depends on no session event. Without a session it ends at the sign-in check.
  StartTask([this]() -> Task<> {
    co_await RealSeconds(kFirstUnlockDelay);
    co_await AddUserObtainedItems(false);
  });
}

void CreditManager::ShowBalance(int balance) {
  CurrentBalance = balance;
  CreditTexts.Show(balance);
}

Task<> CreditManager::PerformTaskWithDelay() {
  co_await RealSeconds(kSignInRefreshDelay);
  co_await GetCreditBalance();
  // Started, not awaited, so the requests below need not wait for the packs.
  StartUnlocking(false);
  try {
    co_await GetCreditConfiguration();
  } catch (const JsonError& error) {
    LogError("The credit configuration cannot be read: {}", error.what());
    // Leaves Conversion_rate at its last value, whereas a failed rate request below sets it to 0
    // and so blocks BuyLumion.
    co_return;
  }
  Conversion_rate = co_await apiHandler.GetConversionRate(kCreditTimeout);
}

Task<std::optional<int>> CreditManager::FetchBalance() {
  // Copied before the wait. If another account signs in meanwhile, the ids differ and the late
  // balance is dropped instead of being shown to the wrong player.
  const std::string account = SupabaseManager::Instance->UserId();
  const int balance = co_await apiHandler.GetBalance(kCreditTimeout);
  if (balance == CreditAPIHandler::kNoBalance || account != SupabaseManager::Instance->UserId()) co_return std::nullopt;
  co_return balance;
}

Task<> CreditManager::GetCreditBalance() {
  const std::optional<int> balance = co_await FetchBalance();
  if (CreditPanel) CreditPanel->SetShown(balance.has_value());
  if (balance) {
    ShowBalance(*balance);
  } else {
    LogError("Failed to get credit balance");
  }
}

// The assignment happens only after a readable reply, so an error keeps the former configuration.
Task<> CreditManager::GetCreditConfiguration() { creditConfiguration = co_await apiHandler.GetTailorConfiguration(); }

// Unlike GetCreditBalance, this raises OnBalanceChanged, and on failure it leaves the panel as it
// was instead of hiding it.
Task<std::optional<int>> CreditManager::RefreshBalance() {
  const std::optional<int> balance = co_await FetchBalance();
  if (balance) {
    ShowBalance(*balance);
    if (CreditPanel) CreditPanel->Show();
    OnBalanceChanged.Invoke(*balance);
  } else {
    LogInfo("Error getting balance");
  }
  co_return balance;
}

Task<int> CreditManager::UpdateBalance() {
  if (!CheckSignedIn()) co_return 0;
  BusyOverlay busy;
  const std::optional<int> balance = co_await RefreshBalance();
  if (!balance) co_return 0;
  LogInfo("Balance: {}", *balance);
  // Set only after a successful fetch, so after a failed one CheckBalance still tries again.
  checkBalanceFirstTime = true;
  co_return *balance;
}

Task<int> CreditManager::UpdateBalanceNoOverlay() {
  LogInfo("sub UpdateBalanceNoOverlay");
  const std::optional<int> balance = co_await RefreshBalance();
  co_return balance.value_or(0);
}

void CreditManager::CheckBalance() {
  if (CheckSignedIn() && !checkBalanceFirstTime) StartTask([this]() -> Task<> { co_await UpdateBalance(); });
}

void CreditManager::CheckBalanceAfterPurchase() {
  LogInfo(" CheckBalanceAfterPurchase");
  StartTask([this]() -> Task<> { co_await UpdateBalanceNoOverlay(); });
}

Task<std::optional<std::string>> CreditManager::BuyItem(std::string itemID, int amount) {
  if (!CheckSignedIn()) co_return std::nullopt;
  const std::optional<std::string> message = co_await apiHandler.BuyItem(itemID, amount, kCreditTimeout);
  if (message) {
    co_await UpdateBalance();
    co_await AddUserObtainedItems(true);
  } else {
    // The service may have charged for it all the same.
    deliveryInDoubt_ = true;
    LogError("Failed to purchase item: {}", itemID);
    UIPopup::Instance->OpenPopup("Failed to purchase item");
  }
  // Comes after UpdateBalance, which sets the flag, so that the next CheckBalance fetches anew
  // whether or not the purchase went through.
  checkBalanceFirstTime = false;
  co_return message;
}

void CreditManager::StartUnlocking(bool showLoadingOverlay) {
  StartTask([this, showLoadingOverlay]() -> Task<> { co_await AddUserObtainedItems(showLoadingOverlay); });
}

void CreditManager::AddUserObtainedItems() {
  if (!isCheckingUserObtainedItem) StartUnlocking(true);
}

// Judges by the list of the last fetch and sends no request unless something seems to be missing.
void CreditManager::DeliverMissedPacks() {
  if (deliveryInDoubt_ || std::ranges::any_of(ownedItems_, IsMissingFromSave)) AddUserObtainedItems();
}

Task<std::optional<std::vector<std::string>>> CreditManager::AddUserObtainedItems(bool showLoadingOverlay) {
  if (!CheckSignedIn()) co_return std::nullopt;
  isCheckingUserObtainedItem = true;
  // Declared out here so that an overlay, once shown, lasts to the end of the coroutine and covers
  // both waits.
  std::optional<BusyOverlay> busy;
  if (showLoadingOverlay) {
    LogInfo("Loading overlay active");
    busy.emplace();
  }
  const auto items = co_await apiHandler.GetUserItems(kCreditTimeout);
  // Unlock looks the packs up in the catalogue's list, so the assets must be there first.
  co_await AssetsManager::Loaded();
  isCheckingUserObtainedItem = false;
  // Any list that arrives, even an empty one, settles the doubt. A failed fetch raises it, and
  // ownedItems_ then keeps its former contents.
  deliveryInDoubt_ = !items;
  if (!items) co_return std::nullopt;

  ownedItems_ = *items;
  const auto pieces = Unlock(ownedItems_);
  // Listeners and the preview hear of a run only when it added something, and then once for all
  // the pieces.
  if (!pieces.empty()) {
    AssetsManager::OnClothePurchased.Invoke();
    if (ShopProductPreviewPanel::Instance) ShopProductPreviewPanel::Instance->ShowObtained(pieces);
  }
  if (ShopHandler::Instance) ShopHandler::Instance->RefreshCreditItems();
  co_return IdsOf(pieces);
}

Task<std::optional<std::vector<UserItem>>> CreditManager::GetUserItems() {
  if (!CheckSignedIn()) co_return std::nullopt;
  BusyOverlay busy;
  co_return co_await apiHandler.GetUserItems(kCreditTimeout);
}

}  // namespace veyra
