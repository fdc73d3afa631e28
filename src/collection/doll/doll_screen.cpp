/*
 * Builds the node tree of a doll and fills the component's fields with its layers, face, sprites
 * and effects, taking the tunable parts from doll.json. BuildFigure does this for the hub's doll
 * and for a host alike. Children are added from back to front, so the order of its steps is the
 * order of drawing. Everything visible hangs from an inner Figure node, which can be scaled or
 * shaken while the doll's own node is left to its moves. A host also gets its lines and a bubble,
 * which sits beside the Figure and not inside it.
 */
#include "collection/doll/doll_screen.h"

#include "shell/catalogue/catalogue_value.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

using Doll = CharacterHandler;

constexpr Vec2 kFrame{400, 400};
// The hub's figure is a little smaller than its frame, which leaves room for the buttons under its feet.
constexpr float kHubFigureScale = 0.84f;
// At 0.84 the figure takes 336 of the frame's 400, and the lift gives more of the 64 that are
// freed to the space below.
constexpr float kHubFigureLift = 20;

// clang-format off
/// Back to front. The face lies between these and the two front layers.
constexpr std::pair<const char*, Ref<Image> Doll::*> kLayersBehindEyes[] = {
    {"headBack", &Doll::headBack}, {"faceBack", &Doll::faceBack}, {"bodyBack", &Doll::bodyBack},
    {"legBack", &Doll::legBack}, {"skinImage", &Doll::skinImage}, {"shoes", &Doll::shoes},
    {"leg", &Doll::leg}, {"body", &Doll::body}, {"face", &Doll::face},
};

// The names are also the keys under "particles" in doll.json, so a rename has to be made in both.
constexpr std::pair<const char*, Ref<Particles> Doll::*> kEffects[] = {
    {"lumion", &Doll::lumionParticle},             {"happy", &Doll::happyParticle},
    {"love", &Doll::loveParticle},                 {"sad", &Doll::sadParticle},
    {"angry", &Doll::angryParticle},               {"surprised", &Doll::surprisedParticle},
    {"stomachFull", &Doll::stomachFullParticle},   {"embarrassed", &Doll::embarrassedParticle},
    {"disappointed", &Doll::disappointedParticle}, {"satisfied", &Doll::satisfiedParticle},
    {"cheerful", &Doll::cheerfulParticle},         {"shocked", &Doll::shockedParticle},
    {"annoyed", &Doll::annoyedParticle},           {"confused", &Doll::confusedParticle},
    {"furious", &Doll::furiousParticle},           {"bored", &Doll::boredParticle},
    {"mischievous", &Doll::mischievousParticle},   {"suspicious", &Doll::suspiciousParticle},
    {"menacing", &Doll::menacingParticle},         {"disturbed", &Doll::disturbedParticle},
    {"curious", &Doll::curiousParticle},
};
// clang-format on

enum class Drift { Rise, Fall, Burst, Hover };

// Begins with a style common to all effects, and lets the drift change just what sets it apart.
ParticleStyle ReadEffect(const CatalogueValue& effect) {
  const int count = effect["count"].Int(1, 100);
  // They start on an arc around the head, where they do not hide the face.
  ParticleStyle style{.sprites = effect["sprites"].List(&CatalogueValue::Art, 1),
                      .burst = count,
                      .rate = static_cast<float>(count),
                      .duration = 0.8f,
                      .radius = 118,
                      .direction = {0, 180},
                      .speed = {10, 30},
                      .life = {1.0f, 1.5f},
                      .size = {24, 36},
                      .rotation = {-18, 18}};
  switch (effect["drift"].Enum<Drift>()) {
    case Drift::Rise:
      style.gravity = {0, 40};
      break;
    case Drift::Fall:
      // The pull soon wins over the start: even a speed of 30 straight up is used up in about a
      // quarter of a second, 30 / 130.
      style.gravity = {0, -130};
      style.rotation = {};
      break;
    case Drift::Burst:
      style.speed = {90, 170};
      // The drag brakes the fast start, so the pieces shoot outwards and then slow down within
      // their shorter life.
      style.drag = 3;
      style.spin = {-70, 70};
      style.life = {0.7f, 1.1f};
      break;
    case Drift::Hover:
      style.endScale = 1.3f;
      break;
  }
  return style;
}

