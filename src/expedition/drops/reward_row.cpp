/*
 * Builds and fills one row of the reward panel. BuildRewardRow puts a currency's picture and
 * amount box on the same tile as a small echo card, with box and card hidden at first. Setup then
 * brings out the one or the other by the kind of reward, while SetupPosibleEcho fills the card and
 * leaves the name and the amount as they are.
 */
#include "expedition/drops/reward_row.h"

#include <fmt/core.h>

#include "shell/kit/kit.h"
#include "shell/util/enum_names.h"

namespace veyra {

void HushveilFieldRewardUI::Setup(const RewardSO& rewardSO, const EchoSO* echoSO, int StarLevel) {
  const bool isEcho = rewardSO.Reward == FieldReward::Echo;
  // The label's parent is hidden, so that the box goes along with the number.
  RewardAmount->node().parent()->SetShown(!isEcho);
  nameText->SetText(isEcho ? echoSO->EchoName : GetNameOfEnum(rewardSO.Reward));
  if (isEcho) {
    // A won echo gets the five-star line whatever its own stars are.
    RewardLine->sprite = RewardLineSprites.back();
    echoBanner->InitRewardEchoItem(*echoSO, StarLevel);
    return;
  }
  RewardSprite->sprite = rewardSO.RewardSprite;
  RewardLine->sprite = RewardLineSprites[rewardSO.Reward == FieldReward::Lumion ? 0 : 1];
  RewardAmount->SetText(std::to_string(StarLevel));
}

void HushveilFieldRewardUI::SetupPosibleEcho(const EchoSO& echoSO, int StarLevel) {
  // A star without a frame keeps the present line, which also keeps the index in range: 4 stars
  // give 4 - 2 = 2.
  if (EchoFrames::Has(StarLevel)) {
    RewardLine->sprite = RewardLineSprites[StarLevel - kFewestEchoStars];
  }
  echoBanner->InitRewardEchoItem(echoSO, StarLevel);
}

void BuildRewardRow(Node& row) {
  auto& ui = row.SetSize({100, 132}).Add<HushveilFieldRewardUI>();
  for (int star = kFewestEchoStars; star <= kMostStars; ++star) {
    ui.RewardLineSprites[star - kFewestEchoStars] = fmt::format("expedition/frames/line{}", star);
  }
  Node& tile = row.AddChild("Tile").SetSize({92, 96}).At(kTop, {0, -48});
  kit::PopIn(tile);
  tile.Add<Image>(EchoFrames().empty, Image::Mode::Sliced);
  tile.Add<Image>("ui/glow").SetColor(kWhite.WithAlpha(0.4f));
  ui.RewardSprite = kit::Art(tile, "RewardSprite", {}, {50, 50}).At(kCenter, {0, 12});
  Node& amountBox =
      kit::Panel(tile, "AmountBox", theme::kCard, Box::kPill).SetSize({68, 21}).At(kBottom, {0, 19}).Hide();
  ui.RewardAmount = kit::Body(amountBox, "RewardAmount");
  Node& card = tile.AddChild("echoBanner").Fill().Hide();
  BuildSmallEchoCard(card);
  ui.echoBanner = card.Require<EchoBanner>();
  ui.RewardLine =
      row.AddChild("RewardLine").SetSize({76, 8}).At(kTop, {0, -103}).Add<Image>(Sprite(), Image::Mode::Sliced);
  ui.nameText = kit::Body(row, "nameText").SingleLine().Strip(kBottom, 22);
}

}  // namespace veyra
