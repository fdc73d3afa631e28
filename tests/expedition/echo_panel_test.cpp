/*
 * Drives the echo panel's team inventory, merging and data bank by scripted taps and compares
 * lists, slots, wallets and the save. Cards() turns a list into short strings, so that one
 * comparison covers order, stars and marks, and on the way it checks the cards that exist against
 * their entries. The number in a card's name follows the default order and stays with its copy
 * when the list is sorted. The panels are reached through singletons, so each test builds its game
 * before it touches them.
 */
#include "expedition/echoes/card_list.h"
#include "expedition_test.h"

namespace veyra {
namespace {

constexpr const char* kOpenList = "tap openEchoInventoryBtn\n tap OpenInventoryBtn\n wait 1\n";
constexpr const char* kOpenMerge = "tap openEchoInventoryBtn\n tap MergeEchoBtn\n";
constexpr const char* kFillMerge =
    "tap MergeCard1\n tap MergeCard2\n tap MergeCard3\n tap MergeCard4\n tap MergeCard5\n";

using Names = std::vector<std::string>;

InventoryManager& Inventory() { return *InventoryManager::instance; }
EchoInventoryManager& Panel() { return *EchoInventoryManager::instance; }

/// Every copy of the list in its order, with a star when a slot holds it. The cards in sight must show the same.
Names Cards(const EchoCardList& list) {
  Names cards;
  for (const int copy : list.order()) {
    const ListedCopy& listed = list.at(copy);
    cards.push_back(listed.echo->EchoName + std::to_string(listed.star) + (listed.taken ? "*" : ""));
    // A long list makes cards just near the view, so a copy may have none, and then its entry
    // alone is read.
    if (const EchoBanner* card = list.CardOf(copy)) {
      EXPECT_EQ(card->echoSO, listed.echo) << cards.back();
      EXPECT_EQ(card->StarLevel, listed.star) << cards.back();
      EXPECT_EQ(card->Overlay->shown(), listed.taken) << cards.back();
      EXPECT_EQ(card->node().name, listed.name);
    }
  }
  return cards;
}

TEST(Team, EquippingObeysTheLimitAndTheSlotsOutlastARestart) {
  ExpeditionGame game;
  LiveGameData().currentDataBankLevel = 1;
  Own("Pinchkin", 5);
  Own("Pinchkin", 3, 2);
  Own("Otterlo", 2);
  Own("Blubbet", 2);
  game.Run(kOpenList);
  // Blubbet and Pinchkin cost 1 and Otterlo costs 3. Pinchkin and Otterlo fill the limit of 4, so
  // Blubbet in the empty slot 1 would make 5 and is refused, while in slot 2 it replaces Pinchkin
  // and the sum stays 4. The second press at the start still reads the first notice, because a
  // running notice is not replaced; the waits of 1.2 let it end.
  game.Run(R"(tap EquipEchoBtn
              expect No slot selected
              tap InventorySlot2
              tap EquipEchoBtn
              expect No slot selected
              wait 1.2
              tap EquipEchoBtn
              expect No echo selected
              wait 1.2
              tap EchoCard2
              tap EquipEchoBtn
              tap EchoCard1
              tap EquipEchoBtn
              expect Cannot equip the same echo
              wait 1.2
              tap InventorySlot5
              tap EchoCard4
              tap EquipEchoBtn
              expect Cost 4/4
              tap InventorySlot1
              tap EchoCard5
              tap EquipEchoBtn
              expect Cost limit exceeded
              tap InventorySlot2
              tap EquipEchoBtn)");
  EXPECT_EQ(Cards(*Inventory().cardList), (Names{"Pinchkin5", "Pinchkin3", "Pinchkin3", "Otterlo2*", "Blubbet2*"}));
  // The keys of the object must differ, so an empty slot is written under its own number, and the
  // position in the object is the slot: Blubbet is second and Otterlo fifth.
  EXPECT_EQ(game.SavedJson()["PlayerEquippedEchoes"].Dump(),
            R"({"null1":0,"Blubbet":2,"null3":0,"null4":0,"Otterlo":2})");

  game.Restart();
  game.OpenMap();
  game.Run("tap TeacupCove\n tap CloseInfoPanel");
  EXPECT_FALSE(Map().Exmark->shown());
  game.Run(kOpenList);
  EXPECT_EQ(Inventory().InventorySlot[4]->echoSO, &EchoNamed("Otterlo"));
  // Otterlo takes its 3 along and leaves Blubbet's 1 of 4. The mark on the map comes back when the
  // last member has gone, not before.
  game.Run("tap InventorySlot5\n tap RemoveEchoBtn\n expect Cost 1/4");
  EXPECT_FALSE(Map().Exmark->shown());
  game.Run("tap InventorySlot2\n tap RemoveEchoBtn");
  EXPECT_TRUE(Map().Exmark->shown());
}

TEST(Team, SortsAreStableAndARebuildForgetsTheChosenCard) {
  ExpeditionGame game;
  Own("Pinchkin", 4);
  Own("Otterlo", 2);
  Equip("Kiteray", 3, 1);
  game.Run(kOpenList);
  game.Run("tap InventorySlot1\n tap EchoCard1\n tap DropDown\n tap \"Highest cost\"");
  // Kiteray and Otterlo both cost 3, so the tie keeps their default order, in which three stars
  // come before two.
  EXPECT_EQ(Cards(*Inventory().cardList), (Names{"Kiteray3*", "Otterlo2", "Pinchkin4"}));
  // Sorting rebuilds the list and drops the chosen card but not the chosen slot, so the complaint
  // is about the echo.
  game.Run("tap DropDown\n tap \"Default order\"\n expect Cost 3/3\n tap EquipEchoBtn\n expect No echo selected");
  EXPECT_EQ(Cards(*Inventory().cardList), (Names{"Pinchkin4", "Kiteray3*", "Otterlo2"}));
}

TEST(Team, EntriesWithoutADefinitionOrACopyAreEmptySlots) {
  ExpeditionGame game;
  Own("Gone", 3);
  Own("Pinchkin", 2);
  // Gone is in no catalogue, and the one Pinchkin owned has two stars, not five. Neither entry
  // counts towards damage or cost. Equipping then keeps the unknown Gone in the save, clears the
  // stale Pinchkin from slot 2, since a name can be a key just once, and fills the object up to
  // five slots.
  LiveGameData().PlayerEquippedEchoes = {{"Gone", 3}, {"Pinchkin", 5}};
  EXPECT_EQ(FarmingDamage(SavedTeam()), 0);
  game.Run("tap openEchoInventoryBtn\n expect Your team is empty\n tap InventorySlot3\n wait 1");
  game.Run("expect Cost 0/3\n tap InventorySlot4\n tap EchoCard1\n tap EquipEchoBtn\n tap MergeEchoBtn");
  EXPECT_EQ(game.SavedJson()["PlayerEquippedEchoes"].Dump(),
            R"({"Gone":3,"null2":0,"null3":0,"Pinchkin":2,"null5":0})");
}

TEST(Team, ASpoiltCountMakesABoundedList) {
  ExpeditionGame game;
  // The list holds one entry per copy, so without a bound this count would ask for over two
  // billion of them. The negative count below must add nothing.
  Own("Pinchkin", 2, INT32_MAX);
  Own("Blubbet", 2, -3);
  EXPECT_EQ(CopyCount(), 2000);
}

TEST(EchoPanel, ANoticeCutOffByClosingDoesNotSilenceTheNext) {
  ExpeditionGame game;
  // The second round would fail if a notice cut off by closing still counted as running, because a
  // running notice keeps the next one from showing.
  for (int opening = 0; opening < 2; ++opening) {
    game.Run(kOpenList);
    game.Run("tap InventorySlot1\n tap EquipEchoBtn\n expect No echo selected");
    game.Run("tap MergeEchoBtn\n tap MergeBtn\n expect Please select 5 echoes to merge");
    game.Run("tap closeEchoInventoryBtn\n wait 1.2");
    EXPECT_EQ(Inventory().NotifText->text(), "");
  }
}

TEST(EchoPanel, ClosingItUploadsTheSaveOnlyOnceTheCloudIsKnownToBeFree) {
  constexpr const char* kUpload = "/v1/storage/save";
  constexpr const char* kOpenAndClose = "tap openEchoInventoryBtn\n tap closeEchoInventoryBtn\n wait 1";
  ExpeditionGame game(QuietExpedition(true));
  // While the load fails, nobody knows whether the cloud holds another save, and an upload could
  // overwrite it.
  game.server().Answer("/v1/storage/load", 500);
  game.Run(kOpenAndClose);
  EXPECT_EQ(game.server().Count(kUpload), 0);
  game.server().Pass("/v1/storage/load");
  game.Run(kOpenAndClose);
  EXPECT_EQ(game.server().Count(kUpload), 1);
}

TEST(DataBank, EachReachedLevelPaysOnceIntoTheWallets) {
  ExpeditionGame game;
  LiveGameData().currentDataBankLevel = 3;
  LiveGameData().currentDataBankExp = 20;
  MoneyManager& money = *MoneyManager::Instance;
  // The wallets are read before any claim, so that the gains are compared and not the starting
  // amounts.
  const int lumion = money.lumion.amount, passes = money.silverflow.amount;
  game.Run("tap openEchoInventoryBtn\n tap DatabanklevelButton\n expect 20/60\n expect 2* : 55%\n tap DataBankLevel5");
  EXPECT_FALSE(Panel().ClaimRewardBtn->interactable());
  EXPECT_EQ(Panel().DataBankUis[2]->fill->fillAmount, 1);
  // Level 3 is in progress with 20 of 60, a third of its bar; the level before it is full and the
  // one after it still locked.
  EXPECT_FLOAT_EQ(Panel().DataBankUis[3]->fill->fillAmount, 1 / 3.0f);
  EXPECT_EQ(Panel().DataBankUis[4]->Quilly->sprite, Panel().DataBankUis[4]->locked);

  // Level 1 is claimed first. Coming back to the tab chooses the current level again, so the next
  // claim goes to level 3 and not to level 0, which was tapped last.
  game.Run("tap DataBankLevel1\n tap ClaimRewardBtn\n tap DataBankLevel0\n tap MergeEchoBtn\n tap DatabanklevelButton");
  game.Run("tap ClaimRewardBtn");
  // Calls the handler past the button, so that the claim record itself has to stop a second
  // payment.
  Panel().ClaimReward();
  EXPECT_EQ(money.lumion.amount, lumion + 300 + 500);
  EXPECT_EQ(money.silverflow.amount, passes + 1);
  EXPECT_EQ(LiveGameData().DatabankRewardClaimed, (OrderedMap<int, bool>{{1, true}, {3, true}}));
  game.Run("tap DataBankLevel1\n expect Claimed");
  EXPECT_FALSE(Panel().ClaimRewardBtn->interactable());
  Panel().DataBankUis[21]->SelectButton->OnClick();
  game.Run("expect 12K");
}

TEST(Team, AClosedPanelLetsGoOfItsCardsAndShowsThemAgainWhenOpened) {
  ExpeditionGame game;
  Own("Pinchkin", 3);
  Own("Otterlo", 2);
  game.Run(std::string(kOpenList) + "tap EchoCard1\n tap InventorySlot1\n tap EquipEchoBtn\n tap MergeEchoBtn");
  Node& team = *Inventory().EchoInventoryContent;
  Node& merge = *Panel().echoMergeManager->InventoryPanelContent;
  // Pinchkin is in the team by now, so Otterlo alone is offered for merging.
  EXPECT_EQ(merge.childCount(), 1);
  game.Run("tap closeEchoInventoryBtn\n wait 1");
  EXPECT_EQ(team.childCount(), 0);
  EXPECT_EQ(merge.childCount(), 0);
  game.Run("tap openEchoInventoryBtn\n tap InventorySlot1");
  EXPECT_EQ(Cards(*Inventory().cardList), (Names{"Pinchkin3*", "Otterlo2"}));
  game.Run("tap MergeEchoBtn");
  EXPECT_EQ(Cards(*Panel().echoMergeManager->cardList), (Names{"Otterlo2"}));
}

TEST(Merge, TheTeamsCopyIsLeftOutAndACardFillsOneSlot) {
  ExpeditionGame game;
  Equip("Pinchkin", 3, 0);
  Own("Pinchkin", 3);
  Own("Blubbet", 2);
  game.Run(kOpenMerge);
  const EchoCardList& list = *Panel().echoMergeManager->cardList;
  // The second tap on card 1 must neither fill slot 2 nor free slot 1. Blubbet then goes to slot
  // 2, and emptying slot 1 releases Pinchkin alone.
  game.Run("tap MergeCard1\n tap MergeCard1\n tap MergeCard2\n tap MergeSlot1");
  EXPECT_EQ(Cards(list), (Names{"Pinchkin3", "Blubbet2*"}));
  // One chosen copy is too few to merge, so all three copies stay; leaving the tab takes Blubbet's
  // mark away.
  game.Run("tap MergeBtn\n tap inventoryButton");
  EXPECT_EQ(Cards(list), (Names{"Pinchkin3", "Blubbet2"}));
  EXPECT_EQ(CopyCount(), 3);
}

TEST(EchoPanel, RemoveAndEmptyMergeSlotsDoNotOfferWhatTheyCannotDo) {
  ExpeditionGame game;
  Equip("Pinchkin", 3, 1);
  Own("Blubbet", 2);
  game.Run(kOpenList);
  const Button& remove = *Inventory().RemoveEchoBtn;
  EXPECT_FALSE(remove.interactable()) << "no slot is chosen";
  game.Run("tap InventorySlot1");
  EXPECT_FALSE(remove.interactable()) << "the chosen slot is empty";
  game.Run("tap InventorySlot2");
  EXPECT_TRUE(remove.interactable());
  game.Run("tap RemoveEchoBtn\n wait 0.1");
  EXPECT_FALSE(remove.interactable()) << "the slot has just been emptied";

  game.Run("tap MergeEchoBtn");
  // Reads whether the slot can be pressed and checks at each call that it is not drawn grey, since
  // an empty slot is disabled without looking locked.
  const auto pressable = [](int slot) {
    const Button& button = *Panel().echoMergeManager->MergeSlot.at(slot)->SelectBtn;
    EXPECT_FALSE(button.node().greyed) << "an empty slot waits for a card, and is not locked";
    return button.interactable();
  };
  EXPECT_FALSE(pressable(0));
  game.Run("tap MergeCard1");
  EXPECT_TRUE(pressable(0));
  EXPECT_FALSE(pressable(1));
  game.Run("tap MergeSlot1");
  EXPECT_FALSE(pressable(0));
}

TEST(EchoPanel, OnATabletTheTabsAndTheDoneButtonShareTheTopBarWithTheTitle) {
  // The three screens have the ratios 4:3, 16:9 and 13:6, from tablet to long phone.
  for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2340, 1080)}) {
    ExpeditionGame game({.save = R"({"IsNewEchoGame": false})",
                         .preferences = Json::Object({{"OfflinePool", "{}"}}),
                         .width = width,
                         .height = height});
    Own("Blubbet", 2);
    game.Run(kOpenList);
    const Rect title = game.engine().scene().Find("closeEchoInventoryBtn")->CanvasBounds();
    for (const Node* control : {&Panel().inventoryButton->node(), &Inventory().CloseInventoryBtn->node()}) {
      EXPECT_NEAR(control->CanvasBounds().center().y, title.center().y, 12) << control->name << " at " << height;
    }
    // The sort choice slides into the bottom row beside Equip, whatever the screen's height.
    const Rect sort = Inventory().DropDown->node().CanvasBounds();
    const Rect equip = Inventory().EquipEchoBtn->node().CanvasBounds();
    EXPECT_FALSE(sort.Overlaps(equip)) << height;
    EXPECT_NEAR(sort.center().y, equip.center().y, 4) << height;
  }
}

