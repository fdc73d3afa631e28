// The public bots: fetching the list, making its rows, votes and downloads.
#include "engine/log.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/state/game_data.h"
#include "shell/ui/ui_popup.h"
#include "shell/util/lists.h"
#include "social/bots/bot_rows.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

constexpr float kVoteOutcomeSeconds = 1;

bool IsOwned(const Character& character) { return LiveGameData().HasObtainedItem(character.itemID); }

}  // namespace

// Fetches the list, then fills the filter and the rows from it. An answer with no bots is no
// failure: it gives no notice and spawns nothing.
Task<> ChatRequestManager::GetCharacterList(std::string botName) {
  const Ref<ChatManager> screen = chatManager;
  // Dots from an earlier fetch must end first, because StartLoadingAnimation replaces
  // loadingTween, the handle through which they are killed.
  screen->StopLoadingAnimation();
  screen->StartLoadingAnimation();
  characterDictsFromResponse.clear();
  screen->BotDropdown->SetOptions({});
  // Held as a local so that it spans the co_await and is released on whichever path the coroutine
  // ends.
  const LockedButtons fetching({screen->ChatWithPublicBotPanelBtn, screen->OpenOnlineBotButton, screen->RefreshButton});

  const HttpResponse response = co_await BotService::Send([&](const BotService& bots) { return bots.List(botName); });
  screen->StopLoadingAnimation();
  // A failed request and an answer that ReadBotList cannot read both become nullopt; the log line
  // below is for the second case.
  auto bots = response.ok() ? ReadBotList(response.json()) : std::nullopt;
  if (!bots) {
    if (response.ok()) LogError("Failed to deserialize character response.");
    screen->StartTask(screen->ShowLoadingText(DescribeFailure(response)));
  } else if (!bots->empty()) {
    // Kept in the client because the dropdown filters this list again later without a new request.
    characterDictsFromResponse = std::move(*bots);
    screen->LoadCharacterToDropDown(characterDictsFromResponse);
    SpawnCharacterSlot(characterDictsFromResponse);
  }
}

// Rebuilds the rows with owned characters first, each group in list order. Of A, B, C, D with B
// and D owned, the rows read B, D, A, C. A bot whose character is not in the catalogue gets no
// row.
void ChatRequestManager::SpawnCharacterSlot(const BotList& characterDicts) {
  EmptyList(*chatManager->BotSlotContentPanel);
  std::vector<std::pair<const CharacterFromResponse*, const Character*>> others;
  for (const CharacterFromResponse& bot : characterDicts) {
    const Character* character = AssetsManager::Instance->FindCharacterByChatName(bot.meta.character_orig_name);
    if (!character) {
      LogInfo("Character Instance is null{}", bot.meta.character_orig_name);
    } else if (IsOwned(*character)) {
      AddBotSlot(bot, *character, true);
    } else {
      LogInfo("Character Instance is not null{}", character->itemID);
      others.emplace_back(&bot, character);
    }
  }
  for (const auto& [bot, character] : others) AddBotSlot(*bot, *character, false);
}

// Filters a copy, so the stored list stays whole for the next choice. The name has to match
// character_orig_name exactly, including case.
void ChatRequestManager::SpawnCharacterSlotByCharacter(const std::string& characterName) {
  BotList bots = characterDictsFromResponse;
  std::erase_if(bots, [&](const auto& bot) { return bot.meta.character_orig_name != characterName; });
  SpawnCharacterSlot(bots);
}

