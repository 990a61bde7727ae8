/*
 * Builds a floater of one or two lines and hands it to the tips controller.
 */
#include "game/roster/xinfa/xinfa_tips.h"

#include "game/base/windows/main_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/roster/xinfa/xinfa_model.h"

namespace cloudstep {

using namespace TipLine;

void xinfaTips(Amount oldPower, Amount newPower, int xinfaType, bool putOn) {
    const XinFaRow* xinfa = XinFaModel::getXinfaCfg(model<XinFaModel>().getHaveXinFaId(xinfaType));
    // A type with no learned level has no row to take a name from and shows nothing.
    if (!xinfa) return;
    TipLines lines{tipLine(putOn ? xinfaRunning : xinfaTakenOff, "#FE863E", xinfa->name)};
    // From 500 to 530 adds a line of 30; a fall or no change adds none.
    if (oldPower < newPower) lines.push_back(tipLine(power, newPower - oldPower));
    ctrl<TipsCtrl>().show({.lines = std::move(lines), .alone = false, .windowTag = std::string(sys_main.name)});
}

}  // namespace cloudstep
