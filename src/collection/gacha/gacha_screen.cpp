/*
 * Builds the nodes of the gacha screen and connects them to GachaManager. BuildGacha reads the
 * rates, builds the banner view, and then adds the strip for the banner buttons, the pull buttons,
 * the history panel and the reveal. The builders store references in BannerHandler as they go.
 * Character pictures and names start out empty, and GachaManager hands the view a banner through
 * SetBanner once its own setup has run.
 */
#include "collection/gacha/gacha_screen.h"

#include "collection/gacha/banner_button.h"
#include "collection/gacha/banner_handler.h"
#include "collection/gacha/gacha_history_panel.h"
#include "collection/gacha/gacha_manager.h"
#include "collection/reveal/lights.h"
#include "collection/reveal/rarity.h"
#include "collection/reveal/reveal_screen.h"
#include "services/adverts/watch_ads_panel.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/hub/hub.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

constexpr float kStripWidth = 140;
constexpr float kCardRadius = 20;
constexpr float kPageShare = 0.52f;  ///< Of the card's width, with its wavy edge.
// Less than both kPageShare and the 0.47 at which the showcase starts, so that the words end
// before the wavy edge and the picture.
constexpr float kTextShare = 0.415f;

/// The featured five-star in its sky; answers the node that slides in with a new banner.
Node& BuildShowcase(Node& card, BannerHandler& view) {
  card.AddChild("Clouds").Add<Image>("gacha/sky", Image::Mode::Cover).Fill();
  // Starts at 0.47 of the width while the paper reaches 0.52, so the two overlap by 0.05 and the
  // wavy edge has the showcase behind it.
  Node& showcase = card.AddChild("Showcase").Span({0.47f, 0}, kTopRight, {.top = -6, .bottom = -8});
  Spin(AddLight(showcase, "Rays", "ui/rays", 700, kWhite.WithAlpha(0.2f)), 90);
  AddLight(showcase, "Glow", "ui/glow", 440, kWhite.WithAlpha(0.3f));
  AddRisingSparkles(showcase, {420, 380});

  // Only the character goes into this node. The rays, glow, sparkles and name plate are placed
  // outside it and stay still while the entrance clip moves it.
  Node& slide = kit::Layer(showcase, "Slide");
  Node& stand = slide.AddChild("Stand");
  stand.Add<ShrinkToFit>();
  view.fiveStarCharacter = kit::Art(stand, "fiveStarCharacter", {}, {380, 380});
  Node& picture = view.fiveStarCharacter->node();
  // The first and last keys are both at -3, so the clip repeats every 4.4 seconds without a jump.
  PlayForever(picture, Clip("Float", 4.4f).Move(picture, {{0, {0, -3}}, {2.2f, {0, 3}}, {4.4f, {0, -3}}}));

  Node& plate = kit::Glass(card, "NamePlate", {138, 50}).Dock(kBottomRight, {-10, 10});
  plate.Require<Box>().SetAlpha(0.94f);
  view.fiveStarElement = kit::Art(plate, "fiveStarElement", {}, {32, 32}).At(kLeft, {24, 0});
  view.fiveStarName = kit::Heading(plate, "fiveStarName").SetColor(theme::kCard).SingleLine().SetSize({88, 24});
  view.fiveStarName->At(kCenter, {18, 9});
  kit::Stars(plate, "Stars", kMostStars, 16).At(kCenter, {18, -12});
  return slide;
}

// Each call appends one picture and one name, so the same index in fourStarCharacters and
// fourStarNames means the same tile.
void AddFeaturedTile(Node& row, BannerHandler& view) {
  constexpr float kRadius = 12;
  Node& tile = kit::Panel(row, "Featured", kWhite, kRadius)
                   .SetGradient(Color::Hex(0x7040CF), Color::Hex(0xD2A6FF))
                   .SetShadow(5)
                   .SetFlex(1);
  Node& window = kit::Layer(tile, "Window");
  window.Add<Mask>(kRadius);
  view.fourStarCharacters.emplace_back(kit::Art(window, "fourStarCharacter", {}, {190, 190}).At({0.5f, 0.6f}));
  Node& band = kit::Panel(window, "Band", theme::kInk.WithAlpha(0.85f)).Strip(kBottom, 27);
  view.fourStarNames.emplace_back(kit::Caption(band, "Name").SetColor(theme::kCard).At(kCenter, {0, 4}));
  // The frame and the stars are children of the tile, not of the masked Window, so the mask does
  // not cut them.
  kit::Panel(tile, "Frame", kClear, kRadius).SetBorder(2, theme::kInk).Fill();
  kit::Stars(tile, "Stars", 4, 15).At(kBottom, {0, 1});
}