void ChatRequestManager::AddBotSlot(const CharacterFromResponse& bot, const Character& character, bool owned) {
  auto& row = chatManager->BotSlotContentPanel->Spawn("BotSlot", BotSlotPrefab).Require<PublicBotSlot>();
  // An empty owner name is replaced, while the description below falls back only when it is
  // absent; one that is present but empty stays empty.
  const std::string owner = bot.meta.owner_name.empty() ? "John Doe" : bot.meta.owner_name;
  row.Setup(bot.character_name, bot.meta.short_desc.value_or("No Description"), owner, bot.counts, character.splashArt,
            bot.meta.character_orig_name);
  row.lock->SetShown(!owned);
  // Rows outlive the pull that brings their character, so a tap asks again who is owned.
  row.SelectButton->Bind(*this, [this, bot, &character, &row] {
    if (!IsOwned(character)) return UIPopup::Instance->OpenPopup("You need to obtain the character first");
    SelectBot(bot, character, row);
  });
  // The card opens for a locked character too. When the character is owned, the bot also becomes
  // the partner, because the card's Chat button starts a chat with whatever the client has
  // selected.
  row.InfoButton->Bind(*this, [this, bot, owner, &character, &row] {
    chatManager->botInfoPanel->Setup(character.splashArt, character.itemID, bot.meta.short_desc.value_or(""), owner,
                                     bot.character_name, IsOwned(character));
    if (IsOwned(character)) SelectBot(bot, character, row);
  });
}

// Both callers check ownership first. The lock is hidden here because the row may have been built
// before the character was obtained.
void ChatRequestManager::SelectBot(const CharacterFromResponse& bot, const Character& character, PublicBotSlot& row) {
  chatManager->ChoosePartner(character, bot.character_name, bot.meta.short_desc.value_or(""), bot.meta.costume);
  chatManager->SetSelectedBotSlot(&row);
  chatManager->ChatWithPublicBotBtn->Show();
  row.lock->Hide();
}

// The arguments are taken by value because the coroutine goes on after its caller's own variables
// may be gone.
Task<> ChatRequestManager::AddRate(std::string characterName, int rating, std::vector<Ref<Button>> buttons,
                                   Ref<Label> loadingText) {
  const LockedButtons voting(buttons);
  const Tween dots = AnimateLoadingDots(*loadingText);
  const HttpResponse response =
      co_await BotService::Send([&](const BotService& bots) { return bots.Rate(characterName, rating); });
  // The dots write to the same label, so they must stop before the outcome is put there.
  dots.Kill();
  const Json counts = response.json();
  // An answer that arrives but does not fit counts as a failure: the stored counts stay and the
  // label is emptied without a pause.
  if (response.ok() && ratingResponse::Fits(counts)) {
    UpdateCounts(characterName, ratingResponse::From(counts));
    loadingText->SetText(rating > 0 ? "Liked" : rating < 0 ? "Disliked" : "Unrated");
    // Keeps the outcome readable before the last line clears it. The voting lock lasts through
    // this pause as well.
    co_await Seconds(kVoteOutcomeSeconds);
  } else {
    LogError("rating error {}", response.ok() ? "The answer cannot be read" : response.error);
  }
  loadingText->SetText("");
}

// Updates the stored list and the selected row separately, since a row does not redraw itself from
// the list. Either may have changed during the request: the list can lack the bot, and another row
// can be selected, hence the check by name.
void ChatRequestManager::UpdateCounts(const std::string& botName, const ratingResponse& counts) {
  if (auto* bot = FindBy(characterDictsFromResponse, &CharacterFromResponse::character_name, botName)) {
    bot->counts = counts;
  }
  const Ref<PublicBotSlot> row = chatManager->CurrentBotSlotBtn;
  if (row && row->botname->text() == botName) row->UpdateData(counts.thumbs_up, counts.thumbs_down, counts.downloads);
}

Task<> ChatRequestManager::AddDownload(std::string characterName, std::string msg) {
  // A chat may start without a bot name, as ChatWithBot allows, and then there is no download to
  // count.
  if (characterName.empty()) co_return;
  LogInfo("Download of {} from {}", characterName, msg);
  const HttpResponse response =
      co_await BotService::Send([&](const BotService& bots) { return bots.Download(characterName); });
  if (response.ok()) {
    LogInfo("Response from download {}", response.body);
  } else {
    LogError("Response from download error: {}", response.error);
  }
}

}  // namespace veyra
