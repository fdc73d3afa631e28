// The night sea in motion.
#include "shell/hub/hub.h"
#include "shell/ui/decorations.h"

namespace veyra {
namespace {

// The anchor is a fraction of the backdrop, counted from the bottom left: {0.06, 0.72} lies near
// the left edge, in the upper part.
struct Ornament {
  Vec2 anchor;
  float size;
};

constexpr Ornament kTwinkles[] = {{{0.06, 0.72}, 12}, {{0.29, 0.93}, 15}, {{0.40, 0.70}, 10},
                                  {{0.55, 0.84}, 13}, {{0.96, 0.62}, 11}, {{0.18, 0.55}, 9}};
constexpr Ornament kFireflies[] = {{{0.09, 0.24}, 26}, {{0.33, 0.36}, 20}, {{0.62, 0.22}, 24}, {{0.93, 0.34}, 20}};
constexpr Color kMoonlight = Color::Hex(0xFFF3D0);

/// Keeps a node under the painted moon, which moves as the sea's picture is scaled to cover the window.
class MoonFollower : public Component {
 public:
  Ref<Node> follower;

  void OnLayout() override {
    constexpr Vec2 kMoonFromCentre{242, 150};
    const Vec2 picture = Sprite("backdrop/sea").size();
    const Vec2 window = node().rect().size();
    // The larger ratio is the scale at which the picture covers the window. A 1000 x 500 picture
    // in a 1500 x 1000 window has ratios 1.5 and 2, so the offset doubles to {484, 300}.
    follower->SetPosition(kMoonFromCentre * std::max(window.x / picture.x, window.y / picture.y));
  }
};

void AddCloud(Node& sky, Sprite sprite, Vec2 anchor) {
  Image& cloud = kit::Art(sky, "Cloud", std::move(sprite)).At(anchor);
  auto& drift = cloud.node().Add<MoveCircle>();
  drift.radius = 14;
  drift.fadeDuration = 8;
  drift.minDelay = 10;
  drift.maxDelay = 18;
}

void AddWaves(Node& sea, float sink, float tilesPerSecond, float alpha) {
  Image& waves = kit::Art(sea, "Waves", "backdrop/waves").SetColor(kWhite.WithAlpha(alpha));
  waves.mode = Image::Mode::Tiled;
  // One sprite high, so the tiles repeat only sideways. A positive sink pushes the strip below the
  // bottom edge.
  waves.Strip(kBottom, waves.sprite.size().y, {.bottom = -sink});
  waves.node().Add<ScrollingBackground>().x = tilesPerSecond;
}

}  // namespace

Node& BuildLivingBackdrop(Node& parent, std::string name) {
  Node& backdrop = kit::Backdrop(parent, std::move(name)).SetLayer(theme::layer::kBackdrop);

  for (const auto& [anchor, size] : kTwinkles) {
    Node& twinkle = kit::Art(backdrop, "Twinkle", "ui/sparkle", {size, size}).SetColor(kMoonlight).At(anchor);
    // Its size sets its pace too, so that no two pulse together.
    twinkle.Add<GlowImage>().fadeDuration = size / 10;
  }
  Node& beam = kit::Art(backdrop, "MoonBeam", "backdrop/moon_beam");
  // Sits on the backdrop and not on the beam, since OnLayout measures its own node to learn the
  // window's size.
  backdrop.Add<MoonFollower>().follower = beam;
  // With the pivot at the top, the position that MoonFollower sets is that of the beam's upper
  // end, and the light hangs down from it.
  beam.SetPivot(kTop).Add<MovePingPong>().range = 6;
  AddCloud(backdrop, "backdrop/cloud_1", {0.2, 0.76});
  AddCloud(backdrop, "backdrop/cloud_2", {0.86, 0.62});

  // The two strips run in opposite directions and at different speeds. At 0.025 tiles a second,
  // the second takes 40 seconds to move by one tile.
  AddWaves(backdrop, 0, 0.015f, 0.5f);
  AddWaves(backdrop, 26, -0.025f, 1);
  for (const auto& [anchor, size] : kFireflies) {
    Node& firefly = kit::Art(backdrop, "Firefly", "ui/glow", {size, size}).SetColor(theme::kGold).At(anchor);
    auto& flight = firefly.Add<MoveCircle>();
    flight.radius = size;
    flight.speed = 0.4f;
  }
  return backdrop;
}

}  // namespace veyra
