/*
 * Checks the friend lists, the lingqi gifts with their stage boxes, and the badges and windows
 * that follow them. The tests of plain functions need no setup; those of the stored lists build a
 * bare Services and change FriendModel directly. The others enter a Game as "veteran", send
 * requests through FriendCtrl or by tapping, and read the model, toasts or spied windows once
 * replies are in. A reply has to be awaited before its effect is asserted, and a server refusal
 * has to be set before the request it should meet.
 */
#include <gmock/gmock.h>

#include "game/base/battle_guard.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "pb/errors/relation.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

FriendModel& friends() {
    return model<FriendModel>();
}

// Keeps the order of the list, so ElementsAre on the result checks sorting as well as membership.
std::vector<std::string> namesOf(const std::vector<Friend>& list) {
    std::vector<std::string> names;
    for (const Friend& entry : list) names.push_back(entry.nickname);
    return names;
}

// The states come from the count and the claimed ids together. With 12 sent and box 1 claimed, the
// second box is reached but unclaimed, and the last two are still out of reach. With 4 received
// not even the first receiving box is reached.
TEST(Friends, StageRowsFollowTheCountAndTheClaims) {
    Services services;
    const auto states = [](const std::vector<StageRewardRow>& rows) {
        std::vector<StageState> all;
        for (const StageRewardRow& row : rows) all.push_back(row.state);
        return all;
    };
    using enum StageState;
    EXPECT_THAT(states(stageRows(LingqiTrack::SEND, 12, {1})),
                testing::ElementsAre(CLAIMED, CLAIMABLE, LOCKED, LOCKED));
    EXPECT_THAT(states(stageRows(LingqiTrack::RECV, 4, {1, 2})), testing::ElementsAre(LOCKED, LOCKED, LOCKED, LOCKED))
        << "a claim that the count does not reach leaves the box locked";

    // No stage data was stored in this test before this call, so recording a claim must itself
    // create the data and its claim list.
    friends().setStageDataAfterRecv(LingqiTrack::RECV, 3);
    EXPECT_THAT(*friends().getSelfStageData()->recvGotList, testing::ElementsAre(3));
}

// Four changes give four events: setting an empty list, adding the same friend twice, and removing
// role 9, which was never in the list. Both copies of role 5 stay, so a caller that wants unique
// entries has to check before adding.
TEST(Friends, AListChangeAlwaysTellsAndNeverDeduplicates) {
    Services services;
    Owner owner;
    int told = 0;
    friends().EVENT_FRIEND_LST.subscribe(owner.guard([&] { ++told; }));
    friends().setFriendLst({});
    EXPECT_TRUE(friends().getFriendLst().empty());
    const Friend entry{.roleId = RoleId(5), .nickname = "甲"};
    friends().addRoleToLst(FriendList::friends, entry);
    friends().addRoleToLst(FriendList::friends, entry);
    friends().removeRoleToLst(FriendList::friends, RoleId(9));
    EXPECT_EQ(told, 4);
    EXPECT_EQ(friends().getFriendLst().size(), 2u);
    EXPECT_TRUE(friends().isFriend(RoleId(5)));
    EXPECT_FALSE(friends().isFriendBlack(RoleId(5)));
}

TEST(Friends, GivingToAllMarksEveryoneAndTheSortPutsTheGivableFirst) {
    Services services;
    // The entry that can be given to leads although it is offline with the oldest logout, 50. The
    // two online entries follow in their given order, then the offline ones by latest logout, 900
    // before 100.
    friends().setFriendLst({.friendList = std::vector<Friend>{
                                {.nickname = "离线久", .onlineStatus = 0, .lastLogoutTime = 100},
                                {.nickname = "在线", .onlineStatus = 1},
                                {.nickname = "可赠", .canSend = true, .onlineStatus = 0, .lastLogoutTime = 50},
                                {.nickname = "离线近", .onlineStatus = 0, .lastLogoutTime = 900},
                                {.nickname = "未知", .onlineStatus = 1}}});
    friends().sortFriendLst();
    EXPECT_THAT(namesOf(friends().getFriendLst()), testing::ElementsAre("可赠", "在线", "未知", "离线近", "离线久"));

    friends().sendLingQi();
    // Most entries start with canSend unset, which is different from false. Asking for has() as
    // well makes sure that giving to all wrote an explicit false into every entry.
    for (const Friend& entry : friends().getFriendLst()) EXPECT_TRUE(entry.canSend.has() && !entry.canSend);
}

