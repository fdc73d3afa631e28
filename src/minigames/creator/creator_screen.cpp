/*
 * Builds the view in which a player designs a game, and stores its parts in a SetUIPanel, which
 * holds the behaviour. BuildCreator adds that component to the play panel, then fills the dialog
 * with the form on the left, the objects and the rewards sharing the right side, and the two
 * choosers on a layer above. Tiles and slots are handed over as templates, which the panel spawns
 * whenever a design or a chooser opens. Some buttons are bound here and others in
 * SetUIPanel::OnCreate, so both places have to be read to follow a click.
 */
#include "minigames/creator/creator_screen.h"

#include "minigames/creator/set_ui_panel.h"
#include "minigames/user_games/game_lists_screen.h"
#include "minigames/user_games/ugc_controllers.h"
#include "minigames/vezazov10/booth.h"
#include "services/session/supabase_manager.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

using Kind = TextField::Kind;

constexpr float kFormWidth = 236;
constexpr float kButtonRow = 46;
constexpr float kSlotHeight = 240;
constexpr int kNameLength = 24;
constexpr int kDescriptionLength = 90;
// Six digits reach 999999, which fits an int. In the chance, the decimal point counts as a
// character too.
constexpr int kNumberLength = 6;

/// Makes a list's cell a tile that fills it.
Button& CellTile(Node& cell) { return kit::Tile(cell, "SelectBtn", {100, 100}).Fill(); }

// Tiles with a name show the objects of the design, those without are the looks in the chooser.
// Without a name skinName stays unset, which ChangableSkinUI::Setup checks for, and the picture
// takes the room of the caption.
void BuildSkinTile(Node& cell, bool named) {
  auto& skin = cell.Add<ChangableSkinUI>();
  Button& tile = CellTile(cell);
  skin.SelectBtn = tile;
  skin.SkinImage = kit::Art(tile, "SkinImage").Fill({.all = 8, .bottom = named ? 28.0f : 8.0f});
  if (!named) return;
  skin.skinName = kit::Caption(tile, "skinName").SetColor(theme::kInk).SetFontSize(13).At(kBottom, {0, 15});
  kit::Icon(tile, "Edit", "edit", 18, theme::kInkSoft).At(kTopRight, {-17, -17});
}

void BuildPackTile(Node& cell) {
  Button& tile = CellTile(cell);
  AddRewardFace(cell, tile).SelectBtn = tile;
}

/// Hidden at first, with its caption.
TextField& BuildTerm(Node& slot, std::string name, std::string caption, Kind kind, float y) {
  TextField& field = kit::Field(slot, std::move(name), "0", {124, 36}, kind).At(kTop, {0, y}).Hide();
  field.characterLimit = kNumberLength;
  kit::Caption(field, "Caption", std::move(caption)).SetAlign(kLeft).At(kTopLeft, {4, 9});
  return field;
}

// The slot's 240 are shared out from the top: the tile from 10 to 84, the amount from 105 to 141,
// the chance from 162 to 198, and the outcome in the last 36. The gaps above the two fields hold
// their captions.
void BuildRewardSlot(Node& slot) {
  slot.SetSize({146, kSlotHeight}).Add<Box>(theme::kWell, 14);
  Button& tile = kit::Tile(slot, "SelectBtn", {124, 74}).At(kTop, {0, -47});
  Image& plus = kit::Icon(tile, "Add", "plus", 32, theme::kCardEdge);
  auto& reward = AddRewardFace(slot, tile);
  reward.SelectBtn = tile;
  // The plus stands in for the picture, so it is there exactly while no reward is shown.
  ShowWhile(plus, [&reward] { return !reward.RewardImage->node().shown(); });

  reward.amountInputField = BuildTerm(slot, "amountInputField", "Amount", Kind::Integer, -123);
  reward.amountInputField->onValueChanged.Subscribe(reward, &ChangeableReward::OnAmountInputFieldChange);
  reward.chanceInputField = BuildTerm(slot, "chanceInputField", "Chance in %", Kind::Decimal, -180);
  reward.chanceInputField->onValueChanged.Subscribe(reward, &ChangeableReward::OnChanceInputFieldChange);
  reward.outcomeText = kit::Caption(slot, "outcomeText").Strip(kBottom, 36, {.all = 4}).Hide();

  const auto addWords = [&](const char* name, const char* words, bool pictured) {
    // Both hints need the amount field to be hidden, and the picture decides between them: with a
    // picture the slot shows NoCoins, without one NoPack. `pictured` is captured by value because
    // the condition outlives this call.
    ShowWhile(kit::Caption(slot, name, words).Fill({.all = 12, .top = 104}), [&reward, pictured] {
      return !reward.amountInputField->node().shown() && reward.RewardImage->node().shown() == pictured;
    });
  };
  addWords("NoCoins", "Tap the coin to get some, and offer them as a prize", true);
  addWords("NoPack", "Offer an outfit that you own", false);
}

