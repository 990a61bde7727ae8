// The windows of travel cultivation.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

// The chapters, a row each.
inline constexpr Window<> sys_xiuxing_main{"sys_xiuxing_main"};

// One chapter: its disciple slot, and below it what it yields, the set-up of a travel, or the travel log.
struct XiuXingInfoArgs {
    int chapterId = 0;
};
inline constexpr Window<XiuXingInfoArgs> sys_xiuxing_info{"sys_xiuxing_info"};
inline constexpr Window<XiuXingInfoArgs> unit_xiuxing_no_select{"unit_xiuxing_no_select"};
inline constexpr Window<XiuXingInfoArgs> unit_xiuxing_log{"unit_xiuxing_log"};

struct XiuXingDropArgs {
    int chapterId = 0;
    ItemId itemId;
};
inline constexpr Window<XiuXingDropArgs> unit_xiuxing_drop{"unit_xiuxing_drop"};

// The way and hours choices: for the single travel, or for the plan's chapter `index`.
struct XiuXingChoiceArgs {
    bool isOnKey = false;
    int index = 1;
};
inline constexpr Window<XiuXingChoiceArgs> pop_xiuxing_select{"pop_xiuxing_select"};
inline constexpr Window<XiuXingChoiceArgs> pop_xiuxing_select_time{"pop_xiuxing_select_time"};

struct XiuXingDiscipleArgs {
    bool isOneKey = false;
    int index = 1;
};
inline constexpr Window<XiuXingDiscipleArgs> pop_xiuxing_disciple{"pop_xiuxing_disciple"};

// The disciple picked in pop_xiuxing_disciple ("person"), for the chapter screen or the plan's chapter `index`.
struct XiuXingPerson {
    GoodsId goodsId;
    ItemId itemId;
    std::int64_t level = 0;
    int index = 0;
};

struct XiuXingLevelArgs {
    int levelId = 0;
};
inline constexpr Window<XiuXingLevelArgs> pop_xiuxing_challenge{"pop_xiuxing_challenge"};

inline constexpr Window<> pop_one_key_xiu{"pop_one_key_xiu"};

inline constexpr Window<> unit_xiuxing_win{"unit_xiuxing_win"};

}  // namespace cloudstep
