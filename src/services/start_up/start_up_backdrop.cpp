// The picture behind the start-up screen, in world units: a lighthouse on a floating island, before the full moon.
#include "engine/widgets/particles.h"
#include "services/start_up/new_loading_scene.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

/// The world's size of one unit of a drawing, so that at rest the art has about its own size.
constexpr float kArtScale = 2 * NewLoadingScene::kRestingSize / 450;
// Shared by the low sky, the sea, the far isles and the moon's path, which all meet at this
// height.
constexpr float kHorizon = -4.4f;
constexpr float kWorldWidth = 90;
// The glow and the moon share this centre, and the path on the water takes its x.
constexpr Vec2 kMoon{-0.3f, -0.5f};

// Sizes a drawing by kArtScale, which is 16 / 450: one that is 450 units high becomes 16 world
// units at scale 1 and 14.4 at 0.9.
Image& Place(Node& parent, std::string name, Sprite sprite, Vec2 position, float scale = 1) {
  return kit::Art(parent, std::move(name), sprite, sprite.size() * kArtScale * scale).At(kCenter, position);
}

Node& Band(Node& world, std::string name, float bottom, float top) {
  return world.AddChild(std::move(name)).SetSize({kWorldWidth, top - bottom}).SetY((top + bottom) / 2);
}

Image& Tiled(Node& band, Sprite sprite) {
  Image& image = band.Add<Image>(sprite, Image::Mode::Tiled);
  // Gives a tile the same scale as the art that Place puts down.
  image.tileScale = kArtScale;
  return image;
}

void AddSky(Node& world) {
  Band(world, "HighSky", 1, 12).Add<Box>().SetGradient(Color::Hex(0x14113A), theme::kDusk);
  // Reaches 0.05 above the foot of the high sky, so no gap can open between them, and both have
  // kDusk where they meet.
  Band(world, "LowSky", kHorizon, 1.05f).Add<Box>().SetGradient(theme::kDusk, Color::Hex(0xD987BC));
  Tiled(Band(world, "Stars", -1.5f, 10), "start_up/stars");
  const ParticleStyle twinkles{.sprites = {"ui/sparkle"},
                               .colors = {kWhite, theme::kGold, Color::Hex(0xBFEFFF)},
                               .burst = 6,
                               .rate = 7,
                               .looping = true,
                               .area = {40, 9},
                               .speed = {0, 0.05f},
                               .life = {1.2f, 2.4f},
                               .size = {0.25f, 0.6f},
                               .endScale = 0.2f};
  world.AddChild("Twinkles").SetY(3.5f).Add<Particles>(twinkles);
  Place(world, "MoonGlow", "ui/glow", kMoon).SetSize({17, 17}).SetColor(Color::Hex(0xFFE9C4, 0.5f));
  Place(world, "Moon", "start_up/moon", kMoon);

  const std::pair<Vec2, float> clouds[] = {
      {{-12, 4.6f}, 0.9f}, {{-5.5f, -2.9f}, 1}, {{5, -2.4f}, 0.9f}, {{13, 3}, 1.1f}, {{19, -2}, 1}};
  bool second = false;
  for (const auto& [position, scale] : clouds) {
    // The flag flips before it is tested, so the first cloud gets cloud_2 and drifts right, the
    // next gets cloud_1 and drifts left, and so on.
    Image& cloud = Place(world, "Cloud", (second = !second) ? "backdrop/cloud_2" : "backdrop/cloud_1", position, scale);
    // The time grows with the scale: 12.6 seconds at 0.9 and 15.4 at 1.1, so larger clouds move
    // more slowly.
    tween::BackAndForth(tween::MoveX(cloud, position.x + (second ? 2 : -2), 14 * scale));
  }
}

