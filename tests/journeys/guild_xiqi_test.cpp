#include <gmock/gmock.h>

#include "game/campaign/fuben/fuben_model.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_xiqi/guild_xiqi_ctrl.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/guardcity.h"
#include "pb/guardcity.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"
#include "ui/drive/screen_text.h"

namespace cloudstep {
namespace {

// The veteran's own alliance is too young for the city; the one its quick join finds is old enough.
void joinOlderAlliance(Game& game) {
    leaveAlliance(game);
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/btnQuick");
    game.expectToast("直接加入成功");
    game.expectText("sys_guild_info/lbl_name", "听雪楼");
}

void openCity(Game& game) {
    joinOlderAlliance(game);
    game.tap("sys_guild_info/btn_sys7");
    game.waitFor("sys_xiqi_main/pnlDown/pnlItem1");
}

const GuardMonster& firstMonster() {
    return model<XiQiModel>().getMonsterList()->front();
}

// A normal challenge wears the shared HP down; a full one of the worn monster drives it out and tells what that gave.
TEST(GuildXiqiJourney, ChallengesWearAMonsterDownUntilOneRepelsItAndTheYieldFollowsTheWinWindow) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.expectText("sys_xiqi_main/txtNumber", "行道次数:10/10(每小时增加一次)");
    EXPECT_TRUE(game.shows("sys_xiqi_main/txtMorals", "无排名"));
    EXPECT_TRUE(game.isShown("sys_xiqi_main/btnExpand1")) << "five monsters, one beyond the city's four spots";
    EXPECT_FALSE(game.isShown("sys_xiqi_main/pnlTip"));
    const std::int64_t id = firstMonster().id;
    const Field<std::string> before = firstMonster().curHp;

    game.tap("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood");
    game.expectText("pop_xiqi_challenge/txtNumber", "10/10");
    EXPECT_TRUE(game.shows("pop_xiqi_challenge/txtLevelName", "赤焰狐妖"));
    game.server().delay(M_GuardCity::chalGuardMonster, 1.5);
    game.tap("pop_xiqi_challenge/btnCommon", 2);
    game.waitFor("sys_battle", 5);
    EXPECT_EQ(game.server().count(M_GuardCity::chalGuardMonster), 1u) << "a double tap on a stalled server fights once";
    EXPECT_FALSE(game.isShown("pop_xiqi_challenge"));
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_xiqi_win/txtNewRank", 10);
    EXPECT_TRUE(game.shows("pop_fuben_win/unit_xiqi_win/pnlGood", "道义"));
    tapAway(game, "pop_fuben_win");
    game.waitFor("sys_xiqi_main");
    EXPECT_FALSE(game.isShown("pop_xiqi_yield")) << "the monster still stands";
    ASSERT_NE(model<XiQiModel>().findMonster(id), nullptr);
    EXPECT_LT(*hpOf(model<XiQiModel>().findMonster(id)->curHp), *hpOf(before));
    game.expectText("sys_xiqi_main/txtNumber", "行道次数:9/10(每小时增加一次)");