TEST(Friends, TellHowLongAgoAFriendLeft) {
    const std::int64_t now = 1'000'000;
    // Each pair is seconds since logout and the expected text. Units are rounded down and switch
    // exactly at their boundary: 3599 / 60 gives 59 minutes, 3600 gives 1 hour, 604799 / 86400
    // gives 6 days. A logout one second ahead of now reads as 1 minute, while an equal time reads
    // as 0.
    const std::pair<std::int64_t, const char*> cases[]{
        {3599, "离线59分钟"}, {3600, "离线1小时"},     {86399, "离线23小时"}, {86400, "离线1天"},
        {604799, "离线6天"},  {604800, "离线7天以上"}, {-1, "离线1分钟"},     {0, "离线0分钟"}};
    for (const auto& [away, text] : cases) {
        EXPECT_EQ(onlineText({.onlineStatus = 0, .lastLogoutTime = now - away}, now), text) << away;
    }
    // Being online decides the text, even when an old logout time is still stored.
    EXPECT_EQ(onlineText({.onlineStatus = 1, .lastLogoutTime = 5}, now), "在线");
}

TEST(Friends, TheStageBarNeverDividesByNothing) {
    const std::vector<double> boxes{100, 200, 300, 400};
    // The arguments are box positions, the count each box needs, the current count and the bar's
    // width. A count of 15 lies halfway between 10 and 20, so the fill ends halfway between 200
    // and 300, and 250 / 400 is 0.625. A count past the last box stops at 1.
    EXPECT_DOUBLE_EQ(stageBarFill(boxes, {5, 10, 20, 30}, 15, 400), 0.625);
    EXPECT_DOUBLE_EQ(stageBarFill(boxes, {5, 10, 20, 30}, 99, 400), 1);
    EXPECT_DOUBLE_EQ(stageBarFill(boxes, {5, 10, 10, 30}, 10, 400), 0.75) << "a reached step of no length is full";
    // Count 9 is four fifths of the way from 5 to 10, so the fill ends at 180, and 180 / 400 is
    // 0.45. The step from 10 to 10 adds nothing.
    EXPECT_DOUBLE_EQ(stageBarFill(boxes, {5, 10, 10, 30}, 9, 400), 0.45) << "an unreached one is empty";
    // A bar of no width gives 0, not a division by zero; the next case does the same for boxes
    // that all need the same count.
    EXPECT_DOUBLE_EQ(stageBarFill(boxes, {5, 10, 20, 30}, 15, 0), 0);
    EXPECT_DOUBLE_EQ(stageBarFill({0, 0, 0, 0}, {5, 5, 5, 5}, 3, 400), 0);
}

TEST(Friends, TheListsArriveAtEnteringAndAStrangerAgreesByPush) {
    Game game;
    game.enter("veteran");
    EXPECT_EQ(friends().getFriendLst().size(), 6u);
    EXPECT_EQ(friends().getApplyLst().size(), 2u);
    EXPECT_EQ(friends().getBlackLst().size(), 1u);
    EXPECT_EQ(friends().getLingQiLst().size(), 3u);

    Owner owner;
    std::vector<RoleId> applied;
    friends().EVENT_APPLIED.subscribe(owner.guard([&](RoleId roleId) { applied.push_back(roleId); }));
    // Taken by value, because the refusal below changes the list this entry comes from, and its
    // role id is used to the end of the test.
    const Friend stranger = friends().getApplyLst().front();
    ctrl<FriendCtrl>().refusedFriend(stranger.roleId);
    game.awaitReplies();
    ctrl<FriendCtrl>().applicationFriend(stranger.roleId);
    game.awaitReplies();
    game.expectToast("申请发送成功");
    EXPECT_THAT(applied, testing::ElementsAre(*stranger.roleId));
    // The accepted application only reports that it was sent. The friendship comes later in a
    // push, so awaiting replies is not enough and the test polls for it.
    ASSERT_TRUE(game.waitUntil([&] { return friends().isFriend(stranger.roleId); }));

    ctrl<FriendCtrl>().applicationFriend(stranger.roleId);
    game.awaitReplies();
    game.expectToast("你们已经是好友关系了");
    EXPECT_EQ(applied.size(), 1u);
}

TEST(Friends, AnApplicantWhoseListIsFullIsDropped) {
    Game game;
    game.enter("veteran");
    const RoleId first = friends().getApplyLst().at(0).roleId;
    const RoleId second = friends().getApplyLst().at(1).roleId;
    // The two refusals are treated differently. A full list on the other side drops the applicant,
    // while dataChange keeps the applicant in the list, so the later agreement with the second one
    // can still succeed.
    game.server().refuse(M_Relation::agreeApplicationFriend, RelationError::otherMaxFriendCount);
    ctrl<FriendCtrl>().agreeApplicationFriend(first);
    game.awaitReplies();
    game.expectToast("上仙,对方好友达到上限");
    game.server().refuse(M_Relation::agreeApplicationFriend, RelationError::dataChange);
    ctrl<FriendCtrl>().agreeApplicationFriend(second);
    game.awaitReplies();
    ASSERT_EQ(friends().getApplyLst().size(), 1u);
    EXPECT_EQ(*friends().getApplyLst().front().roleId, second);

    ctrl<FriendCtrl>().agreeApplicationFriend(second);
    game.awaitReplies();
    EXPECT_TRUE(friends().getApplyLst().empty());
    EXPECT_TRUE(friends().isFriend(second));
}

