/*
 * Drives the hub through a TestGame: panel changes with their music, scene reloads, the popup, the
 * busy overlay and the tablet check. A scene change replaces PanelSwitcher::Instance, while the
 * black cover and the loading overlay outlive it, so panels must be looked up again after
 * LoadScene. The waits let fades run to a chosen point, which makes their lengths part of each
 * check.
 */
#include "engine/audio.h"
#include "engine/input.h"
#include "shell/hub/panel_switcher.h"
#include "shell/hub/scene_loader.h"
#include "shell/ui/device_handler.h"
#include "shell/ui/loading_overlay.h"
#include "shell/ui/ui_popup.h"
#include "support/test_game.h"

namespace veyra {
namespace {

TEST(Hub, PanelsChangeBehindTheBlockerAndTakeTheirMusicAlong) {
  TestGame game;
  PanelSwitcher& panels = *PanelSwitcher::Instance;
  const Audio& audio = game.engine().audio();
  panels.OpenPlayModeSelectPanel();
  // The first change is still under way after 0.1 s, with the old panel showing, so the next
  // request arrives in the middle of it and the later one must win.
  game.Wait(0.1f);
  EXPECT_TRUE(panels.gachaPanel->shown());
  panels.OpenSlotMachinePanel();
  game.Wait(5);
  EXPECT_TRUE(panels.slotMachinePanel->shown());
  EXPECT_FALSE(panels.gachaPanel->shown() || panels.playModeSelectPanel->shown() || panels.uiBlocker->blocksInput);
  EXPECT_EQ(audio.Volume("backgroundTheme"), 0);
  EXPECT_EQ(audio.Volume("slotMachineTheme"), 1);

  panels.OpenPlayModeSelectPanel();
  game.Wait(5);
  EXPECT_EQ(audio.Volume("backgroundTheme"), 1);
  EXPECT_EQ(audio.Volume("slotMachineTheme"), 0);
  // The interrupted opening counts as well, hence two events for this panel.
  EXPECT_EQ(game.Events("play_panel_open").size(), 2u);
  EXPECT_EQ(game.Events("slot_machine_panel_open").size(), 1u);
}

TEST(Hub, ASceneChangeBlocksTapsAtOnceAndEndsOnAFreshHub) {
  TestGame game;
  const Ref<PanelSwitcher> oldHub = PanelSwitcher::Instance;
  const Ref<Graphic> cover = SceneLoader::Instance->blackCover;
  SceneLoader::Instance->LoadScene(kHubScene);
  // No frame has run since LoadScene, so the cover has to catch taps from the call itself on.
  EXPECT_EQ(GameInput().HitTest({400, 200}), &cover->node());
  // The old hub is still there at 0.4 s and gone by 1.1 s; its Ref turns false once it is
  // destroyed.
  game.Wait(0.4f);
  EXPECT_TRUE(oldHub);
  game.Wait(0.7f);
  EXPECT_FALSE(oldHub);
  EXPECT_EQ(cover->alpha(), 0);
  // The fresh hub must not start a second copy of the theme over the first.
  EXPECT_EQ(game.engine().audio().PlayingCount("backgroundTheme"), 1);
  game.Run("tap OpenCharactersPanel\n wait 0.5");
  EXPECT_TRUE(PanelSwitcher::Instance->charactersPanel->shown());
}

TEST(Popup, AnAnswerRunsTheLatestActionAndThenHides) {
  TestGame game;
  UIPopup& popup = *UIPopup::Instance;
  std::string ran;
  const auto note = [&](std::string text) { return [&ran, text] { ran += text; }; };
  popup.OpenPopup("First?", note("confirm 1"), note("cancel 1"), true, true);
  // The second popup replaces both actions of the first, so cancelling it runs neither "cancel 1"
  // nor "confirm 2".
  popup.OpenPopupWarning("Second?", note("confirm 2"));
  game.Run("await Second?\n tap cancelButton");
  EXPECT_EQ(ran, "");
  EXPECT_FALSE(popup.isOpen());

  // The action opens another popup while it is itself running, which replaces the stored action.
  // Reading the captured 40-letter word afterwards shows that the running one is kept alive. The
  // popup hides after the action returns, so the new text does not stay open.
  popup.OpenPopup("Third", [&, word = std::string(40, 'x')] {
    popup.OpenPopup("Never seen");
    ran = word;
  });
  // Without a cancel action there is no cancel button.
  EXPECT_FALSE(popup.cancelButton->node().shown());
  game.Run("tap confirmButton");
  EXPECT_EQ(ran.size(), 40u);
  EXPECT_FALSE(popup.isOpen());
}

TEST(BusyOverlay, StaysUntilTheLastWaiterHasGoneHoweverItEnds) {
  TestGame game;
  const Ref<Node> overlay = LoadingOverlayHolder::instance->LoadingOverlay;
  PanelSwitcher::Instance->StartTask([]() -> Task<> {
    // The overlay is held by the suspended task, so it goes only when the scene change destroys
    // that task.
    const BusyOverlay busy;
    co_await Seconds(1000);
  });
  {
    BusyOverlay second;
    // Release followed by the destructor must give up one hold, not two, or the task's hold would
    // be lost.
    second.Release();
  }
  EXPECT_TRUE(overlay->shown());
  SceneLoader::Instance->LoadScene(kHubScene);
  game.Wait(1.2f);
  EXPECT_FALSE(overlay->shown());
  EXPECT_EQ(LoadingOverlayHolder::instance->LoadingOverlay, overlay);
}

TEST(DeviceHandler, ATabletIsLargeAndSquarerThanSixteenToTen) {
  TestGame game;
  // Width is divided by height: 1600x1000 gives exactly 1.6 and fails, while 1000x1600 gives 0.625
  // and passes. For 1600x1200 the diagonal is 2000 pixels, which is 10 inches at 200 dpi but about
  // 6 at 330, too small for a tablet.
  const std::pair<Screen, bool> cases[] = {
      {{1600, 1200, 200}, true}, {{1600, 1000, 190}, false}, {{1600, 1200, 330}, false}, {{1000, 1600, 190}, true}};
  for (const auto& [screen, tablet] : cases) {
    game.engine().SetScreen(screen);
    EXPECT_EQ(DeviceHandler::IsAndroidTabletOrIPad(), tablet) << screen.height << " " << screen.dpi;
  }
}

}  // namespace
}  // namespace veyra
