// A signed-in player who owns Selune and Pomelle, in the chat with Selune.
#pragma once

#include "collection/characters/character_panel.h"
#include "collection/doll/character_handler.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_request_manager.h"
#include "support/test_game.h"

namespace veyra {

class ChatFixture : public testing::Test {
 protected:
  static constexpr const char* kHistory = "chatObjectList.json";
  static constexpr const char* kTurn = "/bot/generate";

  // The member initializer of game has already started the signed-in game when this body runs, so
  // the characters reach live data, and both are owned before the panel opens.
  ChatFixture() {
    for (const char* id : {"Selune", "Pomelle"}) LiveGameData().AddItemObtained({id, ItemType::Character});
    EnterChat();
  }

  static ChatRequestManager& client() { return *ChatRequestManager::instance; }
  static ChatManager& screen() { return *client().chatManager; }
  static std::string Reply(std::string content, std::string emotion) {
    return Json::Object({{"msg", Json::Object({{"content", content}, {"emotion", emotion}})}}).Dump();
  }

  void EnterChat() { game.Run("tap OpenCharactersPanel\n tap PremiumChatBtn\n wait 0.6"); }
  void SendSmile() { game.Run("tap Emoji1F60A\n tap SendChatButton\n wait 0.1"); }
  // The reply has to be set before the tap, since SendSmile waits just 0.1 seconds for the whole
  // turn.
  void Exchange(std::string content, std::string emotion) {
    game.server().Answer(kTurn, 200, Reply(content, emotion));
    SendSmile();
  }
  // Reads the saved file afresh on each call, so a check sees what was written and not what the
  // client still holds in memory.
  Json StoredChats() { return Json::ParseOrNull(game.File(kHistory)); }

  TestGame game{{.signedIn = true}};
};

}  // namespace veyra
