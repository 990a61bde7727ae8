// Sending mail to a role.
#pragma once

#include <string>

#include "game/base/goods.h"
#include "pb/mail.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Goods that wait in the reward centre.
void sendReward(Player& player, const std::string& title, const std::string& content, const GoodsAmounts& goods);
// Fills in the id, the mail type and, unless it has one, the time.
void sendLetter(Player& player, M_Mail::Mail letter);
// A letter that another player writes to the role, which none gets who keeps the writer on his blacklist: it is lossy
// for the role, as its letters keep it, and pushed as a line.
void sendLetterFrom(Player& writer, Player& player, M_Mail::Mail letter);

}  // namespace cloudstep::standin
