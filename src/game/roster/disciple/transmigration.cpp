/*
 * Checks a disciple against the hook's answer; a zero id returns early, since it would match
 * "nobody".
 */
#include "game/roster/disciple/transmigration.h"

#include "platform/services.h"
#include "ui/view_mgr.h"

namespace cloudstep {

bool refuseTransmigrating(ItemId itemId) {
    if (!itemId || service<Transmigration>().getNowChangeData() != itemId) return false;
    viewMgr().showTip("上仙，该道友正在转生中");
    return true;
}

}  // namespace cloudstep
