#include "game/base/windows/result_windows.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "standin/features/penglai_grid.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {
namespace {

// After each window appears, its replies are awaited too, so that the next tap meets a window that
// has its data.
void openGrid(Tour& tour) {
    tour.tap("sys_main/btnPengLai");
    tour.waitFor("sys_penglaixianyu");
    tour.awaitReplies();
    tour.tap("sys_penglaixianyu/btnJiGuanDongs");
    tour.waitFor("sys_baigujiguandong");
    tour.awaitReplies();
}

// The caller names the result it expects, having set the enemies' strength to suit; a fight that
// ends the other way never brings that window.
void fightPenglaiGridTour(Tour& tour, std::string_view cell, std::string_view result) {
    tour.tap(cell);
    tour.tap("pop_baigujiguandong_enemy/btnChallenge");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.waitFor(result, 10);
}

}  // namespace

// A grid halfway through a morning: enemies of the three colours, stones and two chests high up.
TOUR(penglai_grid) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] {
        // Each list is a row, and cell names count rows and columns from 1. So cell1_4 is the 3 in
        // the first list, an enemy; cell1_2 is the 4, a stone; cell4_6 is the 5, a chest.
        standin::setPenglaiGrid(player, {{1, 4, 1, 3, 1, 5}, {1, 2, 1, 1, 4, 1}, {3, 1, 1, 2, 1}, {1, 1, 4, 1, 2, 5}});
    });
    openGrid(tour);
    tour.stop(sys_baigujiguandong, {}, 1.5);
    tour.tap("sys_baigujiguandong/cell1_4");
    tour.stop(pop_baigujiguandong_enemy, {}, 1);
    tour.tap("pop_baigujiguandong_enemy/btnClose");
    tour.tap("sys_baigujiguandong/cell1_2");
    tour.stop(pop_baigujiguandong_stone, {}, 0.5);
    tour.tap("pop_baigujiguandong_stone/btnGet");
    tour.tap("sys_baigujiguandong/cell4_6");
    tour.stop(pop_baigujiguandong_box, {}, 0.5);
    tour.tap("pop_baigujiguandong_box/btnClose");

    tour.serve([&] { standin::setPenglaiGridStrength(player, 0.05); });
    fightPenglaiGridTour(tour, "sys_baigujiguandong/cell2_2", "pop_fuben_win/unit_penglaixianyu_win");
    tour.stop(pop_fuben_win, "grid", 1);
    tapUntilGone(tour, "pop_fuben_win");
    // The grid takes some time to settle after a win, so the stop waits until pnlSwallow has gone.
    tour.waitForGone("sys_baigujiguandong/pnlSwallow", 10);
    tour.stop(sys_baigujiguandong, "after", 0.5);

    tour.serve([&] { standin::setPenglaiGridStrength(player, 60); });
    fightPenglaiGridTour(tour, "sys_baigujiguandong/cell3_1", "pop_fuben_failure/unit_penglaixianyu_fail");
    tour.stop(pop_fuben_failure, "grid", 1);
}

// The last enemy of a grid beaten: the chest above it opens, and the grade follows.
TOUR(penglai_grid_clear) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] {
        // With one enemy and one chest, a single win is enough to clear the grid.
        standin::setPenglaiGrid(player, {{1, 5}, {}, {}, {}});
        standin::setPenglaiGridStrength(player, 0.05);
    });
    openGrid(tour);
    fightPenglaiGridTour(tour, "sys_baigujiguandong/cell1_1", "pop_fuben_win");
    tapUntilGone(tour, "pop_fuben_win");
    // The chest's window comes without a tap on its cell. Taking the goods and tapping their list
    // away then brings the grade.
    tour.waitFor("pop_baigujiguandong_box", 10);
    tour.stop(pop_baigujiguandong_box, "opened", 1);
    tour.tap("pop_baigujiguandong_box/btnGet");
    tour.waitFor("pop_tips_goods_list", 5);
    tapUntilGone(tour, "pop_tips_goods_list");
    tour.waitFor("pop_baigujiguandong_levelpass", 5);
    tour.stop(pop_baigujiguandong_levelpass, {}, 1);
}

}  // namespace cloudstep
