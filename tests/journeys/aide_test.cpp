#include <gtest/gtest.h>

#include "game/aide/assistant/aide_ctrl.h"
#include "game/base/res_type.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "pb/errors/system.h"
#include "pb/role.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// The window can be up before its list is, since the cells wait for the records from the server.
// Waiting for a cell, not just the window, lets callers use the rows at once.
void openAide(Game& game) {
    game.tap("sys_main/btnAide");
    game.waitFor("sys_aide_main/pnlCell");
}

// Tabs don't share one widget that tells when a switch is over, so a short fixed pause is used;
// callers that need a certain row wait for it themselves.
void openTab(Game& game, int tab) {
    game.tap(fmt::format("sys_aide_main/imgBtn{}", tab));
    game.wait(0.3);
}

// The claims say what waits; a run asked twice on a slow server runs once, and its lines come one by one.
TEST(AideJourney, TheBadgedButtonOpensTheClaimsAndARunAddsItsLinesOneByOne) {
    Game game;
    game.enter("veteran");
    EXPECT_TRUE(game.isShown("sys_main/btnAide/redDot"));
    // The records are held back for longer than the 0.5 waited below, which makes the state
    // without a list visible to the test.
    game.server().delay(M_Role::getSchemeData, 3);
    game.tap("sys_main/btnAide");
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_aide_main/pnlCell")) << "the list waits for the records";
    game.waitFor("sys_aide_main/pnlCell");
    EXPECT_TRUE(game.isShown("sys_aide_main/pnlCell@领取好友灵气/listItems"));
    EXPECT_TRUE(game.isShown("sys_aide_main/pnlCell@入世修行奖励/listItems")) << "a travel came back";
    // The list is longer than its view, so it is scrolled before the lower rows are looked up.
    game.drag("sys_aide_main/pnlCell@领取好友灵气", {0, 600});
    EXPECT_TRUE(game.shows("sys_aide_main/pnlCell@赠送好友灵气/lblTip", "赠送好友灵气"));
    EXPECT_TRUE(game.shows("sys_aide_main/pnlCell@道盟绘纹/lblTip", "获得随机符纹"));
    // A row with nothing to claim stays in the list and says so, where the others preview their
    // goods.
    game.expectText("sys_aide_main/pnlCell@玄境请愿福袋(随机获得)/lblTip", "暂无奖励");
    EXPECT_FALSE(game.isShown("sys_aide_main/btnSet")) << "the claim tab has no settings";
    EXPECT_FALSE(game.isShown("sys_aide_main/pnlCell/btnOpen")) << "claims have no switch";

    // With the reply held back, the second tap lands while the first run is still unanswered,
    // which is the case the count below is about.
    game.server().delay(M_Role::executeScheme, 1.5);
    game.tap("sys_aide_main/btnExecute", 2);
    game.waitFor("pop_aide_log/pnlItem2", 5);
    EXPECT_EQ(game.server().count(M_Role::executeScheme), 1u) << "a double tap runs once";
    EXPECT_TRUE(game.shows("pop_aide_log", "1、执行道盟任务奖励1次"));
    // The log already has its second item here, yet a later line must still be absent. This has to
    // be checked straight after the wait, before the remaining lines arrive.
    EXPECT_FALSE(game.shows("pop_aide_log", "上仙，今日赠送好友灵气已完成")) << "the lines come one by one";
    // Closed while its lines still come, the log shows them all at once when it opens again.
    game.tap("pop_aide_log/btnClose");
    game.waitForGone("pop_aide_log");
    game.tap("sys_aide_main/btnLog");
    game.waitFor("pop_aide_log/pnlItem2");
    EXPECT_TRUE(game.shows("pop_aide_log", "上仙，今日赠送好友灵气已完成"));
    EXPECT_TRUE(game.shows("pop_aide_log", "2、执行领取道义值奖励4次"));
    EXPECT_TRUE(game.shows("pop_aide_log", "(守护西岐)"));
    game.tap("pop_aide_log/btnClose");
    game.waitForGone("pop_aide_log");
    EXPECT_FALSE(game.isShown("sys_aide_main/pnlCell@领取好友灵气/listItems")) << "nothing waits any more";

    // A second run finds nothing left; the log of the tab keeps the first run's lines and adds the refusals.
    game.tap("sys_aide_main/btnExecute");
    game.waitFor("pop_aide_log");
    game.expectText("pop_aide_log", "上仙,当前没有元气可以领取", 5);
    EXPECT_TRUE(game.shows("pop_aide_log", "1、执行道盟任务奖励1次"));
    game.tap("pop_aide_log/btnClose");
    game.tap("sys_aide_main/btnClose");
    // The badge seen at the start has to go once the claims are collected, without entering the
    // game again.
    game.waitForGone("sys_main/btnAide/redDot");
}

