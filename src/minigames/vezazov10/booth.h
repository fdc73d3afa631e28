// Vezazov10's seaside booth, whose every part can be reskinned: on the game's stage, and as a small picture of a
// design.
#pragma once

#include "minigames/user_games/ugc_abstract.h"

namespace veyra {

/// From the middle of the stage.
inline constexpr Vec2 kBoothCentre{78, 4};

struct Booth {
  std::vector<UGCAbstract::ChangeableObjectEntry> objects;
  Node& stage;  ///< A point over the background, for whatever else stands there.
  Image& counter;
  Image& quilly;
};

/// Fills the parent, in the first skins and without digits.
Booth BuildBooth(Node& parent);
/// The middle of one of a counter's three windows, from the counter's own.
Vec2 DigitPlace(int place);
/// Puts a star in each window of a counter.
void AddLuckyStars(Node& counter);

}  // namespace veyra