/// The words and the featured four-stars, placed by shares of the height so that they spread on a tablet.
Node& BuildPage(Node& card, BannerHandler& view) {
  card.AddChild("Paper").Add<Image>("gacha/page", Image::Mode::Stretch).Span(kBottomLeft, {kPageShare, 1});
  view.warpTypeCard = kit::Art(card, "warpTypeCard", "gacha/ribbon").SetSize({160, 24.5f});
  view.warpTypeCard->node().At({0, 0.91f}).SetPivot(kLeft);
  view.warpTypeText = kit::OnDark(kit::Body(*view.warpTypeCard, "warpTypeText").SetFontSize(13));
  view.warpTypeText->SetAlign(kLeft).Fill({.left = 20, .bottom = 2});

  Node& page = card.AddChild("Page").Span(kBottomLeft, {kTextShare, 1}, {.left = 20});
  // Anchors both edges at one height and lets each reach 20 beyond it, for a label 40 high. On a
  // page 400 high, 0.795 puts the centre at 318 and the edges at 298 and 338.
  const auto line = [](Label& label, float height) -> Label& {
    return label.SingleLine().SetAlign(kLeft).Span({0, height}, {1, height}, {.top = -20, .bottom = -20});
  };
  view.bannerName = line(kit::Title(page, "bannerName").SetFontSize(30), 0.795f);
  line(kit::Caption(page, "Promise", "A 4-star or better in every ten pulls").SetFontSize(13), 0.705f);
  view.featuredText = line(kit::Body(page, "featuredText").SetFontSize(13), 0.615f);
  Node& row = kit::Row(page, "FourStars", {.stretch = true}).Span({0, 0.215f}, {1, 0.575f});
  for (int i = 0; i < BannerData::kShownRateUps; ++i) AddFeaturedTile(row, view);

  view.pityText = line(kit::Body(page, "pityText").SetFontSize(13), 0.13f);
  view.pityBar = kit::ProgressBar(page, "pityBar", {0, 11}, theme::kGold);
  // Reaches 5.5 to each side of its anchor, which makes up the bar's height of 11.
  view.pityBar->Span({0, 0.065f}, {1, 0.065f}, {.right = 10, .top = -5.5f, .bottom = -5.5f});
  kit::Art(*view.pityBar, "Goal", "ui/star", {26, 26}).At(kRight, {-2, 1});
  return page;
}

