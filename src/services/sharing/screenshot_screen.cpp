/*
 * Builds the screenshot layer and the camera buttons that start a capture. The controller sits on
 * the outer layer, while the preview lies in an inner overlay that starts closed and is opened and
 * closed by two animation clips. Each camera button hands itself to the controller before
 * capturing, so one overlay can serve several buttons.
 */
#include "services/sharing/screenshot_screen.h"

#include "platform/platform.h"
#include "services/sharing/screen_shot_controller.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

// The print's starting size. PictureHolder later fits the width to the picture, while the height
// comes out the same.
constexpr Vec2 kPrintSize{470, 318};
constexpr Vec2 kButtonSize{140, theme::kControlHeight};
/// Darker than a dialog's, since the preview's buttons lie on it with no card under them.
constexpr Color kPreviewDim = theme::kDim.WithAlpha(0.92f);

/// The preview looks like a photographic print, with a blank band under the picture. It has no caption: the only
/// words that a capture brings are a stand-in greeting.
Node& BuildPrint(PictureHolder& holder) {
  Node& print = kit::Card(holder.node(), "Print", kPrintSize).At(kCenter, {0, 32});
  const Insets pictureMargins{.all = 14, .bottom = 50};
  holder.print = print;
  holder.pictureMargins = pictureMargins;
  // With margins of 14 above and 50 below, 318 leaves 254 for the picture.
  holder.pictureHeight = kPrintSize.y - pictureMargins.top - pictureMargins.bottom;
  kit::Panel(print, "Mount", theme::kNight).Fill(pictureMargins);
  holder.image = kit::Art(print, "image").Fill(pictureMargins);
  holder.borderSprite = "ui/photo_corners";
  // The frame reaches 7 beyond the picture on all sides: 14 - 7 = 7, and 50 - 7 = 43 at the
  // bottom. Its sprite stays empty until a picture is shown.
  holder.border = print.AddChild("border").Add<Image>(Sprite(), Image::Mode::Sliced).Fill({.all = 7, .bottom = 43});
  return print;
}

}  // namespace

void BuildScreenshotOverlay(Node& root) {
  Node& layer = kit::Layer(root, "Screenshot", theme::layer::kOverStartUp);
  auto& controller = layer.Add<ScreenShotController>();
  controller.gameNameUI =
      kit::OnDark(kit::Title(layer, "gameNameUI", Setting("ProductName"))).Dock(kBottomRight).FitSize().Hide();

  Node& overlay = kit::Layer(layer, "ScreenshotOverlay");
  auto& group = overlay.Add<Group>();
  group.SetOpen(false);
  kit::Cover(overlay, "Dim", kPreviewDim);

  auto& holder = kit::Layer(overlay, "pictureHolder").Add<PictureHolder>();
  controller.pictureHolder = holder;
  Node& print = BuildPrint(holder);
  auto& buttons = kit::Row(holder.node(), "Buttons", {.spacing = 14}).SetSize({kPrintSize.x, kButtonSize.y});
  // The print's lower edge is at 32 - 318 / 2 = -127, so the row's centre lies 45 below it.
  buttons.At(kCenter, {0, -172});
  holder.cancelButton = kit::TextButton(buttons, "CancelScreenshot", "Close", kit::Tone::Cream, kButtonSize)
                            .Bind(controller, &ScreenShotController::Cancel);
  holder.shareButton = kit::IconTextButton(buttons, "ShareScreenshot", "share", "Share", kit::Tone::Gold, kButtonSize)
                           .Bind(controller, &ScreenShotController::Share);

  auto& flash = kit::Panel(overlay, "Flash", kClear).Fill();
  auto& animator = overlay.Add<Animator>();
  // Keeps the preview moving when the game's time scale is 0.
  animator.unscaledTime = true;
  // The clip's name must match the one that SetPreviewOpen plays. The group is opaque from the
  // start, while the flash fades out by 0.3 and the print shrinks and tilts into place until 0.45.
  animator.Add(Clip("TakeScreenshot", 0.45f)
                   .Fade(group, {{0, 1}})
                   .Fade(flash, {{0, 0.8f}, {0.3f, 0}})
                   .Scale(print, {{0, 1.6f}, {0.45f, 1, Ease::OutQuad}})
                   .Rotate(print, {{0, 0}, {0.45f, 2}}));
  animator.Add(Clip("CancelScreenshot", 0.15f).Fade(group, {{0, 1}, {0.15f, 0}}));
  controller.screenShotAnimator = animator;
}

Button& BuildScreenshotButton(Node& parent) {
  Button& button = kit::IconButton(parent, "TakeScreenshot", "camera");
  return button.Bind(button, [&button] {
    ScreenShotController& controller = *ScreenShotController::instance;
    // Must be set before TakeScreenshot, which hides this button for the capture.
    controller.shareButton = button;
    // The game's name takes the corner that the button leaves, where it covers nothing.
    const bool atTop = button.node().CanvasBounds().center().y > controller.node().CanvasBounds().center().y;
    controller.gameNameUI->Dock(atTop ? kTopRight : kBottomRight, {-20, atTop ? -theme::kMargin : theme::kMargin});
    controller.TakeScreenshot();
  });
}

}  // namespace veyra
