/*
 * Fills the rows of public bots and stored conversations and the card about one bot, and turns
 * taps on them into calls. Both kinds of row go through Describe, which also keeps the character
 * id that a later tap compares with the topic. A tap on a stored conversation hands its character,
 * topic and costume to the chat manager, while a vote on the card starts a task of the chat
 * request manager.
 */
#include "social/bots/bot_rows.h"

#include "collection/doll/character_handler.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_request_manager.h"

namespace veyra {

void BotRow::Describe(std::string name, std::string description, Sprite icon, std::string characterId) {
  botname->SetText(std::move(name));
  botDescription->SetText(std::move(description));
  BotIcon->SetSpriteAroundPivot(std::move(icon));
  baseCharacter = std::move(characterId);
}

void PublicBotSlot::Setup(std::string name, std::string description, std::string ownerName,
                          const ratingResponse& counts, Sprite icon, std::string characterId) {
  Describe(std::move(name), std::move(description), std::move(icon), std::move(characterId));
  OwnerName->SetText(std::move(ownerName));
  UpdateData(counts.thumbs_up, counts.thumbs_down, counts.downloads);
}

void PublicBotSlot::UpdateData(int thumbs_up, int thumbs_down, int download) {
  ThumbUps->SetText(FormatCount(thumbs_up));
  ThumbDowns->SetText(FormatCount(thumbs_down));
  TotalDownloads->SetText(FormatCount(download));
}

void BotHistoryUI::Setup(const ChatObject& conversation, const Character& base) {
  const BotCharacter& partner = conversation.Character;
  const std::string topic = conversation.TopicId.value_or("");
  // Only the address is kept, so the record must outlive the row.
  character = &base;
  Describe(partner.IsPublicBot() ? topic : base.itemName, partner.description.value_or(""), base.splashArt,
           partner.characterId.value_or(""));
  HeartLevel->SetText(std::to_string(conversation.HeartLevel));
  const BotCostume costume{partner.head.value_or(""), partner.body.value_or(""), partner.legs.value_or("")};
  // Topic and costume are captured by value, since the conversation may be gone by the time of the
  // tap.
  SelectButton->Bind(*this, [this, topic, costume] { Select(topic, costume); });
}

void BotHistoryUI::Select(const std::string& topic, const BotCostume& costume) {
  // A topic equal to the character's id marks a talk with the character itself, which is chosen
  // with an empty topic.
  const bool isBot = topic != baseCharacter;
  screen->characterHandler->CharacterPanelOpenMoveToFarRight();
  screen->ChoosePartner(*character, isBot ? topic : "", botDescription->text(), costume);
  if (!isBot) screen->client->CharacterName = topic;
  screen->SetSelectedBotHistorySlot(this);
}

void BotInfoPanel::OnCreate() {
  CloseButton->Bind(*this, [this] { SetShown(false); });
  ThumbUpButton->Bind(*this, [this] { Vote(1); });
  ThumbDownButton->Bind(*this, [this] { Vote(-1); });
  RemoveVotingButton->Bind(*this, [this] { Vote(0); });
}

void BotInfoPanel::Setup(Sprite sprite, std::string characterName, std::string description, std::string ownerName,
                         std::string botname, bool IsObtainedCharacter) {
  // CloseButton is left out, so the card can be closed whether or not the character is owned.
  for (const auto& button : {ChatButton, ThumbUpButton, ThumbDownButton, RemoveVotingButton}) {
    button->SetShown(IsObtainedCharacter);
  }
  CharacterSprite->sprite = std::move(sprite);
  CharacterName->SetText(std::move(characterName));
  botDescription->SetText(std::move(description));
  OwnerName->SetText("owner: " + ownerName);
  botName->SetText(std::move(botname));
  SetShown(true);
}

// A rating of 1 is for, -1 against, and 0 takes the vote back. The bot is identified by the
// label's text, so Setup must be given the name exactly as the service knows it.
void BotInfoPanel::Vote(int rating) {
  ChatRequestManager& client = *ChatRequestManager::instance;
  client.StartTask(client.AddRate(botName->text(), rating,
                                  {ThumbUpButton, ThumbDownButton, RemoveVotingButton, CloseButton}, LoadingText));
}

}  // namespace veyra
