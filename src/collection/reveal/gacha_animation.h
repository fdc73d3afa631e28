// The reveal controller that opens a pull with one of three videos, each a clip with a picture of its own.
#pragma once

#include "collection/reveal/reveal_controller.h"

namespace veyra {

/// Plays its default clip from the start each time it is shown.
class VideoPlayer : public Animator {
 public:
  Ref<Group> targetTexture;  ///< What the clip draws into.
};

class GachaAnimation : public RevealController {
 public:
  static inline Ref<GachaAnimation> Instance;

  Ref<VideoPlayer> FourstarVideo;
  Ref<VideoPlayer> FivestarVideo;
  Ref<VideoPlayer> ThreeStarVideo;
  Ref<Node> VideoCanvas;
  Ref<Node> CurrentVideoPlayer;

  void SkipButtonPressed() override;
  void OnVideoEnd(VideoPlayer& video);
  void ClearRenderTexture(Group* texture);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void PlayOpening(int highestRarity) override;
  void CloseOpening() override;
};

}  // namespace veyra