// Iris, eye, mouth and accent all sit under one Gaze node, so a clip that moves this node shifts
// the whole face and leaves the head still.
void BuildFace(Node& figure, Doll& doll) {
  constexpr Vec2 kAhead{0, 0}, kAside{5, 0};
  Node& gaze = figure.AddChild("Gaze");
  doll.iris = kit::Art(gaze, "eye");
  doll.eye = doll.iris->node().Add<Image>();
  kit::Art(*doll.eye, "EyeDots", "doll/eye_dots").Hide();
  doll.mouth = kit::Art(gaze, "mouth");
  doll.accent = kit::Art(gaze, "accent");
  // Each pair is a time and a place. The eyes are 5 aside from 0.2 s to 1.1 s and ahead again at
  // 1.4 s, so they come back after the tilt that LookAndTilt plays with this clip, which takes 0.9
  // s.
  const Keyframes<Vec2> right{{0, kAhead}, {0.2f, kAside}, {1.1f, kAside}, {1.4f, kAhead}};
  const Keyframes<Vec2> both{{0, kAhead},    {0.2f, -kAside}, {0.9f, -kAside},
                             {1.2f, kAside}, {1.9f, kAside},  {2.2f, kAhead}};
  doll.eyeAnimator = gaze.Add<Animator>();
  // A clip's length is the time of its last key, and both end looking ahead, so the gaze is not
  // left aside. The moves play clips by these names.
  doll.eyeAnimator->Add(Clip("LookRight", 1.4f).Move(gaze, right)).Add(Clip("LookLeftRight", 2.2f).Move(gaze, both));
}

Node& BuildFigure(Doll& doll, const CatalogueValue& tuning) {
  Node& figure = doll.node().SetSize(kFrame).AddChild("Figure");
  // No art is named for these layers; dressing the doll gives them their sprites.
  for (const auto& [name, layer] : kLayersBehindEyes) doll.*layer = kit::Art(figure, name, {}, kFrame);
  BuildFace(figure, doll);
  for (const auto& [key, art] : tuning["sprites"].Members()) doll.sprites[key] = art.Art();
  for (const auto& [id, colour] : tuning["irisColors"].Members()) doll.irisColors[id] = colour.Colour();
  doll.glasses = kit::Art(figure, "glasses", {}, kFrame);
  doll.head = kit::Art(figure, "head", {}, kFrame);
  // Comes last, so the effects are drawn over the head layer.
  doll.particlesHolder = figure.AddChild("particlesHolder");
  for (const auto& [name, effect] : kEffects) {
    doll.*effect = doll.particlesHolder->Add<Particles>(ReadEffect(tuning["particles"][name]));
  }
  return figure;
}

}  // namespace

CharacterHandler& BuildCharacterView(Node& parent, std::string name) {
  auto& doll = parent.AddChild(std::move(name)).Add<CharacterHandler>();
  // Scale and lift go to the Figure. On the doll's own node, the next zoom or glide would
  // overwrite them.
  BuildFigure(doll, CatalogueValue::Open("doll.json")).SetScale(kHubFigureScale).SetY(kHubFigureLift);
  return doll;
}

CharacterWithDialoguesHandler& BuildHost(Node& parent, std::string name, CharacterEquippedClothing outfit) {
  const auto tuning = CatalogueValue::Open("doll.json");
  auto& host = parent.AddChild(std::move(name)).Add<CharacterWithDialoguesHandler>();
  host._started = true;
  host._equippedClothing = std::move(outfit);
  // The Figure is what shakes when the host talks, so the bubble keeps still and the node's own
  // scale is not disturbed.
  host.speaker = BuildFigure(host, tuning);
  host.ReadLines(tuning["host"]);
  // The tail's tip lies 16 below the top edge of the frame.
  BuildHostBubble(host.node(), host, {260, 80}).At(kTop, {0, -16});
  // A host is shown smaller than its frame, so its words are larger.
  host.dialogueText->SetFontSize(20);
  return host;
}

}  // namespace veyra