// A list scrolled down on one tab does not leave the next tab's first plays above the view.
TEST(AideJourney, AnotherTabsListStartsAtItsTop) {
    Game game;
    game.enter("veteran");
    openAide(game);
    game.drag("sys_aide_main/pnlCell@领取好友灵气", {0, 700});
    openTab(game, 2);
    game.waitFor("sys_aide_main/pnlCell@征途扫荡");
    // A row scrolled out of view could still exist, so the test asks whether its button can be
    // tapped, not merely whether it is there.
    EXPECT_TRUE(game.canTap("sys_aide_main/pnlCell@征途扫荡/btnItemSet"));
}

// A run whose tab has nothing to do says so and opens no log.
TEST(AideJourney, AShopTabRunsNothingAndAnEmptyRunSaysSo) {
    Game game;
    game.enter("veteran");
    openAide(game);
    openTab(game, 4);
    EXPECT_FALSE(game.isShown("sys_aide_main/btnExecute"));
    EXPECT_FALSE(game.isShown("sys_aide_main/btnLog"));
    EXPECT_TRUE(game.isShown("sys_aide_main/lblEmpty"));
    openTab(game, 2);
    // Before any run the log opens with a tip in place of rows. It is closed again so that the
    // later check can tell whether the empty run opened it.
    game.tap("sys_aide_main/btnLog");
    game.waitFor("pop_aide_log/pnlAideTip");
    game.tap("pop_aide_log/btnClose");
    game.tap("sys_aide_main/btnExecute");
    game.expectToast("上仙，当前无可执行玩法");
    EXPECT_FALSE(game.isShown("pop_aide_log"));
}

