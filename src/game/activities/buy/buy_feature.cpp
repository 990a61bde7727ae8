/*
 * Registers the two quantity popups as windows, giving each its description, its view file and the
 * popup type.
 */
#include "game/base/windows/activity_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installActivityBuy() {
    addWindow<pop_buy_activity_good>({.desc = "道具购买", .file = "buy/pop_buy_activity_good", .wtype = VC::POPUP});
    addWindow<pop_bloody_good_buy>({.desc = "购买", .file = "buy/pop_bloody_good_buy", .wtype = VC::POPUP});
}

}  // namespace cloudstep
