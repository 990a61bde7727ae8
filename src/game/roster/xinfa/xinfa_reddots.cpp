/*
 * Gives each listed xinfa its own red dot beside the dot of the window's button, under the same
 * parent, and lights it when the tasks of its next step allow it. The dots are worked out at
 * start-up and again on each xinfa update.
 */
#include "game/roster/xinfa/xinfa_reddots.h"

#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/reddot/reddot_config.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

bool canLearnOrRaise(const ListedXinFa& xinfa) {
    const XinFaRow* row = model<XinFaModel>().getXinFaConfInfo(xinfa.typeId);
    // A learned xinfa is judged by the row of its next level; at the last level there is no
    // nextId, so the row turns null and the dot stays dark.
    if (row && xinfa.xinfaId) row = row->nextId ? XinFaModel::getXinfaCfg(*row->nextId) : nullptr;
    return row && XinFaModel::isCompeleTaskS(row->tasks);
}

}  // namespace

void xinfaRd() {
    const RedDotRow& button = config<RedDotRow>().at(redDots().idOf(sys_xinfa_get, "btnGo"));
    for (const ListedXinFa& xinfa : model<XinFaModel>().getXinfaList()) {
        const RedDotId id = subDotId(button.id, xinfa.typeId);
        redDots().node(id).parent = button.parent;
        redDots().setRedDot(id, canLearnOrRaise(xinfa));
    }
}

void installXinFaRedDots() {
    redDotRules().startUp.add({.name = "xinfaRd", .rank = 100}, [] { xinfaRd(); });
    redDotRules().watch([] {
        model<XinFaModel>().EVENT_XINFA_UPDAT.subscribe([] {
            xinfaRd();
            redDotRules().lineupReset.run();
        });
    });
}

}  // namespace cloudstep