TEST(Friends, LingqiIsGivenOnceADayAndReceivedWithinTheCounter) {
    Game game;
    game.enter("veteran");
    ctrl<FriendCtrl>().sendAllLingQi();
    game.awaitReplies();
    game.expectToast("一键赠送成功");
    for (const Friend& entry : friends().getFriendLst()) EXPECT_FALSE(entry.canSend);
    ctrl<FriendCtrl>().sendAllLingQi();
    game.awaitReplies();
    game.expectToast("上仙,你已经给所有好友赠送过灵气了");

    ctrl<FriendCtrl>().recvLingQi(friends().getLingQiLst().front().roleId);
    game.awaitReplies();
    EXPECT_EQ(friends().getLingQiLst().size(), 2u);
    ctrl<FriendCtrl>().recvAllLingQi();
    game.awaitReplies();
    EXPECT_TRUE(friends().getLingQiLst().empty());
    // Asked for after both giving and receiving, so that the counts cover them. They are running
    // totals: 9 receipts is more than the three gifts taken here.
    ctrl<FriendCtrl>().reqSelfStageData();
    game.awaitReplies();
    EXPECT_EQ(friends().getSelfStageData()->recvCount, 9);
    EXPECT_EQ(friends().getSelfStageData()->sendCount, 17);
}

TEST(Friends, AClaimedBoxShowsTheTablesGoods) {
    Game game;
    game.enter("veteran");
    const auto& popup = spyOn(pop_tips_goods_list);
    ctrl<FriendCtrl>().reqSelfStageData();
    game.awaitReplies();
    // A copy of the row keeps the id and rewards from before the claim, so the same request can be
    // repeated after the model has turned the box to CLAIMED.
    const StageRewardRow box = friends().getSendStageInfo().at(1);
    ASSERT_EQ(box.state, StageState::CLAIMABLE);
    ctrl<FriendCtrl>().reqStageReward(LingqiTrack::SEND, box.id, box.rewards);
    game.awaitReplies();
    EXPECT_EQ(friends().getSendStageInfo().at(1).state, StageState::CLAIMED);
    ASSERT_EQ(popup.opened.size(), 1u);
    EXPECT_EQ(amountsOf(popup.opened[0].goodsList), box.rewards);

    // Claiming the same box again must not open the goods window a second time.
    ctrl<FriendCtrl>().reqStageReward(LingqiTrack::SEND, box.id, box.rewards);
    game.awaitReplies();
    EXPECT_EQ(popup.opened.size(), 1u);
}

