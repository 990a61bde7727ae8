#include "game/base/windows/result_windows.h"
#include "game/challenges/penglai/palace_windows.h"
#include "standin/features/penglai_palace.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

// The palace from its first opponent through a try at the boss, with its lines, editor and rewards.
TOUR(penglai_palace) {
    standin::Player& player = tour.enter("veteran");
    tour.tap("sys_main/btnPengLai");
    tour.tap("sys_penglaixianyu/btnBiYouGong");
    tour.waitFor("sys_yongchuangbiyougong/pnlFirstMy");
    tour.stop(sys_yongchuangbiyougong, "first", 1);

    // A first opponent too strong, then one that falls.
    tour.serve([&] { standin::setPalaceOpponentStrength(player, 60); });
    tour.tap("sys_yongchuangbiyougong/btnFight");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    // At strength 60 the fight is lost, and the wait names the failure's own unit, so that a win
    // would not pass for it.
    tour.waitFor("pop_fuben_failure/unit_fuben_failure", 10);
    tour.stop(pop_fuben_failure, "palace", 1.5);
    tapUntilGone(tour, "pop_fuben_failure");
    tour.waitFor("sys_yongchuangbiyougong/pnlFirstMy");
    // A lost fight leaves the first opponent in place, as pnlFirstMy shows. With the strength down
    // to 1 the same button now leads to a win.
    tour.serve([&] { standin::setPalaceOpponentStrength(player, 1); });

    tour.tap("sys_yongchuangbiyougong/btnFight");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.waitFor("pop_fuben_win/unit_penglaixianyu_win", 10);
    tour.stop(pop_fuben_win, "palace_guard", 1.5);
    tapUntilGone(tour, "pop_fuben_win");

    tour.serve([&] { standin::enterPalaceLines(player, 6200); });
    tour.tap("sys_yongchuangbiyougong/btnClose");
    tour.tap("sys_penglaixianyu/btnBiYouGong");
    // This panel marks the stage of the lines, where pnlFirstMy marked that of the first opponent.
    tour.waitFor("sys_yongchuangbiyougong/pnlBattle");
    tour.stop(sys_yongchuangbiyougong, {}, 1.5);

    tour.tap("sys_yongchuangbiyougong/pnlEnemyTeam2");
    tour.stop(pop_yongchuangbiyougong_situation, {}, 1);
    tour.tap("pop_yongchuangbiyougong_situation/btnClose");
    tour.tap("sys_yongchuangbiyougong/btnBuZhen");
    tour.stop(pop_yongchuangbiyougong_embattle, {}, 1);
    tour.tap("pop_yongchuangbiyougong_embattle/pnlGoodsItem1#2");
    // The editor is stopped at twice, before and after an item is tapped, and only then confirmed
    // with btnSure.
    tour.stop(pop_yongchuangbiyougong_embattle, "enemy", 1);
    tour.tap("pop_yongchuangbiyougong_embattle/btnSure");
    tour.tap("sys_yongchuangbiyougong/btnReward");
    tour.stop(pop_yongchuangbiyougong_reward, {}, 1);
    tour.tap("pop_yongchuangbiyougong_reward/btnClose");

    tour.tap("sys_yongchuangbiyougong/btnFight");
    // The duels are shown between the tap and the battle, so this stop relies on a fixed wait of
    // 2.5 and has to come before sys_battle does.
    tour.wait(2.5);
    tour.stop(sys_yongchuangbiyougong, "duels", 0);
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    // The win over the first opponent used the same unit; the further step down to pnlBiYouGong
    // waits for the part that belongs to the lines.
    tour.waitFor("pop_fuben_win/unit_penglaixianyu_win/pnlBiYouGong", 10);
    tour.stop(pop_fuben_win, "palace", 1.5);
    tapUntilGone(tour, "pop_fuben_win");

    // The lines are entered anew with 900 in place of 6200. The win that follows clears the
    // palace: a grade window and a goods list come up and must go before lblAppraise can be seen.
    tour.serve([&] { standin::enterPalaceLines(player, 900); });
    tour.tap("sys_yongchuangbiyougong/btnClose");
    tour.tap("sys_penglaixianyu/btnBiYouGong");
    tour.waitFor("sys_yongchuangbiyougong/pnlBattle");
    tour.tap("sys_yongchuangbiyougong/btnFight");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.waitFor("pop_fuben_win", 10);
    tapUntilGone(tour, "pop_fuben_win");
    tour.tap("pop_baigujiguandong_levelpass/btnGet");
    tapUntilGone(tour, "pop_tips_goods_list");
    tour.waitFor("sys_yongchuangbiyougong/lblAppraise", 5);
    tour.stop(sys_yongchuangbiyougong, "cleared", 1);
}

}  // namespace cloudstep