// The campaign sweep set to two runs with the refill, turned on by the save, confirmed, and its goods merged.
TEST(AideJourney, TheCampaignSweepSetOnTheSecondTabRunsAfterItsConfirmation) {
    Game game;
    game.enter("veteran");
    openAide(game);
    openTab(game, 2);
    EXPECT_FALSE(game.isShown("sys_aide_main/pnlCell@征途扫荡/imgOpen"));
    game.tap("sys_aide_main/pnlCell@征途扫荡/btnItemSet");
    game.waitFor("pop_aide_sweep_set/btnSkeepSet");
    game.expectText("pop_aide_sweep_set/lblTitle", "征途关卡扫荡");
    game.expectText("pop_aide_sweep_set/lblComplementTip", "自动消耗醉仙鸡补充体力");
    // Taking ten away stops at the lower bound of 1. One step up then gives 2, the count that the
    // saved record must hold.
    game.tap("pop_aide_sweep_set/btnMinus10");
    game.expectText("pop_aide_sweep_set/lblSweepNum", "1");
    game.tap("pop_aide_sweep_set/btnAdd");
    game.tap("pop_aide_sweep_set/btnFlag");
    game.tap("pop_aide_sweep_set/btnSkeepSet");
    game.waitFor("sys_aide_main/pnlCell@征途扫荡/imgOpen");
    // The stored scheme of play 1 is read back from the model, so this checks what was saved and
    // not what the popup displayed.
    const M_Role::Scheme saved = model<AideModel>().getScheme(1);
    EXPECT_EQ(*saved.times, 2);
    EXPECT_TRUE(saved.flag);

    game.tap("sys_aide_main/btnSet");
    game.expectText("pop_aide_play_set/pnlItem@征途扫荡/lblTaskValue", "2");
    game.expectText("pop_aide_play_set/pnlItem@征途扫荡/lblConsumeTip", "消耗醉仙鸡");
    game.tap("pop_aide_play_set/btnClose");

    // Only a drop in stamina is checked after the run, not its size.
    const Amount stamina = model<RoleModel>().getResNum(ResType::PHYSIC);
    game.tap("sys_aide_main/btnExecute");
    game.waitFor("pop_aide_execute/btnDefine");
    game.expectText("pop_aide_execute/pnlItem2@征途扫荡/lblConsumeNum1", "2");
    game.expectText("pop_aide_execute/pnlItem2@征途扫荡/lblTaskDesc", "从最高通关章节向前扫荡终篇敌人");
    game.server().delay(M_Role::executeScheme, 1);
    // The confirmation is tapped twice while the reply is held back; the sweeps must still be
    // requested once.
    game.tap("pop_aide_execute/btnDefine", 2);
    game.waitFor("pop_aide_log/pnlItem2", 5);
    EXPECT_EQ(game.server().count(M_Role::executeScheme), 1u);
    EXPECT_TRUE(game.shows("pop_aide_log", "1、执行征途扫荡2次")) << "the two sweeps set, not two a chapter";
    EXPECT_TRUE(game.isShown("pop_aide_log/pnlItem2/pnlAwards"));
    const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(2);
    ASSERT_EQ(log.size(), 1u);
    std::set<GoodsId> kinds;
    // insert reports false in second for an id that is already in the set, so a kind of goods
    // listed twice would fail here.
    for (const GoodsAmount& goods : log.front().goods) EXPECT_TRUE(kinds.insert(goods.goodsId).second) << "merged";
    // A row that came without a count is read as 0 and fails the comparison, where reading the
    // empty optional would be undefined.
    EXPECT_EQ(log.front().succeedTimes.value_or(0), 2);
    EXPECT_LT(model<RoleModel>().getResNum(ResType::PHYSIC), stamina) << "the sweeps spent stamina";
}

// The wish play names a disciple chosen on its page, and runs with the free wish of the day.
TEST(AideJourney, TheWishOfTheThirdTabNamesADiscipleAndWishesWithTheFreeTry) {
    Game game;
    game.enter("veteran");
    openAide(game);
    openTab(game, 3);
    game.tap("sys_aide_main/btnSet");
    game.waitFor("pop_aide_other_set/pnlItem");
    game.expectText("pop_aide_other_set/pnlItem@玄境请愿/lblTaskText", "暂未设置");
    game.tap("pop_aide_other_set/pnlItem@玄境请愿/btnSet");
    game.waitFor("pop_aide_wish/btnSkeepSet");
    // Only one page shows at a time: the settings list gives way to the wish page, and the
    // disciple page closes after a choice.
    EXPECT_FALSE(game.isShown("pop_aide_other_set"));
    EXPECT_FALSE(game.isShown("pop_aide_wish/pnlItem"));
    game.tap("pop_aide_wish/pnlChoose");
    game.waitFor("sys_aide_disciple/pnlTiao");
    // The name is taken from the first row rather than written into the test, so the order of the
    // disciples may change without breaking it. It is compared again in the settings summary.
    const std::string name = game.textOf("sys_aide_disciple/pnlTiao#1/txtName1");
    game.tap("sys_aide_disciple/pnlTiao#1/btnAdd");
    game.waitFor("pop_aide_wish/pnlItem");
    EXPECT_FALSE(game.isShown("sys_aide_disciple"));
    EXPECT_EQ(game.server().count(M_Role::setScheme), 0u) << "nothing is saved before the confirmation";
    game.tap("pop_aide_wish/btnSkeepSet");
    game.waitFor("sys_aide_main/pnlCell@玄境请愿/imgOpen");
    game.tap("sys_aide_main/btnSet");
    game.expectText("pop_aide_other_set/pnlItem@玄境请愿/lblTaskText", "许愿道友:");
    game.expectText("pop_aide_other_set/pnlItem@玄境请愿/lblTaskValue", name);
    game.tap("pop_aide_other_set/btnClose");

    game.tap("sys_aide_main/btnExecute");
    game.waitFor("pop_aide_execute/pnlItem1@玄境请愿");
    game.expectText("pop_aide_execute/pnlItem1@玄境请愿/lblHasExecute", "今日已执行次数: 0/1");
    game.tap("pop_aide_execute/btnDefine");
    game.expectText("pop_aide_log", "1、执行玄境请愿1次", 5);
    game.tap("pop_aide_log/btnClose");
    // The free wish is spent: the next run asks nothing and the server says no wishes are left.
    game.tap("sys_aide_main/btnExecute");
    game.expectText("pop_aide_log", "上仙，玄境请愿次数不足，该任务执行失败", 5);
}

