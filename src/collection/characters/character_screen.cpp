/*
 * Builds the nodes of the character panel and hands them to a CharacterPanel, which later slides,
 * shows and fills them. BuildCharacterScreen adds that component first, because each builder
 * stores references to its controls in it. The parts that slide take their starting x from
 * panel_places, the same table that the panel's switches move them by. Stage and Byline need no
 * calls from the panel: each late frame they read the doll and adjust the scenery and the line
 * under the name. The grid builder is public, so that another screen can show the same characters.
 */
#include "collection/characters/character_screen.h"

#include "collection/characters/character_slot.h"
#include "collection/characters/eidolon_button.h"
#include "collection/characters/panel_places.h"
#include "collection/costumes/costumes_panel.h"
#include "collection/doll/doll_screen.h"
#include "collection/gacha/gacha_manager.h"
#include "collection/gifts/gift_screen.h"
#include "collection/reveal/gacha_reward_ui.h"
#include "services/sharing/screenshot_screen.h"
#include "shell/ui/device_handler.h"
#include "shell/ui/shown_while.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

using namespace panel_places;
using kit::Tone;
using theme::kMargin;

// Because the first copy unlocks nothing, the last of these dances takes seven copies.
constexpr int kDances = 6;
constexpr float kSideCardWidth = 384;
constexpr float kBottomRowY = 33;

/// The islet and the moonlight go where the doll goes, but neither hop nor spin with it.
class Stage : public Component {
 public:
  Ref<Node> doll;
  Ref<Node> scenery;

  void OnLateFrame() override {
    // The doll grows on a tablet, whose canvas is no wider; at full size it would lie under the controls beside it.
    constexpr float kTabletStageScale = 0.8f;
    node().SetScale(DeviceHandler::IsAndroidTabletOrIPad() ? kTabletStageScale : 1);
    // The height is capped at 0: when the doll hops to y = 25 the scenery stays at 0, but when it
    // stands at -40 the scenery follows it down. Rotation is not copied, which keeps a spin to the
    // doll alone.
    scenery->SetShown(doll->shown())
        .SetPosition({doll->position().x, std::min(doll->position().y, 0.0f)})
        .SetScale(doll->scale());
    // It bounces with the doll, and is drawn as the doll is meanwhile.
    scenery->pressScale = doll->pressScale;
  }
};

/// The line under the name: the shown character's element, stars and epithet.
class Byline : public Component {
 public:
  void OnLateFrame() override {
    const Character* character = CharacterHandler::Instance->currentCharacter;
    // The exchange stores the new character and compares the old one in a single step, so the
    // children are rebuilt only on a change. A change to nobody clears the line and stops at the
    // next test.
    if (std::exchange(shown_, character) == character) return;
    node().DestroyChildren();
    if (!character) return;
    GachaManager::Instance->rewardUI->ShowElement(kit::Art(node(), "Element", {}, {19, 19}), *character);
    kit::Stars(node(), "Stars", character->rarity, 14);
    kit::OnDark(kit::Caption(node(), "Epithet", character->itemDescription)).FitSize();
  }

 private:
  // Only compared with the doll's character, never followed.
  const Character* shown_ = nullptr;
};

void BuildNoCharacterNote(CharacterHandler& doll, CharacterPanel& panel) {
  Node& note = doll.node().AddChild("NoCharacterYet");
  // The note hangs on the doll's own node and watches its character, so it comes and goes without
  // any call from the panel.
  ShowWhile(note, [&doll] { return !doll.currentCharacter; });
  kit::Art(note, "Mascot", "mascot/sleepy", {150, 150}).At(kCenter, {0, -78});
  Node& words = kit::Glass(note, "Words", {216, 142}).At(kCenter, {0, 72});
  kit::OnDark(kit::Heading(words, "Title", "Nobody here yet")).At(kTop, {0, -24});
  kit::Body(words, "Hint", "Make ten pulls on any banner to meet your first character.")
      .SetFontSize(13)
      .SetColor(theme::kCard)
      .Strip(kTop, 40, {.all = 10, .top = 40});
  kit::PrimaryButton(words, "GoToBanners", "To the banners").Dock(kBottom, {0, 12}).Bind(panel, [&panel] {
    // The costume panel can be open with nobody on the doll. It is closed before leaving, so that
    // the main controls are back at the next visit.
    if (panel.chatOpen) panel.CloseCostumePanel();
    PanelSwitcher::Instance->OpenGachaPanel();
  });
}

