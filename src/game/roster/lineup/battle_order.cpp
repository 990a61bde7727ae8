/*
 * Counts what the lineup screens may show and edits battle orders that the caller holds. The three
 * editing functions change the passed order in place, and the two whose effect takes several
 * server requests also return those requests, to be sent in the order given.
 */
#include "game/roster/lineup/battle_order.h"

#include "game/base/windows/lineup_windows.h"
#include "game/stores/open/open_model.h"

namespace cloudstep {

int openPlaceCount() {
    // A place whose state is not known yet counts as closed.
    int count = 0;
    for (int place = 1; place <= LineupConst::kGridCount; ++place) {
        if (model<LineupModel>().isPosOpen(LineupPlace(place)).value_or(false)) ++count;
    }
    return count;
}

int editorRowCount() {
    constexpr int fighters = LineupConst::kGridCount - 1;
    const bool withAid =
        openPlaceCount() >= fighters && model<OpenModel>().isVisibleBtn(systemOf("imgRW7", sys_lineup));
    return withAid ? LineupConst::kGridCount : fighters;
}

const LineupGrid* fighterAt(const BattleOrder& order, BattlePosition position) {
    // Null covers both a position past the end of the order and a grid whose disciple id is zero.
    if (indexOf(position) >= order.size()) return nullptr;
    const LineupGrid* grid = model<LineupModel>().getDiscipleDataFormIndex(order[indexOf(position)].idx);
    return grid && *grid->discItemId ? grid : nullptr;
}

void moveEntry(BattleOrder& order, BattlePosition from, BattlePosition to) {
    // The entry is copied out first, so the target is its position in the finished order: moving 2
    // to 5 turns A B C D E into A C D E B, and moving 5 to 2 gives A E B C D.
    const M_Lineup::OrderEntry moved = order.at(indexOf(from));
    order.erase(order.begin() + indexOf(from));
    order.insert(order.begin() + indexOf(to), moved);
}

// Moving the first to the last's position brings the last one step toward the first; moving it on from there puts it
// in the first's place and the others back where they were.
std::vector<M_Lineup::MoveRequest> exchangeEntries(BattleOrder& order, BattlePosition one, BattlePosition other) {
    const BattlePosition first = std::min(one, other);
    const BattlePosition last = std::max(one, other);
    if (first == last) return {};
    std::swap(order.at(indexOf(first)), order.at(indexOf(last)));
    // Exchanging 2 and 5 in A B C D E sends 2 to 5, giving A C D E B, then 4 to 2, giving A E C D
    // B. For neighbours the first move is already the whole exchange.
    std::vector<M_Lineup::MoveRequest> moves{{.srcIdx = first, .dstIdx = last}};
    const BattlePosition beforeLast(last.value() - 1);
    if (beforeLast != first) moves.push_back({.srcIdx = beforeLast, .dstIdx = first});
    return moves;
}

std::vector<M_Lineup::MoveRequest> moveXinFa(BattleOrder& order, BattlePosition from, BattlePosition to) {
    std::vector<M_Lineup::MoveRequest> exchanges;
    // Moving from 2 to 4 exchanges 2 with 3, then 3 with 4, so the xinfas passed over each shift
    // one position back. Equal positions give no exchanges.
    const int step = from < to ? 1 : -1;
    for (int at = from.value(); at != to.value(); at += step) {
        const BattlePosition here(at);
        const BattlePosition next(at + step);
        std::swap(order.at(indexOf(here)).xinfaType, order.at(indexOf(next)).xinfaType);
        exchanges.push_back({.srcIdx = here, .dstIdx = next});
    }
    return exchanges;
}

}  // namespace cloudstep