void AddSea(Node& world) {
  for (const float x : {-30.0f, -11.5f, 13.0f, 31.0f}) {
    // Pivoted at the bottom, the isles stand on the horizon; the extra 0.05 sinks their feet just
    // below it.
    Place(world, "FarIsles", "start_up/far_isles", {x, kHorizon - 0.05f}).node().SetPivot(kBottom);
  }
  Band(world, "Sea", -9, kHorizon).Add<Box>().SetGradient(Color::Hex(0x4C7CC4), Color::Hex(0x1A2462));
  Image& glitter = Place(world, "MoonPath", "start_up/moon_path", {kMoon.x, kHorizon});
  // Hangs the path from the horizon, so that it reaches down over the sea.
  glitter.node().SetPivot(kTop);
  tween::BackAndForth(tween::ScaleX(glitter, 1.18f, 2.2f));
  // The band is exactly one tile high, so the waves repeat sideways only.
  const float height = Sprite("backdrop/waves").size().y * kArtScale;
  Image& waves = Tiled(Band(world, "Waves", -8.9f, -8.9f + height), "backdrop/waves");
  // Linear easing keeps the speed even, where another curve would make the waves slow down or
  // surge at each restart.
  tween::Value(waves, 0, 1, 22, [&waves](float offset) { waves.tileOffset.x = offset; })
      .SetEase(Ease::Linear)
      .SetLoops(kForever);
}

// The beam and the lamp are children of the island's node, so they move with it when it floats or
// rises in the zoom. Their position is relative to that node.
Node& AddIsland(Node& world) {
  constexpr Vec2 kLamp{0.07f, 2.45f};
  Node& island = world.AddChild("Rock").SetY(-1.5f);
  Image& beam = Place(island, "Beam", "start_up/beam", kLamp);
  tween::BackAndForth(tween::ScaleX(beam, 0.45f, 2.6f));
  Place(island, "Island", "start_up/island", {});
  Image& lamp = Place(island, "Lamp", "ui/glow", kLamp).SetSize({2.2f, 2.2f}).SetColor(theme::kGold.WithAlpha(0.35f));
  tween::BackAndForth(tween::Fade(lamp, 0.8f, 2.6f));
  return island;
}

}  // namespace

// NewLoadingScene reads Rock in OnCreate, and the fish, its sprites and RockList on its first
// frame, so all of them have to be set by then.
NewLoadingScene& BuildStartUpBackdrop(Node& parent) {
  Node& root = kit::Cover(parent, "StartUpBackdrop", theme::kNight);
  auto& backdrop = root.Add<NewLoadingScene>();
  backdrop.cam = kit::Layer(root, "cam").Add<Camera>(NewLoadingScene::kRestingSize);
  Node& world = backdrop.cam->world();
  AddSky(world);
  AddSea(world);

  backdrop.FishSprite = {"start_up/fish_koi", "start_up/fish_whale", "start_up/fish_angel"};
  // The first sprite sets the size and is only a start: OnFirstFrame picks one of the three at
  // random.
  backdrop.Fish = Place(world, "Fish", backdrop.FishSprite[0], {-6, 0.4f});
  // The x is where the swim ends, not its length: from -6 to 9 the fish covers 15 units each way.
  backdrop.MoveAxis = {9, 0};

  struct Stone {
    const char* sprite;
    Vec2 position;
    float scale;
  };
  constexpr Stone kStones[] = {
      {"start_up/rock_tree", {-5.1f, -1.7f}, 0.85f},   {"start_up/rock_crystal", {5, -0.6f}, 0.8f},
      {"start_up/rock_small", {-3.3f, -4.1f}, 0.6f},   {"start_up/rock_small", {3.6f, -3.7f}, 0.75f},
      {"start_up/rock_crystal", {-10.5f, 1.6f}, 0.6f}, {"start_up/rock_tree", {11, 2.2f}, 0.65f},
      {"start_up/rock_small", {21, 3.5f}, 0.9f}};
  for (const Stone& stone : kStones) {
    backdrop.RockList.emplace_back(Place(world, "Stone", stone.sprite, stone.position, stone.scale).node());
  }
  backdrop.Rock = AddIsland(world);
  // The island is in the list as well, so it floats from the first frame like the stones.
  backdrop.RockList.push_back(backdrop.Rock);
  return backdrop;
}

}  // namespace veyra
