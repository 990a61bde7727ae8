// Reading another player's lineup as the server describes it: which positions hold a disciple, their fates in the
// order they are shown, and what the fate viewer sums over the whole lineup.
#pragma once

#include <string>
#include <vector>

#include "pb/relation.h"

namespace cloudstep {

using ShowGrid = M_Relation::ShowGrid;

// Puts the leader's grid (idx 1) first; the others keep the order they came in.
void leaderFirst(M_Relation::LineupShow& show);

// The list positions (from 1) of the filled grids, and 7 once more when fewer than seven are filled.
std::vector<int> pageListOf(const std::vector<ShowGrid>& grids);
int filledCount(const std::vector<ShowGrid>& grids);
// The last place (from 1) in the page list that holds the position; the list's length when none does.
int placeOf(const std::vector<int>& pages, int position);

struct ShownFate {
    int fateId = 0;
    bool active = false;
};
// A disciple's fates: the active ones first, each side by what their first goods is (disciple, daofa, equipment, the
// rest), then by that goods' quality, higher first.
std::vector<ShownFate> fatesOf(const ShowGrid& grid);

// Of the grids in list order, up to seven and up to the first absent one: the active fates that are all disciples,
// and the power.
std::int64_t activeDiscipleFates(const std::vector<ShowGrid>& grids);
std::int64_t lineupPower(const std::vector<ShowGrid>& grids);

// "二" for 2; nothing for 0 or 1.
std::string refineLabel(std::int64_t level);

// A rune's attribute at its level, as "name:value".
std::string runeAttrText(GoodsId runeId, std::int64_t level);

}  // namespace cloudstep
