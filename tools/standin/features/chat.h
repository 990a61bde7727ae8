// A role's chat line as the server takes it: checked, stamped with its sender and pushed to all who may read it.
#pragma once

#include "pb/chat.h"
#include "standin/player.h"

namespace cloudstep::standin {

void speak(Player& player, const M_Chat::Line& sent);
// A line that a feature of the server posts for the role, such as an alliance's recruit link: its markup is the
// feature's, so no length rule applies.
void postLink(Player& player, M_Chat::Line line);
// A notice of the system channel to every role that is in the game.
void announce(const std::string& content);

}  // namespace cloudstep::standin
