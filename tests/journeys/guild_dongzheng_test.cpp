#include <gtest/gtest.h>

#include "game/battle/result_model.h"
#include "game/social/guild_dongzheng/guild_dongzheng_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/dzzg.h"
#include "pb/guilddzzg.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"

namespace cloudstep {
namespace {

// Expects the main screen in front. It waits for btnShop rather than btnGo, since btnGo is hidden
// before the opening hours and this helper also serves the test that starts then.
void openCampaign(Game& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys2");
    game.waitFor("sys_guild_dongzheng/btnShop");
}

// Works only while the campaign is open, as btnGo is not shown before its hours. It returns once a
// stage is drawn, so a caller can tap one straight away.
void openMap(Game& game) {
    openCampaign(game);
    game.tap("sys_guild_dongzheng/btnGo");
    game.waitFor("sys_guild_dongzheng/pnlStage");
}

// The stage of one monster left: a win clears it, and the cleared stage is told once the map is back.
TEST(GuildDongzhengJourney, AStageWonFromTheMapShowsTheDamageAndHpLeftThenTellsTheStageCleared) {
    Game game;
    game.clock().setTimeOfDay(14, 10);
    game.enter("veteran");
    openMap(game);
    game.expectText("sys_guild_dongzheng/txtTitle", "第一章：兵出西岐");
    game.tap("sys_guild_dongzheng/pnlStage@界牌关/pnlGood");
    game.expectText("pop_dongzheng_prepare/txtGuild", "联盟:击败敌人获得400联盟资金、260联盟经验");
    EXPECT_TRUE(game.isShown("pop_dongzheng_prepare/pnl_model@徐盖/imgFail")) << "the beaten monster lists last";
    EXPECT_FALSE(game.canTap("pop_dongzheng_prepare/pnl_model@徐盖/btn_goto"));
    game.tap("pop_dongzheng_prepare/pnl_model@王豹/btn_goto", 2);
    game.waitFor("sys_battle");
    EXPECT_EQ(game.server().count(M_GuildDzzg::chalDzzg), 1u) << "a double tap fights once";
    EXPECT_FALSE(game.isShown("pop_dongzheng_prepare"));
    skipBattle(game);
    game.waitFor("pop_fuben_win/txt1", 10);
    game.expectText("pop_fuben_win/txt1", "0%");
    // The result has to be tapped away first: the clearing is told by a second popup, which comes
    // after the player is back from the battle.
    tapAway(game, "pop_fuben_win");
    game.waitFor("pop_dongzheng_win/txtDi");
    game.expectText("pop_dongzheng_win/txtDi", "王豹");
    EXPECT_TRUE(game.shows("pop_dongzheng_win/vwList", "道盟资金"));
    game.tap("pop_dongzheng_win/btnClose");
    game.waitFor("sys_guild_dongzheng/pnlStage@界牌关/imgDefeated");
    EXPECT_FALSE(model<DongzhengModel>().getDzzgRet().has_value()) << "the popup shows the clearing once";
    game.expectText("sys_guild_dongzheng/txtCount", "挑战次数:4");
}

// The enemies' buffs show a block for each monster that has one, with its lines; one that has none shows no block.
TEST(GuildDongzhengJourney, TheEnemyBuffsShowOnlyTheMonstersThatHaveOne) {
    Game game;
    game.clock().setTimeOfDay(14, 10);
    game.enter("veteran");
    openMap(game);
    game.tap("sys_guild_dongzheng/pnlStage@汜水关/pnlGood");
    // The second tap must not stack a second popup: the one close further down has to leave none
    // on the screen.
    game.tap("pop_dongzheng_prepare/btnDetails", 2);
    game.expectText("pop_dongzheng_desc/pnlBlock@韩荣/txtLine", "防御提升120");
    EXPECT_FALSE(game.isShown("pop_dongzheng_desc/pnlBlock@余化")) << "余化 stands without a buff while he lives";
    EXPECT_FALSE(game.isShown("pop_dongzheng_desc/txtNull"));
    game.tap("pop_dongzheng_desc/btnClose1");
    EXPECT_FALSE(game.isShown("pop_dongzheng_desc"));
}

// A fight that leaves the monster standing loses, shows its share of HP, and clears nothing.
TEST(GuildDongzhengJourney, ALostFightShowsTheHpLeftAndARefusedOneKeepsThePreparationOpen) {
    Game game;
    game.clock().setTimeOfDay(14, 10);
    game.enter("veteran");
    openMap(game);
    game.tap("sys_guild_dongzheng/pnlStage@汜水关/pnlGood");
    // The refusal meets one request: the same button is tapped again below without lifting it, and
    // that fight goes ahead.
    game.server().refuse(M_GuildDzzg::chalDzzg, DzzgError::notOpen);
    game.tap("pop_dongzheng_prepare/pnl_model@韩荣/btn_goto");
    game.expectToast("活动未开放");
    game.wait(1.2);
    EXPECT_TRUE(game.isShown("pop_dongzheng_prepare"));
    game.tap("pop_dongzheng_prepare/pnl_model@韩荣/btn_goto");
    skipBattle(game);
    game.waitFor("pop_fuben_failure/txt1", 10);
    // The assertion ends the test before a null pointer is read. The expected share is worked out
    // from the reply's leftHp and the fight's own hp, so it holds for whatever HP the battle
    // leaves; a share of 30 reads 30%.
    const auto* fight = model<ResultModel>().getSaveData().as<DzzgFight>();
    ASSERT_NE(fight, nullptr);
    game.expectText("pop_fuben_failure/txt1", fillText("$1%", hpPercent(fight->reply.leftHp, fight->hp)));
    tapAway(game, "pop_fuben_failure");
    game.waitFor("sys_guild_dongzheng/pnlStage");
    EXPECT_FALSE(game.isShown("pop_dongzheng_win"));
}

// A record with rows the tables lack, and a monster without a full HP, draws what it can.
TEST(GuildDongzhengJourney, AHostileRecordDrawsOnlyKnownRowsAndAZeroFullHpReadsZero) {
    Game game;
    game.clock().setTimeOfDay(14, 10);
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_GuildDzzg::reqDzzgData, [](standin::Player&) {
            M_GuildDzzg::Campaign record{.chapterId = 77, .progress = 5, .hateValue = 0};
            // No table row has stage 999, so it is dropped and the next entry becomes the first
            // and only stage drawn.
            record.list.push_back({.levelId = 999, .totalHp = 10});
            // Stage 101 is 汜水关 and monster 10101 is 余化. With both full values at zero the stage
            // counts as beaten, and the monster's 5 HP out of 0 must read 0% instead of dividing
            // by zero.
            record.list.push_back({.levelId = 101,
                                   .totalHp = 0,
                                   .monsters = {{.mid = 10101, .totalHp = 0, .hpInfo = {5}}},
                                   .buffs = {{.conditionId = 404, .buffIds = {31337}}}});
            record.chapterBuffIds = {31337, 1};
            // Neither offer can be drawn: the first names a branch 9 that the tables lack, the
            // second a buff 4242 without a row, so img1 keeps its empty text.
            record.shopBuffs = {{.branch = 9, .buffId = 1, .count = 1}, {.branch = 1, .buffId = 4242, .count = 1}};
            return record;
        });
    });
    openMap(game);
    game.waitFor("sys_guild_dongzheng/pnlStage@汜水关");
    EXPECT_FALSE(game.isShown("sys_guild_dongzheng/pnlStage#2")) << "the unknown stage is left out";
    EXPECT_TRUE(game.isShown("sys_guild_dongzheng/pnlStage@汜水关/imgDefeated"));
    game.tap("sys_guild_dongzheng/pnlStage@汜水关/pnlGood");
    game.expectText("pop_dongzheng_prepare/pnl_model@余化/txtPercent", "0%");
    game.tap("pop_dongzheng_prepare/btnClose");
    game.tap("sys_guild_dongzheng/btnClose");
    game.tap("sys_guild_dongzheng/btnHatred");
    game.expectText("pop_dongzheng_desc/txtChou", "当前仇视程度：漠视");
    game.tap("pop_dongzheng_desc/btnClose1");
    game.tap("sys_guild_dongzheng/btnShop");
    game.waitFor("sys_dongzheng_shop/img1/txtNull");
    EXPECT_FALSE(game.isShown("sys_dongzheng_shop/img1/pnlIcon1")) << "an offer no row has is left out";
}

