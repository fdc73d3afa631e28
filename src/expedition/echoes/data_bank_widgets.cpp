/*
 * Builds and fills the nodes of the data bank's track and the icons of its rewards, and decides
 * what can be claimed. BuildDataBankNode and DataBankRewardTemplate lay out the parts and set the
 * references; Setup and SetRewardImage then put in the state. The attention marks and
 * CanClaimAnyLevel both ask CanClaimLevel, so they follow one rule.
 */
#include "expedition/echoes/data_bank_widgets.h"

#include <fmt/core.h>

#include <algorithm>

#include "expedition/effects.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/kit/kit.h"
#include "shell/state/game_data.h"

namespace veyra {
namespace {

constexpr int kLargestPlainAmount = 9999;

}  // namespace

void DataBankUI::Setup(float fillAmount, int level, bool isUnlocked) {
  LevelText->SetText(std::to_string(level));
  fill->fillAmount = Clamp01(fillAmount);
  // Any progress towards the next node wakes the picture, even when the level is not marked as
  // unlocked.
  Quilly->sprite = fillAmount > 0 || isUnlocked ? unlocked : locked;
}

void DataBankReward::SetRewardImage(const Reward& reward, bool isClaimed) {
  // Comes before the return below, so that rewards other than Lumion get their claimed marks too.
  SetStatus(isClaimed);
  if (reward.Type != RewardType::Lumion) return;
  QuantityPanel->Show();
  // Integer division drops the rest: 9999 is written in full, 12500 becomes 12K.
  QuantityText->SetText(reward.Amount > kLargestPlainAmount ? fmt::format("{}K", reward.Amount / 1000)
                                                            : std::to_string(reward.Amount));
}

void DataBankReward::SetStatus(bool isClaimed) {
  OverlayImage->SetShown(isClaimed);
  TickImage->SetShown(isClaimed);
}

bool CanClaimLevel(int level) {
  // With a current level of 5, level 3 can be claimed until its number is in
  // DatabankRewardClaimed.
  return level <= LiveGameData().currentDataBankLevel && !LiveGameData().DatabankRewardClaimed.contains(level);
}

bool CanClaimAnyLevel() {
  // The projection hands each record's Level to CanClaimLevel; a bank without levels gives false.
  return std::ranges::any_of(DataBankManager::Instance->Levels(), CanClaimLevel, &DataBankLevelSO::Level);
}

DataBankUI& BuildDataBankNode(Node& track, int level) {
  Node& node = track.AddChild("DataBankUI").SetSize({96, 84});
  auto& ui = node.Add<DataBankUI>();
  ui.unlocked = "expedition/quilly_awake";
  ui.locked = "expedition/quilly_asleep";
  ui.fill = kit::ProgressBar(node, "Fillbar", {30, 12});
  ui.Fillbar = ui.fill->node();
  ui.Fillbar->At(kRight, {-17, 10});
  Node& button = node.AddChild(fmt::format("DataBankLevel{}", level)).SetSize({62, 82}).At(kLeft, {31, 0});
  ui.SelectButton = kit::Pressable(button);
  ui.Quilly = kit::Art(button, "Quilly", ui.locked).At(kCenter, {0, 11});
  ui.LevelText = kit::OnDark(kit::Heading(button, "LevelText")).At(kBottom, {0, 14});
  ui.selectionFrame = AddSelectionFrame(button).Hide();
  // The level is captured by value, since the mark's condition can be asked after this function
  // has returned.
  AddAttentionMark(button, [level] { return CanClaimLevel(level); }).At(kTopRight, {-12, -13});
  return ui;
}

Template DataBankRewardTemplate(const Reward& reward) {
  // The reward is copied into the template, which can then be used after the caller's reward is
  // gone.
  return [reward](Node& node) {
    auto& icon = node.SetSize({76, 84}).Add<DataBankReward>();
    const bool isLumion = reward.Type == RewardType::Lumion;
    node.Add<Image>(isLumion ? "expedition/frames/star3" : "expedition/frames/star5", Image::Mode::Sliced);
    icon.RewardImage =
        kit::Art(node, "RewardImage", isLumion ? "currency/lumion" : "currency/pass", {46, 46}).At(kCenter, {0, 10});
    icon.QuantityPanel =
        kit::Panel(node, "QuantityPanel", theme::kCard, Box::kPill).SetSize({58, 19}).At(kBottom, {0, 17}).node();
    // Holds the plain amount; SetRewardImage rewrites it for Lumion, and other rewards keep it.
    icon.QuantityText = kit::Body(*icon.QuantityPanel, "QuantityText", std::to_string(reward.Amount));
    // This and the tick are built visible, so an icon looks claimed until SetStatus has run.
    icon.OverlayImage = kit::Panel(node, "OverlayImage", theme::kNight.WithAlpha(0.6f), 12).Fill({.all = 1}).node();
    icon.TickImage = kit::Icon(node, "TickImage", "check", 38, theme::kTeal).At(kCenter, {0, 8}).node();
  };
}

}  // namespace veyra
