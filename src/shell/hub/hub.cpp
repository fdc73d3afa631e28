/*
 * Builds the nodes of the hub scene and returns references to them, so that features can attach
 * their own. BuildHub adds the music starter and the backdrop first, then the panels, because the
 * bars go inside the gachaPanel that BuildPanels makes. The wallet chips and the pass converter
 * follow, and the buttons are bound last, once their targets exist. After that a tap goes straight
 * to the PanelSwitcher or the converter.
 */
#include "shell/hub/hub.h"

#include "shell/audio/audio_manager.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

/// Starts the hub's tune with each new hub, since a scene change stops all music.
class HubMusic : public Component {
 public:
  void OnFirstFrame() override {
    if (AudioManager::Instance->backgroundMusicEventInstance.IsPlaying()) return;
    PlayBackgroundMusic(SoundEvents::Instance->backgroundTheme);
  }
};

PanelSwitcher& BuildPanels(Node& root, Node& canvas) {
  auto& switcher = root.AddChild("PanelSwitcher").Add<PanelSwitcher>();
  switcher.gachaPanel = kit::Layer(canvas, "gachaPanel");
  switcher.charactersPanel = kit::Layer(canvas, "charactersPanel").Hide();
  switcher.playModeSelectPanel = kit::Layer(canvas, "playModeSelectPanel").Hide();
  switcher.slotMachinePanel = kit::Layer(canvas, "slotMachinePanel").Hide();
  switcher.vezazov10Panel = kit::Layer(canvas, "vezazov10Panel").Hide();

  // A child of root and not of canvas, so that it can cover every panel while they change. It
  // starts closed; PanelSwitcher fades it in and out.
  Node& blocker = kit::Cover(root, "uiBlocker", theme::kNight);
  switcher.uiBlocker = blocker.SetLayer(theme::layer::kBlocker).Add<Group>();
  switcher.uiBlocker->SetOpen(false);
  return switcher;
}

void BuildTitle(Node& bars) {
  // Shares the top band with topRow: this strip is aligned left and that one right, so long titles
  // and added chips grow towards each other.
  Node& strip = kit::Row(bars, "GameTitle", {.spacing = 6, .align = kLeft})
                    .Strip(kTop, theme::kTopBarHeight, {.left = theme::kMargin});
  kit::Art(strip, "Emblem", "ui/app_icon", {36, 36});
  kit::OnDark(kit::Title(strip, "Name", "Veyra Tides")).FitSize();
}

}  // namespace

Button& Hub::AddNavigation(std::string name, std::string_view glyph, std::string text) {
  return kit::IconTextButton(navigationRow, std::move(name), glyph, std::move(text), kit::Tone::Night);
}

Hub BuildHub(Node& root) {
  root.AddChild("HubMusic").Add<HubMusic>();
  Node& backdrop = BuildLivingBackdrop(root);
  Node& canvas = kit::Layer(root, "BannerCanvas");
  PanelSwitcher& switcher = BuildPanels(root, canvas);

  // Being inside gachaPanel, the bars hide along with it. The extra 1 lifts them over content on
  // the usual kScreen layer.
  Node& bars = kit::Layer(*switcher.gachaPanel, "gachaBars", theme::layer::kScreen + 1);
  BuildTitle(bars);
  Node& topRow =
      kit::Row(bars, "topRow", {.align = kRight}).Strip(kTop, theme::kTopBarHeight, {.right = theme::kMargin});
  Node& navigationRow = kit::Row(bars, "navigationRow", {.spacing = 6, .align = kLeft})
                            .Strip(kBottom, theme::kBottomBarHeight, {.left = theme::kMargin});

  // Braced initialisers run in order, so the chips join topRow as written here. C++ also wants
  // designators in the order of Hub's fields, so reorder both together.
  Hub hub{
      .root = root,
      .backdrop = backdrop,
      .BannerCanvas = canvas,
      .panelSwitcher = switcher,
      .gachaPanel = *switcher.gachaPanel,
      .charactersPanel = *switcher.charactersPanel,
      .playModeSelectPanel = *switcher.playModeSelectPanel,
      .slotMachinePanel = *switcher.slotMachinePanel,
      .vezazov10Panel = *switcher.vezazov10Panel,
      .gachaBars = bars,
      .topRow = topRow,
      .navigationRow = navigationRow,
      .passChip = WalletChip(topRow, "PassWallet", CurrencyType::Silverflow, 116, "OpenPassConverter"),
      .lumionChip = WalletChip(topRow, "LumionWallet", CurrencyType::Lumion, 134, "GetLumion"),
      .goldenTrashChip = WalletChip(topRow, "GoldenTrashWallet", CurrencyType::GoldenTrash, 80),
      .skyloopPassConverter = BuildSkyloopPassConverter(canvas),
  };
  // Refers to the converter in the scene and not to the local hub, so the lambda below may outlive
  // this function.
  auto& converter = hub.skyloopPassConverter;
  hub.passChip.plus->Bind(converter, [&converter] { converter.SetShown(true); });
  hub.AddNavigation("OpenCharactersPanel", "star", "Characters").Bind(switcher, &PanelSwitcher::OpenCharactersPanel);
  hub.AddNavigation("OpenPlayModeSelectPanel", "gamepad", "Play")
      .Bind(switcher, &PanelSwitcher::OpenPlayModeSelectPanel);
  return hub;
}

}  // namespace veyra