    // Full challenges until it falls.
    for (int fight = 0; fight < 3 && model<XiQiModel>().findMonster(id); ++fight) {
        game.tap("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood");
        game.waitFor("pop_xiqi_challenge/btnGo");
        game.tap("pop_xiqi_challenge/btnGo");
        skipBattle(game);
        tapAway(game, "pop_fuben_win");
        game.waitUntil([&] { return game.isShown("pop_xiqi_yield") || game.isShown("sys_xiqi_main/pnlDown"); });
        if (game.isShown("pop_xiqi_yield")) break;
    }
    game.waitFor("pop_xiqi_yield/pnlGood");
    EXPECT_TRUE(game.shows("pop_xiqi_yield/pnlDes", "赤焰狐妖"));
    EXPECT_TRUE(game.shows("pop_xiqi_yield/pnlGood", "声望"));
    game.tap("pop_xiqi_yield/btnClose");
    EXPECT_EQ(model<XiQiModel>().findMonster(id), nullptr);
    EXPECT_FALSE(game.shows("sys_xiqi_main/pnlDown", "赤焰狐妖"));
}

// A refusal leaves the popup open; a list that replaces the monster's own while the popup is open keeps it on its
// monster, and a monster gone from the server leaves the list.
TEST(GuildXiqiJourney, TheChallengeKeepsItsMonsterWhateverTheListAndARefusalKeepsItOpen) {
    Game game;
    game.enter("veteran");
    openCity(game);
    const std::int64_t second = (*model<XiQiModel>().getMonsterList())[1].id;
    game.tap("sys_xiqi_main/pnlDown/pnlItem1#2/pnlGood");
    game.waitFor("pop_xiqi_challenge/txtLevelName");
    EXPECT_TRUE(game.shows("pop_xiqi_challenge/txtLevelName", "黑风熊精"));
    // Another member repelled the first monster: the next list starts at the second.
    game.server().run([] {
        standin::on(M_GuardCity::reqGuardMonsters, [](standin::Player&) {
            M_GuardCity::MonsterList reply;
            reply.list.push_back({.id = 777,
                                  .mgId = 21003,
                                  .branch = 3,
                                  .level = 9,
                                  .curHp = "5",
                                  .totalHp = "10",
                                  .findTime = standin::now(),
                                  .findRoleName = "路人",
                                  .findRoleQuality = 2});
            return reply;
        });
    });
    ctrl<XiQiCtrl>().reqChapters();
    game.awaitReplies();
    game.wait(0.2);
    EXPECT_TRUE(game.shows("pop_xiqi_challenge/txtLevelName", "黑风熊精")) << "the popup keeps its monster by id";
    game.server().refuse(M_GuardCity::chalGuardMonster, GuardCityError::monsterNotExist);
    game.tap("pop_xiqi_challenge/btnCommon");
    game.expectToast("此精怪已被击败");
    game.wait(1.2);
    EXPECT_TRUE(game.isShown("pop_xiqi_challenge"));
    EXPECT_EQ(game.server().count(M_GuardCity::chalGuardMonster), 1u);
    EXPECT_EQ(model<XiQiModel>().findMonster(second), nullptr);
}

// Claims by target: one claimed alone goes to the end of the list, one-key claims the rest, and then refuses.
TEST(GuildXiqiJourney, ATargetClaimedMovesToTheEndAndOneKeyThenRefusesWithNothingLeft) {
    Game game;
    game.enter("veteran");
    openCity(game);
    EXPECT_TRUE(game.isShown("sys_xiqi_main/btnReward/redDot"));
    game.tap("sys_xiqi_main/btnReward");
    game.waitFor("pop_xiqi_reward/pnl_model");
    game.expectText("pop_xiqi_reward/pnl_model#1/txtSumValue", "道盟总道义值达到1000可领取");
    EXPECT_TRUE(game.canTap("pop_xiqi_reward/pnl_model#1/btnGetR1"));
    game.server().refuse(M_GuardCity::reqMoralReward, GuardCityError::condNotEnough);
    game.tap("pop_xiqi_reward/pnl_model#1/btnGetR1");
    game.expectToast("道义值不足");
    EXPECT_TRUE(game.canTap("pop_xiqi_reward/pnl_model#1/btnGetR1")) << "a refused claim keeps the row claimable";
    game.wait(1.2);
    game.tap("pop_xiqi_reward/pnl_model#1/btnGetR1", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_GuardCity::reqMoralReward), 2u) << "a double tap claims once";
    tapUntilGone(game, "pop_tips_goods_list");
    game.waitFor("pop_xiqi_reward/pnl_model@银两/imgGone");
    EXPECT_FALSE(game.isShown("pop_xiqi_reward/pnl_model#1/imgGone")) << "the claimed target went to the end";
    game.server().run([] {
        standin::on(M_GuardCity::oneKeyMoralReward, [](standin::Player&) {
            return M_GuardCity::Claimed{
                .list = {{.goodsId = GoodsId(100020), .count = 120}, {.goodsId = GoodsId(424242), .count = 1}}};
        });
    });
    game.tap("pop_xiqi_reward/btnOneKey");
    game.waitFor("pop_tips_goods_list");
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "贡献"));
    EXPECT_FALSE(game.shows("pop_tips_goods_list", "424242")) << "goods no row has are left out";
    tapUntilGone(game, "pop_tips_goods_list");
    game.tap("pop_xiqi_reward/btnOneKey");
    game.expectToast("上仙，道义值不足，不能领取奖励");
    EXPECT_EQ(game.server().count(M_GuardCity::oneKeyMoralReward), 1u);
    game.tap("pop_xiqi_reward/btnCancel");
    game.waitForGone("sys_xiqi_main/btnReward/redDot");
}

