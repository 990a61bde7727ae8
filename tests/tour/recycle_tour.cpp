/*
 * Goes through the tabs of sys_recycle: disciples, their rebirth, equipment, daofa, exclusive gear
 * and runes. On most tabs an add button opens sys_recycle_choose, and what is picked there returns
 * to the tab, which is stopped at again. The rune tab is first met closed, then opened by raising
 * the player's level.
 */
#include "game/roster/recycle/recycle_windows.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(recycle) {
    standin::Player& player = tour.enter("veteran");
    tour.tap("sys_main/btnShenJiang");
    tour.tap("sys_disciple/btnHuiShou");
    tour.stop(sys_recycle);
    tour.tap("sys_recycle/btnAdd1");
    // Two disciples are ticked here, but nothing returns to the tab until btnCell is tapped after
    // the sorting popup.
    tour.tap("sys_recycle_choose/pnlDiscipleResolveCell#1/pnlChk");
    tour.tap("sys_recycle_choose/pnlDiscipleResolveCell#2/pnlChk");
    tour.stop(sys_recycle_choose);
    tour.tap("sys_recycle_choose/btnSortCell");
    tour.stop(pop_recycle_quality_sort);
    tour.tap("pop_recycle_quality_sort/chk1");
    tour.tap("pop_recycle_quality_sort/btnSure");
    tour.tap("sys_recycle_choose/btnCell");
    tour.stop(sys_recycle, "chosen");
    tour.tap("sys_recycle/nodeTopBar/imgBtn2");
    tour.stop(sys_recycle, "rebirth");
    tour.tap("sys_recycle/pnlPedestal6/btnAdd");
    tour.stop(sys_recycle_choose, "rebirth");
    // In the rebirth list a cell has its own btnSure, so one tap both picks the disciple and
    // returns.
    tour.tap("sys_recycle_choose/pnlDiscipleRebirthCell#1/btnSure");
    tour.stop(sys_recycle, "reborn");
    // Not the button of the same name tapped above: nodeTopBar switches between recycling and
    // rebirth, while nodeTopBar_list switches the kind of thing recycled.
    tour.tap("sys_recycle/nodeTopBar_list/imgBtn2");
    tour.stop(sys_recycle, "equip");
    tour.tap("sys_recycle/btnAdd1");
    tour.stop(sys_recycle_choose, "equip");
    // Nothing is picked, so the equipment tab is as it was when the chip sale is opened from it.
    tour.leave(sys_recycle_choose);
    tour.tap("sys_recycle/btnChipSale");
    tour.tap("sys_recycle_sale/pnlCell#1/chkSelect");
    tour.stop(sys_recycle_sale);
    tour.tap("sys_recycle_sale/btnSell");
    tour.stop(pop_recycle_tip_sale);
    tour.leave(pop_recycle_tip_sale);
    tour.leave(sys_recycle_sale);
    tour.tap("sys_recycle/nodeTopBar_list/imgBtn3");
    tour.stop(sys_recycle, "daofa");
    tour.tap("sys_recycle/btnAdd1");
    tour.stop(sys_recycle_choose, "daofa");
    tour.leave(sys_recycle_choose);
    tour.tap("sys_recycle/nodeTopBar_list/imgBtn4");
    tour.stop(sys_recycle, "exclusive");
    tour.tap("sys_recycle/btnAdd");
    tour.stop(sys_recycle_choose, "exclusive");
    tour.tap("sys_recycle_choose/pnlEquipCell#1/btnSure");
    tour.stop(sys_recycle, "refining");
    tour.tap("sys_recycle/nodeTopBar_list/imgBtn6");
    // Stopped at before the level is raised, since the closed state cannot be seen afterwards.
    tour.stop(sys_recycle, "rune closed");
    tour.serve([&] {
        // The rune is granted with 900 more experience than it would have, and in the same step as
        // the level, so it is there to be picked once the tab opens.
        standin::grantItem(player, GoodsId(600016), [](Item& rune) { rune.runeData.normalExp += 900; });
        standin::raiseLevelTo(player, 55);
    });
    tour.wait(1);
    // The new level announces what it opens. That popup must be closed before the tab is tapped a
    // second time, now with runes to choose from.
    tour.waitFor("pop_system_open");
    viewMgr().closePopView();
    tour.tap("sys_recycle/nodeTopBar_list/imgBtn6");
    tour.tap("sys_recycle/btnAdd");
    tour.stop(sys_recycle_choose, "runes");
    tour.tap("sys_recycle_choose/pnlRunesRebirthCell#1/btnSure");
    tour.stop(sys_recycle, "rune");
}

}  // namespace cloudstep
