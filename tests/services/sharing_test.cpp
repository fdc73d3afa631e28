#include "platform/files.h"
#include "services/sharing/facebook_manager.h"
#include "services/sharing/screen_shot_controller.h"
#include "services/sharing/screenshot_screen.h"
#include "services/sharing/share_sheet.h"
#include "support/test_game.h"

namespace veyra {
namespace {

TEST(Sharing, AScreenshotIsPreviewedSavedAndItsInvitationCopied) {
  TestGame game;
  Button& camera = BuildScreenshotButton(game.engine().scene());
  game.Run("tap TakeScreenshot\n tap ShareScreenshot\n expect Your picture is saved");
  const std::string first = ShareSheet::Instance->placeText->text();
  EXPECT_EQ(Picture::Decode(ReadFile(first).value()).value().width, 1280);
  EXPECT_EQ(GameInput().Clipboard(), "Come and play this game with me\n\n#orvelnest #veyratides");

  ScreenShotController::instance->Share();
  game.Run("await Your picture is saved");
  EXPECT_NE(ShareSheet::Instance->placeText->text(), first);
  game.Run("tap ShareDone\n tap CancelScreenshot\n wait 0.5");
  EXPECT_TRUE(camera.node().shown());
  EXPECT_FALSE(ScreenShotController::instance->screenShotCanvasGroup->blocksInput);

  ScreenShotController::instance->TakePictureAndShare();
  game.Run("await Ready to share");
}

TEST(Sharing, AFailedCaptureGivesTheButtonBackAndAFailedWriteIsTold) {
  TestGame game;
  ScreenShotController& controller = *ScreenShotController::instance;
  controller.shareButton = BuildScreenshotButton(game.engine().scene());
  controller.TakeScreenshot();
  EXPECT_FALSE(controller.shareButton->node().shown());
  controller.ScreenshotCaptured({}, {});
  EXPECT_TRUE(controller.shareButton->node().shown());
  EXPECT_FALSE(controller.gameNameUI->node().shown());
  EXPECT_FALSE(controller.pictureHolder->node().shown());

  WriteFileSafely(DataPath("pictures"), "a file where the folder should be");
  ShareSheet::Instance->Share(Picture{1, 1, {0, 0, 0, 255}}, "Look");
  game.Run("await could not be saved");
}

TEST(SocialSdk, TheAppIsActivatedOnceTheServiceIsUpAndTimeStopsUnderItsScreens) {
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
  EXPECT_EQ(game.Events("activate_app").size(), 1u);
  auto& sdk = game.NewNode().Add<SlowSdk>();
  game.NewNode().Spawn("Second", [&](Node& node) { node.Add<FacebookManager>().sdk = sdk; });
  sdk.complete();
  EXPECT_EQ(game.Logged("Failed to Initialize"), 1);
  sdk.up = true;
  sdk.complete();
  EXPECT_EQ(game.Events("activate_app").size(), 2u);
  for (const bool isGameShown : {false, true}) {
    sdk.cover(isGameShown);
    EXPECT_EQ(GameTime().scale, isGameShown ? 1 : 0);
  }
}

}  // namespace
}  // namespace veyra