// Before the hours the way in is closed, and it opens when the clock reaches them; the ranking is yesterday's.
TEST(GuildDongzhengJourney, BeforeItsHoursTheCampaignSaysWhenItOpensAndOpensOnTheMinute) {
    Game game;
    // Ten seconds before noon. The 12 seconds added further down carry the clock past 12:00 while
    // the hall stays open, so btnGo has to appear without the window being opened again.
    game.clock().setTimeOfDay(11, 59, 50);
    game.enter("veteran");
    openCampaign(game);
    game.expectText("sys_guild_dongzheng/txtTime", "今天12:00开启");
    EXPECT_FALSE(game.isShown("sys_guild_dongzheng/btnGo"));
    game.tap("sys_guild_dongzheng/btnRank");
    game.expectText("pop_dongzheng_hurt_rank/lblTile", "昨日伤害排行");
    game.tap("pop_dongzheng_hurt_rank/btnRank");
    game.expectText("pop_dongzheng_hurt_rank/lblTile", "查看奖励");
    game.tap("pop_dongzheng_hurt_rank/btnRank");
    game.expectText("pop_dongzheng_hurt_rank/lblTile", "昨日伤害排行");
    game.tap("pop_dongzheng_hurt_rank/btnClose");
    game.tap("sys_guild_dongzheng/btnDiao");
    EXPECT_TRUE(game.shows("pop_dongzheng_drop/pnlReward1/pnlTiao", "银两"));
    game.tap("pop_dongzheng_drop/chk2");
    EXPECT_TRUE(game.shows("pop_dongzheng_drop/pnlReward2/pnlTiao", "精金"));
    EXPECT_FALSE(game.isShown("pop_dongzheng_drop/pnlReward1"));
    game.tap("pop_dongzheng_drop/btnClose");
    game.clock().advance(12);
    game.waitFor("sys_guild_dongzheng/btnGo", 3);
    game.expectText("sys_guild_dongzheng/txtTime", "今日22:30结束");
}

