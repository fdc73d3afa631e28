// The nodes of the card view.
#include "collection/reveal/gacha_reward_ui.h"
#include "collection/reveal/lights.h"
#include "collection/reveal/rarity.h"
#include "services/sharing/screenshot_screen.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

// The aura, the reward's picture and the confetti all use this offset, so they stay centred on one
// another when it changes.
constexpr Vec2 kPicturePlace{150, 4};
constexpr Vec2 kCardPitch{188, 124};
// Ten cards, from the top row down. BuildSummary starts one pitch above the middle, so three rows
// are centred at 124, 0 and -124; another number of rows needs another starting height.
constexpr int kCardsInRow[] = {3, 4, 3};
constexpr float kSummaryStarSize = 15;

/// Lies behind its node's words, with a margin around them.
class Plate : public Box {
 public:
  using Box::Box;
  // The negative inset widens only the drawn rectangle, by 12 on each side; the node keeps its
  // layout size.
  void OnDraw(Painter& painter, const Rect& rect) override { Box::OnDraw(painter, rect.Inset({.all = -12})); }
};

Animator& BuildAura(Node& panel) {
  Node& aura = panel.AddChild("auraAnimator").SetPosition(kPicturePlace);
  Spin(AddLight(aura, "Rays", "ui/rays", 980), 50);
  // The clip scales this holder while Spin turns the light inside it, so the two effects work on
  // different nodes.
  Node& halo = aura.AddChild("HaloHolder");
  Spin(AddLight(halo, "Halo", "reveal/halo", 420), -70);
  Node& wave = AddLight(aura, "Wave", "reveal/ring", 300);
  AddSparkBurst(aura, 30).playOnShow = true;
  auto& animator = aura.Add<Animator>();
  animator.defaultClip = "Bloom";
  // Each key is a time in seconds and a value. The ring starts at 0.4 of its size and ends at 4
  // times it, and its fade peaks at 0.45 s and reaches zero at 1.4 s, so nothing of it is left
  // when the clip ends.
  return animator.Add(Clip("Bloom", 1.4f)
                          .Scale(halo, {{0.3f, 0.3f}, {1, 1, Ease::OutBack}})
                          .Scale(wave, {{0.4f, 0.4f}, {1.4f, 4, Ease::OutCubic}})
                          .Fade(wave.Add<Group>(), {{0.3f, 0}, {0.45f, 1}, {1.4f, 0}}));
}

void BuildInfoCard(Node& panel, GachaRewardUI& view) {
  Node& card = kit::Glass(panel, "infoCardRect", {200, 88}).SetY(56);
  view.infoCardRect = card;
  view.infoCardCanvasGroup = card.Add<Group>();
  view.rewardName = kit::Title(card, "rewardName").SetFontSize(28).SetColor(theme::kCard).FitSize();
  view.rewardName->At(kCenter, {0, 15});
  view.starsToShow = kit::Stars(card, "starsToShow", kMostStars, 26).At(kCenter, {0, -20});
  view.elementalImage = kit::Art(card, "elementalImage", {}, {46, 46}).At(kTop, {0, 16});

  // Hung by its own top from the card's bottom edge, so a longer description grows downwards and
  // never over the card.
  Node& words = card.AddChild("rewardDescription").Dock(kBottom).SetPivot(kTop).SetY(-20).SetWidth(272);
  words.Add<Plate>(theme::kNight.WithAlpha(0.62f), 14);
  view.rewardDescription = words.Add<Label>("", theme::kBodySize, theme::kCard).FitHeight();
}

// The view must hold its sprites before this runs, because the background and both side lines take
// their first picture from it. The aura colours are only stored here, not applied.
void BuildSingleCard(Node& root, GachaRewardUI& view) {
  Node& panel = kit::Layer(root, "singleRewardPanel").Hide();
  view.singleRewardPanel = panel;
  view.BackGround = panel.AddChild("BackGround").Add<Image>(view.BlueBackGround, Image::Mode::Cover).Fill();
  view.auraAnimator = BuildAura(panel);
  view.threeStarAuraColor = theme::kSky.WithAlpha(0.3f);
  view.fourStarAuraColor = theme::kViolet.WithAlpha(0.5f);
  view.fiveStarAuraColor = Color::Hex(0xFFDDAA, 0.4f);
  AddRisingSparkles(panel, {900, 500});
  view.LeftLine = kit::Art(panel, "LeftLine", view.threeStarLeftLine).SetSize({36, 327}).Dock(kLeft, {4, 0});
  view.RightLine = kit::Art(panel, "RightLine", view.threeStarRightLine).SetSize({36, 327}).Dock(kRight, {-4, 0});
  view.rewardSprite = kit::Art(panel, "rewardSprite").At(kCenter, kPicturePlace);
  view.confetti = AddConfetti(panel).At(kCenter, kPicturePlace);
  BuildInfoCard(panel, view);
}