TEST(Merge, FiveCopiesAlwaysGiveOneAndNoSaveHoldsTheLossAlone) {
  // Nine rolls in ten are of two stars, which both already have. The second has every star of the table.
  for (const auto& [ownedStar, gainedStar] : {std::pair{2, 3}, {3, 5}}) {
    ExpeditionGame game;
    // Own also marks the stars from two up to this one as reached. Six copies are owned and five
    // are merged, so one old copy and one gained copy remain.
    Own("Pinchkin", ownedStar, 6);
    const auto copiesOfGainedStar = [star = gainedStar] {
      return std::ranges::count(OwnedCopies(LiveGameData()), star, &EchoCopy::star);
    };
    int savedCopies = 0;
    // Runs after each save and accepts two states: all six copies still there, or the gained one
    // already in. A save between the loss and the gain would show up here.
    DataPersistenceManager::instance->onSavingFinish.Subscribe(game.NewNode(), [&] {
      savedCopies = CopyCount();
      EXPECT_TRUE(savedCopies == 6 || copiesOfGainedStar() == 1);
    });
    game.Run(std::string(kOpenMerge) + kFillMerge + "tap MergeBtn");
    // Holds the count at the latest save, so the result must have been saved and not merely shown.
    EXPECT_EQ(savedCopies, 2);
    EXPECT_EQ(copiesOfGainedStar(), 1);
    const EchoCardList& merged = *Panel().echoMergeManager->cardList;
    ASSERT_EQ(merged.count(), 2);
    // The gained copy is listed first and carries the New mark, which the old copy left over must
    // not have.
    EXPECT_TRUE(merged.at(merged.order().front()).name.starts_with("NewEchoSlot"));
    EXPECT_TRUE(merged.CardOf(merged.order().front())->node().Find("New"));
    EXPECT_FALSE(merged.CardOf(merged.order().back())->node().Find("New"));
    game.Run("tap inventoryButton");
    EXPECT_EQ(Inventory().cardList->count(), 2);
    // The save callback refers to savedCopies, which is destroyed before game, so the game is quit
    // while that variable still exists.
    game.Quit();
  }
}

