#include <gmock/gmock.h>

#include "game/base/battle_guard.h"
#include "game/homeland/killstar/killstar_ctrl.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/killstar.h"
#include "standin/feature.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/wire.h"
#include "ui/drive/screen_text.h"

namespace cloudstep {
namespace {

// The boss comes at seven in the evening.
void at(Game& game, int hour, int minute) {
    game.clock().setTimeOfDay(hour, minute);
}

// Works only while the boss is out, as the countdown popup is the way in. Waiting for pnlTop
// proves that the screen is in its fighting form, since that panel is absent before the boss comes
// and after it escapes.
void openBoss(Game& game) {
    game.waitFor("pop_killstar_countdown/btn");
    game.tap("pop_killstar_countdown/btn");
    game.waitFor("sys_killstar_main/pnlTop");
}

TEST(KillstarJourney, TheCountdownOpensTheBossScreenWithItsRankingsAndRewards) {
    Game game;
    at(game, 19, 5);
    game.enter("veteran");
    openBoss(game);
    EXPECT_FALSE(game.isShown("pop_killstar_countdown/btn")) << "hidden over the boss screen";
    // The fight ends at half past seven, so just under 25 minutes are left, such as 24:50. The
    // seconds are not matched because they run on while the screens open.
    game.expectText("sys_killstar_main/lblTime", "24:");
    game.expectText("sys_killstar_main/lblHp", "83.");
    game.expectText("sys_killstar_main/lblHurtRatio", "增伤×1.5");
    game.expectText("sys_killstar_main/imgCost", "今日挑战消耗:");
    game.expectText("sys_killstar_main/pnlCooldown", "可挑战");
    game.expectText("sys_killstar_main/listRole", "太虚子");
    game.tap("sys_killstar_main/btnTab2", 2);
    game.expectText("sys_killstar_main/listGuild", "太虚观");
    game.tap("sys_killstar_main/btnTab3");
    game.expectText("sys_killstar_main/listRecord", "对杀星造成");
    game.tap("sys_killstar_main/btnDamageRanking");
    game.expectText("pop_killstar_hurt_rank/txtRank", "未上榜");
    game.expectText("pop_killstar_hurt_rank/pnlList1", "4~10");
    game.tap("pop_killstar_hurt_rank/btnSwitch");
    // The button names the list it leads to, so the alliance's rewards are showing now. The loop
    // must start with them, and the tap that ends each pass brings up the other list.
    game.expectText("pop_killstar_hurt_rank/btnSwitch", "个人奖励");
    // Scrolled to its end, each list's last rewards read whole, their names within the list as the others' are.
    for (const bool alliance : {true, false}) {
        SCOPED_TRACE(alliance ? "the alliance's rewards" : "the player's rewards");
        game.drag(alliance ? "pop_killstar_hurt_rank/pnlList2" : "pop_killstar_hurt_rank/pnlList1", {0, 600});
        game.wait(2);
        EXPECT_THAT(layoutFaults({game.find("pop_killstar_hurt_rank")}), testing::IsEmpty());
        game.tap("pop_killstar_hurt_rank/btnSwitch");
    }
}

TEST(KillstarJourney, TheBossIsChallengedInItsHomelandAndTheVictoryShowsTheDamage) {
    Game game;
    at(game, 19, 5);
    game.enter("veteran");
    // Read before the fight to make the later check relative: with 5 held, 4 must remain, even
    // though the confirm button is tapped twice.
    const Amount tokens = model<BagModel>().getGoodsCountById(GoodsId(101050));
    openBoss(game);
    game.tap("sys_killstar_main/btnOtherXuanJing");
    game.waitFor("sys_xuanjing/imgBoss/btnKillstar");
    EXPECT_TRUE(model<XuanJingModel>().getSpecialMode());
    game.expectText("sys_xuanjing/pnlInfo", "伤害排行");
    game.expectText("sys_xuanjing/lbl2_title1", "未上榜");
    EXPECT_FALSE(game.isShown("sys_xuanjing/btnHaoYou")) << "the kill-star panel stands for the friend sidebar";
    game.tap("sys_xuanjing/imgBoss/btnKillstar");
    game.tap("pop_argue_embattle/btnSure", 2);
    game.waitFor("pop_fuben_win/lblHurt", 90);
    game.expectText("pop_fuben_win/lblHPPercent", "煞星·贪狼剩余血量");
    game.expectText("pop_fuben_win/lblRank", "名");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(101050)), tokens - 1) << "one challenge, one token";
    tapAway(game, "pop_fuben_win");
    game.expectText("sys_xuanjing/lblChallengeCD", "秒", 30);
    game.tap("sys_xuanjing/btnBack");
    game.waitFor("sys_killstar_main/pnlTop");
    EXPECT_FALSE(model<XuanJingModel>().getSpecialMode());
}