// A save that the server refuses leaves the stored record as it was: the switch and the run's test still see it off.
TEST(AideJourney, ARefusedSwitchKeepsTheSettingThatTheServerHolds) {
    Game game;
    game.enter("veteran");
    openAide(game);
    openTab(game, 2);
    // A refusal covers one request: the second tap below is accepted without any reset, and the
    // refused switch-off needs a new call.
    game.server().refuse(M_Role::setScheme, SystemError::argument);
    game.tap("sys_aide_main/pnlCell@征途扫荡/btnOpen");
    game.awaitReplies();
    game.wait(0.6);
    EXPECT_FALSE(game.isShown("sys_aide_main/pnlCell@征途扫荡/imgOpen"));
    // The refused save must not leave a record behind. With no scheme stored, checkExecute finds
    // nothing to run on the tab.
    EXPECT_FALSE(model<AideModel>().hasScheme(1));
    EXPECT_FALSE(model<AideModel>().checkExecute(2));

    game.tap("sys_aide_main/pnlCell@征途扫荡/btnOpen");
    game.waitFor("sys_aide_main/pnlCell@征途扫荡/imgOpen");
    EXPECT_TRUE(model<AideModel>().checkExecute(2));
    game.wait(0.6);
    // Now the opposite direction: a record exists and is open, and refusing to switch it off must
    // keep it open in the window, the model and the run's test alike.
    game.server().refuse(M_Role::setScheme, SystemError::argument);
    game.tap("sys_aide_main/pnlCell@征途扫荡/btnOpen");
    game.awaitReplies();
    game.wait(0.6);
    EXPECT_TRUE(game.isShown("sys_aide_main/pnlCell@征途扫荡/imgOpen")) << "the refused switch-off leaves it on";
    EXPECT_TRUE(*model<AideModel>().getScheme(1).open);
    EXPECT_TRUE(model<AideModel>().checkExecute(2));
    // The confirmation appearing, instead of the toast for an empty run, shows that the play still
    // counts as switched on.
    game.tap("sys_aide_main/btnExecute");
    game.waitFor("pop_aide_execute/btnDefine");
}