void BuildPreview(Node& frame, SetUIPanel& panel) {
  constexpr Vec2 kSceneSize{720, 450};
  frame.Add<Mask>(13);
  // The scene is built at full size and scaled as a whole: 236 / 720 is about 0.33, which makes
  // 720 by 450 into 236 by about 148. The mask cuts off what reaches beyond the frame.
  const Booth booth = BuildBooth(frame.AddChild("Scene").SetSize(kSceneSize).SetScale(kFormWidth / kSceneSize.x));
  booth.stage.At(kCenter, {-kBoothCentre.x, 0});
  AddLuckyStars(booth.counter);
  panel.previewObjects = booth.objects;
}

void BuildGameIcon(const kit::DialogParts& dialog, SetUIPanel& panel) {
  Node& frame = dialog.card.AddChild("IconFrame").SetSize({52, 34}).At(kTopLeft, {42, -theme::kHeaderHeight / 2});
  frame.Add<Mask>(8);
  panel.GameIcon = frame.AddChild("GameIcon").Add<Image>(Sprite(), Image::Mode::Cover).Fill();
  // The icon is 52 wide and centred at 42, so it ends at 68 and the title starts 10 after it. The
  // 200 on the right keep clear of the tag for players who are signed out.
  dialog.title.Fill({.left = 78, .right = 200});
}

void BuildForm(Node& body, SetUIPanel& panel) {
  Node& form = kit::Column(body, "Form", {.align = kTop, .stretch = true}).Strip(kLeft, kFormWidth);
  // The preview takes the height that the three fields leave over.
  BuildPreview(form.AddChild("Frame").SetFlex(1), panel);

  const auto addField = [&](const char* name, const char* placeholder, float height, Kind kind, int limit,
                            auto onChange) {
    TextField& field = kit::Field(form, name, placeholder, {kFormWidth, height}, kind);
    field.characterLimit = limit;
    field.onValueChanged.Subscribe(panel, onChange);
    return &field;
  };
  panel.GameNameInputField =
      addField("GameNameInputField", "Name your game", 40, Kind::Line, kNameLength, &SetUIPanel::OnGameNameChange);
  panel.DescriptionInputField = addField("DescriptionInputField", "Describe it", 92, Kind::Paragraph,
                                         kDescriptionLength, &SetUIPanel::OnGameDescriptionChange);
  // The placeholder is empty because SetUIPanel::OnCostChange writes it, to tell the cost that
  // holds while the input is empty.
  panel.CostInputField = addField("CostInputField", "", 40, Kind::Integer, kNumberLength, &SetUIPanel::OnCostChange);
  kit::Art(*panel.CostInputField, "Coin", kCoinSprite, {24, 24}).At(kRight, {-22, 0});
}

void BuildObjects(Node& side, SetUIPanel& panel) {
  Node& well = kit::Well(side, "ChangableSkinsOBJPanel").Fill({.bottom = kButtonRow + 10});
  panel.ChangableSkinsOBJPanel = well;
  panel.ChangableSkinsOBJContent =
      kit::ScrollGrid(well, "Objects", {.cell = {219, 130}, .padding = {.all = 8}, .columns = 2}).content();
  panel.ChangableSkinPrefab = [](Node& cell) { BuildSkinTile(cell, true); };

  Node& buttons = kit::Row(side, "MainBtnGroup", {.stretch = true}).Strip(kBottom, kButtonRow);
  panel.MainBtnGroup = buttons;
  panel.SetUIButton = kit::IconTextButton(buttons, "SetUIButton", "check", "Apply").SetFlex(1);
  // Of the three buttons in this row, this one is bound here; Apply and Publish get their handlers
  // in SetUIPanel::OnCreate.
  kit::IconTextButton(buttons, "OpenRewardObjectPanel", "gift", "Rewards", kit::Tone::Teal)
      .SetFlex(1)
      .Bind(panel, &SetUIPanel::OpenRewardObjectPanel);
  panel.PushGameToLiveButton =
      kit::IconTextButton(buttons, "PushGameToLiveButton", "upload", "Publish", kit::Tone::Gold).SetFlex(1);
}

void BuildRewards(Node& side, SetUIPanel& panel) {
  // Fills the same area as the objects and their buttons, so it starts hidden.
  // SetUIPanel::OpenRewardObjectPanel hides those when it shows this.
  Node& rewards = side.AddChild("RewardObjectPanel").Fill().Hide();
  panel.RewardObjectPanel = rewards;
  panel.RewardObjectContent = kit::Row(rewards, "RewardObjectContent", {.spacing = 12}).Strip(kTop, kSlotHeight).node();
  panel.RewardObjPrefab = BuildRewardSlot;
  kit::Caption(rewards, "Hint",
               "The coins that you offer are set aside as the prize pool. You keep your outfits, and you "
               "earn the cost of every play.")
      .Fill({.all = 6, .top = kSlotHeight + 4, .bottom = kButtonRow + 4});
  panel.SetRewardButton =
      kit::PrimaryButton(rewards, "SetRewardButton", "Set rewards", {190, kButtonRow}).Dock(kBottom);
}

