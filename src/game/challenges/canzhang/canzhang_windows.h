// The windows of the daofa fragment raids that only the raids open.
#pragma once

#include <optional>
#include <string>

#include "game/base/windows/canzhang_windows.h"
#include "game/base/windows/daofa_windows.h"
#include "pb/lackchapter.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

// The robbers' list for one missing fragment.
inline constexpr Window<GoodsId> sys_canzhang_pvp{"sys_canzhang_pvp"};

// The results of a five-times rob ("qiangduo") or of a chain of searches ("souxun").
struct CanzhangResultArgs {
    std::optional<M_LackChapter::FiveRob> data;
    std::string mode = "souxun";
};
inline constexpr Window<CanzhangResultArgs> sys_canzhang_result{"sys_canzhang_result"};

struct CanzhangSearchArgs {
    GoodsId findId;  // The fragment sought.
};
inline constexpr Window<CanzhangSearchArgs> pop_canzhang_search{"pop_canzhang_search"};

struct AllSearchRewardArgs {
    std::int64_t times = 0;
    std::int64_t useItemNum = 0;
    GoodsAmounts goodsList;
    Callback<> cbk;
};
inline constexpr Window<AllSearchRewardArgs> pop_all_search_reward{"pop_all_search_reward"};

inline constexpr Window<> pop_canzhang_avoid{"pop_canzhang_avoid"};
inline constexpr Window<GoodsId> pop_canzhang_avoid_buy{"pop_canzhang_avoid_buy"};
inline constexpr Window<GoodsId> pop_canzhang_gain{"pop_canzhang_gain"};
inline constexpr Window<> pop_canzhang_award{"pop_canzhang_award"};
inline constexpr Window<M_LackChapter::Rerandom> pop_canzhang_reset_tips{"pop_canzhang_reset_tips"};
inline constexpr Window<GoodsId> pop_canzhang_buy{"pop_canzhang_buy"};
inline constexpr Window<> pop_canzhang_pvp_award{"pop_canzhang_pvp_award"};
inline constexpr Window<> unit_canzhang_win{"unit_canzhang_win"};
inline constexpr Window<> unit_canzhang_fail{"unit_canzhang_fail"};

// To the fragment screen, from the results as they close: draw everything again ("init").
struct CanzhangRedraw {};

// A rob in a battle, as the result parts read it.
struct CanzhangRobResult {
    M_LackChapter::RobReply reply;
    PlayerData playerData;
};

}  // namespace cloudstep
