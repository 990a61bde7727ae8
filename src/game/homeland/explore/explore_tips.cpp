/*
 * Turns each gain text into an explored tip line and has the tips controller show the lines in one
 * call.
 */
#include "game/homeland/explore/explore_tips.h"

#include "game/common/tips/tips_ctrl.h"

namespace cloudstep {

void tanSuoTips(const std::vector<std::string>& gains) {
    TipLines lines;
    for (const std::string& gain : gains) lines.push_back(tipLine(TipLine::explored, gain));
    ctrl<TipsCtrl>().show({.lines = std::move(lines), .centreHeight = 800});
}

}  // namespace cloudstep
