#include "platform/files.h"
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

}  // namespace
}  // namespace veyra
