// The player's four wallets. They are filled at every load and written back at every save; nothing here saves.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "shell/catalogue/kinds.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {

/// A price, a reward or a wallet.
struct Currency {
  constexpr Currency(CurrencyType currencyType = CurrencyType::SkyloopPass, int amount = 0)
      : currencyType(currencyType), amount(amount) {}

  CurrencyType currencyType;
  int amount;

  /// How a reward is credited, so that the sum saturates: `lumion.Add(50)`.
  constexpr void Add(int more) { amount = SaturatingAdd(amount, more); }
};

class MoneyManager : public Component, public IDataPersistence {
 public:
  /// The price of one special pass, in Lumion.
  static constexpr int SPECIALPASS_TO_MOONPEARL_RATIO = 160;
  static inline Ref<MoneyManager> Instance;

  Currency skyloopPass{CurrencyType::SkyloopPass};
  Currency silverflow{CurrencyType::Silverflow};  ///< The special passes, which banners are paid in.
  Currency lumion{CurrencyType::Lumion};
  Currency goldenTrash{CurrencyType::GoldenTrash};

  /// None for a value outside the enumeration.
  Currency* WalletOf(CurrencyType type);
  /// All or nothing. A negative amount adds.
  bool Consume(Currency currency);
  bool ConvertMoonpearlToSpecialPass(int specialPassAmount);
  bool CanConvertMoonpearlToSpecialPass() const { return lumion.amount >= SPECIALPASS_TO_MOONPEARL_RATIO; }
  /// Three golden trash, once for each save.
  void GiftFirstTimeLogin();

  void LoadData(const GameData& data) override;
  void SaveData(GameData& data) override;
  void OnCreate() override { ClaimInstance(Instance); }

 private:
  bool Spend(CurrencyType type, std::int64_t amount);
};

}  // namespace veyra
