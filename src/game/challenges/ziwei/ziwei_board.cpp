/*
 * Turns the server's token list into nine fixed places and writes a newly won token back into such
 * a list. The board is a copy made in the constructor, so a later placeToken on the list shows
 * only in a board built afterwards.
 */
#include "game/challenges/ziwei/ziwei_board.h"

#include <algorithm>

namespace cloudstep {

TokenBoard::TokenBoard(const std::vector<M_ZWG::Xinwu>& list) : _entries(static_cast<int>(list.size())) {
    // Places beyond the list's end keep their default state, missing: a list of four fills places
    // 1 to 4 and leaves 5 to 9 missing.
    const std::size_t shown = std::min<std::size_t>(list.size(), kPlaces);
    for (std::size_t index = 0; index < shown; ++index) {
        const M_ZWG::Xinwu& entry = list[index];
        BoardPlace& place = _places[index];
        place.state =
            entry.goodsId.has() && entry.goodsId->value() != 0 ? BoardPlace::State::token : BoardPlace::State::free;
        place.goodsId = entry.goodsId.orElse(GoodsId());
        place.canDel = entry.canDel.orElse(false);
    }
}

int TokenBoard::tokens() const {
    return static_cast<int>(std::ranges::count_if(_places, &BoardPlace::hasToken));
}

void TokenBoard::placeToken(std::vector<M_ZWG::Xinwu>& list, GoodsId token) {
    // An entry without goods is reused whole, so nothing of its old fields stays behind.
    for (M_ZWG::Xinwu& entry : list) {
        if (!entry.goodsId.has() || entry.goodsId->value() == 0) {
            entry = M_ZWG::Xinwu{.goodsId = token};
            return;
        }
    }
    list.push_back(M_ZWG::Xinwu{.goodsId = token});
}

}  // namespace cloudstep
