/*
 * Checks how the activity model keeps what the server sends, and how claims travel from the
 * controller to the server and back. The model tests feed pushes straight into ActivityModel and
 * read its queries and events, with no game running. The claim tests enter a game as a veteran
 * player, send requests through ActivityCtrl or have the server act on its own, and then look at
 * the model, the callbacks and the reward windows. In a sub-row, complete means that the reward
 * can be claimed and finish that it has been.
 */
#include <gmock/gmock.h>

#include "game/activities/activity/activity_ctrl.h"
#include "game/base/res_type.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "runtime/server_time.h"
#include "standin/features/activity.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

ActivityModel& acts() {
    return model<ActivityModel>();
}

// Takes complete before finish, the reverse of their order in the struct, so that the common
// unclaimed row needs only two arguments.
ActivitySubState row(int subId, bool complete, bool finish = false) {
    return {.subId = subId, .finish = finish, .complete = complete};
}

// Who heard an activity's event, in order.
struct Heard {
    Owner owner;
    std::vector<std::string> calls;

    // Subscribes to both events of one activity, so that calls shows whether each was sent and
    // which came first.
    void listen(ActEventKey key) {
        acts().redDotEvent(key).subscribe(owner.guard([this](const ActivityState&) { calls.push_back("dot"); }));
        acts().EVENT_ACT(key).subscribe(owner.guard([this](const ActivityState&) { calls.push_back("page"); }));
    }
};

TEST(ActivityModel, ADailyPushReplacesTheRowsAndALimitedOneMergesThem) {
    Services services;
    // Both activities start with the same two rows, so that any difference after the pushes comes
    // from the kind of push.
    acts().updateActsData(
        {.dailyActs = {{10004, {.actId = 10004, .subList = {{1, row(1, true)}, {2, row(2, false)}}}}},
         .limitTimeActs = {{20009, {.actId = 20009, .subList = {{1, row(1, true)}, {2, row(2, false)}}}}}});
    Heard heard;
    heard.listen({ActKind::Daily, 10004});

    // Row 1 is not in this push and so is lost: a full daily push is the whole list. The badge
    // hears of it before the page does.
    acts().updateDailyData({.actId = 10004, .subList = {{2, row(2, true)}}});
    EXPECT_EQ(acts().getDailyDataById(10004)->subList.size(), 1u);
    EXPECT_THAT(heard.calls, testing::ElementsAre("dot", "page"));

    // A sub-state push only adds or overwrites the rows it carries, so row 2 stays and row 5 joins
    // it.
    acts().updateActsSub({.actId = 10004, .subList = {{5, row(5, true)}}});
    EXPECT_EQ(acts().getDailyDataById(10004)->subList.size(), 2u);

    // A full push for a limited activity merges instead: row 1 survives, row 2 becomes finished
    // and the extra data is taken over.
    acts().updateLimitData({.actId = 20009, .subList = {{2, row(2, true, true)}}, .extraData = {3}});
    const ActivityState& limited = *acts().getLimitDataById(20009);
    EXPECT_EQ(limited.subList.size(), 2u);
    EXPECT_TRUE(limited.subList.at(2).finish);
    EXPECT_EQ(*limited.extraData, std::vector<std::int64_t>{3});

    // A sub-state push for what has no state is dropped.
    acts().updateActsSub({.actId = 10005, .subList = {{1, row(1, true)}}});
    EXPECT_FALSE(acts().getDailyDataById(10005));

    // A full push is kept whatever its id, as the login's list is, though no list names it and so no event is heard.
    const std::vector<std::string> heardBefore = heard.calls;
    acts().updateDailyData({.actId = 10009, .subList = {{1, row(1, true)}}});
    acts().updateLimitData({.actId = 29001, .extraData = {4}});
    ASSERT_TRUE(acts().getDailyDataById(10009));
    EXPECT_TRUE(acts().getDailyDataById(10009)->subList.at(1).complete);
    ASSERT_TRUE(acts().getLimitDataById(29001));
    EXPECT_EQ(*acts().getLimitDataById(29001)->extraData, std::vector<std::int64_t>{4});
    // Now that 10009 has a state, a sub-state push is merged into it, unlike the one for 10005
    // that was dropped above.
    acts().updateActsSub({.actId = 10009, .subList = {{2, row(2, false)}}});
    EXPECT_EQ(acts().getDailyDataById(10009)->subList.size(), 2u);
    EXPECT_EQ(heard.calls, heardBefore);
}

