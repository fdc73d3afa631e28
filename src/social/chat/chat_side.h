// What lies around the character, left of the chat's card: the heart bar, the bot's goal and the echoes.
#pragma once

#include "social/chat/chat_manager.h"

namespace veyra {

/// It starts hidden.
void BuildChatSide(Node& layer, ChatManager& screen);

}  // namespace veyra
