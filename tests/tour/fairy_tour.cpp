/*
 * Goes through the fairy screen's training, nurture and fate pages, then the training page of a
 * friend. Each page builds on the one before: a disciple is put in a slot, the clock is moved, and
 * only then is the training broken off for its result. Most windows are reached by taps, while one
 * popup and the fate page are shown directly. Widgets of a page are addressed by a prefix that
 * names its unit, so each page needs its own.
 */
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/xuanjing/fairy_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/server_time.h"
#include "support/game/homeland_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(fairy) {
    const std::string training = "sys_fairy_main/unit_fairy_xiulian/";
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnXiuXing");
    tour.waitFor(training + "pnlSlot1");
    tour.stop(sys_fairy_main.name, "empty");
    tour.tap(training + "pnlSlot1");
    tour.waitFor("sys_fairy_disciple/btnAdd");
    tour.stop(sys_fairy_disciple.name);
    tour.tap("sys_fairy_disciple/btnAdd");
    tour.waitFor(training + "pnlSlot1/pnlFull");
    // Counted in seconds, 3 * 3600 + 1234 = 12034, which is 3 hours, 20 minutes and 34 seconds.
    // The slot must be filled before this jump, so that the time passes for the disciple in it.
    tour.clock().advance(3 * 3600 + 1234);
    tour.wait(1.5);
    tour.stop(sys_fairy_main.name, "training");
    tour.tap(training + "btnRecord");
    tour.waitFor("pop_fairy_dianbo/pnlItem");
    tour.stop(pop_fairy_dianbo.name);
    tour.leave(pop_fairy_dianbo.name);
    tour.tap(training + "pnlIconHuaxian");
    tour.waitFor("pop_fairy_invite/btnInvite");
    tour.stop(pop_fairy_invite.name);
    tour.leave(pop_fairy_invite.name);
    // Breaking off asks first, and the right button goes through with it. This comes after the
    // training and record stops, which need the slot still full.
    tour.tap(training + "pnlSlot1/btnBreak");
    tour.waitFor("pop_two_btn");
    tour.tap("pop_two_btn/btnRight");
    tour.waitFor("pop_fairy_success");
    tour.wait(1.5);
    tour.stop(pop_fairy_success.name);
    tour.leave(pop_fairy_success.name);
    const std::string nurture = "sys_fairy_main/unit_fairy_yunyu/";
    tour.tap("sys_fairy_main/nodeTopBar_list/imgBtn2");
    tour.waitFor(nurture + "txtYet");
    tour.wait(1);
    tour.stop(sys_fairy_main.name, "nurture");
    tour.tap(nurture + "btnOnceUse");
    tour.waitFor("sys_fairy_uselian/btnSortCell");
    tour.tap("sys_fairy_uselian/btnSortCell");
    tour.stop(sys_fairy_uselian.name);
    tour.tap("sys_fairy_uselian/btnSure");
    tour.waitFor("sys_fairy_choose/btn_get");
    tour.stop(sys_fairy_choose.name);
    tour.tap("sys_fairy_choose/btn_get");
    tour.waitFor("pop_yunyu_reward");
    tour.wait(1);
    tour.stop(pop_yunyu_reward.name);
    tour.leave(pop_yunyu_reward.name);
    // Shows a lotus made up for this visit. Its time lies 5400 seconds, an hour and a half, ahead
    // of the server time read at this moment, so the earlier clock jump does not eat into it.
    tour.visit(pop_fairy_into,
               {.data = M_Nelumbo::Breed{
                    .seedId = GoodsId(123704), .level = 2, .exp = 1800, .breedTime = serverTime().getTime() + 5400}});
    // The screen is closed and shown anew, so that the index given to it picks the page it opens
    // on.
    tour.leave(sys_fairy_main.name);
    viewMgr().showUI(sys_fairy_main, {.index = 3});
    tour.waitFor("sys_fairy_main/unit_fairy_nine/lblBeforeTitle");
    tour.stop(sys_fairy_main.name, "fate");
    tour.tap("sys_fairy_main/unit_fairy_nine/btnYuanFen");
    tour.stop(pop_nine_fate.name);
    tour.leave(pop_nine_fate.name);
    // A step asked for as a player asks it, so that the popup shows the bonus before and after it.
    tour.tap("sys_fairy_main/unit_fairy_nine/btnTupo");
    tour.waitFor("pop_nine_success");
    tour.wait(1);
    tour.stop(pop_nine_success.name);
    tour.leave(pop_nine_success.name);
    tour.leave(sys_fairy_main.name);
    // The same training page at a friend's home: the prefix still holds, but the guidance button
    // is used in place of the slots.
    visitFromSidebar(tour, "太虚子");
    tour.tap("sys_xuanjing/btnXiuXing");
    tour.waitFor(training + "btnDianBo");
    tour.stop(sys_fairy_main.name, "friend");
    tour.tap(training + "btnDianBo");
    tour.waitFor("pop_fairy_point", 10);
    tour.stop(pop_fairy_point.name);
    tour.leave(pop_fairy_point.name);
    tour.leave(sys_fairy_main.name);
    tour.leave(sys_xuanjing.name);
}

}  // namespace cloudstep