// Each member claims a target for himself: the one who claimed it sees it claimed, also at his next login, and is
// refused a second claim, while another member of the alliance still finds it claimable and gets its goods.
TEST(GuildXiqiJourney, EachMemberClaimsATargetOnceForHimselfAcrossLogins) {
    Game game;
    const auto openRewards = [&game] {
        game.tap("sys_xiqi_main/btnReward");
        game.waitFor("pop_xiqi_reward/pnl_model");
    };
    const auto claimsSilver = [&](const char* account) {
        SCOPED_TRACE(account);
        game.enter(account);
        openCity(game);
        openRewards();
        game.expectText("pop_xiqi_reward/pnl_model#1/txtName1", "银两");
        EXPECT_FALSE(game.isShown("pop_xiqi_reward/pnl_model#1/imgGone"));
        const Amount silver = model<RoleModel>().getResNum(ResType::SILBER);
        game.tap("pop_xiqi_reward/pnl_model#1/btnGetR1", 2);
        game.waitFor("pop_tips_goods_list");
        tapUntilGone(game, "pop_tips_goods_list");
        game.waitFor("pop_xiqi_reward/pnl_model@银两/imgGone");
        EXPECT_FALSE(game.isShown("pop_xiqi_reward/pnl_model@银两/btnGetR1"));
        EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 50000);
        ctrl<XiQiCtrl>().reqMoralReward(1);
        game.expectToast("道义值不足");
        game.awaitReplies();
        EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 50000) << "a second claim gives nothing";
        return model<RoleModel>().getGuildId();
    };
    const std::optional<std::int64_t> guildId = claimsSilver("veteran");
    game.restart();
    EXPECT_EQ(claimsSilver("veteran2"), guildId) << "one alliance";

    game.restart();
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys7");
    game.waitFor("sys_xiqi_main/pnlDown/pnlItem1");
    openRewards();
    game.waitFor("pop_xiqi_reward/pnl_model@银两/imgGone");
    EXPECT_FALSE(game.isShown("pop_xiqi_reward/pnl_model@银两/btnGetR1"));
    EXPECT_EQ(game.server().count(M_GuardCity::reqMoralReward), 4u);
}

// The cumulative recharge's target is the player's while that activity shows it: the one-key claim takes it with the
// rest, so that the next look finds nothing left to claim; once less than a day of the activity is left, a claim of it
// is refused and brings nothing.
TEST(GuildXiqiJourney, ATargetOfALimitedActivityIsClaimedOnlyWhileTheActivityShowsIt) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.tap("sys_xiqi_main/btnReward");
    game.waitFor("pop_xiqi_reward/pnl_model");
    game.tap("pop_xiqi_reward/btnOneKey");
    game.waitFor("pop_tips_goods_list");
    tapUntilGone(game, "pop_tips_goods_list");
    ctrl<XiQiCtrl>().reqMoralRewardInfo();
    game.awaitReplies();
    EXPECT_TRUE(model<XiQiModel>().isGetReward(6));
    EXPECT_FALSE(model<XiQiModel>().isCanOneKey());

    game.restart();
    game.enter("veteran2");
    openCity(game);
    game.clock().advance(3 * kSecondsPerDay - kSecondsPerHour);
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    ctrl<XiQiCtrl>().reqMoralReward(6);
    game.expectToast("活动未开启");
    game.awaitReplies();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao);
}

