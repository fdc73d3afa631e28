// The claim for a reward won in a published game: its text, which the service deciphers and checks, and its keeping
// until the service has answered it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyra {

struct RewardDataNoChance {
  std::string item_id;
  int amount = 1;
};

// The three steps from a reward to a claim's `data`. The service counts in UTF-16 units, so the last two do as well.
std::string ConvertRewardsToJsonString(const std::vector<RewardDataNoChance>& rewards);
/// Moves each letter and digit along the alphabet by the key's character at its position. The key is not empty.
std::string CipherEncrypt(std::string_view input, std::string_view key);
std::string CustomEncodeUri(std::string_view input);

struct RewardClaim {
  std::string session_id;
  std::string shorten_id;
  std::string data;                    ///< Never logged.
  std::vector<std::string> clotheIDs;  ///< The pieces won; none for coins.
  int coins = 0;
};

// An account's unanswered claim lies in the preferences, so that a paid win outlasts a restart.
void KeepClaim(const std::string& userId, const RewardClaim& claim);
std::optional<RewardClaim> KeptClaim(const std::string& userId);
void ForgetClaim(const std::string& userId);

}  // namespace veyra