// A play that no row has is dropped from the log; events keep their entries; refusals are the assistant's own.
TEST(AideJourney, AHostileRunLogsOnlyThePlaysThatRowsHave) {
    Game game;
    game.enter("veteran");
    openAide(game);
    // Four entries become three rows. Play 99 has no row and goes; the entry with a sudId is an
    // event and keeps its two lots of goods 1 apart; play 10 reports no error and no goods, which
    // turns into refusal 14081; and code 177 of play 1 is replaced by 14102.
    game.server().run([] {
        standin::on(M_Role::executeScheme, [](standin::Player&, std::int64_t) {
            M_Role::XZSData reply;
            const auto goods = [](int id, Amount count) { return Goods{.goodsId = GoodsId(id), .count = count}; };
            reply.list.push_back({.id = 99, .succeedTimes = 1});
            reply.list.push_back(
                {.id = 1, .sudId = 2, .succeedTimes = 1, .goodsList = std::vector{goods(1, 2), goods(1, 1)}});
            reply.list.push_back({.id = 10, .errorCode = 0});
            reply.list.push_back({.id = 1,
                                  .errorCode = 177,
                                  .succeedTimes = 0,
                                  .goodsList = std::vector{goods(100001, 3), goods(100001, 4)}});
            return reply;
        });
    });
    game.tap("sys_aide_main/btnExecute");
    game.waitFor("pop_aide_log");
    const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(1);
    ASSERT_EQ(log.size(), 3u) << "play 99 is dropped";
    EXPECT_EQ(log[0].goods, (GoodsAmounts{{GoodsId(1), 2}, {GoodsId(1), 1}})) << "events stay as sent";
    EXPECT_EQ(log[1].errorCode, 14081) << "an alliance task row without goods";
    EXPECT_EQ(log[2].errorCode, 14102);
    // Unlike the event's, these two lots of the same goods are added up: 3 + 4 = 7.
    EXPECT_EQ(log[2].goods, (GoodsAmounts{{GoodsId(100001), 7}}));
    game.expectText("pop_aide_log", "上仙，当前体力不足无法继续进行征途关卡扫荡", 6);
    EXPECT_TRUE(game.shows("pop_aide_log", "征途扫荡触发事件"));
    EXPECT_TRUE(game.shows("pop_aide_log", "触发事件"));
}

// The stand-in runs the plays that are open and passes over one whose system the role has not opened.
TEST(AideJourney, AClosedPlayInTheSchemeIsSkippedAndTheOthersRun) {
    Game game;
    // A young role is raised to level 16, which opens the campaign sweep but not the arena sweep
    // at 20.
    standin::Player& player = game.enter("aidenovice");
    game.serve([&player] { standin::raiseLevelTo(player, 16); });
    game.awaitReplies();
    M_Role::SchemeData data;
    // The closed play is put first, so the test also shows that skipping it doesn't end the run
    // before the open one is reached.
    data.list.push_back({.id = 3, .open = true, .times = 1, .flag = false, .extraData = 0});
    data.list.push_back({.id = 1, .open = true, .times = 1, .flag = false, .extraData = 0});
    ctrl<AideCtrl>().setScheme(data);
    game.awaitReplies();
    ctrl<AideCtrl>().executeScheme(2);
    game.awaitReplies();
    const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(2);
    ASSERT_EQ(log.size(), 1u) << "the arena sweep opens at 20";
    EXPECT_EQ(log.front().id, 1);
}

