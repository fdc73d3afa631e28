/*
 * Finds the wallet for a currency type and changes its balance. Consume and the conversion both
 * pay through Spend, which either takes the full amount or changes nothing. LoadData and SaveData
 * copy the four balances from and to the game data.
 */
#include "shell/wallet/money_manager.h"

#include "engine/log.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

constexpr int kFirstLoginGoldenTrash = 3;

}  // namespace

Currency* MoneyManager::WalletOf(CurrencyType type) {
  switch (type) {
    case CurrencyType::SkyloopPass:
      return &skyloopPass;
    // Two types share this wallet, and two share the Lumion one below, so paying in either type
    // draws on the same balance.
    case CurrencyType::SkyloopSpecialPass:
    case CurrencyType::Silverflow:
      return &silverflow;
    case CurrencyType::Moonpearl:
    case CurrencyType::Lumion:
      return &lumion;
    case CurrencyType::GoldenTrash:
      return &goldenTrash;
  }
  return nullptr;
}

bool MoneyManager::Consume(Currency currency) { return Spend(currency.currencyType, currency.amount); }

bool MoneyManager::Spend(CurrencyType type, std::int64_t amount) {
  Currency* wallet = WalletOf(type);
  if (!wallet) return false;
  if (wallet->amount < amount) {
    LogInfo("Not enough {0}", GetNameOfEnum(type));
    return false;
  }
  // Subtracting a negative amount raises the balance, which may then pass the range of int, so the
  // result is saturated.
  wallet->amount = Saturate(wallet->amount - amount);
  return true;
}

bool MoneyManager::ConvertMoonpearlToSpecialPass(int specialPassAmount) {
  // Three passes cost 480. The product is 64 bits wide because 20 million passes would already
  // overflow an int.
  const std::int64_t price = std::int64_t{specialPassAmount} * SPECIALPASS_TO_MOONPEARL_RATIO;
  // Negative counts are refused first, as Spend would credit Lumion for them. Passes are added
  // only after the payment succeeds.
  if (specialPassAmount < 0 || !Spend(CurrencyType::Lumion, price)) return false;
  silverflow.Add(specialPassAmount);
  return true;
}

void MoneyManager::GiftFirstTimeLogin() {
  // The exchange sets the flag and returns its old value, so a second call adds nothing.
  if (!std::exchange(LiveGameData().hasReceivedFirstTimeLoginReward, true)) goldenTrash.Add(kFirstLoginGoldenTrash);
}

void MoneyManager::LoadData(const GameData& data) {
  skyloopPass.amount = data.skyloopPass;
  silverflow.amount = data.skyloopSpecialPass;
  lumion.amount = data.Lumion;
  goldenTrash.amount = data.goldenTrash;
}

void MoneyManager::SaveData(GameData& data) {
  data.skyloopPass = skyloopPass.amount;
  data.skyloopSpecialPass = silverflow.amount;
  data.Lumion = lumion.amount;
  data.goldenTrash = goldenTrash.amount;
}

}  // namespace veyra
