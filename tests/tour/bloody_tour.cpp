#include "game/base/goods/bag_config.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/bloody/bloody_model.h"
#include "game/challenges/bloody/bloody_windows.h"
#include "pb/shijuezhen.h"
#include "runtime/variable.h"
#include "standin/features/bloody.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"
#include "ui/view_mgr.h"

namespace cloudstep {

// The player returned by enter is the server's side of the account. It is touched only inside
// tour.serve, and the lambdas all hold it by reference.
TOUR(bloody) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] { standin::setBloodyEnemyStrength(player, 0.05); });
    // The way in stands until the day is known.
    tour.server().delay(M_ShiJueZhen::getData, 3);
    tour.tap("sys_main/btnShiJueZhen");
    // The answer of getData is held back by 3, so this early stop still finds the way in, and the
    // guard view comes only at the next one.
    tour.stop(sys_bloody_main, {}, 0.5);
    tour.stop(sys_bloody_guard, {}, 4);
    // A look at the first card's foes: three on three, the group's fourth greyed as it stays back.
    tour.tap("sys_bloody_guard/pnlUp2/pnlItem1/txtName");
    tour.stop(pop_argue_embattle, "tower");
    tour.leave(pop_argue_embattle);

    // The third card's format: six of the player's against five.
    tour.tap("sys_bloody_guard/btnAgain3");
    tour.waitFor("sys_battle", 10);
    tour.watchBattleUnderFullRow("tower");
    // The foes' strength of 0.05 set at the start is what makes the skipped fight a win. The same
    // skip further down, at a strength of 40, ends in pop_bloody_failure.
    skipBattle(tour);
    tour.stop(pop_fuben_win, "tower", 3);
    tapUntilGone(tour, "pop_fuben_win");
    tour.waitFor("sys_bloody_guard", 5);
    // The day's best and the best ever among the stages shown, each flagged over its marker.
    tour.serve([&] { standin::setBloodyBest(player, 1009); });
    // The best was changed on the server alone, so the tower is entered again to bring up the
    // guard view with it.
    viewMgr().showUI(sys_bloody_main);
    tour.stop(sys_bloody_guard, "bests");

    // The variable belongs to the client and the run to the server. Both are in place before the
    // skip is tapped, which leads through pop_bloody_win to the reward of the first five.
    variables().setUserVar("bloodyStars", 3);
    tour.serve([&] { standin::setBloodyRun(player, {.levelId = 1008, .revives = 2, .stars = 20}); });
    tour.tap("sys_bloody_guard/btnSkip");
    tour.tap("sys_bloody_guard/btnAgain1");
    tour.stop(pop_bloody_win, {}, 1.5);
    tour.tap("pop_bloody_win/btnClose1");
    tour.stop(pop_bloody_first_five, {}, 1.5);
    tapUntilGone(tour, "pop_bloody_first_five");
    // The goods list follows the window before it, and both must be gone before the guard view can
    // be used again.
    tapUntilGone(tour, "pop_tips_goods_list");
    tour.waitFor("sys_bloody_guard", 5);

    tour.tap("sys_bloody_guard/btnSkip");
    // A strength of 40 loses the fight, and with no revives left the defeat leads on to the end of
    // the run. Both are set together before the view is opened.
    tour.serve([&] {
        standin::setBloodyRun(player, {.levelId = 1010, .revives = 0, .stars = 24});
        standin::setBloodyEnemyStrength(player, 40);
    });
    viewMgr().showUI(sys_bloody_main);
    tour.waitFor("sys_bloody_guard", 5);
    tour.tap("sys_bloody_guard/btnAgain2");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.stop(pop_bloody_failure, {}, 2);
    tour.tap("pop_bloody_failure/btnClose1");
    tour.stop(pop_bloody_end, {}, 1.5);
    tapUntilGone(tour, "pop_bloody_end");
    // The discount offer comes up by itself after the end of the run. It is closed without buying,
    // which uncovers sys_bloody_battle.
    tour.waitFor("pop_buy_discount_good");
    tour.tap("pop_buy_discount_good/btnClose2");
    tour.stop(sys_bloody_battle, {}, 1.5);

    // With the old run over, the button leads to the choice of a new one, and the choice leads
    // back to the guards.
    tour.tap("sys_bloody_battle/btnTouch");
    tour.stop(sys_bloody_select, {}, 1.5);
    tour.tap("sys_bloody_select/pnlUp2/pnlItem/btnSelect1");
    tour.waitFor("sys_bloody_guard", 5);

    // A win at stage 1005 brings the reward for five stages. The strength has to be lowered again,
    // since the 40 of the lost fight would still hold.
    tour.serve([&] {
        standin::setBloodyRun(player, {.levelId = 1005, .revives = 2, .stars = 20});
        standin::setBloodyEnemyStrength(player, 0.05);
    });
    viewMgr().showUI(sys_bloody_main);
    tour.waitFor("sys_bloody_guard", 5);
    tour.tap("sys_bloody_guard/btnAgain1");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.waitFor("pop_fuben_win", 10);
    tapUntilGone(tour, "pop_fuben_win");
    tour.stop(pop_bloody_five_reward, {}, 1.5);
    tour.tap("pop_bloody_five_reward/btnGet");
    tour.waitFor("pop_tips_goods_list", 5);
    tapUntilGone(tour, "pop_tips_goods_list");
    // This window opens without a tap once the goods list is closed. It lies over the guard view,
    // so it must be gone before btnFight is tapped.
    tour.stop(pop_skip_open, {}, 1);
    tour.wait(0.5);
    tour.tap("pop_skip_open/popupFrame");
    tour.waitForGone("pop_skip_open", 3);

    tour.tap("sys_bloody_guard/btnFight");
    tour.stop(pop_bloody_brave, {}, 1);
    tour.leave(pop_bloody_brave.name);
    // The goods and the level shown both come from stage 1010, so the preview agrees with itself.
    tour.visit(pop_reward_preview, {.goodsList = getDropGoods(BloodyModel::getDropId(1010)), .levelId = 1010});

    // The next day: yesterday's run is ranked, its reward waits, and the day's discount is on offer.
    tour.clock().advance(24 * 3600);
    // Like the clock, this is changed before the tower is opened, so that the view comes up on the
    // new day.
    variables().setUserVar("firstBlood", 1);
    viewMgr().showUI(sys_bloody_main);
    tour.stop(sys_bloody_battle, "claim", 1.5);
    tour.tap("sys_bloody_battle/btnCheck");
    tour.stop(pop_bloody_yesterday_rank, {}, 1);
    tour.tap("pop_bloody_yesterday_rank/btnReward");
    tour.stop(pop_bloody_yesterday_rank, "rewards", 1);
    tour.leave(pop_bloody_yesterday_rank.name);
    // The same button leads elsewhere as the state changes: to the new run earlier, here to the
    // waiting reward, and to the honoraria once the best is raised below.
    tour.tap("sys_bloody_battle/btnTouch");
    tour.stop(pop_bloody_get_reward, {}, 1);
    tour.tap("pop_bloody_get_reward/btnGet");
    tour.waitFor("pop_tips_goods_list", 5);
    tapUntilGone(tour, "pop_tips_goods_list");
    tour.stop(sys_bloody_battle, "start", 1.5);
    tour.tap("sys_bloody_battle/cellDiscount");
    tour.stop("pop_buy_discount_good", "tower", 1);
    tour.leave("pop_buy_discount_good");

    // The best goes up to 2003 from the 1009 set earlier, and the next tap then opens
    // pop_bloody_honoraria.
    tour.serve([&] { standin::setBloodyBest(player, 2003); });
    tour.tap("sys_bloody_battle/btnTouch");
    tour.stop(pop_bloody_honoraria, {}, 1.5);
    tour.tap("pop_bloody_honoraria/btnGet");
    tour.waitFor("pop_tips_goods_list", 5);
    tapUntilGone(tour, "pop_tips_goods_list");

    // No tap opens sys_bloody_select here, as it follows when the goods list of the honoraria is
    // closed.
    tour.tap("sys_bloody_select/FileNode_1/btnEquip");
    tour.stop(sys_bloody_equip, {}, 1.5);
    tour.tap("sys_bloody_equip/pnlItem@听涛剑/btnConvert");
    tour.stop(pop_bloody_good_buy, "tower", 1);
    tour.leave(pop_bloody_good_buy.name);
    tour.tap("sys_bloody_equip/btnItem3");
    tour.stop(sys_bloody_equip, "ssr", 1.5);
    tour.tap("sys_bloody_equip/btnItem4");
    tour.stop(sys_bloody_equip, "rewards", 1.5);
}

}  // namespace cloudstep