BannerHandler& BuildBannerView(Hub& hub, Node& area) {
  auto& view = area.Add<BannerHandler>();
  // The group goes on hub.gachaPanel, the parent of `area`, so it takes in the banner strip as
  // well as the card.
  view.bannerCanvasGroup = hub.gachaPanel.Add<Group>();
  view.sky = kit::Panel(area, "BannerCard", theme::kDusk, kCardRadius).SetShadow(18);
  // The left inset keeps clear the width that BuildGacha gives to the banner strip in the same
  // area.
  Node& frame = view.sky->Fill({.left = kStripWidth, .right = theme::kMargin});
  Node& card = kit::Layer(frame, "Content");
  card.Add<Mask>(kCardRadius);
  Node& slide = BuildShowcase(card, view);
  Node& page = BuildPage(card, view);
  // A child of `frame` rather than of the masked Content, because it reaches 0.5 past the card and
  // the mask would cut it.
  kit::Panel(frame, "Frame", kClear, kCardRadius).SetBorder(2.5f, theme::kGold).Fill({.all = -0.5f});

  // The picture comes in from 70 to the right, and OutBack carries it a little past its place
  // before it settles. Both fades end sooner, at 0.2 and 0.25 seconds, so the page can be read
  // while the picture still moves.
  view.entrance = card.Add<Animator>().Add(Clip("Enter", 0.45f)
                                               .Move(slide, {{0, {70, 0}}, {0.45f, {0, 0}, Ease::OutBack}})
                                               .Fade(slide.Add<Group>(), {{0, 0}, {0.2f, 1}})
                                               .Fade(page.Add<Group>(), {{0, 0}, {0.25f, 1}}));
  view.entrance->defaultClip = "Enter";

  const auto plainPasses = kit::Chip(hub.topRow, "skyloopPassText", CurrencyIcon(CurrencyType::SkyloopPass));
  // This chip belongs to the view, and starts hidden at the front of the top row. The special pass
  // and moonpearl amounts below are the hub's own chips, so what the view writes there changes the
  // hub's display.
  plainPasses.root.Hide().SetSiblingIndex(0);
  view.skyloopPassTag = plainPasses.root;
  view.skyloopPassText = plainPasses.amount;
  view.skyloopSpecialPassTag = hub.passChip.root;
  view.skyloopSpecialPassText = hub.passChip.amount;
  view.moonpearlText = hub.lumionChip.amount;
  return view;
}

void BuildPullButtons(Node& bars, GachaManager& gacha) {
  Node& row = kit::Row(bars, "PullButtons", {.align = kRight});
  row.Strip(kBottom, theme::kBottomBarHeight, {.right = theme::kMargin});
  kit::TextButton(row, "Rollx1", "<sprite name=ticket> Pull ×1", kit::Tone::Cream, {122, 48})
      .Bind(gacha, &GachaManager::Rollx1);
  // The 10 in the caption is written out, so it has to change together with
  // GachaManager::kMultiPull.
  kit::PrimaryButton(row, "Rollx10", "<sprite name=ticket> Pull ×10", {146, 48}).Bind(gacha, &GachaManager::Rollx10);
}

}  // namespace

void BuildGacha(Hub& hub, WatchAdsPanel& lumionOffer) {
  auto& gacha = hub.root.AddChild("GachaManager").Add<GachaManager>();
  const auto rates = CatalogueValue::Open("gacha.json");
  gacha.fiveStarRateCurve = RateCurve::Read(rates["fiveStarRateCurve"]);
  gacha.fourStarRate = rates["fourStarRate"].Float(0, 1);
  gacha.watchAdsPanel = lumionOffer;
  gacha.skyloopPassConverter = hub.skyloopPassConverter;

  Node& area = hub.gachaPanel.AddChild("BannerView");
  area.Fill({.top = theme::kTopBarHeight, .bottom = theme::kBottomBarHeight});
  gacha.bannerUI = BuildBannerView(hub, area);
  Node& strip = area.AddChild("BannerStrip").Strip(kLeft, kStripWidth, {.left = 2});
  gacha.bannerHolder = kit::Column(strip, "bannerHolder", {.spacing = 2, .align = kTop}).Fill().node();
  // The holder and this template must be set before the manager's first frame, which starts the
  // routine that spawns the buttons.
  gacha.bannerButtonTemplate = BuildBannerButton;
  gacha.NormalBtnSprite = "gacha/tab";
  gacha.SelectedBtnSprite = "gacha/tab_selected";
  BuildPullButtons(hub.gachaBars, gacha);

  auto& history = BuildGachaHistoryPanel(hub.BannerCanvas);
  // `history` is itself a reference, so the lambda refers to the panel and not to a local of
  // BuildGacha. It stays usable after this function returns, for as long as the panel exists.
  kit::IconTextButton(strip, "OpenGachaHistory", "history", "History", kit::Tone::Night, {112, 0})
      .Dock(kBottom, {0, 4})
      .Bind(history, [&history] { history.SetShown(true); });

  gacha.rewardUI = BuildReveal(hub.root);
}

}  // namespace veyra
