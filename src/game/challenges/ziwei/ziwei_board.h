// The palace's token board, nine places in rows of three from the top left, as a typed view of the list the server
// sends: a place holds a token, is free (an entry without goods), or is missing (the list stops before it). A tenth
// entry is only counted.
#pragma once

#include <array>
#include <vector>

#include "game/base/goods.h"
#include "pb/zwg.h"

namespace cloudstep {

struct BoardPlace {
    enum class State { missing, free, token };
    State state = State::missing;
    GoodsId goodsId;
    bool canDel = false;

    bool hasToken() const { return state == State::token; }
};

class TokenBoard {
public:
    static constexpr int kPlaces = 9;

    explicit TokenBoard(const std::vector<M_ZWG::Xinwu>& list);

    // Place 1 to 9.
    BoardPlace at(int place) const { return _places.at(static_cast<std::size_t>(place - 1)); }
    // Every entry of the list, free ones and those past nine included.
    int entries() const { return _entries; }
    int tokens() const;
    bool full() const { return tokens() == kPlaces; }
    // The places a one-key challenge can still fill: never below 0, however many entries the list has.
    int room() const { return _entries >= kPlaces ? 0 : kPlaces - _entries; }

    // A won token goes into the first free entry before the list ends, or else after its last entry.
    static void placeToken(std::vector<M_ZWG::Xinwu>& list, GoodsId token);

private:
    std::array<BoardPlace, kPlaces> _places{};
    int _entries = 0;
};

}  // namespace cloudstep
