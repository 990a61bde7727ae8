// The windows of the disciples' legends.
#pragma once

#include "game/base/goods.h"
#include "game/campaign/legend/legend_config.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_hero_legend{"sys_hero_legend"};

// `levelId` picks the config row to draw, and a passed level shows no first-win goods.
struct HeroStageArgs {
    int levelId = 0;
    int index = 0;  // What its fight sends.
    bool isPass = false;
};
inline constexpr Window<HeroStageArgs> pop_hero_stage{"pop_hero_stage"};

// `finishRewardsId` is a drop row and `endLevel` a level id, from whose row the popup also takes
// the chapter to claim.
struct HeroBoxArgs {
    int finishRewardsId = 0;
    LegendConst::BoxState uiType = LegendConst::BoxState::closed;
    int endLevel = 0;
};
inline constexpr Window<HeroBoxArgs> pop_hero_box_award{"pop_hero_box_award"};

struct HeroIntroduceArgs {
    int chapterId = 1000;
    Callback<> cbk;  // Runs when it has closed.
};
inline constexpr Window<HeroIntroduceArgs> pop_hero_introduce{"pop_hero_introduce"};

struct HeroRewardArgs {
    GoodsAmounts rewards;
};
inline constexpr Window<HeroRewardArgs> pop_hero_reward{"pop_hero_reward"};

// Registered as the victory and defeat units of GAME_TYPED::LEGEND.
inline constexpr Window<> unit_legend_win{"unit_legend_win"};
inline constexpr Window<> unit_legend_fail{"unit_legend_fail"};

}  // namespace cloudstep
