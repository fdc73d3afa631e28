/*
 * Builds the slot machine's panel from its catalogue entry and connects the parts to one
 * SlotMachineHandler. The odds are read first, because the tier rows print them and add the covers
 * that the light later runs over. Pufflo, the host, the roll button and the wallet labels are then
 * stored in the handler, whose OnFrame and Roll use them without a null test.
 */
#include "minigames/slot_machine/slot_machine_screen.h"

#include <fmt/core.h>

#include "minigames/slot_machine/slot_machine_handler.h"
#include "shell/catalogue/catalogue_value.h"
#include "shell/hub/hub.h"
#include "shell/wallet/wallet_chip.h"

namespace veyra {
namespace {

struct TierLook {
  const char* picture;
  const char* title;
  const char* detail;
  Color color;
};
// In tier order, so tier 1 is at index 0. The handler's reactions and the cases of LightUpCover
// follow the same order and also stop at three, so a new tier needs an entry in each of them.
constexpr TierLook kTiers[] = {
    {"slot_machine/prize_outfit", "Nurse outfit", "then golden trash", theme::kGold},
    {"slot_machine/prize_costume", "Costume piece", "always a new one", Color::Hex(0xD9C2FF)},
    {"slot_machine/prize_trinket", "Small gift", "for your characters", Color::Hex(0xBFE0FF)},
};
constexpr int kTierCount = std::size(kTiers);

std::vector<SlotMachineReward> ReadTierTable(const CatalogueValue& rows) {
  float total = 0;
  auto table = rows.List([&](const CatalogueValue& row) {
    const SlotMachineReward reward{row["tier"].Int(1, kTierCount), row["rate"].Float(0, 100)};
    // The sum is gathered while the rows are read, so the check on it has to come after List has
    // run.
    total += reward.rate;
    return reward;
  });
  rows.Check(total == 100, "has rates that do not add up to 100");
  return table;
}

void AddTierRows(Node& cabinet, SlotMachineHandler& machine) {
  constexpr float kRadius = 12;
  for (int tier = 1; tier <= kTierCount; ++tier) {
    const TierLook& look = kTiers[tier - 1];
    float rate = 0;
    // A tier may be spread over several rows of the table, and its rates are added up: rows of 10
    // and 20 for tier 2 read "30% chance". DrawTier treats them alike, since it sums the rates of
    // neighbouring rows. A tier without a row shows 0%.
    for (const auto& reward : machine.slotMachineRewards) rate += reward.tier == tier ? reward.rate : 0;

    // The centres lie at 77, 2 and -73, which leaves a gap of 5 between rows 70 high.
    Node& row = kit::Panel(cabinet, "Tier", look.color, kRadius).SetSize({208, 70}).At(kCenter, {0, 152 - 75 * tier});
    kit::Art(row, "Prize", look.picture).At(kLeft, {36, 0});
    kit::Body(row, "Title", look.title).SetFontSize(16).SetAlign(kLeft).At(kLeft, {72, 18});
    kit::Caption(row, "Detail", look.detail).SetColor(theme::kInk).SetAlign(kLeft).At(kLeft, {72, -1});
    // The g format drops needless zeros: 5 gives "5% chance" and 2.5 gives "2.5% chance".
    kit::Caption(row, "Rate", fmt::format("{:g}% chance", rate))
        .SetColor(theme::kHeader)
        .SetAlign(kLeft)
        .At(kLeft, {72, -19});
    // Pushed in tier order, which is what lets the handler use tier - 1 as the cover's index. The
    // cover starts fully clear, so no row looks dimmed before the first roll.
    machine.rewardTierCovers.push_back(kit::Panel(row, "Cover", kBlack.WithAlpha(0), kRadius).Fill());
  }
}

TesskaSlotMachine& AddHost(Node& panel, const CatalogueValue& tuning) {
  // The picture as built becomes the normal sprite below, so ShowEmotion(Normal) returns to the
  // look that she starts with.
  Image& picture = kit::Art(panel, "tesska", "slot_machine/tesska_normal").At(kCenter, {272, -206});
  auto& host = picture.node().SetPivot(kBottom).Add<TesskaSlotMachine>();
  host.tesskaImage = picture;
  host.normalTesskaSprite = picture.sprite;
  host.happyTesskaSprite = "slot_machine/tesska_happy";
  host.surprisedTesskaSprite = "slot_machine/tesska_surprised";
  host.sadTesskaSprite = "slot_machine/tesska_sad";
  host.angryTesskaSprite = "slot_machine/tesska_angry";
  host.ReadLines(tuning);
  host.speaker = picture.node();
  // So that she greets the player at the first visit too.
  host.talkedAboutRollElapsed = host.talkedAboutRollCooldown;
  BuildHostBubble(panel, host, {220, 60}).At(kCenter, {272, 90});
  return host;
}

}  // namespace

void BuildSlotMachine(Hub& hub) {
  const auto tuning = CatalogueValue::Open("slot_machine.json");
  Node& panel = hub.slotMachinePanel;
  panel.AddChild("Arcade").Fill().Add<Image>("slot_machine/backdrop", Image::Mode::Cover);
  kit::Art(panel, "Porthole", "slot_machine/porthole").At(kCenter, {-262, 60});

  Node& cabinet = kit::Art(panel, "SlotMachine", "slot_machine/cabinet").At(kCenter, {-16, -18});
  auto& machine = cabinet.Add<SlotMachineHandler>();
  machine.moonPearlRequired = tuning["moonPearlRequired"].Int(1);
  // Must come before AddTierRows, which would otherwise find an empty table and print 0% on each
  // row.
  machine.slotMachineRewards = ReadTierTable(tuning["slotMachineRewards"]);
  AddTierRows(cabinet, machine);
  const auto price = fmt::format("Roll   {} <sprite name=moonpearl>", machine.moonPearlRequired);
  machine.rollButton = kit::PrimaryButton(cabinet, "rollButton", price, {190, 44})
                           .At(kBottom, {0, 34})
                           .Bind(machine, &SlotMachineHandler::Roll);

  machine.pufflo = BuildPufflo(panel);
  machine.pufflo->node().At(kCenter, {-262, -126});
  machine.tesska = AddHost(panel, tuning);

  kit::BackButton(panel, "LeaveSlotMachine").Bind(hub.panelSwitcher, &PanelSwitcher::OpenPlayModeSelectPanel);
  // The chip's amount label is rewritten by the handler in each frame, so it needs no text here.
  auto wallet = kit::Chip(panel, "currentMoonPearlText", CurrencyIcon(CurrencyType::Lumion), 120);
  wallet.root.Dock(kTopRight, {-theme::kMargin, -theme::kMargin});
  machine.currentMoonPearlText = wallet.amount;
  // On a pill, since the string of lights behind it would take the words' contrast.
  machine.cannotPayHint = kit::Tag(wallet.root, "cannotPayHint", "Not enough Lumion", kit::Tone::Coral)
                              .SetFontSize(theme::kBodySize)
                              .At(kLeft, {-10, 0})
                              .node()
                              .SetPivot(kRight)
                              .Hide();
}

}  // namespace veyra
