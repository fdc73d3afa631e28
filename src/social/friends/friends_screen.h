// The friends panel, its button in the hub, and the friend client's line of notices.
#pragma once

#include "shell/hub/hub.h"
#include "social/friends/friend_slot.h"

namespace veyra {

void BuildFriends(Hub& hub, ShowEchoCard showEchoCard);
/// A pill that shows the friend client's progress and notices while it has any. Place it with `At`.
Node& BuildFriendNotice(Node& parent);

}  // namespace veyra
