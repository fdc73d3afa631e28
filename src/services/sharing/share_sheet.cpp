#include "services/sharing/share_sheet.h"

#include <future>

#include "engine/log.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

/// Named by the time, and never that of an earlier picture.
std::filesystem::path NewPicturePath() {
  const std::string stem = "pictures/" + FormatLocal(Now(), "%Y-%m-%d_%H-%M-%S");
  auto path = DataPath(stem + ".png");
  std::error_code ignored;
  for (int copy = 2; std::filesystem::exists(path, ignored); ++copy)
    path = DataPath(fmt::format("{}_{}.png", stem, copy));
  return path;
}

}  // namespace

void ShareSheet::Share(const Picture& picture, const std::string& text) {
  GameInput().SetClipboard(text);
  sharedText->SetText(text);
  thumbnail->sprite = picture.empty() ? Sprite() : Sprite(picture);
  outcomeText->SetText("Saving your picture...").SetColor(theme::kInkSoft);
  placeText->SetText("");
  sheet->Show();
  StartTask(Save(picture));
}

Task<> ShareSheet::Save(Picture picture) {
  // Encoding takes many frames' time. A stepped clock holds still for it, as it does for a request.
  auto encoding = std::async(std::launch::async, &Picture::EncodePng, std::move(picture));
  while (!Platform::Current().headless() && encoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    co_await NextFrame();
  }
  const std::string png = encoding.get();
  try {
    if (png.empty()) throw FileError("There is no picture.");
    const auto path = NewPicturePath();
    WriteFileSafely(path, png);
    outcomeText->SetText("Your picture is saved").SetColor(theme::kSuccess);
    placeText->SetText(path.string());
  } catch (const FileError& error) {
    LogError("The shared picture could not be saved: {}", error.what());
    outcomeText->SetText("The picture could not be saved").SetColor(theme::kAlert);
    placeText->SetText(error.what());
  }
}

void BuildShareSheet(Node& persistent) {
  auto& share = kit::Layer(persistent, "ShareSheet", theme::layer::kAdvert).Add<ShareSheet>();
  auto dialog = kit::Dialog(share.node(), "Share", "Ready to share", {600, 310});
  share.sheet = dialog.root.Hide();
  const auto close = [&share] {
    share.sheet->Hide();
    share.thumbnail->sprite = {};
  };
  dialog.close.Bind(share, close);

  Node& mount = kit::Well(dialog.body, "Mount").Strip(kLeft, 240, {.bottom = 52});
  share.thumbnail = kit::Art(mount, "thumbnail").Fill({.all = 8});
  Node& words = kit::Layer(dialog.body, "Words").Fill({.left = 254, .bottom = 52});
  share.outcomeText = kit::Heading(words, "outcomeText").SetAlign(kLeft).Strip(kTop, 26);
  share.placeText = kit::Caption(words, "placeText").Plain().SetAlign(kTopLeft).Strip(kTop, 48, {.top = 28});
  kit::Body(words, "Copied", "These words are on your clipboard:").SetAlign(kLeft).Strip(kBottom, 22, {.bottom = 76});
  Node& note = kit::Well(words, "Note").Strip(kBottom, 72);
  share.sharedText = kit::Body(note, "sharedText").Plain().SetFontSize(13).SetAlign(kLeft).Fill({.all = 8});
  kit::PrimaryButton(dialog.body, "ShareDone", "Done", {140, theme::kControlHeight}).Dock(kBottom).Bind(share, close);
}

}  // namespace veyra
