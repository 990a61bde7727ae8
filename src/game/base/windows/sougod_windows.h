// The windows of the disciple draw.
#pragma once

#include <vector>

#include "game/base/ids.h"
#include "game/base/sougod_kind.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

// The market's draw page and its cards for the low and the high search.
inline constexpr Window<> unit_sougod{"unit_sougod"};
inline constexpr Window<> unit_sougod_item1{"unit_sougod_item1"};
inline constexpr Window<> unit_sougod_item2{"unit_sougod_item2"};

inline constexpr Window<> sys_sougod_lottery_one{"sys_sougod_lottery_one"};
inline constexpr Window<> sys_sougod_lottery_ten{"sys_sougod_lottery_ten"};
// The same two draws with a wheel for their ritual. Only a table's window name leads to them.
inline constexpr Window<> sys_sougod_one{"sys_sougod_one"};
inline constexpr Window<> sys_sougod_ten{"sys_sougod_ten"};

struct SougodBonusArgs {
    SOUGODID typed = SOUGODID::ONE;
};
inline constexpr Window<SougodBonusArgs> sys_sougod_bonus{"sys_sougod_bonus"};
inline constexpr Window<> unit_sougod_bonus_cell{"unit_sougod_bonus_cell"};
// The update of such a row; it counts from 1.
struct SougodBonusRow {
    int index = 1;
};

struct SougodGetOneArgs {
    enum class Element { gift = 1, share, title };

    GoodsId goodsId;
    SOUGODID searchType = SOUGODID::ONE;
    Callback<> cb;              // Runs when it closes.
    std::vector<Element> hide;  // With any, a tap closes it at once.
};
inline constexpr Window<SougodGetOneArgs> pop_sougod_get_one{"pop_sougod_get_one"};

struct SougodGetTenArgs {
    std::vector<GoodsId> list;
    SOUGODID searchType = SOUGODID::ONE;
};
inline constexpr Window<SougodGetTenArgs> pop_sougod_get_ten{"pop_sougod_get_ten"};
// Its update ("rounds"): turn the next cards.
struct SougodRounds {};

struct SougodPersonArgs {
    GoodsId goodsId;
    bool isTenActon = false;  // The ten-draw's popup waits for this one to close.
};
inline constexpr Window<SougodPersonArgs> pop_sougod_person{"pop_sougod_person"};

struct SougodHexagramArgs {
    int index = 1;
    bool isLian = false;  // Part of a chain: the guide may go on when it closes.
};
inline constexpr Window<SougodHexagramArgs> pop_sougod_hexagram{"pop_sougod_hexagram"};

}  // namespace cloudstep