void BuildSkinChooser(Node& parent, SetUIPanel& panel) {
  auto dialog = kit::Dialog(parent, "SkinsPanel", "Choose a look", {580, 350});
  panel.SkinsPanel = dialog.root.Hide();
  // Closing does not undo a choice, because a tap on a look applies it to the design at once. Done
  // differs in that it also brings the objects and their buttons back.
  dialog.close.Bind(panel, &SetUIPanel::ClosePanel);
  Node& preview = dialog.body.AddChild("Preview").Strip(kLeft, 270);
  panel.SkinPreviewImage = kit::Art(preview, "SkinPreviewImage").Fill({.bottom = 84});
  panel.SkinDescription = kit::Heading(preview, "SkinDescription").At(kBottom, {0, 64});
  kit::PrimaryButton(preview, "OpenskinOBJpanel", "Done", {150, 42})
      .Dock(kBottom)
      .Bind(panel, &SetUIPanel::OpenskinOBJpanel);
  Node& well = kit::Well(dialog.body, "Well").Fill({.left = 284});
  panel.SkinsContent =
      kit::ScrollGrid(well, "Skins", {.cell = {120, 125}, .padding = {.all = 8}, .columns = 2}).content();
  panel.SkinPrefab = [](Node& cell) { BuildSkinTile(cell, false); };
}

void BuildPackChooser(Node& parent, SetUIPanel& panel) {
  auto dialog = kit::Dialog(parent, "RewardPanel", "Choose an outfit to offer", {480, 350});
  panel.RewardPanel = dialog.root.Hide();
  // Closing leads back to the reward slots and leaves the chosen slot as it was.
  dialog.close.Bind(panel, &SetUIPanel::OpenRewardObjPanel);
  Node& well = kit::Well(dialog.body, "Well").Fill({.bottom = 52});
  Node& packs = kit::ScrollGrid(well, "Packs", {.cell = {100, 100}, .padding = {.all = 8}}).content();
  panel.RewardContent = packs;
  panel.RewardPrefab = BuildPackTile;
  // The words belong to the well and not to the grid, where they would count as a pack and hide
  // themselves.
  AddEmptyWords(well, "NoPacks", "Outfits that you buy with credits or win from other players can be offered here.",
                [&packs] { return packs.childCount() == 0; });
  // Gets its handler from SetUIPanel::OpenRewardPanel, since it acts on the slot for which the
  // chooser was opened.
  panel.RemoveRewardButton =
      kit::IconTextButton(dialog.body, "RemoveRewardButton", "trash", "Empty this slot", kit::Tone::Coral)
          .Dock(kBottom);
}

}  // namespace

SetUIPanel& BuildCreator(const PlayPanel& play, UGCAbstract& vezazov10) {
  auto& panel = play.root.Add<SetUIPanel>();
  // Entry and button belong together by position: the button at index 0 opens the container at
  // index 0. Another game needs a push to both lists, in the same order. SetUIPanel::OnCreate goes
  // through the buttons, so it must run after they are added here.
  panel._minigameContainer.push_back({vezazov10});
  panel.EditButtons.push_back(
      kit::IconTextButton(play.vezazov10Card, "EditVezazov10", "edit", "Design", kit::Tone::Teal, {140, 44})
          .At(kBottom, {0, 104}));
  // The label is empty because SetUIPanel::ShowEditMode writes Create or Done.
  panel.SetUImodeButton =
      kit::IconTextButton(play.bottomRow, "SetUImodeButton", "edit", "", kit::Tone::Teal, {140, 46});
  panel.PublicGameButton =
      kit::IconTextButton(play.bottomRow, "PublicGameButton", "gamepad", "My games", kit::Tone::Night, {160, 46});

  auto dialog = kit::HiddenDialog(play.root, "SkinObjectHolder", "Design your game", {750, 416});
  panel.SkinObjectHolder = dialog.root;
  panel.Closebtn = dialog.close;
  ShowWhile(kit::Tag(dialog.card, "SignedOut", "Sign in to publish", kit::Tone::Coral).At(kTopRight, {-130, -23}),
            [] { return !SignedIn(); });
  BuildGameIcon(dialog, panel);
  BuildForm(dialog.body, panel);
  Node& side = dialog.body.AddChild("Side").Fill({.left = kFormWidth + 16});
  BuildObjects(side, panel);
  BuildRewards(side, panel);

  // Built after the form and the side, so that the choosers lie over them.
  panel.ParentPanel = kit::Layer(dialog.root, "ParentPanel");
  BuildSkinChooser(*panel.ParentPanel, panel);
  BuildPackChooser(*panel.ParentPanel, panel);
  return panel;
}

}  // namespace veyra
