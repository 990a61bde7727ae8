/*
 * Covers equipment in two parts: the bag with its chips and recycling, then a slot in the lineup
 * with changing and upgrading. The upgrade window has pages for strengthening, refining and stars,
 * which a helper walks in that order.
 */
#include "game/base/windows/equip_windows.h"
#include "tour/tour.h"

namespace cloudstep {
namespace {

// Expects sys_equip_strong_main to be open already; the caller gets there through btn_stre.
void walkUpgrades(Tour& tour) {
    tour.stop(sys_equip_strong_main);
    tour.tap("sys_equip_strong_main/btn_suit");
    tour.stop(pop_master_view);
    tour.tap("pop_master_view/btnTab3");
    tour.stop(pop_master_view, "stars");
    // The master view has to be closed here, as the next tap is on the window behind it.
    tour.tap("pop_master_view/btn_confirm");

    tour.tap("sys_equip_strong_main/imgBtn2");
    tour.stop(sys_equip_strong_main, "refine");
    tour.tap("sys_equip_strong_main/btn_keyRefine");
    tour.stop(pop_once_refine);
    tour.leave(pop_once_refine);

    tour.tap("sys_equip_strong_main/imgBtn3");
    tour.stop(sys_equip_strong_main, "stars");
    tour.tap("sys_equip_strong_main/btnExChange");
    // The gain window opens the choose window on top of itself, and btnSure returns to it. That is
    // why pop_equip_wake_gain is stopped at only after the choice is made.
    tour.tap("pop_equip_wake_gain/btnChoose");
    tour.tap("pop_equip_wake_choose/chk#1");
    tour.stop(pop_equip_wake_choose);
    // A single check is captured first, then btnWhole changes the selection before it is
    // confirmed.
    tour.tap("pop_equip_wake_choose/btnWhole");
    tour.tap("pop_equip_wake_choose/btnSure");
    tour.stop(pop_equip_wake_gain);
    tour.leave(pop_equip_wake_gain);
    tour.tap("sys_equip_strong_main/btnOneWake");
    tour.stop(pop_equip_wake_onekey);
    tour.tap("pop_equip_wake_onekey/btnSure");
    tour.stop(pop_equip_wake_upgrade);
    tour.leave(pop_equip_wake_upgrade);
}

}  // namespace

TOUR(equip) {
    tour.enter("veteran");
    tour.tap("sys_main/btnYangCheng");
    tour.tap("sys_main/btnZhuangBei2");
    tour.wait(1);
    tour.tap("sys_equip_main/btnMore#2");
    tour.stop(sys_equip_main);
    tour.tap("sys_equip_main/imgBtn3");
    tour.stop(sys_equip_main, "recycle");
    tour.tap("sys_equip_main/imgBtn2");
    tour.stop(sys_equip_main, "chips");
    tour.tap("sys_equip_main/pnl_chip#1/pnlItemView");
    tour.stop(pop_chip_path);
    tour.tap("pop_chip_path/btn_equip");
    tour.stop(pop_chip_path, "equip");
    tour.leave(pop_chip_path);
    tour.visit(pop_get_equip_path, {.goodsId = GoodsId(261501)});

    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/pnlZB1");
    tour.stop(sys_equip_info);
    tour.tap("sys_equip_info/btn_change");
    tour.stop(sys_equip_change);
    tour.tap("sys_equip_change/btnClose");
    // The first visit to this slot ended in the change window, so the slot is opened again for
    // btn_stre.
    tour.tap("sys_lineup/pnlZB1");
    tour.tap("sys_equip_info/btn_stre");
    walkUpgrades(tour);
}

}  // namespace cloudstep