TEST(Friends, BlacklistingCallsBackOnlyOnSuccessAndASparRefusalFreesTheGuard) {
    Game game;
    game.enter("veteran");
    const RoleId target = friends().getFriendLst().front().roleId;
    int added = 0;
    // The refused attempt must leave the friend in place and the callback unrun. The second
    // attempt succeeds, and the role moves from the friends to the blacklist.
    game.server().refuse(M_Relation::addEnemy, RelationError::dataChange);
    ctrl<FriendCtrl>().addEnemy(target, [&] { ++added; });
    game.awaitReplies();
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(friends().isFriend(target));
    ctrl<FriendCtrl>().addEnemy(target, [&] { ++added; });
    game.awaitReplies();
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(friends().isFriend(target));
    EXPECT_TRUE(friends().isFriendBlack(target));

    game.server().refuse(M_Relation::compete, RelationError::notFindRole);
    ctrl<FriendCtrl>().compete(target);
    game.awaitReplies();
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

TEST(Friends, ALineupIsShownOnlyWhenThereIsOne) {
    Game game;
    game.enter("veteran");
    const auto& viewer = spyOn(pop_friend_lineup);
    const RoleId stranger = friends().getFriendLst().front().roleId;
    ctrl<FriendCtrl>().reqPlayerLineupShow(stranger);
    game.awaitReplies();
    ASSERT_EQ(viewer.opened.size(), 1u);
    EXPECT_FALSE(viewer.opened[0].gridList.empty());

    // Replaces the server's answer with one that has a nickname but no grid, so the count of
    // opened windows must stay at one.
    game.serve([&] {
        game.server().run([] {
            standin::on(M_Relation::reqPlayerLineupShow,
                        [](standin::Player&, RoleId) { return M_Relation::LineupShow{.nickname = "无阵"}; });
        });
    });
    ctrl<FriendCtrl>().reqPlayerLineupShow(stranger);
    game.awaitReplies();
    EXPECT_EQ(viewer.opened.size(), 1u);
}

TEST(Friends, TheBadgesFollowTheLists) {
    Game game;
    game.enter("veteran");
    const auto lit = [](int id) {
        // A badge that does not exist also counts as dark, so the checks that it is lit come first
        // and prove the ids are real.
        const RedDot* dot = redDots().getRedDotModel(id);
        return dot && dot->getVisible();
    };
    EXPECT_TRUE(lit(2702)) << "a friend to give lingqi to";
    EXPECT_TRUE(lit(2703)) << "applications";
    EXPECT_TRUE(lit(2704)) << "lingqi to receive";
    EXPECT_TRUE(lit(2701));

    // Loops over a copy, since refusing an applicant changes the model's own list.
    for (const Friend& applicant : std::vector(friends().getApplyLst()))
        ctrl<FriendCtrl>().refusedFriend(applicant.roleId);
    ctrl<FriendCtrl>().recvAllLingQi();
    game.awaitReplies();
    EXPECT_FALSE(lit(2703));
    EXPECT_TRUE(friends().getLingQiLst().empty());
    // Whether a receiving box waits depends on the count after the gifts are taken, so the
    // expected state is worked out from the rows.
    const std::vector<StageRewardRow> receiving = friends().getRecvStageInfo();
    const bool boxWaits =
        std::ranges::any_of(receiving, [](const StageRewardRow& row) { return row.state == StageState::CLAIMABLE; });
    EXPECT_EQ(lit(2704), boxWaits) << "with the gifts taken only a receiving box keeps the tab lit";
    EXPECT_TRUE(lit(2701)) << "the second box of giving is still to claim";
}

TEST(Friends, ReferralsCoolDownForTenSeconds) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnHaoYou");
    game.tap("sys_friend/btnXiTongTuiJian");
    game.waitFor("pop_friend_referrals/pnlTiao1");
    EXPECT_EQ(game.server().count(M_Relation::getRecommendedFriend), 1u);
    game.tap("pop_friend_referrals/btnClose");
    // Four of the ten seconds pass with the window closed, and six must remain on reopening, so
    // the cooldown does not belong to the open window. The later wait of 6.5 brings the total past
    // ten.
    game.wait(4);
    game.tap("sys_friend/btnXiTongTuiJian");
    game.expectText("pop_friend_referrals/txtClickTime", "冷却时间6秒");
    EXPECT_EQ(game.server().count(M_Relation::getRecommendedFriend), 1u) << "the stored list is shown";
    EXPECT_FALSE(dynamic_cast<Widget&>(game.waitFor("pop_friend_referrals/btnUpdate")).isEnabled());
    game.wait(6.5);
    EXPECT_TRUE(dynamic_cast<Widget&>(game.waitFor("pop_friend_referrals/btnUpdate")).isEnabled());
    game.tap("pop_friend_referrals/pnlTiao1/btnAdd");
    game.expectToast("申请发送成功");
    game.tap("pop_friend_referrals/btnUpdate");
    EXPECT_EQ(game.server().count(M_Relation::getRecommendedFriend), 2u);
}

// The receiving tab: gifts waiting with no receiving try left stay dark unless a receiving box can be claimed; with no
// stage data the boxes light nothing.
TEST(Friends, TheReceivingTabNeedsATryLeftOrAReceivingBoxToClaim) {
    Game game;
    game.enter("veteran");
    game.awaitReplies();
    const int tab = redDots().idOf(sys_friend.name, "imgBtn3");
    // Zero free and zero bought tries leave nothing to receive with, while the gifts from entering
    // are still waiting.
    M_Number::NumberInfo none;
    none.numberType = kLingqiReceipts;
    none.freeNumber = 0;
    none.buyNumber = 0;
    model<NumberModel>().changeNumberData(none);
    // With a count of 0 no receiving box is reached, so neither source lights the tab. The event
    // is fired by hand to have the badge worked out again from the new data.
    friends().setSelfStageData({.recvCount = 0});
    friends().EVENT_STAGE_DATA.fire();
    EXPECT_FALSE(redDots().isLit(tab));
    // The tries are still at zero, so the light can only come from a box that 1000 receipts reach
    // and no claim covers.
    friends().setSelfStageData({.recvCount = 1000});
    friends().EVENT_STAGE_DATA.fire();
    EXPECT_TRUE(redDots().isLit(tab)) << "a receiving box is claimable";
}

}  // namespace
}  // namespace cloudstep
