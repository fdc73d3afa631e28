// The frame of the hub scene: the nodes that its features attach to. Each feature has a `Build…(Hub&)`.
#pragma once

#include "shell/hub/panel_switcher.h"
#include "shell/kit/kit.h"
#include "shell/wallet/skyloop_pass_converter.h"

namespace veyra {

/// Lives while the scene is built; components keep Refs to what they need of it.
struct Hub {
  Node& root;
  Node& backdrop;
  /// All of the hub but the start-up screen and the expedition. A feature's dialogs and full-screen panels go here,
  /// with a layer of theme::layer.
  Node& BannerCanvas;
  PanelSwitcher& panelSwitcher;

  // Empty and of full size, in BannerCanvas. Only the first is shown at first.
  Node& gachaPanel;
  Node& charactersPanel;
  Node& playModeSelectPanel;
  Node& slotMachinePanel;
  Node& vezazov10Panel;

  /// Over the rest of gachaPanel: the title and the two rows. They take theme::kTopBarHeight and kBottomBarHeight,
  /// and leave the bottom right free for the pull buttons.
  Node& gachaBars;
  /// The wallets, at the right. Append a kit::IconButton.
  Node& topRow;
  /// At the bottom left. Append with AddNavigation.
  Node& navigationRow;
  kit::ChipParts passChip;
  kit::ChipParts lumionChip;  ///< Its plus is left for the adverts to bind.
  kit::ChipParts goldenTrashChip;
  SkyloopPassConverter& skyloopPassConverter;

  /// A button of the navigation row, with a glyph of "icons/"; not bound.
  Button& AddNavigation(std::string name, std::string_view glyph, std::string text);
};

Hub BuildHub(Node& root);
/// The night sea with drifting clouds, moonlight and waves, for any scene.
Node& BuildLivingBackdrop(Node& parent, std::string name = "Backdrop");

}  // namespace veyra
