/*
 * Copies the invitation to the clipboard, opens the dialog at once and saves the picture in a task
 * that later fills in the outcome. The dialog can be closed while the save is running. Chosen
 * paths are remembered in givenPaths_, so that two pictures don't get the same name.
 */
#include "services/sharing/share_sheet.h"

#include "engine/log.h"
#include "platform/files.h"
#include "platform/picture_files.h"
#include "platform/platform.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

/// Named by the time, and never that of an earlier picture, be it still on its way to the disk.
std::filesystem::path NewPicturePath(std::vector<std::string>& given) {
  // The name is exact to the second, so two pictures within one second share a stem and need the
  // number added below.
  const std::string stem = "pictures/" + FormatLocal(Now(), "%Y-%m-%d_%H-%M-%S");
  auto path = DataPath(stem + ".png");
  std::error_code ignored;
  // The disk alone isn't enough, since a path given out earlier may not have been written yet. The
  // second picture of a second ends in "_2", the third in "_3". A failed existence check counts as
  // not existing.
  for (int copy = 2; std::filesystem::exists(path, ignored) || std::ranges::count(given, path.string()) > 0; ++copy)
    path = DataPath(fmt::format("{}_{}.png", stem, copy));
  return given.emplace_back(path);
}

}  // namespace

void ShareSheet::Share(const Picture& picture, const std::string& text) {
  GameInput().SetClipboard(text);
  sharedText->SetText(text);
  thumbnail->sprite = picture.empty() ? Sprite() : Sprite(picture);
  // Replaces the outcome of the previous share, which the labels would otherwise still show.
  outcomeText->SetText("Saving your picture...").SetColor(theme::kInkSoft);
  placeText->SetText("");
  sheet->Show();
  // Save takes its own Sprite by value, so closing the dialog, which empties the thumbnail,
  // doesn't take the picture from a running save.
  StartTask(Save(thumbnail->sprite));
}

Task<> ShareSheet::Save(Sprite picture) {
  try {
    const auto path = NewPicturePath(givenPaths_);
    const auto pixels = picture ? picture.data()->pixels : nullptr;
    co_await SavePicture(path, pixels);
    outcomeText->SetText("Your picture is saved").SetColor(theme::kSuccess);
    // Where a player finds it, in words: the whole path says more about the machine than about the game.
    placeText->SetText(fmt::format("In the game's pictures folder,\nnamed {}", path.filename().string()));
  } catch (const FileError& error) {
    // The failure ends here: the log and the dialog both get the reason, and the words on the
    // clipboard remain usable.
    LogError("The shared picture could not be saved: {}", error.what());
    outcomeText->SetText("The picture could not be saved").SetColor(theme::kAlert);
    placeText->SetText(error.what());
  }
}

void BuildShareSheet(Node& persistent) {
  auto& share = kit::Layer(persistent, "ShareSheet", theme::layer::kAdvert).Add<ShareSheet>();
  auto dialog = kit::Dialog(share.node(), "Share", "Ready to share", {600, 310});
  share.sheet = dialog.root.Hide();
  // Shared by the dialog's close control and the Done button. Emptying the sprite lets go of the
  // thumbnail's hold on the picture.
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
