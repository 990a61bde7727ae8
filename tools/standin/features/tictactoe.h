// The board duel on the stand-in: what a test needs to set up a game the way it wants it.
#pragma once

#include "standin/player.h"

namespace cloudstep::standin {

// Who moves first in the player's next game against a robot; the player by default.
void setTicFirstMove(Player& player, bool playerFirst);
// Whether the player's robot moves by itself; a test that plays both sides turns it off.
void setTicRobotMoves(Player& player, bool moves);
// Seconds a turn lasts in the player's next game.
void setTicTurnSeconds(Player& player, int seconds);
// Whether the player is in a game that has not ended.
bool inTicGame(Player& player);
// The occupant of a cell of the player's game, 0 for none.
std::int64_t ticCellOwner(Player& player, int pos);
// Wins and games of the player so far.
int ticWinsOf(Player& player);

}  // namespace cloudstep::standin
