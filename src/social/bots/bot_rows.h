// The rows of the two lists, and the card that tells more of a public bot.
#pragma once

#include <string>

#include "engine/widgets/controls.h"
#include "shell/catalogue/records.h"
#include "social/bots/bot_service.h"
#include "social/chat/chat_records.h"

namespace veyra {

class ChatManager;

/// What both kinds of row show.
class BotRow : public Component {
 public:
  Ref<Button> SelectButton;  ///< The row itself.
  Ref<Image> BotIcon;
  Ref<Label> botname;
  Ref<Label> botDescription;
  std::string baseCharacter;

 protected:
  void Describe(std::string name, std::string description, Sprite icon, std::string characterId);
};

class PublicBotSlot : public BotRow {
 public:
  Ref<Label> OwnerName;
  Ref<Label> TotalDownloads, ThumbUps, ThumbDowns;
  Ref<Button> InfoButton;
  Ref<Node> lock;  ///< Marks a bot whose character the player lacks.

  void Setup(std::string name, std::string description, std::string ownerName, const ratingResponse& counts,
             Sprite icon, std::string characterId);
  void UpdateData(int thumbs_up, int thumbs_down, int download);
};

class BotHistoryUI : public BotRow {
 public:
  Ref<ChatManager> screen;
  Ref<Label> HeartLevel;
  const Character* character = nullptr;

  void Setup(const ChatObject& conversation, const Character& base);

 private:
  void Select(const std::string& topic, const BotCostume& costume);
};

class BotInfoPanel : public Component {
 public:
  Ref<Button> CloseButton, ThumbUpButton, ThumbDownButton, RemoveVotingButton, ChatButton;
  Ref<Image> CharacterSprite;
  Ref<Label> CharacterName, botName, botDescription, OwnerName;
  Ref<Label> LoadingText;

  /// Opens it. Only those who own the character may vote and chat.
  void Setup(Sprite sprite, std::string characterName, std::string description, std::string ownerName,
             std::string botname, bool IsObtainedCharacter);

  void OnCreate() override;

 private:
  void Vote(int rating);
};

}  // namespace veyra