TEST(ActivityModel, ServerRowsReplaceTheLocalTableAndAnUnreadableTextLeavesItServing) {
    Services services;
    // 11 is the value in the packaged table, which serves until the server sends rows of its own.
    ASSERT_EQ(acts().getActConfigById(10004).row(1)->number("params"), 11);
    EXPECT_FALSE(acts().getActConfigById(10004).isRecord);
    // An activity without a table gives an empty set of rows, so callers can loop over it without
    // asking first.
    EXPECT_TRUE(acts().getActConfigById(10009).rows().empty());

    std::vector<int> changed;
    Owner owner;
    acts().EVENT_RED_ACTS_CONF.subscribe(owner.guard([&](int actId) { changed.push_back(actId); }));
    // One server row is enough to hide the local table altogether; the two are not merged, hence
    // the size of 1 below.
    acts().updateActsConf({{10004, {.bTime = 1, .eTime = 2, .data = "return {[1] = {subId = 1, params = 99}}"}}});
    const ActConfView server = acts().getActConfigById(10004);
    EXPECT_TRUE(server.isRecord);
    EXPECT_EQ(server.rows().size(), 1u);
    EXPECT_EQ(server.row(1)->number("params"), 99);

    // The call to os.time makes the text unreadable. The model goes back to the local 11 and does
    // not keep the earlier 99, while the times of the push still count.
    acts().updateActsConf({{10004, {.bTime = 1, .eTime = 2, .data = "return {x = os.time()}"}}});
    EXPECT_EQ(acts().getActConfigById(10004).row(1)->number("params"), 11);
    EXPECT_EQ(acts().getActConfigById(10004).eTime, 2);
    // The same times again without rows, as the unreadable text left them, is no change.
    acts().updateActsConf({{10004, {.bTime = 1, .eTime = 2}}});
    // One event for all three updates.
    EXPECT_THAT(changed, testing::ElementsAre(10004));
}

TEST(ActivityModel, AnEndedActivityLosesItsStateAndItsEndButKeepsItsRows) {
    Services services;
    const std::int64_t now = serverTime().getTime();
    // Gives the activity both an end in the future and a general row, so that the test can show
    // which of the two survives the ending.
    acts().updateActsConf(
        {{20013, {.bTime = now - 10, .eTime = now + 100, .data = "return {[-1] = {levelLimit = 1}}"}}});
    acts().updateLimitState(1, {{20013, {.actId = 20013}}});
    EXPECT_TRUE(acts().IsLimtOpenActivity(20013));
    EXPECT_TRUE(acts().isOpenBigpacks(20013));
    // Counting starts after the opening, so the single event expected below belongs to the ending
    // alone.
    int mains = 0;
    Owner owner;
    acts().EVENT_LIMIT_MAIN.subscribe(owner.guard([&] { ++mains; }));
    // State 1 above began the activity and state 2 ends it.
    acts().updateLimitState(2, {{20013, {.actId = 20013}}});
    EXPECT_FALSE(acts().getLimitDataById(20013));
    const ActConfView view = acts().getActConfigById(20013);
    EXPECT_TRUE(view.isRecord);
    // Without an end time the activity no longer counts as open, while its rows can still be read,
    // as the general row shows.
    EXPECT_FALSE(view.eTime);
    EXPECT_EQ(view.general().number("levelLimit"), 1);
    EXPECT_FALSE(acts().IsLimtOpenActivity(20013));
    EXPECT_EQ(mains, 1);
}