TEST(KillstarJourney, ARefusedChallengeSaysWhyAndLetsTheNextOneGo) {
    Game game;
    at(game, 19, 5);
    game.enter("veteran");
    openBoss(game);
    game.tap("sys_killstar_main/btnOtherXuanJing");
    game.tap("sys_xuanjing/imgBoss/btnKillstar");
    game.server().refuse(M_KillStar::chanenge, KillStarError::KillBoos);
    game.tap("pop_argue_embattle/btnSure");
    game.expectToast("boos已经被击杀");
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

TEST(KillstarJourney, TheEscapeTurnsTheScreenOverAndALatePushOpensNoCountdown) {
    Game game;
    at(game, 19, 29);
    standin::Player& player = game.enter("veteran");
    openBoss(game);
    game.expectText("sys_killstar_main/listRole", "太虚子");
    // From 19:29 at most a minute is left, so 65 seconds carry the clock past the half hour with a
    // few to spare.
    game.clock().advance(65);
    game.waitFor("sys_killstar_main/pnlRules", 5);
    EXPECT_FALSE(game.isShown("sys_killstar_main/pnlTop"));
    // The view manager is asked instead of isShown because the popup is hidden over the boss
    // screen anyway; here it has to be gone, not just out of sight.
    EXPECT_FALSE(viewMgr().findPermanentUI(pop_killstar_countdown.name));
    game.expectText("sys_killstar_main/listRole", "太虚子");  // The lists stay as they were.
    game.serve([&] { player.push(M_KillStar::synData, {.flag = 2}); });
    game.wait(3);
    EXPECT_FALSE(viewMgr().findPermanentUI(pop_killstar_countdown.name)) << "the boss has gone";
    EXPECT_TRUE(model<KillstarModel>().isNightBeganAndOver() || !model<KillstarModel>().isBeganKillStar());
}

TEST(KillstarJourney, BeforeTheBossTheScreenTellsWhenItComes) {
    Game game;
    at(game, 18, 40);
    game.enter("veteran");
    game.expectText("sys_main/btnKillstar1", "00:");
    game.tap("sys_main/btnKillstar1");
    game.waitFor("sys_killstar_main/pnlRules");
    game.expectText("sys_killstar_main/pnlTipText", "19:00:00");
    game.expectText("sys_killstar_main/txtNoEvent", "活动暂未开启！");
    EXPECT_FALSE(game.isShown("sys_killstar_main/pnlTop"));
    // Twenty-one minutes from 18:40 lead to 19:01, a minute past the start, and the popup must
    // then come by itself.
    game.clock().advance(21 * 60);
    game.waitFor("pop_killstar_countdown/btn", 10);
}

TEST(KillstarJourney, AStalledPollAndAHostileLineChangeNothingShownAmiss) {
    Game game;
    at(game, 19, 5);
    game.enter("veteran");
    // Installed before the boss screen opens, so that the screen is filled from this reply. The
    // times are worked out per request, which puts the cooldown five seconds ahead again at each
    // answer.
    game.server().run([] {
        standin::on(M_KillStar::reqOpenSysData, [](standin::Player&) {
            M_Homeland::KillStarPart record{
                .levelId = 1,
                .bTime = standin::now() - 60,
                .eTime = standin::now() + 600,
                .openType = 2,
                .chalCDTime = standin::now() + 5,
                .openRoleData = M_Homeland::RoleInfo{.nickname = "<img path=x/>坏", .quality = 9}};
            // The line on screen takes the first entry as the name and the third, 9, as the
            // damage; the tags must come out as plain letters.
            record.records.push_back({.data = std::vector<std::string>{"<b>恶</b>", "x", "9", "50"}});
            return record;
        });
    });
    openBoss(game);
    game.expectText("sys_killstar_main/pnlOwner", "<img path=x/>坏的玄境");
    game.expectText("sys_killstar_main/lblTries", "剩余挑战次数:3");
    game.expectText("sys_killstar_main/pnlCooldown", "秒");
    game.tap("sys_killstar_main/btnTab3");
    game.expectText("sys_killstar_main/listRecord", "<b>恶</b>对杀星造成9点伤害");
    // The waits add up to ten seconds against a delay of eight, so a poll sent in the first two is
    // answered after the screen has closed but before the test ends.
    game.server().delay(M_KillStar::reqOpenSysData, 8);
    game.wait(4);
    game.tap("sys_killstar_main/btnClose");
    game.waitForGone("sys_killstar_main");
    game.wait(6);
}

// Two roles that set no name bear one default name; the damage that the other deals floats over the boss for the
// player, as any other's does, where his client took it for his own and floated nothing.
TEST(KillstarJourney, ANamelessPlayerSeesWhatAnotherNamelessOneDealsFloat) {
    Game game;
    at(game, 19, 5);
    for (const char* account : {"veteran", "veteran3"}) {
        standin::Player& role = game.server().player(account);
        game.server().run([&] { standin::changeRole(role, {.changeNameCount = 0}); });
    }
    {
        Wire other(game.server(), "veteran3");
        ASSERT_EQ(other.answer(M_KillStar::chanenge), 0);
    }
    game.enter("veteran");
    // Asserted because the case rests on both roles bearing this name; if the player had another,
    // the float would prove nothing.
    ASSERT_EQ(model<RoleModel>().getName(), "神秘仙君");
    openBoss(game);
    game.tap("sys_killstar_main/btnOtherXuanJing");
    game.waitFor("sys_xuanjing/imgBoss/btnKillstar");
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("sys_xuanjing/imgBoss", "神秘仙君"); }, 20))
        << "no float of the other nameless one: " << game.describeScreen();
}

}  // namespace
}  // namespace cloudstep
