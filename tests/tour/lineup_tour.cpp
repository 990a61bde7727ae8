/*
 * Shows the lineup windows in three routes: the main path through runes, adding and formation, the
 * details of one member, and the sparse lineup of a new player. Windows within easy reach are
 * opened by taps as a player would; others are opened directly with data made up for the picture.
 * The veteran account supplies full places, the newcomer empty ones.
 */
#include "game/base/windows/lineup_windows.h"
#include "standin/features/lineup.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(lineup) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.stop(sys_lineup);
    tour.tap("sys_lineup/imgRW2");
    tour.tap("sys_lineup/btnR1");
    tour.stop(sys_lineup, "runes");
    tour.tap("sys_lineup/imgRW7");
    tour.stop(pop_lineup_add);
    tour.tap("pop_lineup_add/btnAll");
    tour.stop(pop_lineup_add, "all");
    tour.leave(pop_lineup_add);

    tour.tap("sys_lineup/btnBuZhen");
    tour.stop(pop_lineup_embattle);
    tour.tap("pop_lineup_embattle/imgBtn2");
    tour.stop(pop_lineup_embattle, "xinfa");
    tour.tap("pop_lineup_embattle/btnQD");

    // The four entries differ in what they fill in: the first goes by confId and has a fight
    // point, the rest by model and nickname, and 苍狼 has no level either. One picture thus covers
    // several forms of a preview.
    const std::vector<EnemyPreview> enemies{{.confId = GoodsId(350014), .quality = 5, .fightPoint = 23800},
                                            {.model = 900112, .nickname = "黑风妖王", .quality = 5, .monsterLv = 48},
                                            {.model = 900101, .nickname = "苍狼", .quality = 3},
                                            {.model = 900107, .nickname = "游魂", .quality = 2, .monsterLv = 45}};
    tour.visit(pop_argue_embattle, {.enemyData = enemies, .enemyMaxIndex = 3, .atlasNum1 = 6, .atlasNum2 = 3});
}

TOUR(lineup_details) {
    standin::Player& player = tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/pnlOntouch");
    tour.stop(pop_lineup_role);
    tour.leave(pop_lineup_role);

    tour.tap("sys_lineup/imgRW2");
    // Gives the window time to settle on the member just chosen before the tap that opens its
    // details.
    tour.wait(1);
    tour.tap("sys_lineup/pnlClick");
    tour.stop(pop_lineup_details);
    // The content is dragged in two stages, 420 and then 600, with a picture after each, as it is
    // taller than its view.
    tour.drag("pop_lineup_details/vmContent", {0, 420}, 2);
    tour.stop(pop_lineup_details, "combine");
    tour.drag("pop_lineup_details/vmContent", {0, 600}, 2);
    tour.stop(pop_lineup_details, "fates");
    tour.leave(pop_lineup_details);

    tour.visit(pop_lineup_tips, {.goodsId = GoodsId(350014)});
    // The fate shown is the first in the player's own lineup on the server, so the account must
    // have at least one.
    tour.visit(pop_lineup_yuanfen_tips,
               {.YFindex = FateSlot(1), .itemId = standin::lineupOf(player).fateLineupList[0]});
    viewMgr().showUI(pop_lineup_combine, {.goodsId = GoodsId(350025)});
    tour.stop(pop_lineup_combine, {}, 2);
}

TOUR(lineup_novice) {
    tour.enter("newcomer");
    // Opened directly instead of through the bottom bar that the veteran's routes tap.
    viewMgr().showUI(sys_lineup);
    tour.stop(sys_lineup, "novice", 1.5);
    tour.drag("sys_lineup/pnlClick", {-200, 0});
    tour.stop(sys_lineup, "empty");
    // Asks for a place with nobody to offer, the empty form of the window that the first route
    // shows filled.
    tour.visit(pop_lineup_add, {.index = LineupPlace(2)}, "nobody");
    tour.visit(pop_lineup_embattle, {}, "novice");
}

}  // namespace cloudstep
