/*
 * Tours the campaign in three ways: a veteran's stories, maps and fights, a newcomer's first
 * chapter, and the evil invasion with one defeat and one victory. The veteran's tour is split into
 * helpers that rely on each other's end state, so they must run in the order given. Defeats are
 * staged by lose, while victories come from skipping the battle.
 */
#include "game/base/windows/evil_windows.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/result_model.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the defeat of the battle that is running, whatever its real outcome.
void lose(Tour& tour) {
    // Stories may stand before the fight, so they are passed first. The result has to be stored
    // before the skip, because the skip goes straight to the window that shows it.
    waitPastStories(tour, "sys_battle");
    model<ResultModel>().setSaveData({.ret = static_cast<int>(BATTLE_RESULT::LOSE), .enemyHPRatio = 75});
    skipBattle(tour);
}

// These windows are opened directly rather than reached by play, and each is left before the next
// so that none covers another.
void visitStories(Tour& tour) {
    viewMgr().showUI(pop_chapter_preface, {.chapterId = ChapterId(1000)});
    tour.stop(pop_chapter_preface, {}, 9);
    tour.leave(pop_chapter_preface);
    viewMgr().showUI(pop_chapter_over, {.chapterId = ChapterId(2000)});
    tour.stop(pop_chapter_over, {}, 7);
    tour.leave(pop_chapter_over);
    viewMgr().showUI(pop_fuben_juqing_1_3);
    // The window has to be open before it is told which step to play.
    viewMgr().updateData(pop_fuben_juqing_1_3, ScriptedStep::step1);
    tour.stop(pop_fuben_juqing_1_3, {}, 2);
    tour.leave(pop_fuben_juqing_1_3);
    viewMgr().showUI(pop_xiao_wu, {.id = 3});
    tour.stop(pop_xiao_wu, {}, 2);
    tour.leave(pop_xiao_wu);
}

// Ends with chapter 3 still open, because visitFights picks its levels there.
void visitMaps(Tour& tour) {
    tour.tap("win_botton/btnJiangHu");
    tour.stop(sys_fuben, {}, 4.5);
    tour.tap("sys_fuben/btnIllustrated");
    tour.stop(sys_fuben_illustrated);
    tour.tap("sys_fuben_illustrated/btnReturn");
    // Each of these is closed again, since the next chapter is opened from the map beneath it.
    for (const int chapter : {1, 2}) {
        openChapter(tour, chapter);
        tour.stop(sys_fuben_info, std::to_string(chapter), 2);
        tour.tap("sys_fuben_info/btnClose");
    }
    openChapter(tour, 3);
    tour.stop(sys_fuben_info, "3", 2);
    tour.tap("sys_fuben_info/btnStarRank");
    tour.stop(pop_fuben_xxrank);
    tour.leave(pop_fuben_xxrank);
    tour.tap("sys_fuben_info/btnLoadBox2");
    tour.stop(pop_box_reward);
    tour.leave(pop_box_reward);
}

// Expects a chapter view in front, and comes back to it after each fight or sweep to open the next
// level.
void visitFights(Tour& tour) {
    openLevel(tour, 6);
    tour.stop(pop_fuben_checkpoint);
    tour.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(tour);
    tour.stop(pop_fuben_win, {}, 4);
    // The stop above has just found the window open, so the lookup has a view to return. The extra
    // unit is then built under that window's own node.
    ViewBase& victory = *viewMgr().findShowPopUI(pop_fuben_win);
    victory.createUnitView(unit_fuben_wintop, victory.getUiNode());
    tour.tapAt({360, 60});
    tour.stop(pop_fuben_win, "drops", 1.5);
    tapAway(tour, pop_fuben_win);
    waitPastStories(tour, "sys_fuben_info");

    // The same level is opened again, now that it has been won, to sweep it instead of fighting.
    openLevel(tour, 6);
    tour.tap("pop_fuben_checkpoint/btnManyQuick");
    tour.stop(pop_fuben_quick, {}, 4);
    tour.tap("pop_fuben_quick/btnClose1");
    tour.wait(1);
    // The sweeps' exp may raise a level.
    tour.expect("pop_system_open");
    // Closes what the sweeps left in front, so that level 1 can be opened from the chapter.
    viewMgr().closePopView();
    openLevel(tour, 1);
    tour.tap("pop_fuben_checkpoint/btnGo");
    lose(tour);
    tour.stop(pop_fuben_failure);
}

}  // namespace

TOUR(campaign) {
    tour.enter("veteran");
    visitStories(tour);
    visitMaps(tour);
    visitFights(tour);
}

// No button is tapped to reach the map, as a newcomer lands on it. Opening the chapter brings up
// its preface, which is tapped away first.
TOUR(first_chapter) {
    tour.enter("newcomer");
    tour.stop(sys_fuben, "opening");
    tour.stop(sys_fuben, "first", 8);
    openChapter(tour, 1);
    tapAway(tour, pop_chapter_preface);
    tour.stop(sys_fuben_info, "first", 5);
    openLevel(tour, 1);
    tour.stop(pop_fuben_checkpoint, "first");
}

// The fight at level 3 is lost on purpose and the one at level 7 of chapter 2 is won, which brings
// pop_evil_repuplse after the victory.
TOUR(evil) {
    tour.enter("veteran");
    tour.tap("win_botton/btnJiangHu");
    tour.tap("sys_fuben/btnInvasion");
    tour.stop(sys_evil_invasion);
    tour.tap("sys_evil_invasion/pnlItem@征途3章/btnGo");
    openLevel(tour, 3);
    tour.stop(pop_evil_chechpoint);
    tour.tap("pop_evil_chechpoint/btnGo");
    tour.watchBattleUnderFullRow("evil");
    lose(tour);
    tour.stop(pop_fuben_failure, "evil");
    tapAway(tour, pop_fuben_failure);
    // The lost chapter is closed first, as chapter 2 is opened from the view beneath.
    tour.tap("sys_fuben_info/btnClose");
    openChapter(tour, 2);
    openLevel(tour, 7);
    tour.tap("pop_evil_chechpoint/btnGo");
    skipBattle(tour);
    tour.stop(pop_fuben_win, "evil", 3.5);
    tapAway(tour, pop_fuben_win);
    tour.stop(pop_evil_repuplse);
}

}  // namespace cloudstep
