// The cloud save panel's table, its confirmation and its busy screen.
#include "services/account/cloud_save_panel.h"
#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kRowHeight = 33;
constexpr float kColumnWidth = 170;
// A heading of 38, five rows of 33 and 6 spare: 38 + 165 + 6 = 209. The 5 has to match the number
// of entries in kLines.
constexpr float kColumnHeight = 38 + 5 * kRowHeight + 6;
// Measured from the right edge: one column and a gap of 10, so -180 puts the local column left of
// the cloud's.
constexpr float kLocalOffset = -(kColumnWidth + 10);

// One row of the table. The member pointers say which two labels of the panel the row fills, so a
// single loop can build both columns; the name is the stem of the cells' node names, as in
// "moonpearlLocal".
struct Line {
  const char* title;
  const char* sprite;
  const char* name;
  Ref<Label> CloudSavePanel::*local;
  Ref<Label> CloudSavePanel::*cloud;
};
using Panel = CloudSavePanel;
constexpr Line kLines[] = {
    {"Lumion", "currency/lumion", "moonpearl", &Panel::moonpearlLocal, &Panel::moonpearlCloud},
    {"Passes", "currency/pass", "ticket", &Panel::ticketLocal, &Panel::ticketCloud},
    {"Golden trash", "currency/golden_trash", "goldenTrash", &Panel::goldenTrashLocal, &Panel::goldenTrashCloud},
    {"Costumes", "icons/shirt", "costume", &Panel::costumeLocal, &Panel::costumeCloud},
    {"Characters", "icons/star", "character", &Panel::characterLocal, &Panel::characterCloud},
};

// Both sides dock to the top of the body, so a height measured from the body's top is the same
// inside either of them. BuildTable relies on this to use one y for the icon, the title and both
// cells.
Node& Side(Node& body, const char* title, const char* glyph, float offset) {
  Node& side = kit::Well(body, "Side", {kColumnWidth, kColumnHeight}).Dock(kTopRight, {offset, 0});
  Node& heading = kit::Row(side, "Heading", {.spacing = 6}).Strip(kTop, 38);
  kit::Icon(heading, "Glyph", glyph, 20, theme::kHeader);
  kit::Body(heading, "Title", title).SetColor(theme::kHeader).FitSize();
  return side;
}

void BuildTable(Node& body, CloudSavePanel& panel) {
  Node& local = Side(body, "This device", "home", kLocalOffset);
  Node& cloud = Side(body, "Cloud", "cloud", 0);
  // The centre of the first row: half a row below the heading, -38 - 16.5 = -54.5. The fifth row
  // is centred at -186.5 and its 29 high plate ends at -201, inside the column's 209.
  float y = -38 - kRowHeight / 2;
  for (const Line& line : kLines) {
    Image& icon = kit::Art(body, "Icon", line.sprite, {26, 26}).At(kTopLeft, {16, y});
    // Sprites under "icons/" are tinted to suit the table, while the currency pictures keep their
    // own colours.
    if (icon.sprite.name().starts_with("icons/")) icon.SetColor(theme::kViolet);
    kit::Body(body, "Line", line.title).SetAlign(kLeft).At(kTopLeft, {38, y});
    const auto cell = [&](Node& side, const char* suffix) -> Label& {
      Box& plate = kit::Panel(side, "Cell", kWhite, 9).SetSize({kColumnWidth - 16, kRowHeight - 4}).At(kTop, {0, y});
      return kit::Body(plate, std::string(line.name) + suffix).Fill();
    };
    panel.*line.local = cell(local, "Local");
    panel.*line.cloud = cell(cloud, "Cloud");
    y -= kRowHeight;
  }
}

// The title and message start empty and the confirm button unbound, because
// CloudSavePanel::AskFirst sets all three for each question.
void BuildConfirmation(Node& holder, CloudSavePanel& panel) {
  auto dialog = kit::Dialog(holder, "confirmPanel", "", {420, 232});
  panel.confirmPanel = dialog.root.Hide();
  panel.confirmTitle = dialog.title;
  panel.confirmMessage = kit::Body(dialog.body, "confirmMessage").Fill({.bottom = 52});
  Node& answers = kit::Row(dialog.body, "Answers", {.spacing = 12}).Strip(kBottom, 42);
  Button& cancel = kit::TextButton(answers, "cancelButton", "Cancel", kit::Tone::Cream, {130, 42});
  for (Button* button : {&cancel, &dialog.close}) button->Bind(panel, [&panel] { panel.confirmPanel->Hide(); });
  panel.confirmButton = kit::PrimaryButton(answers, "confirmButton", "Confirm", {130, 42});
}

}  // namespace

// The confirmation and the busy cover are built on the holder, not inside the save dialog, so each
// is shown and hidden apart from it.
CloudSavePanel& BuildCloudSavePanel(Node& parent) {
  Node& holder = kit::Layer(parent, "CloudSavePanel", theme::layer::kDialog);
  auto& panel = holder.Add<CloudSavePanel>();
  auto dialog = kit::Dialog(holder, "SavePanel", "Cloud save", {540, 378});
  panel.saveLoadPanel = dialog.root.Hide();
  dialog.close.Bind(panel, &CloudSavePanel::CloseSavePanel);
  BuildTable(dialog.body, panel);

  constexpr Vec2 kButtonSize{kColumnWidth, 42};
  // Uses its column's horizontal offset and drops to -219, 10 below the column's end, so saving
  // stands under this device and loading under the cloud.
  kit::IconTextButton(dialog.body, "OpenConfirmSavePanel", "upload", "Save to cloud", kit::Tone::Gold, kButtonSize)
      .Dock(kTopRight, {kLocalOffset, -kColumnHeight - 10})
      .Bind(panel, &CloudSavePanel::OpenConfirmSavePanel);
  kit::IconTextButton(dialog.body, "OpenConfirmLoadPanel", "download", "Load", kit::Tone::Teal, kButtonSize)
      .Dock(kTopRight, {0, -kColumnHeight - 10})
      .Bind(panel, &CloudSavePanel::OpenConfirmLoadPanel);
  panel.statusText = kit::Body(dialog.body, "statusText").SetFontSize(14).Strip(kBottom, 34);

  BuildConfirmation(holder, panel);
  panel.loadingScreen = kit::Cover(holder, "loadingScreen").node().Hide();
  kit::Spinner(*panel.loadingScreen, "Spinner");
  return panel;
}

}  // namespace veyra
