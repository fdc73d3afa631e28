/*
 * Prepares the text of a reward claim and stores unanswered claims. The rewards become JSON, the
 * JSON is shifted by a key, and the result is percent-encoded; each step is a separate function,
 * and the caller chains them. A claim is written to the preferences as JSON under a key of its
 * account, and it is read back with the same field names.
 */
#include "minigames/user_games/reward_claim.h"

#include <fmt/core.h>

#include "engine/json.h"
#include "engine/utf8.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace veyra {
namespace {

// The order matters as much as the content: a character's place here is its number in
// CipherEncrypt.
constexpr std::u32string_view Charset = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::u32string_view kUnescaped = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~:,";

// Splits a character from 0x10000 up into its surrogate pair. For 0x1F600 the rest is 0xF600,
// which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
std::u32string Utf16Units(std::u32string_view characters) {
  constexpr char32_t kFirstPaired = 0x10000, kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kPerSurrogate = 0x400;
  std::u32string units;
  for (const char32_t character : characters) {
    if (character < kFirstPaired) {
      units += character;
    } else {
      units += kHighSurrogate + (character - kFirstPaired) / kPerSurrogate;
      units += kLowSurrogate + (character - kFirstPaired) % kPerSurrogate;
    }
  }
  return units;
}

std::string ClaimPreference(const std::string& userId) { return "UnansweredClaim" + userId; }

}  // namespace

std::string ConvertRewardsToJsonString(const std::vector<RewardDataNoChance>& rewards) {
  Json list = Json::Array();
  for (const auto& reward : rewards) list.Push(Json::Object({{"item_id", reward.item_id}, {"amount", reward.amount}}));
  return list.Dump();
}

// With the key "B" (place 1), "a" (26) becomes "b" (27), and "9" (61) wraps round to "A". A
// character outside Charset stays as it is, and so does one that meets such a key character. The
// position is taken modulo the key's length, which is why the key must not be empty.
std::string CipherEncrypt(std::string_view input, std::string_view key) {
  const std::u32string keyUnits = Utf16Units(DecodeUtf8(key));
  std::u32string text = DecodeUtf8(input);
  std::size_t position = 0;
  for (char32_t& character : text) {
    const auto index = Charset.find(character);
    const auto shift = Charset.find(keyUnits[position % keyUnits.size()]);
    if (index != Charset.npos && shift != Charset.npos) character = Charset[(index + shift) % Charset.size()];
    // Unchanged characters advance the key too, and one above 0xFFFF advances it by two.
    position += Utf16Units({&character, 1}).size();
  }
  return EncodeUtf8(text);
}

// Escapes UTF-16 units, not UTF-8 bytes: "é" becomes %E9 rather than %C3%A9.
std::string CustomEncodeUri(std::string_view input) {
  std::string encoded;
  for (const char32_t unit : Utf16Units(DecodeUtf8(input))) {
    if (kUnescaped.find(unit) != kUnescaped.npos) {
      // The cast loses nothing, because kUnescaped holds only ASCII.
      encoded += static_cast<char>(unit);
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned>(unit));
    }
  }
  return encoded;
}

// There is one entry for each account, so a newer claim replaces the one kept before.
void KeepClaim(const std::string& userId, const RewardClaim& claim) {
  const Json kept = Json::Object({{"session_id", claim.session_id},
                                  {"shorten_id", claim.shorten_id},
                                  {"data", claim.data},
                                  {"clotheIDs", Json::ArrayOf(claim.clotheIDs)},
                                  {"coins", claim.coins}});
  Prefs().SetString(ClaimPreference(userId), kept.Dump());
}

// Answers nothing when the stored text does not parse. The field names must match those in
// KeepClaim.
std::optional<RewardClaim> KeptClaim(const std::string& userId) {
  const auto kept = Json::Parse(Prefs().GetString(ClaimPreference(userId)));
  if (!kept) return std::nullopt;
  const Json& json = *kept;
  RewardClaim claim{
      json["session_id"].String(), json["shorten_id"].String(), json["data"].String(), {}, json["coins"].Int()};
  for (const Json& id : json["clotheIDs"].Items()) claim.clotheIDs.push_back(id.String());
  return claim;
}

void ForgetClaim(const std::string& userId) { Prefs().DeleteKey(ClaimPreference(userId)); }

}  // namespace veyra
