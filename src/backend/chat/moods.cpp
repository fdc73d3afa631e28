/*
 * Turns the mood catalogue and the emoji list into one table of signs, then reads a message by
 * letting the signs found in it vote for their moods. Signs refer to moods by index, so the list
 * of moods must keep its order once the constructor has filled it.
 */
#include "backend/chat/moods.h"

#include <algorithm>

#include "backend/core/data_file.h"
#include "backend/core/text.h"

namespace veyra::backend {
namespace {

constexpr const char* kGiftMood = "gift";
constexpr const char* kUnreadableMood = "puzzled";

}  // namespace

Moods::Moods(const std::filesystem::path& assetsDir) {
  const DataEntry file = DataEntry::Load(assetsDir / "catalogue" / "services" / "moods.json");
  std::vector<std::string> emojisOfMood;
  for (const auto& [name, mood] : file.Members()) {
    if (mood.Value().Has("gifts")) {
      // The mood itself is added only after its gifts, so the present size is the index that it is
      // about to get.
      for (const auto& [text, thing] : mood["gifts"].Members()) signs_.push_back({text, thing.Text(), moods_.size()});
    }
    moods_.push_back({name, mood["emotions"].Texts(), mood["cold"].Value().Bool(), mood["picture"].Value().Bool()});
    emojisOfMood.push_back(mood["emojis"].Value().String());
  }
  // Read looks these two up without checking the result, so their absence has to show here.
  for (const char* name : {kGiftMood, kUnreadableMood}) {
    if (IndexOf(name) == moods_.size()) file[name].Fail("is missing");
  }
  for (const DataEntry& entry : DataEntry::Load(assetsDir / "text" / "emojis_v2.json")["emoji_data"].List()) {
    const std::string emoji = entry["emoji"].Text();
    const auto mood = std::ranges::find_if(emojisOfMood, [&](auto& emojis) { return Contains(emojis, emoji); });
    if (mood == emojisOfMood.end()) entry.Fail("has no mood in moods.json");
    signs_.push_back({emoji, entry["name"].Text(), static_cast<std::size_t>(mood - emojisOfMood.begin())});
  }
}

Moods::Reading Moods::Read(const std::string& message) const {
  std::vector<int> votes(moods_.size());
  const Sign* strongest = nullptr;
  for (std::string_view rest = message; !rest.empty(); rest.remove_prefix(1)) {
    // The first match wins, so where one sign's text begins with another's, their order in the
    // table decides.
    const auto sign = std::ranges::find_if(signs_, [&](const Sign& known) { return rest.starts_with(known.text); });
    if (sign == signs_.end()) continue;
    ++votes[sign->mood];
    // With >=, a draw goes to the later mood: signs of moods A, B give B, while A, A, B stay with
    // A. The sign kept is the winner's last one, which names the thing.
    if (!strongest || votes[sign->mood] >= votes[strongest->mood]) strongest = &*sign;
  }
  if (strongest) return {moods_[strongest->mood], strongest->thing};
  // Only a gift that matched no sign gets here; any other unmatched message, an empty one too, is
  // puzzling.
  if (message.starts_with("gift ")) return {moods_[IndexOf(kGiftMood)], "present"};
  return {moods_[IndexOf(kUnreadableMood)], "riddle"};
}

std::size_t Moods::IndexOf(const std::string& name) const {
  return static_cast<std::size_t>(std::ranges::find(moods_, name, &Mood::name) - moods_.begin());
}

}  // namespace veyra::backend
