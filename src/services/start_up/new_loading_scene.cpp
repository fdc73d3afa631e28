/*
 * Moves the backdrop with tweens. Each rock's float starts the next one when it completes, and the
 * fish swims to and fro for good. ZoomCameraV2 and ResetView take the main rock out of that chain
 * by killing its tweens, and put it back by calling Float.
 */
#include "services/start_up/new_loading_scene.h"

namespace veyra {
namespace {

constexpr float kShortestFloat = 0.6f;
constexpr float kLongestFloat = 0.8f;
constexpr float kRockHeight = 2;
constexpr float kRockLead = 0.2f;

}  // namespace

void NewLoadingScene::OnFirstFrame() {
  for (const Ref<Node>& rock : RockList) Float(*rock);
  Fish->sprite = FishSprite.at(random_.Int(0, static_cast<int>(FishSprite.size())));
  fishX_ = Fish->node().position().x;
  tween::MoveX(*Fish, MoveAxis.x, FishmoveTime).SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::Yoyo);
}

void NewLoadingScene::OnLateFrame() {
  const float x = Fish->node().position().x;
  // On a frame without movement the fish keeps the way it faced.
  if (x != fishX_) Fish->node().SetScale({x > fishX_ ? 1 : -1, 1});
  fishX_ = x;
}

void NewLoadingScene::Float(Node& rock) {
  const float distance = random_.Float(MoveRange.x, MoveRange.y);
  const float seconds = random_.Float(kShortestFloat, kLongestFloat);
  // Finished floats are dropped here, or the list would grow with every float.
  std::erase_if(floatingTweens, [](const Tween& tween) { return !tween.active(); });
  floatingTweens.push_back(tween::MoveY(rock, rock.position().y + distance, seconds)
                               .SetEase(Ease::InOutQuad)
                               .SetLoops(2, Loop::Yoyo)
                               .OnComplete(*this, [this, &rock] { Float(rock); }));
}

void NewLoadingScene::StopFloating() {
  for (const Tween& tween : floatingTweens) tween.Kill();
  floatingTweens.clear();
}

void NewLoadingScene::ZoomCameraV2(float seconds) {
  tween::Kill(*Rock);
  // With the default zoomtime the rock takes 1.3 - 0.2 = 1.1 seconds, slightly less than the 1.2
  // of the camera's climb.
  tween::MoveInWorld(*Rock, {Rock->position().x, kRockHeight}, zoomtime - kRockLead)
      .SetEase(Ease::InOutQuad)
      .OnComplete(*this, [this] { Float(*Rock); });
  Camera& camera = *cam;
  tween::Value(camera, camera.orthographicSize(), zoomSize, seconds, [&camera](float size) {
    camera.SetOrthographicSize(size);
  }).SetEase(Ease::InOutQuad);
  tween::Value(camera, camera.position().y, CamY, Movetime, [&camera](float y) {
    camera.SetPosition({camera.position().x, y});
  }).SetEase(Ease::InOutQuad);
}

void NewLoadingScene::ResetView() {
  tween::Kill(*cam);
  cam->SetOrthographicSize(kRestingSize);
  cam->SetPosition({cam->position().x, 0});
  tween::Kill(*Rock);
  // A killed float or zoom leaves the rock wherever it was, and Float measures from the current
  // position, so the rock goes home first.
  Rock->SetPosition(rockHome_);
  Float(*Rock);
}

}  // namespace veyra
