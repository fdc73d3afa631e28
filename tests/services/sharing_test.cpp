/*
 * Covers the way of a screenshot from the camera button through the preview to a saved file and a
 * copied invitation, and the social SDK's start and pause callbacks. The controllers are
 * singletons that a TestGame brings up, while the camera button is added to the scene by the tests
 * that need it. Pictures are written for real into the data folder, so the tests read them back or
 * block the folder to make a write fail.
 */
#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/platform.h"
#include "services/sharing/facebook_manager.h"
#include "services/sharing/picture_holder.h"
#include "services/sharing/screen_shot_controller.h"
#include "services/sharing/screenshot_screen.h"
#include "services/sharing/share_sheet.h"
#include "support/test_game.h"

namespace veyra {
namespace {

// A directory iterator gives its entries in no fixed order, so they are sorted to make an index
// mean the same file on each run.
std::vector<std::filesystem::path> SavedPictures() {
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(DataPath("pictures"))) pictures.push_back(entry.path());
  std::ranges::sort(pictures);
  return pictures;
}

TEST(Sharing, AScreenshotIsPreviewedSavedAndItsInvitationCopied) {
  TestGame game;
  Button& camera = BuildScreenshotButton(game.engine().scene());
  game.Run("tap TakeScreenshot\n tap ShareScreenshot\n expect Your picture is saved");
  const auto pictures = SavedPictures();
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_EQ(Picture::Decode(ReadFile(pictures[0]).value()).value().width, 1280);
  const std::string first = ShareSheet::Instance->placeText->text();
  EXPECT_EQ(first, "In the game's pictures folder,\nnamed " + pictures[0].filename().string());
  EXPECT_EQ(GameInput().Clipboard(), "Come and play this game with me\n\n#orvelnest #veyratides");

  // A second share of the same preview must get a file name of its own; with the same name it
  // would overwrite the first picture.
  ScreenShotController::instance->Share();
  game.Run("await Your picture is saved");
  EXPECT_NE(ShareSheet::Instance->placeText->text(), first);
  game.Run("tap ShareDone\n tap CancelScreenshot\n wait 0.5");
  EXPECT_TRUE(camera.node().shown());
  EXPECT_FALSE(ScreenShotController::instance->screenShotCanvasGroup->blocksInput);

  ScreenShotController::instance->TakePictureAndShare();
  game.Run("await Ready to share");
}

TEST(Sharing, ThePreviewTakesTheShapeOfTheScreenItShows) {
  for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2340, 1080)}) {
    TestGame game({.width = width, .height = height});
    BuildScreenshotButton(game.engine().scene());
    game.Run("tap TakeScreenshot\n wait 1");
    const PictureHolder& holder = *ScreenShotController::instance->pictureHolder;
    const Vec2 shown = holder.image->node().rect().size();
    // The height is fixed at pictureHeight and the width follows the screen: 1024 by 768 needs a
    // ratio of about 1.33, and 2340 by 1080 about 2.17.
    EXPECT_NEAR(shown.x / shown.y, static_cast<float>(width) / static_cast<float>(height), 0.02f) << width;
    EXPECT_FLOAT_EQ(shown.y, holder.pictureHeight) << width;
    // The print and its buttons stay apart and on the screen.
    const Rect print = holder.print->CanvasBounds();
    const Rect screen = game.engine().scene().CanvasBounds();
    EXPECT_FALSE(print.Overlaps(holder.shareButton->node().CanvasBounds())) << width;
    EXPECT_GE(print.min.x, screen.min.x) << width;
    EXPECT_LE(print.max.x, screen.max.x) << width;
    EXPECT_LE(print.max.y, screen.max.y) << width;
  }
}

TEST(Sharing, AFailedCaptureGivesTheButtonBackAndAFailedWriteIsTold) {
  TestGame game;
  ScreenShotController& controller = *ScreenShotController::instance;
  controller.shareButton = BuildScreenshotButton(game.engine().scene());
  controller.TakeScreenshot();
  EXPECT_FALSE(controller.shareButton->node().shown());
  // Empty arguments play the part of a capture that brought no picture. The button hidden by
  // TakeScreenshot has to return, and no preview may open.
  controller.ScreenshotCaptured({}, {});
  EXPECT_TRUE(controller.shareButton->node().shown());
  EXPECT_FALSE(controller.gameNameUI->node().shown());
  EXPECT_FALSE(controller.pictureHolder->node().shown());

  // The picture itself is a valid single pixel, so what fails is the write: no file can be made
  // below a path that is a file.
  WriteFileSafely(DataPath("pictures"), "a file where the folder should be");
  ShareSheet::Instance->Share(Picture{1, 1, {0, 0, 0, 255}}, "Look");
  game.Run("await could not be saved");
}

TEST(SocialSdk, TheAppIsActivatedOnceTheServiceIsUpAndTimeStopsUnderItsScreens) {
  // Keeps both callbacks instead of calling them, so the test decides when start-up completes and
  // whether the SDK is up by then.
  struct SlowSdk : SocialSdk {
    bool IsInitialized() const override { return up; }
    void Init(Action onComplete, std::function<void(bool)> onCoverChanged) override {
      complete = std::move(onComplete);
      cover = std::move(onCoverChanged);
    }
    bool up = false;
    Action complete;
    std::function<void(bool)> cover;
  };
  TestGame game;
  // The game's own manager has already sent one event, so the second manager's activation makes
  // two.
  EXPECT_EQ(game.Events("activate_app").size(), 1u);
  auto& sdk = game.NewNode().Add<SlowSdk>();
  game.NewNode().Spawn("Second", [&](Node& node) { node.Add<FacebookManager>().sdk = sdk; });
  // Completion alone is not enough: while IsInitialized is false, it is logged as a failure and no
  // activation is sent.
  sdk.complete();
  EXPECT_EQ(game.Logged("Failed to Initialize"), 1);
  sdk.up = true;
  sdk.complete();
  EXPECT_EQ(game.Events("activate_app").size(), 2u);
  for (const bool isGameShown : {false, true}) {
    // The callback's argument tells whether the game is visible: false stops time at scale 0, and
    // true sets it back to 1.
    sdk.cover(isGameShown);
    EXPECT_EQ(GameTime().scale, isGameShown ? 1 : 0);
  }
}

}  // namespace
}  // namespace veyra