// The record and the rankings: the members by moral value, the two rankings with their medals and rewards.
TEST(GuildXiqiJourney, TheRecordListsTheMembersAndTheRankingsShowTheirRewardRanges) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.tap("sys_xiqi_main/btnLog");
    game.waitFor("pop_xiqi_log/pnlItem");
    game.expectText("pop_xiqi_log/pnlItem#1/txtNum", "1");
    game.expectText("pop_xiqi_log/pnlItem#1/txtValue", "2400");
    game.tap("pop_xiqi_log/btnClose");
    game.tap("sys_xiqi_main/btnRank");
    game.waitFor("pop_xiqi_rank/pnlItem2");
    game.expectText("pop_xiqi_rank/lblTile", "道义排名");
    game.expectText("pop_xiqi_rank/txtTopDes2", "道盟信息");
    game.tap("pop_xiqi_rank/btnItem2");
    game.expectText("pop_xiqi_rank/txtTopDes2", "掌门信息");
    EXPECT_TRUE(game.isShown("pop_xiqi_rank/pnlItem2#1/imgIcon"));
    game.tap("pop_xiqi_rank/pnlItem2#1/pnlGood");
    game.waitFor("pop_friend_msg");
    game.tap("pop_friend_msg/btnClose");
    game.tap("pop_xiqi_rank/btnReward");
    game.expectText("pop_xiqi_rank/lblTile", "查看奖励");
    game.expectText("pop_xiqi_rank/pnlItem1#4/txtIndex", "4-10");
    game.expectText("pop_xiqi_rank/pnlItem1#5/txtIndex", "11-之后");
    // Scrolled to its end, the last range's rewards read whole, their names within the list as the others' are.
    game.drag("pop_xiqi_rank/pnlTab1", {0, 600});
    game.wait(2);
    EXPECT_THAT(layoutFaults({game.find("pop_xiqi_rank")}), testing::IsEmpty());
}

// One figure for one value: the halls' sum is the alliance's progress towards its targets, its value on the city's
// ranking and on the rankings board; a member reads on the personal ranking what the record says.
TEST(GuildXiqiJourney, TheAlliancesAndAMembersMoralValueReadTheSameInTheRewardsTheRankingsAndTheRecord) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.tap("sys_xiqi_main/btnReward");
    game.waitFor("pop_xiqi_reward/pnl_model");
    std::int64_t total = 0;
    for (int hall = 1; hall <= 4; ++hall) {
        total += parseInteger(game.textOf(fillText("pop_xiqi_reward/txtValue$1", hall))).value_or(0);
    }
    ASSERT_GT(total, 0);
    const std::string figure = std::to_string(total);
    game.expectText("pop_xiqi_reward/pnl_model#1/txtProgress", figure + "/1000");
    game.tap("pop_xiqi_reward/btnCancel");

    game.tap("sys_xiqi_main/btnLog");
    game.waitFor("pop_xiqi_log/pnlItem");
    const std::string member = game.textOf("pop_xiqi_log/pnlItem#1/txtName");
    const std::string value = game.textOf("pop_xiqi_log/pnlItem#1/txtValue");
    game.tap("pop_xiqi_log/btnClose");
    game.tap("sys_xiqi_main/btnRank");
    game.waitFor("pop_xiqi_rank/pnlItem2");
    game.expectText("pop_xiqi_rank/txtDao", figure);
    game.expectText("pop_xiqi_rank/pnlItem2@听雪楼/txtLevelDes", figure);
    game.tap("pop_xiqi_rank/btnItem2");
    game.expectText("pop_xiqi_rank/pnlItem2@" + member + "/txtLevelDes", value);
    game.tap("pop_xiqi_rank/btnClose");

    game.tap("sys_xiqi_main/btnClose");
    game.waitFor("sys_guild_info");
    game.tap("sys_guild_info/btnClose");
    game.tap("sys_main/btnFengShen");
    game.tap("sys_ranking/btnBangTo4");
    game.tap("sys_ranking/btnItem3");
    game.expectText("sys_ranking/txtValueCaption", "道盟道义");
    game.expectText("sys_ranking/txtMyValue", figure);
    game.expectText("sys_ranking/pnlRow@听雪楼/txtValue", figure);
}

// An alliance too young for the city asks for its monsters but finds none, so a win ends without a word of it.
TEST(GuildXiqiJourney, AnAllianceTooYoungForTheCityFindsNoMonsterAndAWinSaysNothingOfIt) {
    Game game;
    game.enter("veteran");
    EXPECT_GE(game.server().count(M_GuardCity::reqGuardMonsters), 1u);
    openChapter(game, 1);
    openLevel(game, 1);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    game.waitFor("sys_fuben_info");
    game.wait(2);
    EXPECT_FALSE(game.isShown("pop_xiqi_invade"));
    EXPECT_EQ(game.toasts().find("道盟"), std::string::npos) << game.toasts();
    EXPECT_FALSE(model<XiQiModel>().hasPending());
}

