/*
 * Takes the aide's window through its four tabs. On the first three it sets up some entries,
 * executes them and stops at the log that follows; the shop tab is only looked at. Entries are
 * found by the text they show, so the steps depend on the wording of the cells and not on their
 * order.
 */
#include "game/aide/assistant/aide_windows.h"
#include "standin/features/task.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(aide) {
    standin::Player& player = tour.enter("veteran");
    // A trade run came home today: the treasure hunt has its task to claim.
    tour.serve([&player] { standin::countTask(player, "tradeRun"); });
    tour.tap("sys_main/btnAide");
    tour.waitFor("sys_aide_main/pnlCell");
    tour.stop(sys_aide_main, "claim");
    // Dragging the list by one of its cells brings the entries further along into view for the
    // second stop.
    tour.drag("sys_aide_main/pnlCell@领取好友灵气", {0, 700});
    tour.stop(sys_aide_main, "daily");
    tour.tap("sys_aide_main/btnExecute");
    tour.waitFor("pop_aide_log/pnlItem2");
    tour.stop(pop_aide_log, "claim", 3);
    // The log goes on filling while it is open, so six more seconds bring the daily entries into
    // the same window.
    tour.wait(6);
    tour.stop(pop_aide_log, "daily");
    tour.leave(pop_aide_log);
    // The list may or may not have kept its scroll while the log was open. It is dragged again
    // only if the cell is out of view, as a second drag from the scrolled place would move it too
    // far.
    if (!tour.isShown("sys_aide_main/pnlCell@装备精炼1次（日常）")) {
        tour.drag("sys_aide_main/pnlCell@领取好友灵气", {0, 700});
    }
    tour.stop(sys_aide_main, "claimed");
    tour.tap("sys_aide_main/imgBtn2");
    tour.waitFor("sys_aide_main/pnlCell@征途扫荡");
    tour.stop(sys_aide_main, "plays");
    tour.tap("sys_aide_main/pnlCell@征途扫荡/btnItemSet");
    tour.waitFor("pop_aide_sweep_set/btnSkeepSet");
    tour.stop(pop_aide_sweep_set, "campaign");
    tour.tap("pop_aide_sweep_set/btnAdd");
    tour.tap("pop_aide_sweep_set/btnFlag");
    // This button also closes the settings, so the next tap can go straight to the main window.
    tour.tap("pop_aide_sweep_set/btnSkeepSet");
    tour.tap("sys_aide_main/pnlCell@四方星官扫荡/btnOpen");
    // imgOpen shows that the entry is switched on, which has to be so before btnExecute is tapped.
    tour.waitFor("sys_aide_main/pnlCell@四方星官扫荡/imgOpen");
    tour.tap("sys_aide_main/btnSet");
    tour.waitFor("pop_aide_play_set/pnlItem");
    tour.stop(pop_aide_play_set);
    tour.leave(pop_aide_play_set);
    tour.tap("sys_aide_main/btnExecute");
    // Unlike the daily tab, this one asks for a confirmation before it runs and opens the log.
    tour.waitFor("pop_aide_execute/btnDefine");
    tour.stop(pop_aide_execute, "plays");
    tour.tap("pop_aide_execute/btnDefine");
    tour.waitFor("pop_aide_log/pnlItem2");
    tour.stop(pop_aide_log, "plays", 2);
    tour.leave(pop_aide_log);
    tour.tap("sys_aide_main/imgBtn3");
    tour.waitFor("sys_aide_main/pnlCell@玄境请愿");
    tour.stop(sys_aide_main, "other");
    tour.tap("sys_aide_main/btnSet");
    tour.waitFor("pop_aide_other_set/pnlItem");
    tour.stop(pop_aide_other_set);
    tour.tap("pop_aide_other_set/pnlItem@玄境请愿/btnSet");
    tour.waitFor("pop_aide_wish/btnSkeepSet");
    tour.tap("pop_aide_wish/pnlChoose");
    tour.waitFor("sys_aide_disciple/pnlTiao");
    tour.stop(sys_aide_disciple);
    tour.tap("sys_aide_disciple/pnlTiao#1/btnAdd");
    // The chosen disciple has to be back in the wish window before the stop, or it would be seen
    // empty.
    tour.waitFor("pop_aide_wish/pnlItem");
    tour.stop(pop_aide_wish);
    tour.tap("pop_aide_wish/btnSkeepSet");
    tour.tap("sys_aide_main/pnlCell@道盟捐献/btnItemSet");
    // The window that set the sweep serves the donation as well, hence the label of the stop.
    tour.waitFor("pop_aide_sweep_set/btnSkeepSet");
    tour.stop(pop_aide_sweep_set, "donation");
    tour.tap("pop_aide_sweep_set/btnAdd");
    tour.tap("pop_aide_sweep_set/btnSkeepSet");
    tour.waitFor("sys_aide_main/pnlCell@道盟捐献/imgOpen");
    tour.tap("sys_aide_main/pnlCell@玄境探索/btnOpen");
    tour.waitFor("sys_aide_main/pnlCell@玄境探索/imgOpen");
    tour.tap("sys_aide_main/btnExecute");
    tour.waitFor("pop_aide_execute/btnDefine");
    tour.stop(pop_aide_execute, "other");
    tour.tap("pop_aide_execute/btnDefine");
    tour.waitFor("pop_aide_log/pnlItem2");
    tour.stop(pop_aide_log, "other", 4);
    tour.leave(pop_aide_log);
    tour.tap("sys_aide_main/imgBtn4");
    tour.stop(sys_aide_main, "shop");
}

}  // namespace cloudstep
