/*
 * Builds the floaters shown around a drink and hands them to TipsCtrl. Both entry points compose
 * their lines and pass them through one helper, so the floaters share a layout and the way they
 * report back.
 */
#include "game/homeland/brewery/brewery_tips.h"

#include <iterator>

#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/brewery_windows.h"
#include "game/common/tips/tips_ctrl.h"

namespace cloudstep {
namespace {

using namespace TipLine;

// Of the point only the height is used. One callback serves both closing and switching, so a
// single floater may run it twice and the caller has to tolerate that.
Floater drinking(TipLines lines, float spacing, Vec2 point, const Callback<>& next) {
    return {.lines = std::move(lines),
            .layout = std::string(sys_niangjiu_drink.name),
            .spacing = spacing,
            .centreHeight = point.y,
            .onClosed = next,
            .onSwitched = next};
}

}  // namespace

void drinkTips1(GoodsId liquor, bool doubled, const Callback<>& next, Vec2 point) {
    const GoodsRow& row = config<GoodsRow>().at(liquor);
    TipLines lines{tipLine(drink, std::string(getQuality16Color(row.quality)), row.name),
                   tipLine(doubled ? affinityDoubled : affinity, row.param1),
                   tipLine(doubled ? capacityDoubled : capacity, row.param2)};
    ctrl<TipsCtrl>().show(drinking(std::move(lines), 35, point, next));
}

void drinkTips2(int level, const Callback<>& next, Vec2 point) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    TipLines lines{tipLine(affinityUp), tipLine(affinityLevel, level)};
    // The pushed lines go below the two affinity lines, and are collected before this floater is
    // shown.
    std::ranges::move(tips.pushedLines(), std::back_inserter(lines));
    tips.show(drinking(std::move(lines), 40, point, next));
}

}  // namespace cloudstep