// The view is given just the card's node. The parts below it are told apart by their names, so a
// renamed part affects whatever looks it up.
Node& BuildSummaryCard(Node& panel, const GachaRewardUI& view) {
  Node& card = kit::Art(panel, "rewardCard", view.threeStarCard);
  Node& back = kit::Art(card, "Back", view.threeStarBackCard).Dock(kTop, {0, -6});
  back.Add<Mask>().corners = {.topLeft = 10, .topRight = 10};
  kit::Art(back, "Sprite");
  kit::Art(card, "Glow", "reveal/card_glow").additive = true;
  kit::Art(card, "FiveStarSpecialCover", "reveal/card_trim");
  kit::Art(card, "Sigil", {}, {26, 26}).Dock(kTopLeft, {9, -9});
  Node& stars = kit::Stars(card, "Stars", kMostStars, kSummaryStarSize);
  // The pill's round ends would cut into the outer stars.
  stars.Require<Stack>().options.padding = {.left = kSummaryStarSize / 3, .right = kSummaryStarSize / 3};
  stars.Dock(kBottomRight, {-8, 29}).Add<Box>(theme::kInk.WithAlpha(0.75f), Box::kPill);
  kit::Body(card, "Name").SetFontSize(13).SetColor(theme::kCard).SingleLine().Strip(kBottom, 21, {.all = 6});
  return card;
}

// The dark background is a sibling of the cards' panel, not its parent. Both start hidden, so each
// has to be shown by itself.
void BuildSummary(Node& root, GachaRewardUI& view) {
  Node& dark = kit::Panel(root, "DarkBG", kWhite).SetGradient(theme::kNight, theme::kDusk).Fill().Hide();
  Spin(AddLight(dark, "Rays", "ui/rays", 1200, theme::kViolet.WithAlpha(0.22f)), 80);
  AddRisingSparkles(dark, {900, 500});
  view.DarkBG = dark;
  Node& panel = kit::Layer(root, "allRewardsPanel").Hide();
  view.allRewardsPanel = panel;
  float y = kCardPitch.y;
  for (const int count : kCardsInRow) {
    for (int column = 0; column < count; ++column) {
      // Centres the row: three cards stand at -188, 0 and 188, four at -282, -94, 94 and 282. The
      // division must stay in floats, since an integer one would push the row of four 94 to the
      // right.
      const float x = (column - (count - 1) / 2.0f) * kCardPitch.x;
      // The order of this list is the order on screen: index 0 is the top left card, 3 opens the
      // middle row and 9 is the bottom right.
      view.rewardCardRects.emplace_back(BuildSummaryCard(panel, view).SetPosition({x, y + 8}));
    }
    y -= kCardPitch.y;
  }
}

}  // namespace

GachaRewardUI& BuildRewardCards(Node& parent) {
  // Showing this root alone brings up neither rewards nor dark background, as those nodes are
  // hidden on their own too.
  Node& root = kit::Layer(parent, "rewardUI").Hide();
  auto& view = root.Add<GachaRewardUI>();
  BuildSingleCard(root, view);
  BuildSummary(root, view);
  kit::OnDark(kit::Body(root, "Hint", "Tap to continue").SetFontSize(13)).At(kBottom, {0, 22});
  BuildScreenshotButton(root).Dock(kBottomRight, {-theme::kMargin, theme::kMargin});
  view.fiveStarIndicator = BuildFiveStarIndicator(root);
  view.blackCover = kit::Panel(root, "blackCover", kBlack.WithAlpha(0)).Fill();
  return view;
}

}  // namespace veyra