// Doll and scenery are siblings under the stage: the stage's tablet scale reaches both, while the
// doll's own movement reaches the scenery only through Stage::OnLateFrame.
void BuildStage(Node& screen, CharacterPanel& panel) {
  auto& stage = screen.AddChild("Stage").Add<Stage>();
  stage.scenery = stage.node().AddChild("Scenery");
  stage.scenery->pressedAsPicture = true;
  kit::Art(*stage.scenery, "Moonlight", "ui/glow", {470, 470})
      .SetColor(Color::Hex(0xFFF1D6, 0.4f))
      .At(kCenter, {0, 30});
  kit::Art(*stage.scenery, "Islet", "doll/islet").At(kCenter, {0, -140});
  CharacterHandler& doll = BuildCharacterView(stage.node(), "CharacterView");
  stage.doll = doll.node();
  BuildNoCharacterNote(doll, panel);
}

void BuildName(Node& screen, CharacterPanel& panel) {
  // The name's places are counted from just right of the back button's margin.
  Node& origin = screen.AddChild("NamePlate").At(kTopLeft, {9, -23});
  Label& name = kit::OnDark(kit::Title(origin, "currentCharacterName", "Collection")).SetAlign(kLeft);
  panel.currentCharacterName = name.Dock(kLeft, {kName.out, 0});
  // A child of the name's label, so it slides and hides together with the name.
  kit::Row(name, "Byline", {.spacing = 5, .align = kLeft})
      .SetSize({300, 20})
      .Dock(kLeft, {0, -24})
      .node()
      .Add<Byline>();
}

void BuildList(Node& screen, CharacterPanel& panel) {
  constexpr Vec2 kSize{288, 374};
  Node& card = kit::Card(screen, "CharacterList", kSize).At(kLeft, {kList.out, -25});
  // The pivot lies kList.in - kMargin from the card's left edge, so at x = 360 that edge is
  // exactly one margin inside the screen. At x = 20 the card is 340 further left, more than its
  // width of 288. If either the width or kList changes, check that it still clears the edge.
  panel.charactersPanel = card.SetPivot({(kList.in - kMargin) / kSize.x, 0.5f}).Add<Group>();
  // Starts closed, since CharacterPanel::OnFirstFrame slides it in.
  panel.charactersPanel->SetOpen(false);
  kit::Header(card, "Characters");
  panel.closeButton = kit::IconButton(card, "closeButton", "chevron_left", Tone::Cream, 36)
                          .At(kTopRight, {-27, -theme::kHeaderHeight / 2});
  // The card's 288 less 7 on each side leaves 274 for the rows, close to the width that
  // BuildCharacterGrid expects.
  Node& rows = card.AddChild("charactersHolder").Fill({.all = 7, .top = theme::kHeaderHeight + 4, .bottom = 36});
  panel.characterScroller = BuildCharacterGrid(rows, "characterScroller", panel);

  Node& footer = kit::Row(card, "Collected", {.spacing = 4}).Strip(kBottom, 30, {.bottom = 8});
  kit::Caption(footer, "Title", "Collected:").FitSize();
  kit::Caption(footer, "Met").FitSize().node().Add<LiveAmount>([] {
    return LiveGameData().GetNumerOfObtainedCharacters();
  });
  kit::Caption(footer, "Hint", "· Copies unlock dances").FitSize();
}

void BuildEidolons(Node& screen, CharacterPanel& panel) {
  // The height must hold the title and the gems: 16 + 6 × 44 + 6 gaps of 4 = 304, within 316. One
  // more dance would add 48.
  Node& column = kit::Column(screen, "eidolonsHolder", {.spacing = 4}).SetSize({44, 316});
  kit::OnDark(kit::Caption(column, "Title", "Dance")).SetSize({44, 16});
  panel.eidolonsHolder = column.At(kLeft, {kEidolons.out, 0});
  // Dances count from 1, but RefreshEidolons unlocks by position in eidolonButtons, so the buttons
  // must be added in rising order.
  for (int dance = 1; dance <= kDances; ++dance) {
    Image& gem = kit::Art(column, "Eidolon" + std::to_string(dance), {}, {44, 44});
    auto& eidolon = gem.node().Add<EidolonButton>();
    eidolon.eidolonIndex = dance;
    eidolon.image = gem;
    eidolon.button = kit::Pressable(gem);
    // EidolonButton::Setup shows and hides this label, so each button needs one.
    eidolon.button->label = kit::Body(gem, "Number", std::to_string(dance)).At(kCenter, {0, -1});
    panel.eidolonButtons.push_back(eidolon);
  }
}

// SlideAndFade requires a Group on its node, so each button that it moves passes through here. The
// chat button is only shown or hidden and does without.
Button& Fading(Button& button) {
  button.node().Add<Group>();
  return button;
}

