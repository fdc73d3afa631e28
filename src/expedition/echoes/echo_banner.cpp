/*
 * Draws an echo as a card, with a set of Init methods for the places that show one. BuildEchoCard
 * makes the full card with button, name plate and overlay; BuildSmallEchoCard stops at frame,
 * picture and stars. The inventory methods are layered: InitInventoryMerge calls
 * InitFriendEchoItem, which calls InitPossibleResultEchoItem, and each adds to what the inner one
 * set. Init, InitInventory, InitInventoryMerge and the equip methods use parts that the small card
 * lacks, so they need the full one.
 */
#include "expedition/echoes/echo_banner.h"

#include "engine/strings.h"
#include "expedition/effects.h"
#include "expedition/map/map_manager.h"
#include "shell/kit/kit.h"
#include "shell/util/enum_names.h"

namespace veyra {
namespace {

constexpr float kTakenStarAlpha = 160 / 255.0f;
constexpr float kFrameRadius = 12;

/// The frame, the picture above `pictureBottom`, and the stars up to `starsTop`, both as shares of the height.
EchoBanner& BuildCardFace(Node& card, int frameStar, float starsTop, float pictureBottom) {
  auto& banner = card.Add<EchoBanner>();
  banner.EnabledStar = "expedition/star_lit";
  banner.DisabledStar = "expedition/star_unlit";
  banner.BorderImage = card.Add<Image>(banner.BorderSprite.Of(frameStar), Image::Mode::Sliced);
  card.Add<Image>("ui/glow").SetColor(kWhite.WithAlpha(0.55f));
  banner.EchoImage = card.AddChild("EchoImage").Span({0.08f, pictureBottom}, {0.92f, 0.94f}).Add<Image>();
  constexpr float kStarWidth = 0.165f;
  for (int index = 0; index < kMostStars; ++index) {
    // Centres the row: with five stars the first begins at 0.5 - 2.5 * 0.165 = 0.0875 and the last
    // ends at 0.9125.
    const float left = 0.5f + (index - kMostStars / 2.0f) * kStarWidth;
    Node& star = card.AddChild("Star").Span({left, 0.06f}, {left + kStarWidth, starsTop});
    banner.Star[index] = star.Add<Image>(banner.DisabledStar);
  }
  return banner;
}

}  // namespace

void EchoBanner::InitInventory(const EchoSO& echo, int star) { InitInventoryMerge(echo, star); }

void EchoBanner::InitInventoryMerge(const EchoSO& echo, int star) {
  InitFriendEchoItem(echo, star);
  EchoName->SetText(echo.EchoName);
  ShowCostAndElements(echo);
  // A star without a frame of its own, such as 0, keeps the frame the card already has.
  if (EchoFrames::Has(star)) BorderImage->sprite = BorderSprite.Of(star);
}

void EchoBanner::Init(const EchoSO& echo, int star) {
  // The handler holds a reference to the echo, so the record must live as long as the button can
  // be tapped.
  selectBtn->Bind(*this, [&echo] {
    MapManager::Instance->ChoosenEchoToFarm = &echo;
    MapManager::Instance->InfoPanel->ShowChosen(echo);
  });
  InitInventoryMerge(echo, star);
  if (star > 0) return;
  BorderImage->color = kBlack;
  // The frame is the card's ground too, and only its rim should be black.
  kit::Panel(node(), "Ground", theme::kDusk, kFrameRadius - 3).Fill({.all = 4}).node().SetSiblingIndex(0);
}

// Sets the picture and the stars alone; echoSO and StarLevel keep their former values.
void EchoBanner::InitForBoss(const EchoSO& echo, int star) {
  EchoImage->SetSpriteAroundPivot(echo.EchoSprite);
  ShowStars(star);
}

void EchoBanner::InitFriendEchoItem(const EchoSO& echo, int star) {
  InitPossibleResultEchoItem(echo, star);
  StarLevel = star;
  ShowStars(star);
}

void EchoBanner::InitRewardEchoItem(const EchoSO& echo, int star) {
  SetShown(true);
  echoSO = &echo;
  EchoImage->sprite = echo.EchoSprite;
  StarLevel = star;
  ShowStars(star);
  // Brings back star images that were hidden before the card was filled.
  for (const auto& image : Star) image->Show();
}

// Leaves the stars and StarLevel untouched; InitFriendEchoItem adds them.
void EchoBanner::InitPossibleResultEchoItem(const EchoSO& echo, int /*star*/) {
  SetShown(true);
  echoSO = &echo;
  EchoImage->SetSpriteAroundPivot(echo.EchoSprite);
}

void EchoBanner::SetEquipImage() { SetTaken(true); }

void EchoBanner::SetUnequipImage() { SetTaken(false); }

void EchoBanner::SetChosen(bool chosen) {
  // The old frame goes first, so choosing a card twice does not leave two frames on it.
  if (selectionFrame_) selectionFrame_->Destroy();
  if (chosen) selectionFrame_ = AddSelectionFrame(node());
}

void EchoBanner::SetFresh(bool fresh) {
  // Cards are bound again and again, and without this test each binding of a fresh copy would add
  // another tag.
  if (bool(freshTag_) == fresh) return;
  if (freshTag_) return freshTag_->Destroy();
  freshTag_ = kit::Tag(node(), "New", "New!", kit::Tone::Gold).At(kTop, {0, -2}).node();
}

void EchoBanner::ShowCostAndElements(const EchoSO& echo) {
  constexpr float kSide = 19, kInset = 15;
  // A recycled card still carries the marks of its last echo, which would otherwise pile up under
  // the new ones.
  for (const Ref<Node>& mark : marks_) {
    if (mark) mark->Destroy();
  }
  marks_.clear();
  Node& cost =
      kit::Panel(node(), "Cost", theme::kInk, Box::kPill).SetSize({kSide, kSide}).At(kTopLeft, {kInset, -kInset});
  cost.Add<Label>(std::to_string(echo.Cost()), theme::kCaptionSize, kWhite).SingleLine();
  marks_.emplace_back(cost);
  // The elements run down the right edge, at -15, -34, -53 and so on.
  float y = -kInset;
  for (const SonataEffect element : echo.SonataEffects) {
    marks_.emplace_back(kit::Art(node(), "Element", "elements/" + ToLower(GetNameOfEnum(element)), {kSide, kSide})
                            .At(kTopRight, {-kInset, y})
                            .node());
    y -= kSide;
  }
  // The new marks were added last and would cover these three. The calls run from back to front:
  // the overlay over the marks, then the selection frame, then the tag.
  Overlay->BringToFront();
  if (selectionFrame_) selectionFrame_->BringToFront();
  if (freshTag_) freshTag_->BringToFront();
}

void EchoBanner::ShowStars(int star) {
  // A count of 3 lights the indices 0 to 2; 0 lights none, and a count above kMostStars lights
  // them all.
  for (int index = 0; index < kMostStars; ++index) Star[index]->sprite = index < star ? EnabledStar : DisabledStar;
}

void EchoBanner::SetTaken(bool taken) {
  Overlay->SetShown(taken);
  // The stars fade to about 0.63 in addition to the overlay, and return to full when the copy is
  // free again.
  for (const auto& image : Star) image->color = kWhite.WithAlpha(taken ? kTakenStarAlpha : 1);
}

void BuildEchoCard(Node& card) {
  auto& banner = BuildCardFace(card, kFewestEchoStars, 0.22f, 0.36f);
  banner.selectBtn = kit::Pressable(card);
  // The plate starts just above the stars' top at 0.22 and covers the picture's lower edge at
  // 0.36.
  Node& plate = kit::Panel(card, "EchoName", theme::kCard, Box::kPill).Span({0.09f, 0.23f}, {0.91f, 0.39f});
  banner.EchoName = plate.Add<Label>("", theme::kCaptionSize, theme::kInk).SingleLine();
  Node& overlay = kit::Panel(card, "Overlay", theme::kNight.WithAlpha(0.6f), kFrameRadius).Fill({.all = 1}).Hide();
  kit::Icon(overlay, "Tick", "check", 34, theme::kTeal).At(kCenter, {0, 10});
  banner.Overlay = overlay;
}

// Sets no selectBtn, EchoName or Overlay, so whoever fills this card must keep to methods that do
// without them.
void BuildSmallEchoCard(Node& card) { BuildCardFace(card, 0, 0.28f, 0.26f); }

}  // namespace veyra
