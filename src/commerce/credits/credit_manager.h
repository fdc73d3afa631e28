// The wallet for credits, which the credit service keeps for the account. It caches the balance, spends credits, and
// turns the packs that the account owns into costumes of the saved game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commerce/credits/credit_api_handler.h"
#include "engine/widgets/label.h"
#include "shell/ui/amount_labels.h"

namespace veyra {

class CreditManager : public Component {
 public:
  static inline Ref<CreditManager> Instance;
  static inline Event<int> OnBalanceChanged;

  std::optional<CreditConfiguration> creditConfiguration;
  int CurrentBalance = 0;
  CreditAPIHandler apiHandler;
  bool checkBalanceFirstTime = false;  ///< While set, CheckBalance trusts the cached balance.
  bool isCheckingUserObtainedItem = false;
  Ref<Node> CreditPanel;      ///< Hidden while a sign-in has brought no balance. Empty without a hub.
  int Conversion_rate = 100;  ///< Lumion for a credit; 0 when the service did not answer.

  int GetConversion_rate() const { return Conversion_rate; }
  /// The label shows the balance from now on.
  void AddCreditText(Label& label) { CreditTexts.Add(label); }

  /// The service's message, once the balance and the owned packs have been fetched anew; none on failure.
  Task<std::optional<std::string>> BuyItem(std::string itemID, int amount);

  // These four return at once.
  /// Fetches the balance behind the busy overlay, unless the cached one is trusted.
  void CheckBalance();
  /// Fetches the balance silently, after credits changed elsewhere than in BuyItem.
  void CheckBalanceAfterPurchase();
  /// Unlocks the owned packs behind the busy overlay, unless that is under way.
  void AddUserObtainedItems();
  /// Does so only when a pack may have been paid for and not delivered, or has gone with a loaded save.
  void DeliverMissedPacks();

  /// Both give the new balance, or 0.
  Task<int> UpdateBalance();
  Task<int> UpdateBalanceNoOverlay();
  /// The ids of the newly unlocked costumes; none on failure.
  Task<std::optional<std::vector<std::string>>> AddUserObtainedItems(bool showLoadingOverlay);
  Task<std::optional<std::vector<UserItem>>> GetUserItems();

  /// The refresh that follows a sign-in, and its steps.
  Task<> PerformTaskWithDelay();
  Task<> GetCreditBalance();
  Task<> GetCreditConfiguration();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  /// None on failure, and when the account that asked is no longer the one signed in.
  Task<std::optional<int>> FetchBalance();
  Task<std::optional<int>> RefreshBalance();
  void ShowBalance(int balance);
  void StartUnlocking(bool showLoadingOverlay);

  AmountLabels CreditTexts;
  std::vector<UserItem> ownedItems_;  ///< As last fetched.
  bool deliveryInDoubt_ = false;
};

}  // namespace veyra