TEST(ActivityModel, ALimitedActivityIsOpenUntilItsEndAndFumanPlaysStopADayBefore) {
    Services services;
    const std::int64_t now = serverTime().getTime();
    // The end itself is still inside: an activity that ends at now is open and one that ended a
    // second ago is not. With exactly 86400 seconds left it is open, but its fuman reward is
    // already out of sight.
    const std::pair<std::int64_t, bool> ends[]{{now, true}, {now - 1, false}, {now + 86400, true}};
    for (const auto& [end, open] : ends) {
        acts().updateActsConf({{20013, {.eTime = end}}});
        EXPECT_EQ(acts().IsLimtOpenActivity(20013), open) << end - now;
        EXPECT_FALSE(acts().IsVisibleFuManReward(20013));
    }
    // One second more than a day is the least that still shows the fuman reward.
    acts().updateActsConf({{20013, {.eTime = now + 86401}}});
    EXPECT_TRUE(acts().IsVisibleFuManReward(20013));
}

TEST(ActivityModel, HubsListTheirActivitiesInTheirOrderAndLeaveOutWhatThePlatformHides) {
    Services services;
    M_Activity::Acts reply;
    // The ids are given out of order on purpose, and 10009 is in no list, so the results below
    // show the lists' own order and not that of the reply or of the numbers.
    for (const int actId : {10012, 10004, 10001, 10002, 10009}) reply.dailyActs.edit()[actId] = {.actId = actId};
    for (const int actId : {20013, 20009, 20006, 20024}) reply.limitTimeActs.edit()[actId] = {.actId = actId};
    acts().updateActsData(reply);
    // 10012 is held back here and appears once the platform is iOS.
    EXPECT_THAT(acts().getDailyActLs(), testing::ElementsAre(10002, 10004, 10001));
    EXPECT_TRUE(acts().isHaveShouChong());
    EXPECT_THAT(acts().getLimitActLs(), testing::ElementsAre(20006, 20009, 20024, 20013));
    // The same list without 20013.
    EXPECT_THAT(acts().getLimitActsBeside(), testing::ElementsAre(20006, 20009, 20024));

    // The queries ask these functions at each call, so the lists change without a new push from
    // the server.
    acts().listing.isIos = [] { return true; };
    EXPECT_THAT(acts().getDailyActLs(), testing::ElementsAre(10002, 10004, 10012, 10001));
    // Without recharging, 10001 goes from the daily list and 20024 from the limited one, and
    // isHaveShouChong turns false as well.
    acts().listing.noRecharge = [] { return true; };
    EXPECT_THAT(acts().getDailyActLs(), testing::ElementsAre(10002, 10004, 10012));
    EXPECT_FALSE(acts().isHaveShouChong());
    EXPECT_THAT(acts().getLimitActsBeside(), testing::ElementsAre(20006, 20009));
}

TEST(ActivityModel, TheSmallQueriesAnswerAsTheirActivitiesSay) {
    Services services;
    const std::int64_t now = serverTime().getTime();
    acts().updateActsData(
        {.dailyActs = {
             {10015, {.actId = 10015, .extraData = {1, 2}}},
             {20032, {.actId = 20032, .subList = {{1, {.subId = 1, .finish = true, .extraData = {now + 50}}}}}}}});
    EXPECT_TRUE(acts().isOpenSecondFlush());
    EXPECT_FALSE(acts().isOpenSmsd());
    // This push sets complete and also takes the time from now + 50 down to 0; the two change
    // together, so the test does not tell which of them opens it.
    acts().updateActsSub(
        {.actId = 20032, .subList = {{1, {.subId = 1, .finish = true, .complete = true, .extraData = {0}}}}});
    EXPECT_TRUE(acts().isOpenSmsd());
    EXPECT_TRUE(acts().getSmsdNewOpenTab().at(20032).at(1));

    EXPECT_EQ(ActivityModel::getMainIcon(6601), "res/csbimages/main_icon/6601.png");
    // No icon and a negative number both fall back to 6509, so that a path to a file that cannot
    // exist is not made.
    EXPECT_EQ(ActivityModel::getMainIcon(std::nullopt), "res/csbimages/main_icon/6509.png");
    EXPECT_EQ(ActivityModel::getMainIcon(-3), "res/csbimages/main_icon/6509.png");

    // What is left is times less costTimes: 1 for type 3, 0 for type 1 and 2 for type 2. Type 1
    // has nothing left and goes last, though it came second.
    acts().setResourceRecoverData({.lastRecoverList = {{.recoverType = 3, .times = 1, .costTimes = 0},
                                                       {.recoverType = 1, .times = 1, .costTimes = 1},
                                                       {.recoverType = 2, .times = 3, .costTimes = 1}}});
    std::vector<std::int64_t> order;
    for (const auto& recovery : acts().getRRDataYeaterday()) order.push_back(recovery.recoverType);
    EXPECT_THAT(order, testing::ElementsAre(2, 3, 1));

    EXPECT_EQ(ActivityConst::DailyRes(10002)->icon, "res/images/icon/activity/6745.png");
    // Some activities share their title or page with another one, so these resources do not
    // identify an activity.
    EXPECT_EQ(ActivityConst::LimitRes(20018)->title, ActivityConst::LimitRes(20002)->title);
    EXPECT_EQ(ActivityConst::LimitRes(20022)->page, ActivityConst::LimitRes(20023)->page);
    // 10009 belongs to neither kind, which is why its pushes are kept but no event is sent for
    // them.
    EXPECT_FALSE(ActivityConst::kindOf(10009));
}

