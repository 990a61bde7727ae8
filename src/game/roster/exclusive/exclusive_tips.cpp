/*
 * Shows a floater whose first line is the number of quench levels gained, followed by the lines
 * that TipsCtrl already has pushed; once watchExclusiveTips has subscribed, each
 * EVENT_QUENCH_LEVELS_GAINED sets it off.
 */
#include "game/roster/exclusive/exclusive_tips.h"

#include <iterator>

#include "game/common/tips/tips_ctrl.h"
#include "game/roster/disciple/disciple_model.h"

namespace cloudstep {

using namespace TipLine;

void exclusiveClTips(std::int64_t levels) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    TipLines lines{tipLine(quench, levels)};
    std::ranges::move(tips.pushedLines(), std::back_inserter(lines));
    tips.show({.lines = std::move(lines)});
}

void watchExclusiveTips() {
    model<DiscipleModel>().EVENT_QUENCH_LEVELS_GAINED.subscribe(
        ctrl<TipsCtrl>().guard([](int levels) { exclusiveClTips(levels); }));
}

}  // namespace cloudstep
