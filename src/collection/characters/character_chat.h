// What the character panel, the costumes and the gifts ask of the chat, which is built on them and implements this.
#pragma once

#include <string>

#include "engine/component.h"
#include "shell/catalogue/records.h"

namespace veyra {

class CharacterChat : public Component {
 public:
  static inline Ref<CharacterChat> Instance;

  /// The lower-case id of the character chosen for the chat; empty when there is none.
  virtual std::string CharacterName() const = 0;
  /// Also shows the name and the picture in the chat.
  virtual void SetCharacterName(const std::string& name, Sprite image) = 0;
  /// The character whose portrait the chat shows.
  virtual void SetChatCharacter(const Character* character) = 0;
  /// Forgets the selected bot, its description and the chat character.
  virtual void ClearSelectedBot() = 0;

  /// The dress-up choice for the Head, Body or Leg layer; an empty id is no piece.
  virtual void ChooseCostume(ClotheType layer, const std::string& itemID) = 0;
  virtual void ClearCostume() = 0;

  /// Hides the echo labels, shows the heart bar, the gifts and the bots' button, and shows the name, hearts and stored
  /// conversation of the selected bot, or else of `partner`, the character that CharacterName names (or none).
  virtual void ShowConversation(const Character* partner) = 0;
  /// Empties the bot's goal and hides the heart bar and the gifts; the bots' button too when the chat is left for good.
  virtual void HideConversation(bool leavingChat) = 0;

  /// One chat turn for a gift. It ends once the reply or the failure has been handled.
  virtual Task<> SendPostRequestGiftData(std::string characterName, std::string textContent, std::string itemid,
                                         std::string botName, std::string model, std::string hostId) = 0;

  void OnCreate() override { Instance = this; }
};

}  // namespace veyra
