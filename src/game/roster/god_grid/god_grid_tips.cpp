/*
 * Puts the outcome of a god grid's break through, break-up or feeding into floater lines and hands
 * them to the tips controller.
 */
#include "game/roster/god_grid/god_grid_tips.h"

#include <algorithm>

#include "game/base/attr/attr.h"
#include "runtime/text_format.h"

namespace cloudstep {

void godGridTupoTips() {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    tips.show({.lines = tips.pushedLines(), .layout = "progress"});
}

void godgridBreakUpTips(const GodGridBreak& now, const GodGridBreak& next) {
    TipLines lines;
    // Line ids count up from gridFirstAttr, one for each position, and stop after three.
    for (size_t index = 0; index < std::min<size_t>(next.unlockAddAttrs.size(), 3); ++index) {
        const AttrPair& attr = next.unlockAddAttrs[index];
        // Attributes are paired by position, and the line shows the gain: 120 now and 200 next
        // give 80. One that the current step lacks counts from 0.
        const std::int64_t before = index < now.unlockAddAttrs.size() ? now.unlockAddAttrs[index].attrValue : 0;
        lines.push_back(tipLine(TipLine::gridFirstAttr + static_cast<int>(index), getAttrName(attr.attrType),
                                attr.attrValue - before));
    }
    // The values are hundredths of a percent, so a gain of 250 reads as 2.5%.
    const double percent = static_cast<double>(next.addLvAttrs - now.addLvAttrs) / 100;
    lines.push_back(tipLine(TipLine::gridLevelAttr, "升级属性", numberText(percent) + "%"));
    ctrl<TipsCtrl>().show({.lines = std::move(lines)});
}

void godgridTunshiTips(const FeedResult& result) {
    ctrl<TipsCtrl>().show({.lines = feedingLines(result, {TipLine::gridUp, TipLine::gridLevel, TipLine::gridAttr,
                                                          TipLine::gridFed, TipLine::gridExp}),
                           .alone = false});
}

}  // namespace cloudstep
