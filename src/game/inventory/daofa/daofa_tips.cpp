/*
 * Builds the floating lines that tell the player what a dunwu or a refining changed, by comparing
 * old and new data. When a master level change is pending in TipsCtrl, its pushed lines take the
 * place of the attribute gains. Callers must pass the data from before the record's update, or the
 * differences come out as nothing.
 */
#include "game/inventory/daofa/daofa_tips.h"

#include <iterator>

#include "game/base/windows/daofa_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/inventory/daofa/daofa_model.h"

namespace cloudstep {
namespace {

using namespace TipLine;

bool hasDaofaMaster(const M_Tips::Changes& changes) {
    return changes.wxds_daofaStreLv.has() || changes.wxds_daofaRefineLv.has();
}

Floater onUpgradeScreenDaofaTips(TipLines lines) {
    return {.lines = std::move(lines), .windowTag = std::string(sys_daofa_strong_main.name)};
}

}  // namespace

void daofaStreTips(const DaofaData& oldData, const DaofaData& newData) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    const bool master = hasDaofaMaster(tips.pending());
    TipLines lines;
    // New data without dunwu attributes is announced as experience gained; otherwise the new level
    // is shown.
    if (newData.streAttrs.empty()) {
        lines.push_back(tipLine(daofaExp, newData.streExp - oldData.streExp));
    } else {
        lines.push_back(tipLine(daofaUp));
        lines.push_back(tipLine(daofaLevel, *newData.level));
        if (!master) addGainLines(lines, oldData.streAttrs, newData.streAttrs);
    }
    if (master) std::ranges::move(tips.pushedLines(), std::back_inserter(lines));
    tips.show(onUpgradeScreenDaofaTips(std::move(lines)));
}

void daofaRfnTips(const DaofaData& oldData, const DaofaData& newData) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    TipLines lines{tipLine(daofaRefined)};
    if (hasDaofaMaster(tips.pending())) {
        // The pushed lines follow the title, so the player reads the refining before the master
        // change.
        std::ranges::move(tips.pushedLines(), std::back_inserter(lines));
    } else {
        addGainLines(lines, oldData.refineAttrs, newData.refineAttrs);
    }
    tips.show(onUpgradeScreenDaofaTips(std::move(lines)));
}

}  // namespace cloudstep
