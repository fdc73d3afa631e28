/*
 * Turns the save into lists of echoes at star levels, and those lists into damage, stat totals,
 * prices and text. SavedTeam and OwnedCopies look up the definitions and leave out entries without
 * one, so the functions that take a Team use its pointers unchecked. The sums saturate instead of
 * overflowing.
 */
#include "expedition/echoes/team_rules.h"

#include <fmt/core.h>

#include <ranges>

#include "shell/catalogue/assets_manager.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

constexpr int kPercent = 100;
/// Far beyond play. It keeps a spoilt count in a save from making cards without end.
constexpr int kMostCopiesOfAKind = 2000;

std::string StatLine(StatType type, int percent) { return fmt::format("- {}: +{}%\n", GetNameOfEnum(type), percent); }

std::string StatsAndCost(const EchoSO& echo) {
  std::string text;
  for (const Stat& stat : echo.EchoStats) text += StatLine(stat.Type, stat.Value);
  return text + fmt::format("- Cost: {}", echo.Cost());
}

}  // namespace

Team SavedTeam() {
  Team team;
  for (const auto& [name, star] : LiveGameData().PlayerEquippedEchoes) {
    const EchoSO* echo = AssetsManager::Instance->FindEcho(name);
    const Echo* owned = LiveGameData().FindEcho(name);
    // The star level counts too: an entry at 4 stars is left out when the player owns that echo
    // only at 3.
    const bool hasCopy = owned && owned->starCounts.Get(static_cast<StarLevel>(star)) > 0;
    if (echo && hasCopy && std::ssize(team) < GameData::kTeamSlots) team.push_back({echo, star});
  }
  return team;
}

void SeedTeamSlots(GameData& data) {
  auto& team = data.PlayerEquippedEchoes;
  for (int slot = team.size(); slot < GameData::kTeamSlots; ++slot) team[GameData::EmptySlotKey(slot)] = 0;
}

std::vector<EchoCopy> OwnedCopies(const GameData& data) {
  std::vector<EchoCopy> copies;
  for (const StarLevel star : kStarLevels | std::views::reverse) {
    for (const Echo& owned : data.echoList) {
      const EchoSO* echo = AssetsManager::Instance->FindEcho(owned.name);
      // A negative count becomes 0; passed on to insert, it would turn into a huge unsigned
      // number. A count of 5000 becomes 2000.
      const int count = std::clamp(owned.starCounts.Get(star), 0, kMostCopiesOfAKind);
      if (echo) copies.insert(copies.end(), count, {echo, static_cast<int>(star)});
    }
  }
  return copies;
}

int BaseDamage(const Team& team) {
  int damage = 0;
  for (const auto& [echo, star] : team) damage = SaturatingAdd(damage, echo->CalculateDPS(star));
  return damage;
}

OrderedMap<StatType, int> StatTotals(const Team& team) {
  OrderedMap<StatType, int> totals;
  for (const auto& [echo, star] : team) {
    for (const Stat& stat : echo->EchoStats) {
      int& total = totals[stat.Type];
      // A 3-star echo with a stat of 20 adds 3 * 20 = 60 points.
      total = SaturatingAdd(total, SaturatingMultiply(star, stat.Value));
    }
  }
  return totals;
}

// Integer division drops the rest: a total of 250 gives 2, and 99 gives 0.
int StatBoost(const Team& team, StatType type) { return StatTotals(team).Get(type) / kPercent; }

int FarmingDamage(const Team& team) {
  // With a base of 40 and an attack total of 250, this is 40 * (1 + 2) = 120.
  return SaturatingMultiply(BaseDamage(team), 1 + StatBoost(team, StatType::Attack));
}

FarmingPrice PriceOfFarming(int health, int damage, int tamrelPhase) {
  constexpr FarmingPrice kWithoutTeam{6, 7}, kOutmatched{8, 9}, kOverwhelming{2, 3};
  constexpr int kMostBlows = 10;
  // Also keeps the division below from a zero divisor.
  if (damage < 1) return kWithoutTeam;
  // The fraction is cut off, so phase 3 gives 4. With health 100 and damage 50, that makes 100 * 4
  // / 50 = 8 blows, and a price of 8 and 8.
  const auto phaseFactor = static_cast<std::int64_t>(tamrelPhase * 1.5);
  const int blows = Saturate(health * phaseFactor / damage);
  if (blows > kMostBlows) return kOutmatched;
  if (blows <= 1) return kOverwhelming;
  return {blows, blows};
}

std::string TeamStatsText(const Team& team) {
  // Held in 64 bits, because base times total can pass the range of an int before the division
  // brings it down.
  const std::int64_t base = BaseDamage(team);
  std::string text;
  for (const auto& [type, total] : StatTotals(team)) {
    text += type == StatType::Attack ? fmt::format("- damage : {}\n", base + base * total / kPercent)
                                     : StatLine(type, total);
  }
  return text;
}

std::string EchoComparisonText(const EchoSO& chosen, const EchoSO* inSlot) {
  std::string text = StatsAndCost(chosen) + "\n-----------------\n";
  if (inSlot) text += inSlot->EchoName + "\n" + StatsAndCost(*inSlot);
  return text;
}

}  // namespace veyra
