// The tabs that list the public bots and the stored conversations, and the way from either into a chat.
#include "collection/characters/character_panel.h"
#include "collection/doll/character_handler.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/ui/ui_popup.h"
#include "shell/util/lists.h"
#include "social/bots/bot_rows.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"

namespace veyra {
namespace {

/// Offers the option for everything, then the name of each known character once.
void FillFilter(Dropdown& filter, std::string everything, const std::vector<std::string>& characterIds) {
  // The option for everything comes first, so index 0 means no filter in both dropdown handlers.
  std::vector<std::string> options{std::move(everything)};
  for (const std::string& id : characterIds) {
    const Character* character = AssetsManager::Instance->FindCharacterByChatName(id);
    // Two bots of one character give one option, and an unknown id gives none. An option's index
    // therefore says nothing about its place in characterIds, which is why CharacterIdOf searches
    // by name.
    if (character && std::ranges::count(options, character->itemName) == 0) options.push_back(character->itemName);
  }
  filter.SetOptions(std::move(options)).SetValue(0, false);
}

/// Empty when the option names no character.
std::string CharacterIdOf(const Dropdown& filter, int index) {
  const auto* character = FindBy(AssetsManager::Instance->characters, &Character::itemName, filter.options().at(index));
  // Lowercased because the result is compared by plain equality with the character ids of the bots
  // and conversations.
  return character ? ToLower(character->itemID) : "";
}

// Does for rows what the tabs' version does for buttons, and also accepts null, which leaves no
// row highlighted.
template <class Row>
void MoveHighlight(Ref<Row>& highlighted, Row* row) {
  if (highlighted) kit::SetSelected(*highlighted->SelectButton, false);
  highlighted = row;
  if (row) kit::SetSelected(*row->SelectButton, true);
}

}  // namespace

void ChatManager::BindLists() {
  RefreshButton->Bind(*this, [this] { client->StartTask(client->GetCharacterList(kBotFamily)); });
  BotDropdown->onValueChanged.Subscribe(*this, &ChatManager::BotDropdownOnValueChanged);
  tMP_Dropdown->onValueChanged.Subscribe(*this, &ChatManager::BotHistoryDropdownOnValueChanged);
  ChatWithPublicBotBtn->Bind(*this, [this] { ChatWithPublicBot("main chat button"); });
  botInfoPanel->ChatButton->Bind(*this, [this] {
    botInfoPanel->SetShown(false);
    ChatWithPublicBot("bot info panel");
  });
  // A stored chat may have no bot name. ChatWithPublicBot would refuse such a chat, so it goes to
  // ChatWithBot, which asks for CharacterName instead.
  ChatWithBotHistoryBtn->Bind(
      *this, [this] { client->CurrentBotName.empty() ? ChatWithBot("default bot") : ChatWithPublicBot("public bot"); });
}

// With IsInit the rows stay, which lets the tab's handler see them and skip the fetch. Without it
// the list starts empty.
void ChatManager::OpenPublicBotPanel(bool IsInit) {
  if (!IsInit) EmptyList(*BotSlotContentPanel);
  ClearHistory();
  PublicBotPanel->Show();
  createBotFeaturePanel->Hide();
  ChatWithPublicBotBtn->Show();
  characterHandler->CharacterPanelOpenMoveToFarRight();
}

void ChatManager::LoadCharacterToDropDown(const BotList& dict) {
  std::vector<std::string> ids;
  for (const CharacterFromResponse& bot : dict) ids.push_back(bot.meta.character_orig_name);
  FillFilter(*BotDropdown, "All", ids);
}

// Works on the list fetched last, so changing the filter sends no request.
void ChatManager::BotDropdownOnValueChanged(int index) {
  if (index == 0) return client->SpawnCharacterSlot(client->characterDictsFromResponse);
  client->SpawnCharacterSlotByCharacter(CharacterIdOf(*BotDropdown, index));
}

void ChatManager::SetSelectedBotSlot(PublicBotSlot* publicBotSlot) { MoveHighlight(CurrentBotSlotBtn, publicBotSlot); }

// Lists the stored conversations and refills the filter from their characters, which also puts it
// back on its first option.
void ChatManager::OpenBotHistoryPanel() {
  EmptyList(*BotHistoryContent);
  std::vector<std::string> ids;
  for (const ChatObject& conversation : client->chatObjectList) {
    ids.push_back(conversation.Character.characterId.value_or(""));
    AddHistoryRow(conversation);
  }
  FillFilter(*tMP_Dropdown, "Default", ids);
}

// Leaves the dropdown alone, since refilling it would undo the choice that led here. A
// conversation without a character id matches no name, not even an empty one.
void ChatManager::OpenBotHistoryPanel(const std::string& characterName) {
  EmptyList(*BotHistoryContent);
  for (const ChatObject& conversation : client->chatObjectList) {
    if (conversation.Character.characterId == characterName) AddHistoryRow(conversation);
  }
}

void ChatManager::AddHistoryRow(const ChatObject& conversation) {
  const std::string id = conversation.Character.characterId.value_or("");
  const Character* character = AssetsManager::Instance->FindCharacterByChatName(id);
  // Logged and skipped, so one unknown character does not keep the other conversations from being
  // listed.
  if (!character) return LogInfo("character not found {}", id);
  BotHistoryContent->Spawn("BotHistory", BotHistoryObjectPrefab)
      .Require<BotHistoryUI>()
      .Setup(conversation, *character);
}

void ChatManager::BotHistoryDropdownOnValueChanged(int index) {
  index == 0 ? OpenBotHistoryPanel() : OpenBotHistoryPanel(CharacterIdOf(*tMP_Dropdown, index));
}

void ChatManager::SetSelectedBotHistorySlot(BotHistoryUI* botHistoryUI) {
  MoveHighlight(CurrentBotHistoryUI, botHistoryUI);
}

// Sets the doll, the goal line and the client together, so the figure on screen is the one
// LeaveListsForChat will open a chat with. The character goes on before the costume, which is
// meant for that character.
void ChatManager::ChoosePartner(const Character& character, std::string botName, std::string description,
                                const BotCostume& costume) {
  characterHandler->SetShown(true);
  characterHandler->SetCurrentCharacter(character);
  characterHandler->EquipCostume(costume.head, costume.body, costume.legs);
  // The next exchange stores the dress-up choice as this partner's outfit.
  ChooseCostume(costume);
  BotGoal->SetText("Goal: " + description);
  client->currentCharacter = &character;
  client->CurrentBotName = std::move(botName);
  // Moved last, because the goal line above still needs the text.
  client->CurrentBotDescription = std::move(description);
}

void ChatManager::ChatWithPublicBot(std::string msg) {
  LeaveListsForChat(!client->CurrentBotName.empty(), std::move(msg));
}

// Asks for CharacterName where ChatWithPublicBot asks for CurrentBotName; the rest of the way into
// the chat is shared.
void ChatManager::ChatWithBot(std::string msg) { LeaveListsForChat(!client->CharacterName.empty(), std::move(msg)); }

// Enters the chat with the client's current partner. Without a chosen partner a popup opens and
// the lists stay as they are.
void ChatManager::LeaveListsForChat(bool partnerChosen, std::string msg) {
  const Character* character = client->currentCharacter;
  if (!partnerChosen || !character) return UIPopup::Instance->OpenPopup("Please select a bot to chat with");
  client->SetCharacterName(ToLower(character->itemID), character->splashArt);
  // Comes after SetCharacterName, so the panel opens with the partner's name already set. Whether
  // it opened a chat is read from openTopic below.
  characterPanel->OpenChatPanel();
  // A player whose session has ended is refused, and needs the list's way back.
  if (!openTopic) return;
  // Counted once the chat is open, so a refused player adds no download. AddDownload itself skips
  // an empty bot name.
  client->StartTask(client->AddDownload(client->CurrentBotName, std::move(msg)));
  for (const Ref<Node>& part : {HorizontalFeatureBtnGroup, PublicBotPanel, BotHistoryPanel}) part->Hide();
  ExitBtn->Hide();
}

}  // namespace veyra
