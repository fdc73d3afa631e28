// The scene that opens a pull. Pufflo dozes on the pier until a falling star lands by his float, and hauls up a clam
// whose pearl shines in the colour of the best item.
#pragma once

#include <vector>

#include "engine/camera.h"
#include "engine/clip.h"
#include "engine/widgets/particles.h"

namespace veyra {

class RevealStage : public Component {
 public:
  static constexpr const char* kCutScene = "CutScene";
  static constexpr float kRestingCameraSize = 5;

  /// Builds the set under its node.
  RevealStage();

  Ref<Group> picture;
  Ref<Camera> camera;
  Ref<Image> glowingLight;  ///< The other lights take their colour from it.
  Ref<Animator> pufflo;
  Ref<Group> uiBlocker;  ///< Takes the taps while a cut-scene plays, and ends it in black.

  /// A clip called kCutScene. The one for five stars pretends to be a four-star pull, and then turns to gold.
  Clip CutScene(int rarity);

  void OnLateFrame() override;

 private:
  void BuildSky(Node& set);
  void BuildPier(Node& set);
  void BuildCatch(Node& set);
  Image& AddTintedLight(Node& parent, std::string name, Sprite sprite, float size);

  void AddBite(Clip& clip);
  void AddPlainSuspense(Clip& clip, float opensAt);
  void AddGoldenSuspense(Clip& clip, float opensAt);
  void AddOpening(Clip& clip, float opensAt, float endsAt);
  void AddCameraWork(Clip& clip, Keyframes<float> zoom);

  Ref<Box> nightfall_, flash_;
  Ref<Node> shower_, rod_, line_, bobber_, clam_, lid_, openLid_;
  Ref<Image> comet_, ripple_, pillar_, rays_, wave_, pearl_;
  Ref<Particles> splash_, sparks_, confetti_;
  std::vector<Ref<Image>> lights_;
  float disguise_ = 0;  ///< How far the lights show four stars' colour instead of their own.
};

}  // namespace veyra
