/*
 * Builds the booth's node tree under a parent and returns references to the parts that can be
 * reskinned, along with the places of the counter's windows and the stars put there.
 */
#include "minigames/vezazov10/booth.h"

#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kStageHeight = 450;
constexpr float kDigitPitch = 66;
constexpr float kStarSize = 50;

}  // namespace

Booth BuildBooth(Node& parent) {
  Image& background = parent.AddChild("Background").Add<Image>("skins/background_pier", Image::Mode::Cover).Fill();
  Node& stage = parent.AddChild("Stage").At(kBottom, {0, kStageHeight / 2});  // It stands on the background's ground.
  Image& wall = kit::Art(stage, "Wall", "skins/wall_boardwalk").At(kCenter, kBoothCentre);
  // The counter is a child of the wall, so its offset is from the wall and it moves along with it.
  Image& counter = kit::Art(wall, "MainObject", "skins/counter_brass").At(kCenter, {0, -26});
  Image& quilly = kit::Art(stage, "Quilly", "skins/quilly_violet").At(kCenter, {326, -116});
  return {{{ChangeableObjectType::Background, background},
           {ChangeableObjectType::Wall, wall},
           {ChangeableObjectType::MainObject, counter},
           {ChangeableObjectType::Quilly, quilly}},
          stage,
          counter,
          quilly};
}

// Places 0, 1 and 2 give x = -66, 0 and 66: the middle window lies on the counter's centre line.
Vec2 DigitPlace(int place) { return {(place - 1) * kDigitPitch, -1}; }

void AddLuckyStars(Node& counter) {
  for (int place = 0; place < 3; ++place) {
    kit::Art(counter, "Star", "ui/star", {kStarSize, kStarSize}).At(kCenter, DigitPlace(place));
  }
}

}  // namespace veyra
