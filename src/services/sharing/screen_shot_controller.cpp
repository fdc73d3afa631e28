/*
 * Takes a screenshot over several frames and opens the preview with it. TakeScreenshot dresses the
 * scene and raises captureWanted_, OnLateFrame starts the capture, and ScreenshotCaptured undoes
 * the dressing and shows the result. Sharing reads the picture back from the preview's holder.
 */
#include "services/sharing/screen_shot_controller.h"

#include "engine/engine.h"
#include "engine/strings.h"
#include "platform/platform.h"
#include "services/sharing/share_sheet.h"
#include "shell/audio/audio_manager.h"

namespace veyra {

void ScreenShotController::OnFirstFrame() {
  if (instance) return Remove();
  instance = this;
  gameName = Setting("ProductName");
  ShowPictureHolder(false);
  screenShotCanvasGroup = screenShotAnimator->node().group;
}

void ScreenShotController::TakeScreenshot() {
  DressForCapture(true);
  captureWanted_ = true;
  PlaySound(&SoundEvents::screenShotTaken);
  LogAppEvent("gacha_screenshot_taken");
}

void ScreenShotController::OnLateFrame() {
  // captureWanted_ stays true while the capture is under way, so the running check keeps later
  // frames from starting a second one.
  if (captureWanted_ && !capture_.running()) capture_ = StartTask(Capture());
}

Task<> ScreenShotController::Capture() {
  Picture picture = co_await Engine::Current().CaptureScreenGradually();
  // No wait lies between this and the setting of captureFailed_, so ShareOnceCaptured can't see
  // the request ended with an outdated result.
  captureWanted_ = false;
  ScreenshotCaptured(picture.empty() ? Sprite() : Sprite(std::move(picture)), "Hi");
}

void ScreenShotController::ScreenshotCaptured(const Sprite& sprite, const std::string& recordContent) {
  // Comes before the failure check, so that the camera button returns even when there is no
  // picture.
  DressForCapture(false);
  captureFailed_ = !sprite;
  if (captureFailed_) return;
  pictureHolder->InitPictureHolder(sprite, recordContent);
  SetPreviewOpen(true);
}

void ScreenShotController::Cancel() {
  SetPreviewOpen(false);
  // A screenshot takes megabytes.
  pictureHolder->Clear();
}

void ScreenShotController::Share() {
  const Picture* picture = pictureHolder->GetTexture2D();
  if (!picture) return;
  ShareSheet::Instance->Share(*picture,
                              "Come and play this game with me\n\n#orvelnest #" + NormalizeGameName(gameName));
}

void ScreenShotController::TakePictureAndShare() { StartRoutine(ShareOnceCaptured()); }

Routine ScreenShotController::ShareOnceCaptured() {
  TakeScreenshot();
  co_await Until([this] { return !captureWanted_; });
  if (!captureFailed_) Share();
}

std::string ScreenShotController::NormalizeGameName(std::string_view gameName) {
  std::string hashtag = ToLower(gameName);
  // "My Game" becomes "mygame", because a space would end the hashtag.
  std::erase(hashtag, ' ');
  return hashtag;
}

void ScreenShotController::DressForCapture(bool capturing) {
  gameNameUI->SetShown(capturing);
  if (shareButton) shareButton->SetShown(!capturing);
}

void ScreenShotController::SetPreviewOpen(bool open) {
  ShowPictureHolder(open);
  screenShotAnimator->Play(open ? "TakeScreenshot" : "CancelScreenshot");
  screenShotCanvasGroup->interactable = screenShotCanvasGroup->blocksInput = open;
}

}  // namespace veyra
