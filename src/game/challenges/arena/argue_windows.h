// The arena's windows.
#pragma once

#include <vector>

#include "game/base/ids.h"
#include "game/challenges/arena/argue_model.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_argue_main{"sys_argue_main"};
inline constexpr Window<> unit_argue_role_node{"unit_argue_role_node"};

// The card flip after a won challenge; the battle's settlement queues it.
inline constexpr Window<> pop_argue_award{"pop_argue_award"};
inline constexpr Window<> pop_argue_up{"pop_argue_up"};

struct ArgueRankArgs {
    int index = 1;  // 1 the leaders, 2 the rewards by rank.
};
inline constexpr Window<ArgueRankArgs> pop_argue_rank{"pop_argue_rank"};

inline constexpr Window<> sys_argue_five{"sys_argue_five"};

struct ArgueShopArgs {
    int index = 1;  // 1 the daily goods, 2 the rank rewards.
};
inline constexpr Window<ArgueShopArgs> sys_argue_shop{"sys_argue_shop"};

struct ArguePrestigeArgs {
    GoodsId goodsId;
    std::vector<PrestigeTarget> data;
};
inline constexpr Window<ArguePrestigeArgs> pop_argue_prestige{"pop_argue_prestige"};

// To the ladder from the trials hub that has just opened it: the opening flourish.
struct ArguePlayConfigEffect {};

inline constexpr Window<> unit_argue_win{"unit_argue_win"};
inline constexpr Window<> unit_argue_fail{"unit_argue_fail"};

}  // namespace cloudstep
