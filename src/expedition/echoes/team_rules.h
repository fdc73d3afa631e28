// What the echo team adds up to, and what that makes a farming cost.
#pragma once

#include <string>
#include <vector>

#include "shell/catalogue/echo_records.h"
#include "shell/state/game_data.h"

namespace veyra {

/// An echo at a star level: a member of a team, or an owned copy.
struct EchoCopy {
  const EchoSO* echo = nullptr;
  int star = 0;
};
using Team = std::vector<EchoCopy>;

/// The player's team in slot order, without its empty slots and the entries that lack a definition or a copy.
Team SavedTeam();
/// Fills a team that has fewer than five entries with empty slots.
void SeedTeamSlots(GameData& data);
/// One entry for each owned copy: five stars first, and within a star level in the order the echoes were found.
std::vector<EchoCopy> OwnedCopies(const GameData& data);

/// Star times cost, summed.
int BaseDamage(const Team& team);
/// Percentage points by stat, in the order the stats first appear.
OrderedMap<StatType, int> StatTotals(const Team& team);
/// The whole hundreds of a stat's total; less than that does nothing.
int StatBoost(const Team& team, StatType type);
/// The base damage with the attack boost.
int FarmingDamage(const Team& team);

struct FarmingPrice {
  int catchers = 0;
  int combatLength = 0;

  bool operator==(const FarmingPrice&) const = default;
};
FarmingPrice PriceOfFarming(int health, int damage, int tamrelPhase);

std::string TeamStatsText(const Team& team);
/// The chosen echo's stats, above those of the echo it would replace, if any.
std::string EchoComparisonText(const EchoSO& chosen, const EchoSO* inSlot);

}  // namespace veyra
