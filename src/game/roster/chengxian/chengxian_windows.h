// The windows of the road to immortality.
#pragma once

#include <optional>

#include "game/base/goods.h"
#include "game/roster/chengxian/road_config.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_chengxian_main{"sys_chengxian_main"};
inline constexpr Window<> sys_chengxian_road{"sys_chengxian_road"};
inline constexpr Window<> sys_chengxian_theurgy{"sys_chengxian_theurgy"};
// Sent to the theurgy screen by the entry when the novice guide led there: play the guided demonstration.
struct TheurgyGuide {};
struct ChengXianGoArgs {
    std::optional<int> index;  // The row, from 1, to open first.
};
inline constexpr Window<ChengXianGoArgs> sys_chengxian_go{"sys_chengxian_go"};
struct ChengXianCutArgs {
    int id = 0;  // The unique skill now in use.
};
inline constexpr Window<ChengXianCutArgs> pop_chengxian_cut{"pop_chengxian_cut"};

struct TheurgyTipArgs {
    int info = 0;  // The stage.
};
inline constexpr Window<TheurgyTipArgs> pop_chengxian_theurgy_tip{"pop_chengxian_theurgy_tip"};
struct PersonTipArgs {
    int id = 0;
    bool isCompele = false;  // The progress is full.
};
inline constexpr Window<PersonTipArgs> pop_chengxian_person_tip{"pop_chengxian_person_tip"};
struct GoTipArgs {
    GoodsAmount rewardItem;
    int id = 0;
};
inline constexpr Window<GoTipArgs> pop_chengxian_go_tip{"pop_chengxian_go_tip"};

}  // namespace cloudstep
