// MapManager: a farming, from its checks through the drop roll to the reward panel.
#include "engine/log.h"
#include "expedition/drops/reward_row.h"
#include "expedition/echoes/inventory_manager.h"
#include "expedition/echoes/team_rules.h"
#include "expedition/effects.h"
#include "expedition/map/map_manager.h"
#include "platform/platform.h"
#include "services/session/supabase_manager.h"
#include "shell/catalogue/data_bank_manager.h"
#include "shell/util/utils.h"
#include "shell/wallet/money_manager.h"

namespace veyra {
namespace {

constexpr const char* kFarmingTitle = "Reward";
constexpr int kRewardsInSight = 3;
constexpr int kLumionPerLevel = 10;

FarmingPrice PriceOf(const HushveilField& field) {
  // The price follows the saved team and the current phase as well as the field, so it has to be
  // worked out again when either changes.
  return PriceOfFarming(field.Health(), FarmingDamage(SavedTeam()), LiveGameData().currentTamrelPhase);
}

}  // namespace

int MapManager::CalculateCatcherRequire(const HushveilField& Field) const { return PriceOf(Field).catchers; }

// The pressed button stays off until the routine ends, so a second tap during the wait below
// cannot pay twice. A replay comes through here too, with isBoss false. Both buttons are switched
// on again at the end, after a refusal as well as after a start.
Routine MapManager::Farming(Ref<HushveilField> field, bool isBoss) {
  (isBoss ? BossPanel->FarmingButton : InfoPanel->FarmingButton)->SetInteractable(false);
  if (MayFarm(*field, isBoss)) {
    std::vector<Sprite> teamSprites;
    for (const EchoCopy& member : SavedTeam()) teamSprites.push_back(member.echo->EchoSprite);
    CombatPanel->SetupCombatPanel(field->EchoSO.front()->EchoSprite, teamSprites);
    // The catchers are paid only after every check has passed, and before the replay button is
    // judged. With 5 catchers and a price of 3, 2 remain, so no replay is offered.
    LiveGameData().AddCatchItem(-CostPerFarming);
    CurrentField = field;
    // The offline reward writes its own title to this label, so each farming sets it anew.
    FarmingTypeTMP->SetText(kFarmingTitle);
    // A replay farms as a normal field, so it would take a boss's damage for a level and never start.
    ReplayBtn->SetShown(LiveGameData().GetCatchItem() >= CostPerFarming && !isBoss);
    LoadingPanel->ShowLoadingPanel(PriceOf(*field).combatLength, *ChoosenEchoToFarm);
    co_await Seconds(0.3f);
  }
  InfoPanel->FarmingButton->SetInteractable(true);
  BossPanel->FarmingButton->SetInteractable(true);
}

// The checks run in order and the first that fails gives its notice, so the player sees one reason
// at a time. A boss is measured by damage and a normal field by level, while the catchers are
// checked last for both. Nothing is paid here.
bool MapManager::MayFarm(const HushveilField& field, bool isBoss) {
  if (isBoss && !SignedIn()) {
    BossPanel->ShowNotify(kSignInNotice);
  } else if (isBoss && BossPanel->GetTotalDamage() < static_cast<float>(BossPanel->GetDamageReq())) {
    BossPanel->ShowNotify("-Invite more friends \n-Add more echos");
  } else if (!isBoss && !field.LevelReached()) {
    RefuseForLevel();
  } else if (LiveGameData().GetCatchItem() < CostPerFarming) {
    LogInfo("Not enough catcher plates");
    CatcherConvertPanel->Show();
    AnimationNotify();
    Platform::Current().Vibrate();
  } else {
    return true;
  }
  return false;
}

void MapManager::RefuseForLevel() {
  InfoPanel->StartRoutine(InfoPanel->AnimateLevelRequireText());
  Platform::Current().Vibrate();
}

void MapManager::AnimationNotify() {
  // Repeated taps would stack shakes on the same label. The short interval after the shake counts
  // as active too.
  if (KelvaneShakeTween.active()) return;
  KelvaneShakeTween = Sequence(*this).Append(ShakeRefusal(*CatcherRemainingFieldTMP)).Interval(0.1f);
}

void MapManager::FarmingMultipleTime(bool /*IsOffline*/, int Times, HushveilField& Field) {
  ReplayBtn->Hide();
  if (!Field.LevelReached()) {
    RefuseForLevel();
  } else if (LiveGameData().Prismalt <= 0) {
    Platform::Current().Vibrate();
    ShakeRefusal(*PrismaltTMP);
  } else {
    RewardDrop table;
    // With IsMultiple set, each roll only adds to the shared table. HandleRewardUI then pays the
    // sum once, after the loop.
    for (int roll = 0; roll < Times; ++roll) EarnRandomEchoSO(Field, false, true, &table);
    CurrentField = Field;
    // The price is one Prismalt however many rolls were asked for.
    LiveGameData().AddPrismalt(-1);
    UpdatePrismalt();
    HandleRewardUI(table);
    ShowRewardPanel(kFarmingTitle);
  }
  InfoPanel->FarmingButton->SetInteractable(true);
}

void MapManager::EarnRandomEchoSO(const HushveilField& Field, bool IsRandom, bool IsMultiple, RewardDrop* table) {
  RewardDrop ownTable;
  // A caller that passes no table gets one that lasts for this call, which is enough when the
  // rewards are paid below.
  RewardDrop& drops = table ? *table : ownTable;
  RollDrops(Field, IsRandom, drops);
  // Paying comes before the save, so that the currencies of a single roll are saved along with its
  // echoes.
  if (!IsMultiple) HandleRewardUI(drops);
  DataPersistenceManager::instance->SaveToLocal();
}

// Every chance goes one of two ways. It first has to fall within the echo chance and then draw a
// star; if either fails, it goes to the extra rewards instead. Without IsRandom, ChoosenEchoToFarm
// must already be set.
void MapManager::RollDrops(const HushveilField& Field, bool IsRandom, RewardDrop& drops) {
  const DataBankLevelSO& level = DataBankManager::Instance->CurrentLevel();
  for (int chance = 0; chance < tuning.NumberOfAppearChance; ++chance) {
    const auto star = Rng().Value() <= EchoChance(level) ? DrawStar(level.EchoDropRateByRarity) : std::nullopt;
    if (star) {
      BankDrop(drops, (IsRandom ? Utils::GetRandomElement(Field.EchoSO) : ChoosenEchoToFarm)->EchoName, *star);
    } else {
      // Adding 1 keeps level 0 from multiplying by nothing: level 0 gives 10 and level 4 gives 50.
      HandleExtraReward((level.Level + 1) * kLumionPerLevel, drops);
    }
  }
}

void MapManager::HandleExtraReward(int Multiplier, RewardDrop& table) {
  const int boost = InventoryManager::instance->GetStatsBoost(StatType::Lumion);
  // A boost of 0 leaves the multiplier as it is, and a boost of 2 turns 50 into 150. The product
  // stops at the limit of its type instead of overflowing.
  AddExtraRewards(table, tuning.RewardSO, Rng().Int(0, 100), SaturatingMultiply(Multiplier, 1 + boost));
}

// Listing and paying are one step, so a table must pass through here only once. Echoes are only
// shown, because RollDrops has banked them already.
void MapManager::HandleRewardUI(const RewardDrop& table) {
  ScrollBar->SetShown(table.size() > kRewardsInSight);
  CatcherTMPRewardPanel->SetText(std::to_string(LiveGameData().GetCatchItem()));
  RewardContentPanel->DestroyChildren();
  for (const auto& [key, amount] : InPanelOrder(table)) {
    const EchoSO* echo = FindEchoByName(key);
    FieldReward kind = FieldReward::Echo;
    if (key == kPrismaltDrop) {
      kind = FieldReward::Prismalt;
      LiveGameData().AddPrismalt(amount);
      UpdatePrismalt();
    } else if (key == kLumionDrop) {
      kind = FieldReward::Lumion;
      MoneyManager::Instance->lumion.Add(amount);
    } else if (!echo) {
      continue;  // A stored pool may name an echo that the game no longer has.
    }
    RewardContentPanel->Spawn(key, HushveilFieldRewardUI)
        .Require<veyra::HushveilFieldRewardUI>()
        .Setup(tuning.RewardOfKind(kind), echo, amount);
  }
  noRewardsText->SetShown(RewardContentPanel->childCount() == 0);
  // The rewards may have changed the bank or the level, so the locks and an open field panel are
  // brought up to date.
  StartRoutine(SetUpFields());
}

void MapManager::ShowRewardPanel(std::string title) {
  FarmingTypeTMP->SetText(std::move(title));
  HushveilFieldRewardPanel->Show();
}

void MapManager::CloseRewardPanel() { HushveilFieldRewardPanel->Hide(); }

}  // namespace veyra