class ActivityClaims : public testing::Test {
protected:
    void SetUp() override { player = &game.enter("veteran"); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(ActivityClaims, ALevelGiftShowsItsGoodsFromThePushAndASecondClaimIsRefused) {
    // The spy has to be in place before the claim, since it records the windows opened from then
    // on.
    const auto& goods = spyOn(pop_tips_goods_list);
    const ActivityState* gifts = acts().getDailyDataById(10004);
    ASSERT_TRUE(gifts);
    ASSERT_TRUE(gifts->subList.at(3).complete);
    ASSERT_FALSE(gifts->subList.at(3).finish);

    std::vector<std::string> calls;
    Owner owner;
    acts().EVENT_GET_REWARD.subscribe(owner.guard(
        [&](const ActivityClaim& claim) { calls.push_back("event " + std::to_string(claim.request.actId)); }));
    ActivityOperateRequest claim{.actId = 10004, .subId = 3};
    claim.cbk = owner.guard([&] { calls.push_back("cbk"); });
    claim.errorCBK = owner.guard([&] { calls.push_back("error"); });
    ctrl<ActivityCtrl>().reqOperate(claim);
    // Sent before any reply has come, so it is the server that must refuse the second claim. The
    // first one gives the event and then its callback, the second only the error.
    ctrl<ActivityCtrl>().reqOperate(claim);
    game.awaitReplies();

    EXPECT_THAT(calls, testing::ElementsAre("event 10004", "cbk", "error"));
    // Looked up again and not read through gifts, as the push after the claim may have replaced
    // what that pointed to.
    EXPECT_TRUE(acts().getDailyDataById(10004)->subList.at(3).finish);
    ASSERT_EQ(goods.opened.size(), 1u);
    EXPECT_EQ(goods.opened[0].goodsList.at(0).goodsId, GoodsId(100045));
}

TEST_F(ActivityClaims, ARecoveryShowsItsTimesWithoutChangingTheClaimsRows) {
    const auto& goods = spyOn(pop_tips_goods_list);
    // The same claim is sent three times, so anything written into it by one request would show in
    // the next.
    const RecoverClaim claim{
        .rType = 1, .index = 1, .buyedTimes = 1, .reward = GoodsAmounts{{ResType::SILBER, 50}}, .rewardTimes = 3};
    ctrl<ActivityCtrl>().reqRecoverAward(claim);
    game.awaitReplies();
    ctrl<ActivityCtrl>().reqRecoverAward(claim);
    game.awaitReplies();
    ASSERT_EQ(goods.opened.size(), 2u);
    // 50 times the 3 of rewardTimes. Had the first claim multiplied the row itself, the second
    // would show 450.
    EXPECT_EQ(goods.opened[1].goodsList.at(0).amount, 150);
    EXPECT_EQ(std::get<GoodsAmounts>(claim.reward).at(0).amount, 50);
    // Bought out: it sorts behind the rows that have some left.
    EXPECT_EQ(acts().getRRDataYeaterday().back().index, 1);
    EXPECT_EQ(acts().getRRDataYeaterday().back().costTimes, 3);

    // The refusal is set up for the next request, and the controller answers a lack of gems with a
    // question about recharging and not with a mere toast.
    game.server().refuse(M_ResourceRecover::reqRecoverAward, GameError::gemNotEnough);
    ctrl<ActivityCtrl>().reqRecoverAward(claim);
    game.expectText("pop_two_btn", "是否进行充值");
}

TEST_F(ActivityClaims, TheSignInAndTheBanquetAreClaimedOnceADayAndANewDayCountsTheLogins) {
    const auto& goods = spyOn(pop_tips_goods_list);
    const auto& one = spyOn(pop_tips_goods);
    // Three requests go out before the replies: a sign-in, its repeat, which ends in the toast
    // checked below, and the banquet.
    ctrl<ActivityCtrl>().reqOperate({.actId = 10002});
    ctrl<ActivityCtrl>().reqOperate({.actId = 10002});
    ctrl<ActivityCtrl>().reqOperate({.actId = 10011});
    game.awaitReplies();
    // One sign-in, at the server's time, under the first reward set.
    const std::vector<std::int64_t> signs = *acts().getDailyDataById(10002)->extraData;
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(signs[0], 1);
    EXPECT_GT(signs[1], 0);
    EXPECT_EQ(signs[2], 1);
    // At noon the noon meal is taken; its page shows what it gave.
    EXPECT_NE(acts().getDailyDataById(10011)->extraData.at(0), 0);
    // Only the first sign-in opens a window; neither the refused repeat nor the banquet adds one.
    ASSERT_EQ(goods.opened.size(), 1u);
    EXPECT_EQ(goods.opened[0].goodsList.size(), 2u);
    EXPECT_TRUE(one.opened.empty());
    game.expectToast("已经完成了");

    // Runs on the server's side, and what it pushes has reached the model when this returns.
    game.serve([&] { standin::newLoginDay(*player); });
    // Zero in place of a time means not yet done today, so both can be claimed again.
    EXPECT_EQ(acts().getDailyDataById(10002)->extraData[1], 0);
    EXPECT_EQ(acts().getDailyDataById(10011)->extraData.at(0), 0);
    // The new day raises the login count to 4, which makes the row for the fourth login claimable.
    EXPECT_EQ(acts().getLimitDataById(20009)->extraData[0], 4);
    EXPECT_TRUE(acts().getLimitDataById(20009)->subList.at(4).complete);
    EXPECT_EQ(acts().getDailyDataById(10003)->extraData[0], 10);
}

TEST_F(ActivityClaims, TheServerOpensAndEndsActivitiesAndSendsRowsToRead) {
    game.serve([&] { standin::beginLimited(*player, 20001, 3); });
    EXPECT_TRUE(acts().getLimitDataById(20001));
    EXPECT_TRUE(acts().IsLimtOpenActivity(20001));
    // The rows travel as text and are read on arrival; row 7 is then there to be found.
    game.serve(
        [&] { standin::configure(*player, 20001, 1, serverTime().getTime() + 50, "return {[7] = {subId = 7}}"); });
    EXPECT_TRUE(acts().getActConfigById(20001).row(7));
    // Ending takes away the state and the opening but not the rows, the same rule as in the model
    // test for an ended activity.
    game.serve([&] { standin::endLimited(*player, 20001); });
    EXPECT_FALSE(acts().getLimitDataById(20001));
    EXPECT_FALSE(acts().IsLimtOpenActivity(20001));
    EXPECT_TRUE(acts().getActConfigById(20001).row(7));

    std::vector<int> hidden;
    Owner owner;
    acts().EVENT_CLEAR_ACTIVITY.subscribe(owner.guard([&](int actId) { hidden.push_back(actId); }));
    // Hiding a daily activity sends its id, which lets an open window drop the tab.
    game.serve([&] { standin::hideDaily(*player, 10003); });
    EXPECT_THAT(hidden, testing::ElementsAre(10003));
}

}  // namespace
}  // namespace cloudstep
