#include "game/base/res_type.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "standin/features/penglai.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(penglai) {
    standin::Player& player = tour.enter("veteran");
    // The resource is changed before the hub opens, so the shop behind btnYueLi starts with it.
    tour.serve([&] { standin::changeResources(player, {{ResType::YUELI, 4200}}); });
    tour.tap("sys_main/btnPengLai");
    tour.stop(sys_penglaixianyu, {}, 1);

    tour.tap("sys_penglaixianyu/btnYueLi");
    tour.stop(sys_penglaixianyu_shop, {}, 1.5);
    tour.tap("sys_penglaixianyu_shop/pnlItem@柳如弦魂魄/btnConvert");
    tour.stop(pop_bloody_good_buy, "penglai", 1);
    tour.tap("pop_bloody_good_buy/btnSure");
    tour.waitFor("pop_tips_goods", 5);
    // The goods shown after the purchase lie over the shop and are tapped away before its second
    // tab is reached.
    tapUntilGone(tour, "pop_tips_goods");
    tour.tap("sys_penglaixianyu_shop/btnItem2");
    tour.stop(sys_penglaixianyu_shop, "tasks", 1.5);
    tour.tap("sys_penglaixianyu_shop/btnClose");

    tour.tap("sys_penglaixianyu/btnJiFeng");
    tour.stop(pop_penglai_rank, {}, 1.5);
    tour.tap("pop_penglai_rank/btnSwitch");
    tour.stop(pop_penglai_rank, "rewards", 1.5);
    tour.tap("pop_penglai_rank/btnClose");
}

// The island after a good morning: the first row beaten, the path halfway up, a point wounded.
TOUR(penglai_island) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] {
        M_Ebi::ChapterData& chapter = standin::islandChapterOf(player);
        chapter.chapter = 2;
        chapter.surplusCount = 4;
        auto& points = chapter.teamList.edit();
        // Points are counted from 1 here, as in the window's pnlPoint names, but stored from 0:
        // the beaten points 1, 2 and 4 are entries 0, 1 and 3.
        for (const int beaten : {1, 2, 4}) {
            points[static_cast<std::size_t>(beaten - 1)].isDefeat = true;
            points[static_cast<std::size_t>(beaten - 1)].canChanenge = true;
        }
        // Open but not yet beaten. Points 3 and 5 are challenged below, so both have to be in this
        // list; point 7 needs at least seven entries in the team list.
        for (const int open : {3, 5, 7}) points[static_cast<std::size_t>(open - 1)].canChanenge = true;
        // Entry 4 is pnlPoint5, the enemy looked at first and fought last, here left with 45 of
        // its health.
        points[4].hpRatio = 45;
    });
    tour.tap("sys_main/btnPengLai");
    tour.tap("sys_penglaixianyu/btnJingAoDao");
    tour.waitFor("sys_jiaomiejinaodao/pnlButtomBar", 5);
    tour.stop(sys_jiaomiejinaodao, {}, 1.5);

    tour.tap("sys_jiaomiejinaodao/pnlPoint5");
    tour.stop(pop_jinaodao_enemy, {}, 1);
    tour.tap("pop_jinaodao_enemy/btnEmbattle");
    tour.stop(pop_baigujiguandong_embattle, {}, 1);
    tour.tap("pop_baigujiguandong_embattle/btnSure");
    // The editor was opened from the enemy's popup, so that popup is still there to be closed once
    // btnSure has closed the editor.
    tour.tap("pop_jinaodao_enemy/btnClose");
    // The same editor before the aid's place is shown, with an enemy of a single disciple.
    viewMgr().showUI(
        pop_baigujiguandong_embattle_noyuan,
        {.enemyData = {{.confId = GoodsId(350014), .quality = 5, .fightPoint = 98000, .nickname = "白无尘"}}});
    tour.stop(pop_baigujiguandong_embattle_noyuan, {}, 1);
    tour.tap("pop_baigujiguandong_embattle_noyuan/btnSure");

    tour.tap("sys_jiaomiejinaodao/btnLCH5");
    tour.stop(pop_lianchuang_tips, {}, 0.5);
    // Only a look for now: the choice is cancelled, so the chapter stays as it is for the two
    // fights, and is confirmed at the end.
    tour.tap("pop_lianchuang_tips/btnCancel");
    tour.tap("sys_jiaomiejinaodao/btnRewardBox");
    tour.stop(pop_jinaodao_reward, {}, 0.5);
    tour.tap("pop_jinaodao_reward/btnClose");

    // The strength is changed on the server before the challenge: 0.05 makes point 3 fall, and 50
    // makes point 5 hold.
    tour.serve([&] { standin::setIslandStrength(player, 0.05); });
    tour.tap("sys_jiaomiejinaodao/pnlPoint3");
    tour.tap("pop_jinaodao_enemy/btnChallenge");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.waitFor("pop_fuben_win/unit_penglaixianyu_win", 10);
    tour.stop(pop_fuben_win, "island", 1);
    tapUntilGone(tour, "pop_fuben_win");
    // The bar at the bottom tells that the island has come back after the battle.
    tour.waitFor("sys_jiaomiejinaodao/pnlButtomBar", 5);

    tour.serve([&] { standin::setIslandStrength(player, 50); });
    tour.tap("sys_jiaomiejinaodao/pnlPoint5");
    tour.tap("pop_jinaodao_enemy/btnChallenge");
    tour.waitFor("sys_battle", 10);
    skipBattle(tour);
    tour.waitFor("pop_fuben_failure/unit_penglaixianyu_fail", 10);
    tour.stop(pop_fuben_failure, "island", 1);
    tapUntilGone(tour, "pop_fuben_failure");
    tour.waitFor("sys_jiaomiejinaodao/pnlButtomBar", 5);

    tour.tap("sys_jiaomiejinaodao/btnLCH5");
    // The same popup as before, this time with its second box ticked and confirmed; the fights run
    // without the battle screen being awaited, up to pop_jinaodao_tongguan.
    tour.tap("pop_lianchuang_tips/chk2");
    tour.tap("pop_lianchuang_tips/btnSure");
    tour.waitFor("pop_jinaodao_tongguan", 10);
    tour.stop(pop_jinaodao_tongguan, {}, 1);
}

}  // namespace cloudstep
