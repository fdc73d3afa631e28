/*
 * Shows one popup for two uses: the picture and description of an offer, or the rewards just
 * obtained. Each Setup method goes through ShowText, which empties the holder and opens the panel,
 * and then spawns its tiles. PreviewLayout looks at the holder on each late frame and sizes the
 * grid and its well to match, so the Setup methods do no layout of their own.
 */
#include "commerce/shop/shop_product_preview_panel.h"

#include "collection/costumes/costume_ui.h"
#include "collection/reveal/lights.h"
#include "engine/log.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr Vec2 kRewardTileSize{88, 88};
constexpr int kRewardsInARow = 5;

/// Keeps the card as tall as what it shows, with the tiles in the middle of their well.
class PreviewLayout : public Component {
 public:
  Ref<ShopProductPreviewPanel> popup;
  Ref<Node> well;

  // Works from what the holder contains at the end of the frame, so tiles spawned earlier in that
  // frame are already counted.
  void OnLateFrame() override {
    constexpr float kMostInSight = 200;
    Node& holder = *popup->productsPreviewHolder;
    const int tiles = holder.childCount();
    // A lone reward is told from a picture by the Image, which the picture's template puts on the
    // tile node itself.
    const bool isPicture = tiles == 1 && holder.child(0).Get<Image>();
    popup->TitleTMP->SetShown(!popup->TitleTMP->text().empty());
    well->SetShown(tiles > 0);

    GridOptions& grid = holder.Require<Grid>().options;
    // A picture gets 160, up to three rewards get 88 * 1.4 = 123.2 each, and four or more get 88.
    const Vec2 cell = isPicture ? Vec2{160, 160} : tiles <= 3 ? kRewardTileSize * 1.4f : kRewardTileSize;
    // No tiles still give one column, and 7 tiles give 5 columns and so two rows.
    const int columns = std::clamp(tiles, 1, kRewardsInARow);
    // The layout is invalidated only on a change; otherwise it would be redone on every frame the
    // popup is open.
    if (cell != grid.cell || columns != grid.columns) {
      grid.cell = cell;
      grid.columns = columns;
      holder.InvalidateLayout();
    }
    for (Node* tile : holder.children()) {
      // The costume is built for a tile of 88, so it is scaled by the cell: 123.2 / 88 = 1.4.
      if (auto* costume = tile->GetInChildren<CostumeUI>()) costume->node().SetScale(cell.x / kRewardTileSize.x);
    }
    // The well grows with its rows up to 200; beyond that the rest is reached by scrolling.
    well->SetHeight(std::min(grid.HeightFor(tiles, well->rect().size().x), kMostInSight));
  }
};

void BuildRewardTile(Node& tile) {
  tile.Add<Box>(kWhite, 14).SetGradient(kWhite, Color::Hex(0xFFE9B8)).SetBorder(2, theme::kGold);
  // Ten less than the tile, which leaves a margin of 5 on each side when centred.
  BuildCostumeUI(tile, kRewardTileSize.x - 10);
  kit::PopIn(tile);
}

}  // namespace

void ShopProductPreviewPanel::ShowText(std::string description, float fontSize) {
  // The old tiles go first, or the new ones would be added to those of the last use.
  DestroyPlaceHolders();
  Open();
  previewText->SetText(std::move(description)).SetFontSize(fontSize);
}

void ShopProductPreviewPanel::ShowPicture(Sprite icon) {
  // Some messages come without a picture, such as the one that no costumes are left; they get the
  // stand-by sprite.
  productsPreviewHolder->Spawn("PictureTile", pictureTile).Require<Image>().sprite = icon ? icon : emptySprite;
}

void ShopProductPreviewPanel::SetupDescription(std::string description, Sprite icon, float fontSize) {
  TitleTMP->SetText("");
  ShowText(std::move(description), fontSize);
  ShowPicture(std::move(icon));
}

void ShopProductPreviewPanel::SetupDescriptionWithTitle(std::string title, std::string description, Sprite icon,
                                                        float fontSize) {
  LogInfo("creator title: {}", title);
  SetupDescription(std::move(description), std::move(icon), fontSize);
  // Set last, because SetupDescription clears the title.
  TitleTMP->SetText(std::move(title));
}

void ShopProductPreviewPanel::SetupRewards(std::string description,
                                           const std::vector<const CharacterClothing*>& costumes, float fontSize,
                                           bool playPurchaseCompleteAudio) {
  ShowText(std::move(description), fontSize);
  if (playPurchaseCompleteAudio) PlaySound(&SoundEvents::purchaseComplete);
  for (const CharacterClothing* costume : costumes) {
    // Relies on the reward template putting a CostumeUI in each tile; the result is used without a
    // check.
    productsPreviewHolder->Spawn("RewardTile", rewardTile).GetInChildren<CostumeUI>()->Setup(*costume);
  }
}

void ShopProductPreviewPanel::SetUpRewardsNoCostume(std::string description, float fontSize,
                                                    bool playPurchaseCompleteAudio) {
  // With no costumes no tile is spawned, and PreviewLayout hides the well.
  SetupRewards(std::move(description), {}, fontSize, playPurchaseCompleteAudio);
}

void ShopProductPreviewPanel::ShowObtained(const std::vector<const CharacterClothing*>& costumes) {
  SetupRewards("You've obtained these items!", costumes, kFontSize, true);
}

void BuildProductPreview(Node& root) {
  auto& popup = kit::Layer(root, "ShopProductPreviewPanel", theme::layer::kReveal).Add<ShopProductPreviewPanel>();
  Node& cover = kit::Cover(popup.node(), "previewPanel").Hide();
  popup.previewPanel = cover;
  popup.emptySprite = "mascot/normal";
  popup.pictureTile = [](Node& tile) { tile.Add<Image>(); };
  popup.rewardTile = BuildRewardTile;
  Spin(AddLight(cover, "Rays", "ui/rays", 820, theme::kGold.WithAlpha(0.22f)), 50);

  // The height of 0 is only a start: the stack's fitHeight makes the card as tall as its contents.
  Node& card = kit::Card(cover, "Card", {536, 0});
  kit::PopIn(card);
  card.Add<Stack>(Stack::Axis::Column,
                  StackOptions{.spacing = 10, .padding = {.all = 20}, .stretch = true, .fitHeight = true});
  // A title is what another player typed.
  popup.TitleTMP = kit::Heading(card, "TitleTMP").Plain().SingleLine().SetColor(theme::kHeader).SetSize({0, 24});
  popup.previewText = kit::Title(card, "previewText").SetSize({0, 66});
  Node& well = kit::Panel(card, "Products", kWhite, 14).SetGradient(theme::kDusk, theme::kHorizon);
  Node& lights = kit::Layer(well, "Lights");
  // Keeps the turning rays inside the well, with the same corner radius of 14 as its panel.
  lights.Add<Mask>(14);
  Spin(AddLight(lights, "Rays", "ui/rays", 620, kWhite.WithAlpha(0.2f)), 30);
  AddLight(lights, "Glow", "ui/glow", 300, theme::kGold.WithAlpha(0.45f));
  popup.productsPreviewHolder = kit::ScrollGrid(well, "productsPreviewHolder", {.padding = {.all = 8}}).content();
  Node& footer = card.AddChild("Footer").SetSize({0, 44});
  kit::PrimaryButton(footer, "ClosePreview", "Close", {160, 44}).Bind(popup, &ShopProductPreviewPanel::Close);

  // Added once the title and the holder are in place, since its late frame uses both through the
  // popup.
  auto& layout = card.Add<PreviewLayout>();
  layout.popup = popup;
  layout.well = well;
}

}  // namespace veyra