// A daily task that the assistant does: its reward shown first, the refine done once on a slow server, the task
// claimed with its goods merged, and the task window showing it claimed.
TEST(AideJourney, ADailyTaskPlayRefinesOnceAndClaimsTheTaskItShowed) {
    Game game;
    game.enter("veteran");
    openAide(game);
    // This row lies below the first view, so the list has to be scrolled before its text can be
    // read.
    const std::string row = "sys_aide_main/pnlCell@装备精炼1次（日常）";
    const auto scrollDown = [&game] { game.drag("sys_aide_main/pnlCell@领取好友灵气", {0, 700}); };
    scrollDown();
    EXPECT_EQ(model<AideModel>().getAwardExecution(29).status, AidePreview::Ready);
    EXPECT_EQ(game.textOf(row + "/listItems"), "x2\n高级精炼石\nx2万\n银两") << "two stones and the silver, named";
    // The stone spent and the stone rewarded are different goods. Counting them apart lets the
    // cost of one and the reward of two be checked without cancelling each other out.
    const Amount stones = model<BagModel>().getGoodsCountById(GoodsId(111001));
    const Amount rewardStones = model<BagModel>().getGoodsCountById(GoodsId(111003));
    // With no stone in stock the play would refuse, so the test stops here if the veteran has
    // none.
    ASSERT_GT(stones, 0);

    game.server().delay(M_Role::executeScheme, 1);
    game.tap("sys_aide_main/btnExecute", 2);
    game.waitFor("pop_aide_log/pnlItem2", 5);
    EXPECT_EQ(game.server().count(M_Role::executeScheme), 1u);
    // Lines come one by one and this play's stands behind others, hence the longer limit.
    game.expectText("pop_aide_log", "执行装备精炼1次（日常）1次", 10);
    const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(1);
    // Other plays of the tab are in the same log, so the row is looked up by its id, and the end
    // iterator is ruled out before it is read.
    const auto refined = std::ranges::find(log, 29, &AideLogRow::id);
    ASSERT_NE(refined, log.end());
    EXPECT_EQ(refined->errorCode, 0);
    // The same reward as the preview: 20000 silver is what the row showed as x2万. The order is
    // part of the comparison, stones before silver.
    EXPECT_EQ(refined->goods, (GoodsAmounts{{GoodsId(111003), 2}, {GoodsId(100001), 20000}})) << "by quality";
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(111001)), stones - 1) << "one stone fed to the piece";
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(111003)), rewardStones + 2);
    game.tap("pop_aide_log/btnClose");
    game.waitForGone("pop_aide_log");
    EXPECT_EQ(model<AideModel>().getAwardExecution(29).status, AidePreview::Done);
    // Doesn't rely on where the list stands after the log has closed: it scrolls only if the row
    // is out of view.
    if (!game.isShown(row)) scrollDown();
    game.expectText(row + "/lblTip", "暂无奖励");

    game.tap("sys_aide_main/btnClose");
    game.tap("sys_main/btnRenWu");
    game.waitFor("sys_task_main/pnl_model");
    game.drag("sys_task_main/pnl_model@登录游戏", {0, 1200});
    // The assistant's run also claimed the task itself, so the task window shows it done, with no
    // button left to collect it.
    game.waitFor("sys_task_main/pnl_model@装备精炼1次/img_done");
    EXPECT_FALSE(game.isShown("sys_task_main/pnl_model@装备精炼1次/btn_get"));
}

// Without a refining stone the refine play refuses with its own text and the task stays to be done.
TEST(AideJourney, ARefinePlayWithoutStonesRefusesAndLeavesTheTask) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Each of the four refining stones is spent by exactly the amount held, which leaves none of
    // any kind, whatever the veteran began with.
    game.serve([&player] {
        for (const int stone : {111001, 111002, 111003, 111004}) {
            standin::spend(player, {{GoodsId(stone), standin::countOf(player, GoodsId(stone))}});
        }
    });
    openAide(game);
    EXPECT_EQ(model<AideModel>().getAwardExecution(29).status, AidePreview::Unavailable);
    EXPECT_EQ(model<AideModel>().getAwardExecution(30).status, AidePreview::Ready) << "the others still can";
    game.tap("sys_aide_main/btnExecute");
    // This line belongs to the play after the refused one, so finding it shows that a refusal
    // doesn't stop the rest of the run.
    game.expectText("pop_aide_log", "执行专属装备淬炼1次（日常）1次", 12);
    EXPECT_TRUE(game.shows("pop_aide_log", "上仙,未达到装备一键精炼条件"));
    EXPECT_EQ(model<AideModel>().getAwardExecution(29).status, AidePreview::Unavailable);
    game.tap("pop_aide_log/btnClose");
    game.tap("sys_aide_main/btnClose");
    game.tap("sys_main/btnRenWu");
    game.drag("sys_task_main/pnl_model@登录游戏", {0, 600});
    // The task still offers the way to go and do it, while the other play's task, further down the
    // list, is marked done.
    game.waitFor("sys_task_main/pnl_model@装备精炼1次/btn_goto");
    game.drag("sys_task_main/pnl_model@装备精炼1次", {0, 1200});
    game.waitFor("sys_task_main/pnl_model@专属装备淬炼1次/img_done");
}

