// The rules by which the editors change the battle order.
#pragma once

#include <vector>

#include "game/stores/lineup/lineup_model.h"

namespace cloudstep {

// How many of the seven places the role's level has opened.
int openPlaceCount();
// Six, or seven once those six are open and the aid's button shows.
int editorRowCount();

// The grid at that position of the order, if a disciple stands in it.
const LineupGrid* fighterAt(const BattleOrder& order, BattlePosition position);

// Moves an entry with its xinfa; those between close up.
void moveEntry(BattleOrder& order, BattlePosition from, BattlePosition to);
// Exchanges two entries with their xinfa, those between staying where they are. The server only moves an entry, so it
// gives the moves that make up the exchange, none of which puts an entry but the two at the far one's position.
std::vector<M_Lineup::MoveRequest> exchangeEntries(BattleOrder& order, BattlePosition one, BattlePosition other);
// Moves a xinfa alone. The server only exchanges two, so it gives the exchanges that make up the move.
std::vector<M_Lineup::MoveRequest> moveXinFa(BattleOrder& order, BattlePosition from, BattlePosition to);

}  // namespace cloudstep