// A find while a campaign fight plays is told once the fight's windows are done; go takes the player to the city.
TEST(GuildXiqiJourney, AMonsterFoundDuringACampaignFightIsAnnouncedAfterItAndLeadsToTheCity) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.tap("sys_xiqi_main/btnGo");
    waitPastStories(game, "sys_fuben");
    openChapter(game, 1);
    openLevel(game, 1);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    waitPastStories(game, "pop_xiqi_invade/btnGo");
    EXPECT_TRUE(game.shows("pop_xiqi_invade/pnlDes", "九头雉鸡"));
    EXPECT_FALSE(model<XiQiModel>().hasPending()) << "the find is told once";
    game.tap("pop_xiqi_invade/btnGo");
    game.waitFor("sys_xiqi_main/pnlDown/pnlItem1");
    EXPECT_TRUE(game.isShown("sys_xiqi_main/btnExpand1"));
    game.tap("sys_xiqi_main/btnExpand1");
    game.waitFor("sys_xiqi_main/listView/pnlItem2");
    EXPECT_TRUE(game.shows("sys_xiqi_main/listView", "九头雉鸡"));
}

// Unknown groups and halls are left out, a monster without a full HP reads 0 %, a finder's markup is only text.
TEST(GuildXiqiJourney, AHostileListDrawsOnlyKnownRowsAndAZeroFullHpReadsZero) {
    Game game;
    game.enter("veteran");
    joinOlderAlliance(game);
    game.server().run([] {
        standin::on(M_GuardCity::reqGuardMonsters, [](standin::Player&) {
            const std::int64_t now = standin::now();
            M_GuardCity::MonsterList reply;
            reply.list.push_back({.id = 1,
                                  .mgId = 99999,
                                  .branch = 1,
                                  .level = 3,
                                  .curHp = "5",
                                  .totalHp = "10",
                                  .findTime = now,
                                  .findRoleName = "无名",
                                  .findRoleQuality = 2});
            reply.list.push_back({.id = 2,
                                  .mgId = 21002,
                                  .branch = 9,
                                  .level = 3,
                                  .curHp = "5",
                                  .totalHp = "10",
                                  .findTime = now,
                                  .findRoleName = "无堂",
                                  .findRoleQuality = 2});
            reply.list.push_back({.id = 3,
                                  .mgId = 21004,
                                  .branch = 2,
                                  .level = 7,
                                  .curHp = "12",
                                  .totalHp = "0",
                                  .findTime = now,
                                  .findRoleName = "<font color=#FF0000>伪</font>",
                                  .findRoleQuality = 3});
            return reply;
        });
        standin::on(M_GuardCity::reqMonsterInfo,
                    [](standin::Player&, std::int64_t) { return M_GuardCity::Monster{.curHp = "abc"}; });
    });
    game.tap("sys_guild_info/btn_sys7");
    game.waitFor("sys_xiqi_main/pnlDown/pnlItem1");
    ASSERT_EQ(model<XiQiModel>().getMonsterList()->size(), 1u);
    EXPECT_FALSE(game.isShown("sys_xiqi_main/pnlDown/pnlItem1#2"));
    game.expectText("sys_xiqi_main/pnlDown/pnlItem1/txtName1", "<font color=#FF0000>伪</font>");
    game.tap("sys_xiqi_main/pnlDown/pnlItem1/pnlGood");
    game.waitFor("pop_xiqi_challenge/txtLoad");
    game.expectText("pop_xiqi_challenge/txtLoad", "生命值：0/0");
}

// Without the alliance the answers change nothing, and the city closes.
TEST(GuildXiqiJourney, AListThatComesAfterThePlayerLeftTheAllianceChangesNothing) {
    Game game;
    game.enter("veteran");
    openCity(game);
    const size_t shown = model<XiQiModel>().getMonsterList()->size();
    game.server().run([] {
        standin::on(M_GuardCity::reqGuardMonsters, [](standin::Player& player) {
            standin::changeRole(player, {.guildId = 0});
            return M_GuardCity::MonsterList{};
        });
    });
    ctrl<XiQiCtrl>().reqChapters();
    game.awaitReplies();
    EXPECT_EQ(model<XiQiModel>().getMonsterList()->size(), shown);
}