// A server that sends odd records and rows: the daily plays read their tasks, not a record's goods, and only a run
// that succeeded marks a play done.
TEST(AideJourney, HostileRecordsAndRowsOfTheDailyPlays) {
    Game game;
    game.enter("veteran");
    // Both handlers are replaced before the window opens, because opening it is what asks for the
    // records.
    game.server().run([] {
        standin::on(M_Role::getSchemeData, [](standin::Player&) {
            M_Role::SchemeData data;
            // Goods that the real task doesn't give. If the preview took its awards from the
            // record, these 99999 would show up in place of the stones and silver.
            const std::vector junk{Goods{.goodsId = GoodsId(100002), .count = 99999}};
            data.list.push_back({.id = 29, .flag = true, .goodsList = junk});
            data.list.push_back({.id = 30, .flag = false, .complete = false});
            // A record for a play that isn't known here; the window must still open and the other
            // plays must work.
            data.list.push_back({.id = 77, .open = true});
            return data;
        });
        standin::on(M_Role::executeScheme, [](standin::Player&, std::int64_t) {
            M_Role::XZSData reply;
            const auto silver = [](Amount count) { return Goods{.goodsId = GoodsId(100001), .count = count}; };
            reply.list.push_back({.id = 29, .errorCode = 14087});
            reply.list.push_back({.id = 31, .succeedTimes = 1, .goodsList = std::vector{silver(3), silver(4)}});
            reply.list.push_back({.id = 33, .errorCode = 31337, .succeedTimes = 0});
            return reply;
        });
    });
    openAide(game);
    const AidePreview refine = model<AideModel>().getAwardExecution(29);
    EXPECT_EQ(refine.status, AidePreview::Ready);
    EXPECT_EQ(refine.awards, (GoodsAmounts{{GoodsId(111003), 2}, {GoodsId(100001), 20000}}))
        << "the task's, not the record's";
    EXPECT_EQ(model<AideModel>().getAwardExecution(30).status, AidePreview::Unavailable);

    game.tap("sys_aide_main/btnExecute");
    // A code without a text of its own is shown as the bare number, so the player still gets a
    // line for it.
    game.expectText("pop_aide_log", "31337", 6);
    EXPECT_TRUE(game.shows("pop_aide_log", "上仙,未达到装备一键精炼条件"));
    const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(1);
    ASSERT_EQ(log.size(), 3u);
    // The two lots of silver, 3 and 4, are merged into one.
    EXPECT_EQ(log[1].goods, (GoodsAmounts{{GoodsId(100001), 7}}));
    EXPECT_EQ(model<AideModel>().getAwardExecution(29).status, AidePreview::Ready) << "a refusal is not done";
    EXPECT_EQ(model<AideModel>().getAwardExecution(31).status, AidePreview::Done);
    // Play 33 came back with an error and no success. Whichever other status it has is accepted,
    // as long as it isn't Done.
    EXPECT_NE(model<AideModel>().getAwardExecution(33).status, AidePreview::Done);
}

// The elements trial swept on a Monday at the highest difficulty cleared, once a run as its record asks, until the
// tries of the day are gone. On a Tuesday neither open pavilion has a cleared difficulty, and the refusal names the
// first.
TEST(AideJourney, TheElementsTrialSweepUsesTheTriesOfTheDayAndSaysWhyNothingIsLeft) {
    Game game;
    game.enter("veteran");
    openAide(game);
    openTab(game, 2);
    // Switched on from the row without visiting the settings, so the sweep runs with the count of
    // 1 that the confirmation shows.
    game.tap("sys_aide_main/pnlCell@四方星官扫荡/btnOpen");
    game.waitFor("sys_aide_main/pnlCell@四方星官扫荡/imgOpen");
    // The day's tries of Monday's pavilion are kept under this number type. The count goes from 2
    // to 1 with the first run and to 0 in the loop below.
    const NumberType qinglong{321};
    EXPECT_EQ(model<NumberModel>().getCurCountByType(qinglong), 2);
    const Amount silver = model<RoleModel>().getResNum(ResType::SILBER);
    game.tap("sys_aide_main/btnExecute");
    game.waitFor("pop_aide_execute/pnlItem2@四方星官扫荡");
    game.expectText("pop_aide_execute/pnlItem2@四方星官扫荡/lblConsumeNum1", "1");
    game.tap("pop_aide_execute/btnDefine");
    game.expectText("pop_aide_log", "执行四方星官扫荡1次", 5);
    const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].goods, (GoodsAmounts{{GoodsId(101001), 6}, {GoodsId(100001), 12000}})) << "the best of 102";
    EXPECT_EQ(model<NumberModel>().getCurCountByType(qinglong), 1);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 12000);
    game.tap("pop_aide_log/btnClose");
    // Two more runs for the one try left: the first spends it, the second finds none and leaves
    // the refusal that is read from the log afterwards.
    for (int run = 0; run < 2; ++run) {
        game.tap("sys_aide_main/btnExecute");
        game.tap("pop_aide_execute/btnDefine");
        game.waitFor("pop_aide_log");
        game.awaitReplies();
        game.tap("pop_aide_log/btnClose");
        game.waitForGone("pop_aide_log");
    }
    EXPECT_EQ(model<NumberModel>().getCurCountByType(qinglong), 0);
    game.tap("sys_aide_main/btnLog");
    game.expectText("pop_aide_log", "上仙,当前没有可以挑战的四方星宫", 5);
    EXPECT_FALSE(game.shows("pop_aide_log", "玄武阁")) << "the Xuanwu pavilion's want of a clear is not the reason";
}

