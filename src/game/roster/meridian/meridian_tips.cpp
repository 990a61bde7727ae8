/*
 * Turns each added attribute into one floater line, in the order given, and hands the lines to
 * TipsCtrl under the layout of the main meridian window.
 */
#include "game/roster/meridian/meridian_tips.h"

#include "game/base/attr/attr.h"
#include "game/base/windows/meridian_windows.h"
#include "game/common/tips/tips_ctrl.h"

namespace cloudstep {

void meridianUpgradeTip(const std::vector<AttrPair>& added) {
    TipLines lines;
    for (const AttrPair& attr : added)
        lines.push_back(tipLine(TipLine::meridian, getAttrName(attr.attrType), attr.attrValue));
    ctrl<TipsCtrl>().show({.lines = std::move(lines), .layout = std::string(sys_meridian_main.name)});
}

}  // namespace cloudstep