// Monsters already in the city when the game is entered are told once by a bubble that leads there.
TEST(GuildXiqiJourney, MonstersInTheCityWhenTheGameIsEnteredRaiseOneBubbleThatLeadsToIt) {
    Game game;
    game.enter("veteran");
    joinOlderAlliance(game);
    game.restart();
    game.enter("veteran");
    game.waitFor("pop_guild_red_pao/pnlPao4");
    game.tap("pop_guild_red_pao/pnlPao4");
    game.expectText("pop_receive_invitation/pnlTableView", "有邪魂正在入侵西岐，是否立即前往守卫西岐？");
    game.tap("pop_receive_invitation/@前  往");
    game.waitFor("sys_xiqi_main/pnlDown/pnlItem1");
    EXPECT_FALSE(game.isShown("pop_receive_invitation"));
    game.tap("sys_xiqi_main/btnClose");
    ctrl<XiQiCtrl>().reqChapters();
    game.awaitReplies();
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao4")) << "once a run";
}

// Taps as people tap: a double tap on a monster opens one challenge, a press dragged off opens none and lets go of the
// cell, and the panel of further monsters folds back while it is still sliding open.
TEST(GuildXiqiJourney, DoubleTapsDragsAndTapsDuringTheSlideLeaveOnePopupAndATidyPanel) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.drag("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood", {120, 0});
    game.wait(0.3);
    EXPECT_FALSE(game.isShown("pop_xiqi_challenge"));
    EXPECT_FLOAT_EQ(game.find("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood")->getScale(), 1);
    game.tap("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood", 2);
    game.waitFor("pop_xiqi_challenge");
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("pop_xiqi_challenge2")) << "one popup for a double tap";
    game.tap("pop_xiqi_challenge/btnClose");
    game.tap("sys_xiqi_main/btnExpand1");
    game.wait(0.1);
    game.tap("sys_xiqi_main/btnExpand2");
    game.wait(0.6);
    EXPECT_FALSE(game.isShown("sys_xiqi_main/pnlMiddle"));
    EXPECT_TRUE(game.isShown("sys_xiqi_main/btnExpand1"));
    EXPECT_TRUE(game.isShown("sys_xiqi_main/imgDes1"));
}

// The drawer of further monsters opens over the city dimmed beneath it, whose monsters its edge would cut, and a tap
// on the dimmed city closes it as 收起 does, where the drawer lay over the lowest monsters' names half hidden.
TEST(GuildXiqiJourney, TheDrawerOfFurtherMonstersDimsTheCityAndATapOnTheCityClosesIt) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.tap("sys_xiqi_main/btnExpand1");
    game.wait(0.6);
    EXPECT_TRUE(game.isShown("sys_xiqi_main/pnlMiddle"));
    EXPECT_TRUE(game.isShown("sys_xiqi_main/pnlDim")) << "the city lies dimmed under the drawer";
    game.tap("sys_xiqi_main/pnlDim", 2);
    game.wait(0.6);
    EXPECT_FALSE(game.isShown("sys_xiqi_main/pnlMiddle"));
    EXPECT_FALSE(game.isShown("sys_xiqi_main/pnlDim"));
    EXPECT_TRUE(game.isShown("sys_xiqi_main/btnExpand1"));
    game.tap("sys_xiqi_main/btnExpand1");
    game.wait(0.6);
    EXPECT_TRUE(game.isShown("sys_xiqi_main/pnlDim")) << "the drawer opens again after closing";
}

