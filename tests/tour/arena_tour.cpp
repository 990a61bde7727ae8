/*
 * Plays the arena from the ride to the player's perch through ranks, prestige and shop to three
 * challenges: a fight won with a rank gained, a sweep, and a fight lost. Places are mostly
 * reckoned from the position the model holds at that moment, because the won fight changes it.
 * Every window on top is closed before the arena beneath is tapped again.
 */
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/arena/argue_model.h"
#include "game/challenges/arena/argue_windows.h"
#include "standin/features/arena.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"
#include "ui/display.h"

namespace cloudstep {

TOUR(arena) {
    standin::Player& player = tour.enter("veteran");
    // Another role of the server takes the first free rank of the veterans, just below the player's.
    standin::Player& other = tour.server().player("veteran2");
    // The order of the two calls matters: the player asks for a rank first, so that the other role
    // lands below.
    tour.server().run([&] {
        standin::arenaRankOf(player);
        standin::arenaRankOf(other);
    });
    tour.tap("sys_main/btnDouFa");
    // Half way up from the height of the player's place to the perch.
    const Node& rider = widget(tour.waitFor("sys_argue_main/pnlPerch"), "figure");
    // The perch is there before its figure can be seen, so the delay is counted from the moment
    // the figure shows.
    tour.waitUntil([&] { return rider.isVisible(); });
    tour.wait(0.2);
    tour.stop(sys_argue_main, "riding in", 0);
    tour.stop(sys_argue_main, {}, 3);
    // Two further on is a place below the player: from position 20 it would be nodeRole_22. The
    // position is dereferenced, so the model must hold one by now.
    tour.tap(fmt::format("sys_argue_main/nodeRole_{}/btn_spine", *model<ArgueModel>().getArgueMyPos() + 2));
    tour.stop(pop_argue_embattle, "role");
    tour.leave(pop_argue_embattle);
    tour.tap("sys_argue_main/btn_rank");
    tour.stop(pop_argue_rank, {}, 1.5);
    tour.tap("pop_argue_rank/btn_check");
    tour.stop(pop_argue_rank, "rewards");
    tour.leave(pop_argue_rank);
    tour.tap("sys_argue_main/btn_receive");
    tour.stop(pop_argue_prestige);
    tour.leave(pop_argue_prestige);

    tour.tap("sys_argue_main/btn_shop");
    tour.stop(sys_argue_shop, {}, 1.5);
    tour.tap("sys_argue_shop/pnl_model@洗髓丹/btn_convert");
    tour.stop(pop_argue_goods_buy);
    tour.leave(pop_argue_goods_buy);
    tour.tap("sys_argue_shop/btn_page2");
    tour.stop(sys_argue_shop, "ranks", 1.5);
    tour.tap("sys_argue_shop/btnClose");

    // The node that bears the player's own position is an opponent above, not the player: winning
    // here moves the rank up.
    tour.tap(fmt::format("sys_argue_main/nodeRole_{}/btn_spine", *model<ArgueModel>().getArgueMyPos()));
    tour.stop(pop_argue_embattle);
    tour.tap("pop_argue_embattle/btnSure");
    tour.watchBattleUnderFullRow("arena");
    skipBattle(tour);
    tour.stop(pop_fuben_win, "arena", 4);
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(pop_argue_award);
    tour.tap("pop_argue_award/btn_award2");
    tour.stop(pop_argue_award, "turned", 1.5);
    // With the card turned, a tap low in the middle of the screen moves on from the award to the
    // new rank.
    tour.tapAt({display().cx, 120});
    tour.stop(pop_argue_up, {}, 4);
    tapUntilGone(tour, "pop_argue_up");
    tour.waitFor("pop_tips_goods");
    tour.wait(1.5);
    tour.tapOutside();
    tour.stop(sys_argue_main, "rank up", 3);

    // This place is a fixed number, not reckoned from the position, so it holds only while the
    // veteran starts where it does now.
    tour.tap("sys_argue_main/nodeRole_23/btn_fight");
    tour.stop(pop_argue_embattle, "sweep");
    tour.tap("pop_argue_embattle/btnSure");
    tour.stop(sys_argue_five);
    tour.tap("sys_argue_five/btn_finish");

    // The rewards and the notice of a newly opened system both lie over the arena and have to go
    // before the next challenge.
    tapAway(tour, "pop_tips_goods");
    tapUntilGone(tour, "pop_system_open");
    tour.wait(2);
    // A place below the player's, which moves no rank whatever the outcome.
    tour.tap(fmt::format("sys_argue_main/nodeRole_{}/btn_spine", *model<ArgueModel>().getArgueMyPos() + 2));
    tour.tap("pop_argue_embattle/btnSure");
    skipBattleLost(tour);
    tour.stop(pop_fuben_failure, "arena", 4);
    tapUntilGone(tour, "pop_fuben_failure");
    tour.stop(sys_argue_main, "lost", 2);
}

}  // namespace cloudstep