void BuildButtons(Node& screen, CharacterPanel& panel) {
  // Starts at its `out` place because the list opens on the first frame. The shop and dress-up
  // buttons start at `in`, where the main view wants them.
  panel.openButton = Fading(kit::IconButton(screen, "openButton", "star", Tone::Violet, 44))
                         .At(kBottomLeft, {kOpenButton.out, kBottomRowY});
  panel.PremiumChatBtn = kit::IconTextButton(screen, "PremiumChatBtn", "chat", "Chat", Tone::Teal, {88, 40})
                             .At(kBottomRight, {-274, kBottomRowY});
  panel.shopButton = Fading(kit::IconTextButton(screen, "shopButton", "shop", "Shop", Tone::Cream, {88, 40}))
                         .At(kBottomRight, {kShopButton.in, kBottomRowY});
  panel.openCostumeButton =
      Fading(kit::IconTextButton(screen, "openCostumeButton", "shirt", "Dress up", Tone::Gold, {112, 40}))
          .At(kBottomRight, {kCostumeButton.in, kBottomRowY});
  Node& camera = screen.AddChild("CameraCorner").At(kTopRight, {-34, -31});
  BuildScreenshotButton(camera).At(kCenter);
  // Tied to the chat button, so the camera leaves with the main controls although no switch
  // mentions it.
  ShowWhile(camera, [&panel] { return panel.PremiumChatBtn->node().shown(); });
  panel.exitButton = kit::BackButton(screen, "exitButton");
  // Takes turns with exitButton: OpenChatPanel swaps them one way and
  // CloseChatPanelOpenCostumePanel the other.
  panel.ExitChatBtn = kit::BackButton(screen, "ExitChatBtn").Hide();
}

/// A column at the right edge, whose pivot lies so that it has the usual margin at `slide.in`.
Node& SideColumn(Node& screen, std::string name, Slide slide) {
  // With a margin m, the chat's pivot is 1 + (-360 + m) / 384, which puts the right edge at -m
  // when x is -360. The costumes, with `in` at 0, get a pivot just beyond their right edge and the
  // same result. The height is relative to the stretched anchors, hence negative. The chat travels
  // 660 and so clears its own width, but the costumes travel only 200 and rely on being faded and
  // hidden.
  return screen.AddChild(std::move(name))
      .SetAnchors(kBottomRight, kTopRight)
      .SetSize({kSideCardWidth, -2 * kMargin})
      .SetPivot({1 + (slide.in + kMargin) / kSideCardWidth, 0.5f})
      .SetX(slide.out);
}

void BuildCostumeView(Node& screen, CharacterPanel& panel) {
  constexpr float kGiftsHeight = 76;
  constexpr float kGap = 8;
  // Hidden from the start, as SlideCostumePanel leaves it after each closing.
  Node& column = SideColumn(screen, "costumeCanvasGroup", kCostumes).Hide();
  panel.costumeCanvasGroup = column.Add<Group>();
  // The wardrobe's height is counted against the window's.
  Node& window = column.AddChild("Window").Fill({.top = -kMargin, .bottom = -kMargin});
  panel.costumesPanel = BuildCostumesPanel(window, "costumesPanel");
  Node& wardrobe = panel.costumesPanel->node();
  const float below = kMargin + kGiftsHeight + kGap;
  // Pivoted at the bottom, the wardrobe begins at `below`, above the gift card and the gap. With a
  // margin m its height is the window's less 2m + 84, which leaves m free at the top.
  wardrobe.SetPivot(kBottom).SetHeight(-below - kMargin).SetY(below);
  BuildSpeechBox(column);
  panel.GiftPanelInCostume = BuildGiftCard(column, "GiftPanelInCostume").Strip(kBottom, kGiftsHeight);
}

}  // namespace

RecyclingList& BuildCharacterGrid(Node& parent, std::string name, CharacterPanel& panel) {
  const GridOptions rows{.cell = {0, CharacterSlotRow::kHeight}, .spacing = {}, .padding = {.all = 2}};
  auto& grid = kit::Scroll(parent, std::move(name)).node().Add<RecyclingList>(rows);
  grid.cellName = "CharacterSlotRow";
  grid.buildCell = BuildCharacterSlotRow;
  // The list is read through the panel at each binding, not copied, so the grid can be built
  // before the characters are loaded. Row 2 starts at character 2 × 3 = 6.
  grid.bindCell = [source = Ref(panel)](Node& row, int index) {
    row.Require<CharacterSlotRow>().SetData(source->allCharacters, index * CharacterSlotRow::kSlots);
  };
  return grid;
}

void BuildCharacterScreen(Hub& hub) {
  Node& screen = hub.charactersPanel;
  auto& panel = screen.Add<CharacterPanel>();
  BuildStage(screen, panel);
  BuildName(screen, panel);
  BuildEidolons(screen, panel);
  BuildList(screen, panel);
  BuildButtons(screen, panel);
  BuildCostumeView(screen, panel);
  // Gets no Group, because the chat's card is only slid and never faded.
  panel.emojiPanel = SideColumn(screen, "emojiPanel", kChat);
  panel.chatLayer = kit::Layer(screen, "chatLayer");
}

}  // namespace veyra
