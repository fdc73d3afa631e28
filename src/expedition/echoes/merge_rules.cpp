/*
 * Walks the owned echoes in order and returns at the first that lacks the rolled star, keeping the
 * first other gap as a fallback.
 */
#include "expedition/echoes/merge_rules.h"

#include "shell/catalogue/assets_manager.h"

namespace veyra {

EchoCopy ChooseMergeResult(const std::vector<Echo>& owned, const SerializableDictionary<int, int>& rarities,
                           int rolledStar) {
  EchoCopy fallback;
  for (const Echo& record : owned) {
    const EchoSO* echo = AssetsManager::Instance->FindEcho(record.name);
    // The weights go unread; a rolled star outside the table can only yield the fallback.
    for (const auto& [star, weight] : rarities) {
      if (!echo || record.starAchieve.Get(static_cast<StarLevel>(star))) continue;
      if (star == rolledStar) return {echo, star};
      if (!fallback.echo) fallback = {echo, star};
    }
  }
  return fallback;
}

}  // namespace veyra