TEST(AideJourney, OnATuesdayTheElementsTrialSweepNamesThePavilionWithoutAClear) {
    Game game;
    // One day in milliseconds, 24 x 60 x 60 x 1000, moves the Monday on which the tests start to
    // Tuesday. It is done before entering, so the role's day is Tuesday from the start.
    game.clock().setWallMs(game.clock().wallMs() + 86'400'000LL);
    game.enter("veteran");
    openAide(game);
    openTab(game, 2);
    game.tap("sys_aide_main/pnlCell@四方星官扫荡/btnOpen");
    game.waitFor("sys_aide_main/pnlCell@四方星官扫荡/imgOpen");
    game.tap("sys_aide_main/btnExecute");
    game.tap("pop_aide_execute/btnDefine");
    game.expectText("pop_aide_log", "上仙，四方星官-白虎阁暂未有通过的难度关卡", 5);
    // A different pavilion has its own count of tries; it must still be 2, since a refused sweep
    // costs nothing.
    EXPECT_EQ(model<NumberModel>().getCurCountByType(NumberType{322}), 2) << "no try spent";
}

// The treasure hunt claims the expedition-treasure tasks that are done, both at once with their goods merged; with
// none left it says so.
TEST(AideJourney, TheTreasureHuntClaimsTheDoneExpeditionTasks) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&player] {
        standin::countTask(player, "tradeRun");
        standin::countTask(player, "tanbao", 3);
    });
    openAide(game);
    const AidePreview waiting = model<AideModel>().getAwardExecution(12);
    EXPECT_EQ(waiting.status, AidePreview::Ready);
    // The rewards of both waiting tasks appear as one entry of 3 keys, in the model as on the row.
    EXPECT_EQ(waiting.awards, (GoodsAmounts{{GoodsId(100044), 3}}));
    EXPECT_EQ(game.textOf("sys_aide_main/pnlCell@龙脉探宝/listItems"), "x3\n商匣钥匙");
    const Amount held = model<BagModel>().getGoodsCountById(GoodsId(100044));
    game.tap("sys_aide_main/btnExecute");
    // One tap claims both tasks, which the log counts as 2 times.
    game.expectText("pop_aide_log", "执行龙脉探宝2次", 6);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(100044)), held + 3);
    EXPECT_TRUE(model<TaskModel>().isFinish(90001));
    EXPECT_TRUE(model<TaskModel>().isFinish(90002));
    // The task that isn't done yet is left alone, so the play becomes unavailable although a task
    // remains.
    EXPECT_FALSE(model<TaskModel>().isComplete(90003));
    EXPECT_EQ(model<AideModel>().getAwardExecution(12).status, AidePreview::Unavailable);
    game.tap("pop_aide_log/btnClose");
    game.waitForGone("pop_aide_log");
    game.tap("sys_aide_main/btnExecute");
    game.expectText("pop_aide_log", "上仙，暂无探宝奖励可以领取", 6);
}

}  // namespace
}  // namespace cloudstep