// A member is refused the shop; the chief of an alliance of their own buys, and the hall shows it.
TEST(GuildDongzhengJourney, OnlyTheChiefBuysAHallItsBuffAndAnUnchosenHallSendsNothing) {
    Game game;
    game.clock().setTimeOfDay(14, 10);
    game.enter("veteran");
    openCampaign(game);
    game.tap("sys_guild_dongzheng/btnShop");
    // The veteran is still a plain member here, yet the first message is about the missing hall:
    // the choice is checked before the rank, and nothing is sent.
    game.tap("sys_dongzheng_shop/pnlItem#1/btnConvert");
    game.tap("pop_dongzheng_allot/btnSure");
    game.expectToast("请选择一个分堂");
    EXPECT_EQ(game.server().count(M_GuildDzzg::buyShopBuff), 0u);
    game.tap("pop_dongzheng_allot/img3/chk");
    game.tap("pop_dongzheng_allot/btnSure");
    game.expectToast("只有盟主和副盟主可以购买");
    game.tap("sys_dongzheng_shop/btnClose");
    // With the map not opened in this test, this close leaves the campaign for the hub; the one
    // after it returns to the main screen, where founding a new alliance starts.
    game.tap("sys_guild_dongzheng/btnClose");
    game.tap("sys_guild_info/btnClose");

    foundAlliance(game, "东征试阵");
    game.tap("sys_guild_info/btn_sys2");
    game.tap("sys_guild_dongzheng/btnShop");
    game.expectText("sys_dongzheng_shop/pnlItem#1/txtConsumNum", "200活跃");
    game.tap("sys_dongzheng_shop/pnlItem#1/btnConvert");
    game.tap("pop_dongzheng_allot/img3/chk");
    game.tap("pop_dongzheng_allot/btnSure");
    game.waitFor("sys_dongzheng_shop/img3/pnlIcon1");
    game.expectText("sys_dongzheng_shop/pnlItem#1/txtConsumNum", "300活跃");
}

TEST(GuildDongzhengJourney, ARecordThatComesAfterThePlayerLeftTheAllianceChangesNothing) {
    Game game;
    game.clock().setTimeOfDay(14, 10);
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.waitFor("sys_guild_info");
    game.server().run([] {
        standin::on(M_GuildDzzg::reqDzzgData, [](standin::Player& player) {
            // The role loses its alliance before the reply is returned, so the record reaches a
            // player who no longer belongs to one.
            standin::changeRole(player, {.guildId = 0});
            return M_GuildDzzg::Campaign{.chapterId = 1};
        });
    });
    ctrl<DongzhengCtrl>().reqDzzgData();
    game.waitFor("sys_main");
    // Without this wait the check could pass merely because the record had not come yet.
    game.awaitReplies();
    EXPECT_FALSE(model<DongzhengModel>().getDzzgData().has_value());
}

}  // namespace
}  // namespace cloudstep