// With nine monsters the right arrow starts bright; the left one at the start only dims itself. A monster whose time
// runs out leaves within a second, and the screen stops asking every 20 seconds.
TEST(GuildXiqiJourney, ArrowsOfNineMonstersAndAMonsterWhoseTimeRunsOutLeavesAndStopsTheRefresh) {
    Game game;
    game.enter("veteran");
    joinOlderAlliance(game);
    game.server().run([] {
        standin::on(M_GuardCity::reqGuardMonsters, [](standin::Player&) {
            M_GuardCity::MonsterList reply;
            for (int n = 1; n <= 9; ++n) {
                // Quality 1 stays 7200 s: the first has 2 s left.
                reply.list.push_back({.id = n,
                                      .mgId = 21000 + (n - 1) % 6 + 1,
                                      .branch = 1 + n % 4,
                                      .level = 30 + n,
                                      .curHp = "600",
                                      .totalHp = "1000",
                                      .findTime = standin::now() - (n == 1 ? 7198 : 60),
                                      .findRoleName = "巡城客",
                                      .findRoleQuality = n == 1 ? 1 : 4});
            }
            return reply;
        });
    });
    game.tap("sys_guild_info/btn_sys7");
    game.waitFor("sys_xiqi_main/pnlDown/pnlItem1");
    const auto bright = [&](std::string_view arrow) {
        return static_cast<Widget&>(game.waitFor(fillText("sys_xiqi_main/$1", arrow))).isBright();
    };
    game.tap("sys_xiqi_main/btnExpand1");
    game.wait(0.5);
    EXPECT_TRUE(bright("btnRight"));
    EXPECT_FALSE(bright("btnLeft"));
    game.tap("sys_xiqi_main/btnLeft");
    EXPECT_FALSE(bright("btnLeft"));
    EXPECT_TRUE(bright("btnRight")) << "the left arrow at the start only dims itself";
    ASSERT_NE(model<XiQiModel>().findMonster(1), nullptr);
    game.wait(3);
    EXPECT_EQ(model<XiQiModel>().findMonster(1), nullptr);
    const size_t asked = game.server().count(M_GuardCity::reqGuardMonsters);
    game.wait(45);
    EXPECT_EQ(game.server().count(M_GuardCity::reqGuardMonsters), asked) << "no refresh after an expiry";
}

// Tries: the goods held are used from the bag; a purchase in the mall closes both popups.
TEST(GuildXiqiJourney, TriesAreUsedFromTheBagAndBoughtInTheMall) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.tap("sys_xiqi_main/pnlDown/pnlItem1#1/pnlGood");
    game.tap("pop_xiqi_challenge/btnAdd");
    game.expectText("pop_xiqi_good_buy/txtCanBuyNum", "还可以购买：10次");
    game.expectText("pop_xiqi_good_buy/lblUseTip2", "200");
    game.tap("pop_xiqi_good_buy/btnUse");
    game.tap("pop_bag_item_use/btnSure");
    game.expectText("pop_xiqi_challenge/txtNumber", "11/10");
    game.expectText("pop_xiqi_good_buy/lblUseTip2", "199");
    game.tap("pop_xiqi_good_buy/btnBuy");
    game.tap("pop_good_buy/btnSure");
    game.waitForGone("pop_xiqi_good_buy");
    EXPECT_FALSE(game.isShown("pop_xiqi_challenge"));
    game.expectText("sys_xiqi_main/txtNumber", "行道次数:11/10(每小时增加一次)");
}

// The guide's clean-up forgets what the campaign found: the alert and the treasure's tips that show close, and a find
// heard before the next fight's start is dropped by it.
TEST(GuildXiqiJourney, TheCampaignForgettingItsFindsClosesTheAlertAndAFindBeforeAFightIsDropped) {
    Game game;
    game.enter("veteran");
    openCity(game);
    game.tap("sys_xiqi_main/btnClose");
    game.tap("sys_guild_info/btn_sys8");
    game.waitFor("pop_mibao_main/pnlSlot1");
    game.tap("pop_mibao_main/btnClose");
    game.tap("sys_guild_info/btnClose");
    openChapter(game, 1);
    openLevel(game, 1);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    waitPastStories(game, "pop_xiqi_invade/btnGo");
    game.waitFor("pop_find_mibao_tips");
    FubenModel::setClosSpecialView();
    game.waitForGone("pop_xiqi_invade");
    game.waitForGone("pop_find_mibao_tips");

    model<XiQiModel>().setOnsynData(GuardMonster{.mgId = 21001, .level = 3});
    openLevel(game, 1);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    // The alert that opened the city looked at it again, so this fight finds a monster of its own.
    waitPastStories(game, "pop_xiqi_invade/pnlDes");
    EXPECT_TRUE(game.shows("pop_xiqi_invade/pnlDes", "九头雉鸡"));
    EXPECT_FALSE(game.shows("pop_xiqi_invade/pnlDes", "赤焰狐妖"))
        << "the fight's start dropped the find heard before it";
}

// The city closes when the player leaves the alliance.
TEST(GuildXiqiJourney, TheCityClosesWhenThePlayerLeavesTheAlliance) {
    Game game;
    game.enter("veteran");
    openCity(game);
    ctrl<GuildCtrl>().leaveGuild();
    game.waitForGone("sys_xiqi_main");
}

}  // namespace
}  // namespace cloudstep
