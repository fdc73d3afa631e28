// The start-up screen's backdrop: rocks that float, a fish that swims through the sky, and a camera that closes in on
// the lighthouse when the screen hides.
#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/tween.h"
#include "engine/widgets/graphic.h"

namespace veyra {

class NewLoadingScene : public Component {
 public:
  static constexpr float kRestingSize = 8;

  Ref<Camera> cam;
  float CamY = 3.1f;
  float Movetime = 1.2f;
  float zoomSize = 4.4f;
  float zoomtime = 1.3f;
  std::vector<Ref<Node>> RockList;
  Ref<Node> Rock;
  std::vector<Tween> floatingTweens;
  Vec2 MoveRange{0.06f, 0.16f};  ///< The least and the greatest height of a float.
  Ref<Image> Fish;
  std::vector<Sprite> FishSprite;
  Vec2 MoveAxis;
  float FishmoveTime = 9;

  void ZoomCameraV2(float seconds);
  void StopFloating();
  /// Undoes the zoom, for when the screen comes back.
  void ResetView();

  void OnCreate() override { rockHome_ = Rock->position(); }
  void OnFirstFrame() override;
  void OnLateFrame() override;

 private:
  void Float(Node& rock);

  Vec2 rockHome_;
  float fishX_ = 0;
  /// Its own, so that the time spent on this screen does not shift the game's seeded draws.
  Random random_{static_cast<std::uint64_t>(Rng().Int(0, INT32_MAX))};
};

/// Fills its parent and swallows the pointer.
NewLoadingScene& BuildStartUpBackdrop(Node& parent);

}  // namespace veyra