TEST(Merge, ALongListKeepsCardsOnlyNearTheViewAndTheirMarksOutliveScrolling) {
  ExpeditionGame game;
  // Listed by stars, so the dearer echo comes last.
  Own("Pinchkin", 4, 25);
  Own("Otterlo", 2, 15);
  game.Run(std::string(kOpenMerge) + "wait 0.5");
  EchoMergeManager& merge = *Panel().echoMergeManager;
  const EchoCardList& list = *merge.cardList;
  EXPECT_LE(merge.InventoryPanelContent->childCount(), 18);
  // Card 26 is the first Otterlo, after the 25 Pinchkins of the default order. Sorting by cost
  // moves it to the front, and it must keep its name there for the tap to find it.
  game.Run("tap sortChoice\n tap \"Highest cost\"\n tap MergeCard26\n wait 0.5");
  // Fifteen Otterlos come first, and the resize appends the 25 Pinchkins to make 40.
  Names sorted(15, "Otterlo2");
  sorted.resize(40, "Pinchkin4");
  sorted.front() += "*";
  EXPECT_EQ(Cards(list), sorted);

  // The last card, reached by the wheel, takes taps; the first, scrolled away and back, is still marked.
  const Vec2 middle = merge.scrollRect->node().CanvasBounds().center();
  // Forty notches are more than the list is long, so the view stops at its end, position 0. Card
  // 25 is the last Pinchkin and now the last of all.
  game.engine().input().Post({.kind = InputEvent::Kind::Wheel, .point = middle, .notches = {0, -40}});
  game.Run("wait 0.5\n tap MergeCard25");
  EXPECT_EQ(merge.scrollRect->verticalPosition(), 0);
  EXPECT_EQ(merge.MergeSlot[1]->echoSO, &EchoNamed("Pinchkin"));
  EXPECT_FALSE(list.CardOf(list.order().front()));
  // Position 1 is the top. The first card was dropped when it left the view and is made anew here,
  // so its mark has to come from the list entry.
  merge.scrollRect->SetVerticalPosition(1);
  game.Wait(0.5f);
  sorted.back() += "*";
  EXPECT_EQ(Cards(list), sorted);
  EXPECT_LE(merge.InventoryPanelContent->childCount(), 18);

  // Closing with two cards chosen uses up none of the 40 copies, and the view starts at the top
  // again, where the first one has its card.
  game.Run("tap closeEchoInventoryBtn\n" + std::string(kOpenMerge) + "wait 0.5");
  EXPECT_EQ(list.count(), 40);
  EXPECT_TRUE(list.CardOf(list.order().front()));
}

}  // namespace
}  // namespace veyra
