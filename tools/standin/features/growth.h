// What disciples and gear give at their present levels. A handler that raises one changes the levels in its record and
// then calls the matching function, which works the attributes out anew and pushes what that did to the lineup:
//
//     ++piece.equipData.level;
//     equipChanged(player, piece);
//     return EquipData{.level = piece.equipData.level, .streAttrs = piece.equipData.streAttrs};
//
// The levels themselves are the handler's to send, in its reply or in a push.
#pragma once

#include "game/base/attr/attr.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Also pushes the base attributes. The potentials are kept, as attributes 1 to 3 of `baseAttrList`.
void discipleChanged(Player& player, Item& disciple);
void equipChanged(Player& player, Item& equip);
void daofaChanged(Player& player, Item& daofa);

// Gives a disciple, piece of equipment, daofa or rune the sub-record of a new one.
void resetGrowth(Item& item);
// Works the attributes out from the levels, and tells nobody.
void updateAttrs(Item& item);

// What a record adds to the grid it is in, before any ratio is applied.
AttrSums attrsOf(const Item& item);
// Adds attack, defence and HP, from their bases and ratios.
AttrSums withTotals(AttrSums sums);
std::vector<Attr> toAttrList(const AttrSums& sums);

}  // namespace cloudstep::standin
