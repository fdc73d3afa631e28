// The bots' screens: the tab bar, the form, the two lists and the test chat's buttons.
#pragma once

#include "social/chat/chat_manager.h"

namespace veyra {

/// All start hidden.
void BuildBotScreens(Node& parent, ChatManager& screen);
/// The tabs of the public bots and the stored conversations, and the card about one bot.
void BuildBotLists(Node& parent, ChatManager& screen);

/// The room that the tab bar leaves below it.
inline constexpr float kBelowTabBar = 62;

}  // namespace veyra
