/*
 * Plays scripts on a test game, finds the way back to its hub and checks that its amounts are not
 * negative. Play cuts a script into lines and gives `home` to ReturnToHub, which takes turns
 * between WaitCoarsely and a fresh look at the reachable controls, tapping the most promising one.
 * CheckAmounts reads the live singletons, so it needs a running game.
 */
#include "app/ordeal.h"

#include <fmt/core.h>

#include <cstdlib>

#include "drive/driver.h"
#include "engine/strings.h"
#include "shell/state/game_data_json.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr float kCoarseFrameSeconds = 0.25f;
// Three coarse frames: 0.25 is exact in binary, so adding it up cannot slip into a fourth.
constexpr float kSecondsBetweenTaps = 0.75f;
constexpr int kMostTapsHome = 120;
// Attempts 0 to 39 tap ranked controls only; from 40 on, the others join with rank 2.
constexpr int kTriesBeforeAnyControl = 40;

/// 0 for a control that leads out of its screen, 1 for one that answers a question or opens a menu.
std::optional<int> RankAsWayOut(const Node& control) {
  const std::string name = ToLower(control.name);
  const auto holds = [&name](std::string_view word) { return Contains(name, word); };
  // The chat with a bot that is being made ends with its publishing.
  if (control.name == "PublicBotTestingButton") return 1;
  // Must come before the word lists: OpenConfirmSavePanel would otherwise rank 1 through
  // "confirm", though it leads further in.
  if (name.starts_with("open")) return std::nullopt;
  constexpr std::string_view kExits[] = {"close", "exit", "leave", "cancel", "skip", "done", "returnbtn"};
  constexpr std::string_view kAnswers[] = {"confirm", "continue", "pausegame", "accept",
                                           "allow",   "stop",     "setreward", "dropdownlist"};
  if (std::ranges::any_of(kExits, holds)) return 0;
  if (std::ranges::any_of(kAnswers, holds)) return 1;
  return std::nullopt;
}

void RequireNotNegative(std::string_view what, double amount) {
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(amount >= 0)) throw std::runtime_error(fmt::format("{} is {}", what, amount));
}

}  // namespace

// Presence is what counts, so VEYRA_LONG_TESTS=0 also chooses the long form.
bool IsLongForm() { return std::getenv("VEYRA_LONG_TESTS") != nullptr; }

Json RichSave() {
  GameData data{.goldenTrash = 40, .Lumion = 200'000, .Prismalt = 5000, .IsNewEchoGame = false};
  for (const char* id : {"Selune", "Avrena", "Doriak", "Kestrin", "Pomelle", "Tesska", "Marlow", "Fennick", "Ondra",
                         "Brannoc", "Junipa", "Corvel"}) {
    // A character is entered twice, with its quantity in the list and as a flag in the dictionary;
    // keep the two in step.
    data.obtainedItems.emplace_back(id, ItemType::Character).quantity = 3;
    data.obtainedItemsDict[id] = true;
  }
  return WriteGameData(data);
}

// Rounds up to whole frames: 0.3 seconds take two steps, and zero takes none.
void WaitCoarsely(TestGame& game, float seconds, const Action& look) {
  for (float waited = 0; waited < seconds; waited += kCoarseFrameSeconds) {
    game.game().AwaitTransfers();
    game.engine().Step(kCoarseFrameSeconds);
    if (look) look();
  }
}

void ReturnToHub(TestGame& game) {
  std::map<std::string, int> taps;
  for (int attempt = 0; attempt < kMostTapsHome; ++attempt) {
    WaitCoarsely(game, kSecondsBetweenTaps);
    std::optional<Reachable> best;
    int bestCost = 0;
    for (const Reachable& control : Sight(game.engine()).Controls()) {
      if (control.node->name == "OpenPlayModeSelectPanel") return;
      auto rank = RankAsWayOut(*control.node);
      if (!rank && attempt >= kTriesBeforeAnyControl) rank = 2;
      // Each tap adds 2, so no control is tapped forever. An exit tapped once costs 2 and gives
      // way to an untapped answer, which costs 1. Controls of the same name share their count.
      const int cost = rank.value_or(0) + 2 * taps[control.node->name];
      if (rank && (!best || cost <= bestCost)) std::tie(best, bestCost) = std::pair(control, cost);
    }
    // With nothing to tap, the attempt is spent on waiting.
    if (!best) continue;
    ++taps[best->node->name];
    game.driver().Tap(best->point);
  }
  throw std::runtime_error("there is no way back to the hub from\n" + game.driver().Dump());
}

void Play(TestGame& game, std::string_view script) {
  while (!script.empty()) {
    const std::size_t end = std::min(script.find_first_of(";\n"), script.size());
    const std::string line = Trim(script.substr(0, end));
    // Drops the separator too. The last line may have none, and the bound then keeps the prefix
    // within the script.
    script.remove_prefix(std::min(end + 1, script.size()));
    if (line == "home") {
      ReturnToHub(game);
    } else if (line == "restart") {
      game.Restart();
    } else if (line == "type NUMBER") {
      game.Run(fmt::format("type {}", GameTime().frame));
    } else {
      game.Run(line);
    }
  }
}

void CheckAmounts() {
  const MoneyManager& money = *MoneyManager::Instance;
  for (const Currency& wallet : {money.skyloopPass, money.silverflow, money.lumion, money.goldenTrash}) {
    RequireNotNegative(fmt::format("wallet {}", static_cast<int>(wallet.currencyType)), wallet.amount);
  }
  const GameData& data = LiveGameData();
  RequireNotNegative("Prismalt", data.Prismalt);
  RequireNotNegative("Kelvane", data.Kelvane);
  RequireNotNegative("the data bank's experience", data.currentDataBankExp);
  for (const ObtainedItem& item : data.obtainedItems) RequireNotNegative(item.itemID, item.quantity);
  for (const Echo& echo : data.echoList) {
    for (const auto& [star, copies] : echo.starCounts) RequireNotNegative(echo.name, copies);
  }
}

}  // namespace veyra
