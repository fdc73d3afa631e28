#include "drive/curiosity.h"

#include <algorithm>
#include <cmath>

namespace veyra {
namespace {

/// What is left of a control's appeal one tap further away from it.
constexpr float kDiscount = 0.85f;

/// The tiles of a list are one kind, such as "Emoji1F60A" and "Emoji1F44B"; the same name on two screens is two.
std::string KindOf(const Node& node) {
  std::string kind = node.name.substr(0, node.name.find_first_of("0123456789-_", 1));
  for (const Node* above = node.parent(); above; above = above->parent()) {
    kind += '/' + above->name.substr(0, above->name.find_first_of("0123456789"));
  }
  return kind;
}

}  // namespace

float Curiosity::Memory::Appeal() const { return std::max(1.0f / (1 + uses), promise); }

const Reachable& Curiosity::Choose(const std::vector<Reachable>& controls, Random& random) {
  std::vector<Memory*> memories;
  std::map<Memory*, int> inReach;
  for (const Reachable& control : controls) ++inReach[memories.emplace_back(&memories_[KindOf(*control.node)])];

  if (last_) {
    float best = 0;
    for (Memory* memory : memories) {
      if (!lastInReach_.contains(memory)) best = std::max(best, memory->Appeal());
    }
    last_->promise = kDiscount * best;
  }

  std::vector<float> bounds;
  float total = 0;
  for (Memory* memory : memories) bounds.push_back(total += std::pow(memory->Appeal(), 3.0f) / inReach[memory]);
  const std::size_t chosen = std::ranges::lower_bound(bounds, random.Value() * total) - bounds.begin();
  last_ = memories[chosen];
  ++last_->uses;
  lastInReach_ = std::move(inReach);
  return controls[chosen];
}

int Curiosity::kindsTried() const {
  return std::ranges::count_if(memories_, [](const auto& entry) { return entry.second.uses > 0; });
}

}  // namespace veyra
