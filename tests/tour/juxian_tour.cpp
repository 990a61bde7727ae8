/*
 * Shows how disciples are sent to work in the homeland's buildings. The first tour stays with one
 * building's slot and takes it from tired to occupied to empty. The second enters the hall that
 * governs the buildings, where it also refines a skill, changes a plan and looks at the tasks. The
 * same button often leads to different windows depending on the state, so the order of the steps
 * decides what is seen.
 */
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "tour/tour.h"
#include "ui/view_mgr.h"

namespace cloudstep {

// The dispatch slot of a building screen, with the windows it leads to.
TOUR(juxian_slot) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnLingTian");
    tour.waitFor("sys_xuanjing_farmland/pnlDispatch");
    tour.stop(sys_xuanjing_farmland, "tired farmer");
    // While the farmer is tired, a tap on the slot asks about clearing the fatigue; the window for
    // sending someone opens only afterwards.
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.stop("pop_two_btn", "clear the farmland's fatigue");
    tour.tap("pop_two_btn/btnRight");
    // The mark must be gone before the slot is tapped again, or the tap could meet the old state
    // and bring back the question.
    tour.waitForGone("sys_xuanjing_farmland/imgTired");
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.stop(pop_juxian_dispatch, "farmer");
    tour.tap("pop_juxian_dispatch/btnChange");
    tour.stop(pop_juxian_disciple, "farmers");
    tour.leave(pop_juxian_disciple);
    // The dispatch window is opened anew from the slot, because leaving the list of disciples led
    // back to the farmland.
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.tap("pop_juxian_dispatch/btnRemove");
    tour.waitFor("sys_xuanjing_farmland/pnlDispatch");
    // Gives the slot time to settle after the removal, so that the next tap finds it empty.
    tour.wait(1);
    tour.tap("sys_xuanjing_farmland/pnlDispatch");
    tour.stop(pop_juxian_dispatch, "empty");
    tour.leave(pop_juxian_dispatch);
    tour.leave(sys_xuanjing_farmland);
    tour.leave(sys_xuanjing);
}

// The hall itself, from its first visit: the buildings, the catalogue with the refining of a skill, and the tasks.
TOUR(juxian_hall) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    // Moves the map so that the hall's gate comes within reach of the tap.
    tour.drag("sys_xuanjing/vwScene", {200, -200});
    tour.wait(1);
    tour.tap("sys_xuanjing/btnDamen");
    // The first visit hands out goods, and their list lies over the hall; it has to be closed
    // before the hall can be seen and used.
    tour.waitFor("pop_tips_goods_list");
    tour.stop("pop_tips_goods_list", "the hall's first visit");
    tour.leave("pop_tips_goods_list");
    tour.stop(sys_juxian_main);
    // Both questions about fatigue, for one building and for all of them, are left without an
    // answer, so nothing is cleared for the steps that follow.
    tour.tap("sys_juxian_main/btnJuXian1");
    tour.stop("pop_two_btn", "clear one building");
    tour.leave("pop_two_btn");
    tour.tap("sys_juxian_main/btnElimanate");
    tour.stop("pop_two_btn", "clear every building");
    tour.leave("pop_two_btn");
    // Buildings differ in what a tap opens: this one goes to the choice of a disciple, the fourth
    // to the dispatch window.
    tour.tap("sys_juxian_main/btnJuXian2");
    tour.stop(pop_juxian_disciple, "pill pavilion");
    tour.leave(pop_juxian_disciple);
    tour.tap("sys_juxian_main/btnJuXian4");
    tour.stop(pop_juxian_dispatch, "trade run");
    tour.leave(pop_juxian_dispatch);

    tour.tap("sys_juxian_main/btnSkill");
    tour.stop(pop_juxian_illustarted);
    tour.tap("pop_juxian_illustarted/btnSkill");
    tour.stop(pop_juxian_skill, "refined before");
    tour.tap("pop_juxian_skill/btnRefine");
    // The second skill panel holds the result of the refining as an offer; the old skill stays
    // until the replacement is confirmed.
    tour.waitFor("pop_juxian_skill/pnlSkill2");
    tour.stop(pop_juxian_skill, "an offer");
    tour.tap("pop_juxian_skill/btnReplace");
    tour.stop(pop_juxian_replace);
    tour.tap("pop_juxian_replace/btnSure");
    // The offer's panel vanishes once the replacement has gone through, which makes it the sign to
    // go on to the catalogue.
    tour.waitForGone("pop_juxian_skill/pnlSkill2");
    tour.leave(pop_juxian_skill);
    tour.wait(1);
    tour.stop(pop_juxian_illustarted, "adopted");
    tour.leave(pop_juxian_illustarted);

    // The plan of all buildings, which only a table opens by its name.
    viewMgr().showUI(pop_juxian_onekey_dispatch);
    tour.waitFor("pop_juxian_onekey_dispatch/btnSure");
    tour.wait(1);
    tour.tap("pop_juxian_onekey_dispatch/pnlPlan2/pnlSelect");
    // The disciple is picked by name, not by row, so the order of the list does not matter; the
    // list closes by itself after the choice.
    tour.tap("pop_juxian_disciple/pnlRow@殷红绡/btnAdd");
    tour.waitForGone("pop_juxian_disciple");
    tour.stop(pop_juxian_onekey_dispatch);
    tour.leave(pop_juxian_onekey_dispatch);

    tour.tap("sys_juxian_main/btnTask");
    tour.stop(pop_juxian_task);
    tour.leave(pop_juxian_task);
    tour.leave(sys_juxian_main);
}

}  // namespace cloudstep
