/*
 * Builds the play panel: one card for each minigame, a hidden preview dialog and two empty rows
 * that the caller can fill. BuildPicker adds the selector first, then reads each poster from the
 * catalogue into it, and makes the card from that poster. A pressed card calls SelectGameMode,
 * which fills the dialog that BuildPreview has wired to the selector. The returned PlayPanel holds
 * references, not copies.
 */
#include "minigames/picker/picker_screen.h"

#include "shell/catalogue/catalogue_value.h"

namespace veyra {
namespace {

constexpr Vec2 kCardSize{184, 262};
constexpr float kPictureRadius = 13;

MinigamePoster ReadPoster(const CatalogueValue& entry) {
  return {entry["title"].Text(), entry["tagline"].Text(), entry["description"].Text(), entry["preview"].Art()};
}

/// A picture cut to its rounded frame.
Image& FramedPicture(Node& frame, std::string name, Sprite sprite = {}) {
  // The mask sits on the frame and the image is its child, so the picture is clipped to the
  // rounded corners.
  frame.Add<Mask>(kPictureRadius);
  return frame.AddChild(std::move(name)).Add<Image>(std::move(sprite), Image::Mode::Cover).Fill();
}

Node& BuildCard(Node& row, std::string name, const MinigamePoster& poster) {
  Node& card = kit::Card(row, std::move(name), kCardSize);
  // The 74 units kept free at the bottom hold the title and the tagline, centred on 51 and 27. The
  // picture gets the rest: 184 - 14 = 170 wide and 262 - 7 - 74 = 181 high.
  FramedPicture(card.AddChild("Frame").Fill({.all = 7, .bottom = 74}), "Picture", poster.preview);
  kit::Heading(card, "Name", poster.title).At(kBottom, {0, 51});
  kit::Caption(card, "Tagline", poster.tagline).SetFontSize(13).At(kBottom, {0, 27});
  return card;
}

// Stores each control in the selector, whose OnCreate binds confirmButton and previewExitButton,
// so it has to run after both are set.
void BuildPreview(Node& panel, MinigameSelector& selector) {
  auto dialog = kit::Dialog(panel, "previewPanel", "", {600, 280});
  selector.previewPanel = dialog.root.Hide();
  selector.minigameTitle = dialog.title;
  dialog.close.node().name = "previewExitButton";
  selector.previewExitButton = dialog.close;
  selector.minigamePreview =
      FramedPicture(dialog.body.AddChild("Frame").Dock(kLeft).SetSize({320, 200}), "minigamePreview");
  // The text starts at 336, which leaves a gap of 16 beside the picture's 320.
  Node& side = dialog.body.AddChild("Side").Fill({.left = 336});
  selector.minigameDescription =
      kit::Body(side, "minigameDescription").SetAlign(kTopLeft).Fill({.top = 4, .bottom = 56});
  selector.confirmButton =
      kit::IconTextButton(side, "EnterMinigame", "play", "Play", kit::Tone::Gold, {200, 48}).Dock(kBottom);
}

}  // namespace

PlayPanel BuildPicker(Hub& hub) {
  Node& panel = hub.playModeSelectPanel;
  auto& selector = panel.Add<MinigameSelector>();
  kit::BackButton(panel, "ClosePlayPanel").Bind(hub.panelSwitcher, &PanelSwitcher::OpenGachaPanel);
  kit::ScreenTitle(panel, "Seaside Arcade");

  const auto posters = CatalogueValue::Open("minigame_picker.json");
  Node& cards = kit::Row(panel, "Minigames", {.spacing = 12}).Fill({.top = 6});
  const auto addCard = [&](Minigame minigame, const char* name) -> Node& {
    // The enum name is the catalogue key, so Minigame::suika reads the entry "suika", and renaming
    // a value means renaming its entry. The poster is stored first because the card is built from
    // the stored one.
    selector.posters[minigame] = ReadPoster(posters[GetNameOfEnum(minigame)]);
    // The handler runs long after this function has returned. It therefore copies minigame, and
    // refers to the selector component itself, which must live as long as the card.
    return kit::Pressable(BuildCard(cards, name, selector.posters[minigame])).Bind(selector, [&selector, minigame] {
      selector.SelectGameMode(minigame);
    });
  };
  addCard(Minigame::suika, "suikaButton");
  addCard(Minigame::plinko, "plinkoButton");
  addCard(Minigame::slotmachine, "slotMachineButton");
  Node& vezazov10Card = addCard(Minigame::vezazov10, "vezazov10Button");
  BuildPreview(panel, selector);

  return {
      .root = panel,
      .selector = selector,
      .topRow =
          kit::Row(panel, "topRow", {.align = kRight}).Strip(kTop, theme::kTopBarHeight, {.right = theme::kMargin}),
      .bottomRow = kit::Row(panel, "bottomRow", {.spacing = 12}).Strip(kBottom, theme::kBottomBarHeight, {.bottom = 8}),
      .vezazov10Card = vezazov10Card,
  };
}

}  // namespace veyra
