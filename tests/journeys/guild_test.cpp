/*
 * Walks through the life of an alliance: leaving, founding, applying, inviting, handing on posts,
 * donating and recruiting through chat. Tests with one client drive the screen and use the
 * controller directly where a request has to overlap with something else. Tests with two clients
 * run the other player inside onPeer, where the same model and controller calls reach that
 * player's own data. What one side does reaches the other through the server, so the checks wait
 * for the effect before they go on.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "game/base/battle_guard.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/guild.h"
#include "pb/guild.h"
#include "standin/features/chat.h"
#include "standin/features/guild.h"
#include "standin/game_server.h"
#include "support/game/guild_steps.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

// Leaves the seeded alliance, tries three forms that must be refused, then founds a new one. The
// refused forms are counted on the server before the good one is sent.
TEST(GuildJourney, LeaveFoundAnAllianceAndComeBackToTheWait) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_info/lbl_name", "青云盟");
    game.expectText("sys_guild_info/lbl_exp", "420/1000");
    game.expectText("sys_guild_info/txtItem", "顾长风创建了道盟");
    game.tap("sys_guild_info/lstDTS");
    game.expectText("pop_guild_dts/pnlList", "道盟升到了1级");
    game.tap("pop_guild_dts/btnClose");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    game.expectText("sys_guild_part_member/pnlItem5/txtCount", "人数:4/20");
    // A first leave goes through at once, without the question that a second one brings.
    game.tap("sys_guild_part_member/btnQuit");
    game.expectToast("已退出道盟");
    game.waitFor("sys_main");
    EXPECT_FALSE(game.isShown("sys_guild_part_member"));
    EXPECT_FALSE(game.isShown("sys_guild_info"));

    // Read after leaving and before founding, so the difference is the price of founding alone.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/btnCreate");
    // One character, just below the allowed two.
    game.type("pop_guild_create/inputName", "云");
    game.tap("pop_guild_create/btnCreate");
    game.expectToast("输入的道盟名称要在2-5个汉字之间");
    // Three characters, so the length is fine. The middle one is a private use code point, so it
    // is the character check that has to refuse the name.
    game.type("pop_guild_create/inputName", "云\U000F0001阁");
    game.tap("pop_guild_create/btnCreate");
    game.expectToast("无法使用生僻字取名，请重新输入");
    game.type("pop_guild_create/inputName", "云中阁");
    // Twenty nines are more than a 64-bit integer can hold, signed or not. The input has to be
    // refused as no number, not wrapped or cut down to one that fits.
    game.type("pop_guild_create/inputFight", "99999999999999999999");
    game.tap("pop_guild_create/btnCreate");
    game.expectToast("战力请输入数字");
    // An emptied field is allowed and means no demand: the request below carries 0.
    game.type("pop_guild_create/inputFight", "");
    // Counted here, before the valid form is sent: all three refusals happened in the client.
    EXPECT_EQ(game.server().count(M_Guild::createGuild), 0u);
    game.tap("pop_guild_create/btnCreate", 2);
    game.expectToast("创建道盟成功");
    game.expectText("sys_guild_info/lbl_name", "云中阁");
    EXPECT_FALSE(game.isShown("sys_guild_apply"));
    EXPECT_FALSE(game.isShown("pop_guild_create"));
    ASSERT_EQ(game.server().count(M_Guild::createGuild), 1u) << "a double tap founds one alliance";
    EXPECT_EQ(game.server().received(M_Guild::createGuild).front().needFightPt, 0);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 200);
    EXPECT_TRUE(model<GuildModel>().getIsCheif());
}

// The account's role on another server, made first, sits in that server's alliance of the same name, not in this one.
TEST(GuildJourney, TheHallsHoldOnlyTheRolesOfTheServer) {
    Game game;
    game.server().run([] { service<standin::GameServer>().role("veteran", standin::kHomeServerId - 1); });
    standin::Player& player = game.enter("veteran");
    // The server's seats give the expected number, so the test does not depend on how many members
    // are seeded in the second hall.
    const std::vector<standin::AllianceSeat> seats =
        game.server().run([&] { return standin::seatsOf(standin::allianceIdOf(player)); });
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    // Counts the seats whose hall is 2. The text is compared up to the slash, which leaves the
    // hall's capacity out.
    game.expectText("sys_guild_part_member/pnlItem2/txtCount",
                    fmt::format("人数:{}/", std::ranges::count(seats, 2, &standin::AllianceSeat::branch)));
    for (const GuildMember& member : model<GuildModel>().getGMembers()) {
        // Some members may have no role object on the server, and a null result is accepted for
        // them. Where a role does exist it has to belong to the home server.
        const standin::Player* role = game.server().findRole(member.roleId->value());
        EXPECT_TRUE(!role || role->serverId() == standin::kHomeServerId) << *member.playerData->nickname;
    }
}

// The first leave costs no wait and the player can join again at once. The second within a day is
// asked about first and then blocks joining for almost twelve hours.
TEST(GuildJourney, ASecondLeaveAsksAndTheApplicationScreenCountsDownTheRowsWait) {
    Game game;
    game.enter("veteran");
    leaveAlliance(game);
    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_apply/pnlRow@听雪楼/txtName", "听雪楼");
    EXPECT_FALSE(game.isShown("sys_guild_apply/txtWait")) << "one leave waits nothing";
    // The slow reply leaves room for the second tap, which must not send another join.
    game.server().delay(M_Guild::fastJoin, 2);
    game.tap("sys_guild_apply/btnQuick", 2);
    game.expectToast("直接加入成功");
    game.expectText("sys_guild_info/lbl_name", "听雪楼");
    EXPECT_EQ(game.server().count(M_Guild::fastJoin), 1u) << "the stalled join is sent once";

    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    game.tap("sys_guild_part_member/btnQuit");
    game.expectText("pop_guild_exit/txtDesc", "不足24小时");
    // Compared up to the minutes, because the seconds run on while the test looks.
    game.expectText("pop_guild_exit/txtTime", "11:59:");
    game.tap("pop_guild_exit/btnOk");
    game.expectToast("已退出道盟");
    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_apply/txtWait", "加入道盟倒计时: 11:59:");
    // The row still offers its button during the wait; pressing it brings the refusal, and the
    // role stays without an alliance.
    game.tap("sys_guild_apply/pnlRow@青云盟/btnJoin");
    game.expectToast("上仙，你退出道盟次数过多，暂不允许加入道盟");
    EXPECT_FALSE(model<RoleModel>().getGuildId());
}

TEST(GuildJourney, ApplyCancelSearchAndAReplyForALeftAllianceChangesNothing) {
    Game game;
    game.enter("veteran");
    leaveAlliance(game);
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/pnlRow@太虚观/btnApply");
    game.expectToast("申请成功");
    // An alliance already applied to leaves the list of those to choose from and moves to the list
    // of own applications.
    game.waitForGone("sys_guild_apply/pnlRow@太虚观");
    game.tap("sys_guild_apply/imgBtn3");
    game.expectText("sys_guild_apply/txtApplyNum", "申请数量：1/5");
    game.tap("sys_guild_apply/pnlRow@太虚观/btnCancel");
    game.expectToast("撤销成功");
    game.expectText("sys_guild_apply/txtApplyNum", "申请数量：0/5");
    game.waitFor("sys_guild_apply/pnlEmpty");

    game.tap("sys_guild_apply/imgBtn2");
    // Searching with an empty field is answered with a hint; the next search has a name to look
    // for.
    game.tap("sys_guild_apply/btnSearch");
    game.expectToast("请输入搜索道盟名称");
    game.type("sys_guild_apply/imgInput", "听雪");
    game.tap("sys_guild_apply/btnSearch");
    game.expectText("sys_guild_apply/pnlSearchList", "听雪楼");
    game.type("sys_guild_apply/imgInput", "无此盟");
    game.tap("sys_guild_apply/btnSearch");
    game.expectToast("不存在该道盟请重新输入");
    // The earlier results stay.
    game.expectText("sys_guild_apply/pnlSearchList", "听雪楼");

    // Join, then leave while the hub's own detail request is still on its way.
    game.tap("sys_guild_apply/pnlRow@听雪楼/btnJoin");
    game.expectText("sys_guild_info/lbl_name", "听雪楼");
    // The delay is set after the hub has opened, so it hits the request made on the next line and
    // not the one that filled the screen.
    game.server().delay(M_Guild::reqGuildDetail, 2);
    ctrl<GuildCtrl>().reqGuildDetail(model<RoleModel>().getGuildId());
    // Called on the controller, so that the leave overtakes the pending details without stopping
    // at the question a second leave brings.
    ctrl<GuildCtrl>().leaveGuild();
    game.expectToast("已退出道盟");
    game.awaitReplies();
    // Level 0 is the emptied model. Had the late details been taken in, the left alliance's level
    // would stand here.
    EXPECT_EQ(model<GuildModel>().getGuildLevel(), 0) << "the late details of the left alliance are dropped";
    EXPECT_FALSE(game.isShown("sys_guild_info"));
}

TEST(GuildPeers, AnApplicationThatAnotherChiefAcceptsBringsThePlayerIn) {
    TwoClients game;
    // A failed assertion inside a helper only returns from that helper. The macro stops this test
    // as well, so it does not go on without a founder.
    ASSERT_NO_FATAL_FAILURE(founderBesideThePlayer(game));

    // The player finds the peer's alliance and applies; it asks for approval.
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/imgBtn2");
    game.type("sys_guild_apply/imgInput", "云中");
    game.tap("sys_guild_apply/btnSearch");
    // An alliance that wants approval offers an application and no direct join.
    EXPECT_FALSE(game.isShown("sys_guild_apply/pnlRow@云中阁/btnJoin"));
    game.tap("sys_guild_apply/pnlRow@云中阁/btnApply");
    game.expectToast("申请成功");

    // Read on the player's own client. Inside onPeer the same call would give the peer's id, so
    // the value is captured and carried over.
    const RoleId me = model<RoleModel>().getRoleId();
    game.onPeer([] { ctrl<GuildCtrl>().reqAuditList(); });
    // The founder's list comes with a reply, so it is waited for; front() on the next line needs
    // it not to be empty.
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return !model<GuildModel>().getAMembers().empty(); }); }));
    EXPECT_EQ(game.onPeer([] { return model<GuildModel>().getAMembers().front().roleId.value(); }), me.value());
    game.onPeer([me] { ctrl<GuildCtrl>().agreeApplication(me); });

    game.expectText("pop_two_btn/txtDesc", "你向云中阁的入盟申请已被通过");
    game.tap("pop_two_btn/btnRight");
    game.expectText("sys_guild_info/lbl_name", "云中阁");
    EXPECT_FALSE(game.isShown("sys_guild_apply"));
    // An accepted application has to leave the founder's list too, not just bring the player in.
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return model<GuildModel>().getAMembers().empty(); }); }));
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    game.expectText("sys_guild_part_member/pnlItem5/txtCount", "人数:2/20");
}

// One invitation of an alliance waits at a time: the second while it waits is not told again.
TEST(GuildPeers, AFriendsInvitationWaitsAsABubbleAndJoinsFromTheList) {
    TwoClients game;
    game.enter("veteran");
    leaveAlliance(game);
    // The peer stays in the alliance the player has just left, so the invitation is one back into
    // it.
    game.startPeer("veteran2");
    const RoleId me = model<RoleModel>().getRoleId();
    game.onPeer([me] { ctrl<GuildCtrl>().inviteInGuild(me, "邀请已发出"); });
    game.onPeer([me] { ctrl<GuildCtrl>().inviteInGuild(me, "邀请已发出"); });

    game.waitFor("pop_guild_red_pao/pnlPao2");
    // The checks below are about something that must not appear. Waiting for the replies and a
    // moment more gives a second invitation time to show itself.
    game.awaitReplies();
    game.wait(1);
    // Both invitations did reach the server, so the single bubble is not due to a request that was
    // never sent.
    EXPECT_EQ(game.server().count(M_Guild::inviteInGuild), 2u);
    // The amount shows when more than one message waits, as with the two private lines in another
    // test.
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao2/txtAmount")) << "one invitation";
    game.tap("pop_guild_red_pao/pnlPao2");
    game.expectText("pop_receive_invitation/txtUpTitle", "加入道盟");
    game.expectText("pop_receive_invitation/pnlTableView", "邀请您加入道盟");
    EXPECT_FALSE(game.isShown("pop_guild_red_pao/pnlPao2")) << "the tap clears the tag";
    EXPECT_FALSE(game.isShown("pop_receive_invitation/pnlTiaoZiwei#2"));
    // The double tap must send one join, and the list closes behind it.
    game.tap("pop_receive_invitation/pnlTiaoZiwei#1/btnYes", 2);
    game.expectToast("直接加入成功");
    game.expectText("sys_guild_info/lbl_name", "青云盟");
    EXPECT_FALSE(game.isShown("pop_receive_invitation"));
    EXPECT_EQ(game.server().count(M_Guild::fastJoin), 1u);
}

TEST(GuildBubbles, APrivateLineLeavesABubbleThatAnswersItsSender) {
    Game game;
    game.enter("veteran");
    // The sender has no client of its own here; the lines are spoken on the server in that
    // player's name.
    standin::Player& other = game.server().player("veteran2");
    const RoleId self = model<RoleModel>().getRoleId();
    for (const char* line : {"道友好", "在吗"}) {
        game.serve([&] {
            standin::speak(other, {.messageType = ChatConst::Channel::P2P, .content = line, .receiverId = self});
        });
    }
    // Two lines of one sender share a bubble, which counts them.
    game.expectText("pop_guild_red_pao/pnlPao7/txtAmount", "2");
    // A drag moves the icon and opens nothing.
    game.drag("pop_guild_red_pao/pnlPao7", {-120, 200});
    EXPECT_FALSE(game.isShown("pop_receive_invitation"));
    // In battle the tap is refused and the bubble has to stay, since the same bubble is opened
    // again right after the battle ends.
    battleGuard().seInBatter(true);
    game.tap("pop_guild_red_pao/pnlPao7");
    game.expectToast("请上仙离开战斗后再查阅信息");
    battleGuard().seInBatter(false);
    game.tap("pop_guild_red_pao/pnlPao7");
    game.expectText("pop_receive_invitation/pnlTableView", "上仙，您有新的私聊信息");
    game.tap("pop_receive_invitation/pnlTiao2#1/btnYes");
    game.waitFor("pop_chat");
    EXPECT_FALSE(game.isShown("pop_receive_invitation"));
}

TEST(GuildPeers, TheChiefAcceptsAnApplicationFromTheReviewList) {
    TwoClients game;
    game.enter("veteran");
    leaveAlliance(game);
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/btnCreate");
    game.type("pop_guild_create/inputName", "云中阁");
    game.tap("pop_guild_create/chkFast");
    game.tap("pop_guild_create/btnCreate");
    game.expectText("sys_guild_info/lbl_name", "云中阁");
    // The chief's own details give the id. It is captured by value wherever the peer needs it,
    // since the peer has no details of this alliance yet.
    const std::int64_t guildId = model<GuildModel>().getGuildDetails().guildId;

    ASSERT_NO_FATAL_FAILURE(peerOutsideAnyAlliance(game));
    game.onPeer([guildId] { ctrl<GuildCtrl>().applyJoin(guildId); });
    // The application has to be with the server before the chief opens the review page.
    game.awaitReplies();

    game.tap("sys_guild_info/pnl_info");
    game.expectText("sys_guild_manage/txtName", "云中阁");
    game.expectText("sys_guild_manage/txtLeader", "云中客");
    game.tap("sys_guild_manage/imgBtn3");
    game.expectText("sys_guild_manage/txtAuditNum", "审核数量：1/50");
    game.tap("sys_guild_manage/pnlApplicant#1/btnAgree", 2);
    game.expectText("sys_guild_manage/txtAuditNum", "审核数量：0/50");
    game.waitFor("sys_guild_manage/pnlAuditEmpty");
    EXPECT_EQ(game.server().count(M_Guild::agreeApplication), 1u) << "a double tap answers once";
    // Joining is confirmed on the newcomer's side; the member list and the appointment below
    // depend on it.
    ASSERT_TRUE(
        game.waitUntil([&] { return game.onPeer([guildId] { return model<RoleModel>().getGuildId() == guildId; }); }));

    game.tap("sys_guild_manage/imgBtn2");
    game.expectText("sys_guild_manage/txtMemberNum", "成员数量：2/20");

    // The chief makes the newcomer captain of their hall.
    game.tap("sys_guild_manage/pnlRow#2/btnManage");
    game.expectText("pop_guild_job_other/txtPos", "成员");
    // Appointing closes the popup, and the double tap must not send a second appointment.
    game.tap("pop_guild_job_other/pnlJob#2/btnAppoint", 2);
    game.expectToast("任命成功");
    game.waitForGone("pop_guild_job_other");
    EXPECT_EQ(game.server().count(M_Guild::appoint), 1u);
    game.waitFor("sys_guild_manage/pnlRow#2/imgPos1");

    // Then hands the chief's seat to them, who may not expel the leader, who ranks above; then the leadership, and
    // the new chief expels the former one.
    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    game.tap("pop_guild_job_own/btn_chief");
    // Pressed with no one selected: a hint appears and no request goes out, so the transfer count
    // below is still 1 after the real one.
    game.tap("pop_guild_job/btnOk");
    game.expectToast("无可转让职位的成员");
    game.tap("pop_guild_job/pnlRow#1/btnSelect");
    game.tap("pop_guild_job/btnOk", 2);
    game.expectToast("转让成功");
    game.waitForGone("pop_guild_job");
    EXPECT_EQ(game.server().count(M_Guild::transferPos), 1u);
    // Waits until this client knows it has lost the post. The player still holds the leadership,
    // which is what protects them from the expulsion tried next.
    ASSERT_TRUE(game.waitUntil([] { return !model<GuildModel>().getIsCheif(); }));
    // The new chief's client asks for the details again, then waits until it sees itself as chief.
    // Otherwise its expulsion could be tried before it knows of the post.
    game.onPeer([] { ctrl<GuildCtrl>().reqGuildDetail(model<RoleModel>().getGuildId()); });
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return model<GuildModel>().getIsCheif(); }); }));
    const RoleId me = model<RoleModel>().getRoleId();
    game.onPeer([me] { ctrl<GuildCtrl>().expelMember(me); });
    // First the request has to arrive, then its reply. If the membership were checked sooner, it
    // would hold even for an expulsion still to come.
    ASSERT_TRUE(game.waitUntil([&] { return game.server().count(M_Guild::expelMember) == 1; }));
    game.awaitReplies();
    EXPECT_EQ(model<RoleModel>().getGuildId(), guildId);
    EXPECT_TRUE(game.isShown("sys_guild_manage"));

    game.wait(0.6);
    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    // With the chief's post gone and the leadership left, the player's own row opens a different
    // popup from the one used before.
    game.tap("pop_guild_leader/btn_leader");
    game.tap("pop_guild_job/pnlRow#1/btnSelect");
    game.tap("pop_guild_job/btnOk");
    game.expectToast("转让成功");
    EXPECT_EQ(game.server().count(M_Guild::transferPos), 2u);
    // The same call as before now succeeds, because the player no longer ranks above the chief.
    game.onPeer([me] { ctrl<GuildCtrl>().expelMember(me); });
    game.expectToast("已退出道盟");
    // Being expelled closes the management screen and leads back to the main screen, just as
    // leaving does.
    game.waitFor("sys_main");
    EXPECT_FALSE(game.isShown("sys_guild_manage"));
    EXPECT_FALSE(model<RoleModel>().getGuildId());
}

// The chief's transfer list offers every other member, the leader first, and the chief hands his post to the leader as
// to any of them, also on a slow line.
TEST(GuildJourney, TheChiefHandsHisPostToTheLeaderWhomHisListOffers) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Makes the veteran head of the seeded alliance on the server, before the client opens the hub
    // and loads the alliance's data. The player then has both posts to hand on.
    game.server().run([&] { standin::takeOverAlliance(player); });
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");
    // The leadership first, to the vice chief, who led the alliance before.
    handOnOwnPost(game, "btn_leader");
    game.waitForGone("pop_guild_job");
    // Both parts matter: the leadership has to be gone and the chief's post still held. An empty
    // self entry means that the data is not there yet, so the wait goes on.
    ASSERT_TRUE(game.waitUntil([] {
        const std::optional<GuildMember> self = model<GuildModel>().getGuildSelfInfo();
        return self && !self->leader && model<GuildModel>().getIsCheif();
    }));

    game.wait(0.6);
    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    // The player no longer holds the leadership, so the popup offers only the chief's post.
    EXPECT_FALSE(game.isShown("pop_guild_job_own/btn_leader"));
    game.tap("pop_guild_job_own/btn_chief");
    game.expectText("pop_guild_job/txtTitle", "转让盟主");
    game.expectText("pop_guild_job/pnlRow#1/txtName", "顾长风");
    // Set after the first transfer, so it slows the second one alone, and the double tap falls
    // into the wait.
    game.server().delay(M_Guild::transferPos, 2);
    game.tap("pop_guild_job/pnlRow#1/btnSelect");
    game.tap("pop_guild_job/btnOk", 2);
    game.expectToast("转让成功");
    game.waitForGone("pop_guild_job");
    // One for the leadership and one for the chief's post; an extra one from the double tap would
    // make three.
    EXPECT_EQ(game.server().count(M_Guild::transferPos), 2u) << "one request for each transfer";
    ASSERT_TRUE(game.waitUntil([] { return !model<GuildModel>().getIsCheif(); }));
    game.waitForGone("sys_guild_manage/pnlRow#1/imgPos1");
    game.expectText("sys_guild_manage/pnlRow#2/txtName", "顾长风");
    EXPECT_TRUE(game.isShown("sys_guild_manage/pnlRow#2/imgPos2")) << "the leader's tag and the chief's";
    // Read again from the server, so the outcome does not rest on what the client draws. Exactly
    // one seat may hold both posts.
    const std::vector<standin::AllianceSeat> seats =
        game.server().run([&] { return standin::seatsOf(standin::allianceIdOf(player)); });
    EXPECT_EQ(std::ranges::count_if(seats, [](const auto& seat) { return seat.leader && seat.chief; }), 1);
}

// The day a player founds an alliance is its founding day.
TEST(GuildJourney, AFoundedAllianceWasFoundedToday) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/pnl_info");
    // The server's clock is used, as the founding date is set on that side.
    const std::time_t today = model<RoleModel>().getServerTime();
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. Month and day are not
    // padded: the fifth of March gives 3月5日. The result of localtime points to shared storage, so
    // it is copied before use.
    const auto dateOf = [](std::time_t time) {
        const std::tm local = *std::localtime(&time);
        return fmt::format("{}年{}月{}日", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    };
    // 86400 seconds make a day, so this is thirty days before today.
    EXPECT_EQ(game.textOf("sys_guild_manage/txtCreate"), dateOf(today - 86400 * 30)) << "the seeded one is older";
    viewMgr().closeUI("sys_guild_manage");
    viewMgr().closeUI("sys_guild_info");
    game.waitFor("sys_main");

    foundAlliance(game, "云中阁");
    game.tap("sys_guild_info/pnl_info");
    game.expectText("sys_guild_manage/txtName", "云中阁");
    EXPECT_EQ(game.textOf("sys_guild_manage/txtCreate"), dateOf(today));
}

// However a player comes in, the members online are told the new count: the chief, whose management screen stays
// open, reads it on the details page.
TEST(GuildPeers, TheMembersOnlineAreToldOfANewcomerWhicheverWayTheyCame) {
    enum class Road { fastJoin, accepted, link };
    for (const Road road : {Road::fastJoin, Road::accepted, Road::link}) {
        // Names the road by its number in a failure message: 0 for the direct join, 1 for the
        // accepted application, 2 for the link.
        SCOPED_TRACE(static_cast<int>(road));
        // A new pair of clients for each road, so every round starts from an alliance with one
        // member.
        TwoClients game;
        game.enter("veteran");
        foundAlliance(game, "云中阁");
        const std::int64_t guildId = model<GuildModel>().getGuildDetails().guildId;
        game.tap("sys_guild_info/pnl_info");
        game.expectText("sys_guild_manage/txtMembers", "1/20");
        ASSERT_NO_FATAL_FAILURE(peerOutsideAnyAlliance(game));

        switch (road) {
            case Road::fastJoin: game.onPeer([guildId] { ctrl<GuildCtrl>().fastJoin(guildId); }); break;
            case Road::accepted:
                game.onPeer([guildId] { ctrl<GuildCtrl>().applyJoin(guildId); });
                // The application has to have arrived before the chief opens the review page and
                // accepts its first row.
                game.awaitReplies();
                game.tap("sys_guild_manage/imgBtn3");
                game.tap("sys_guild_manage/pnlApplicant#1/btnAgree");
                break;
            case Road::link: {
                // The link goes out as a world chat line, and the peer can join only with the
                // token carried in that line.
                ctrl<GuildCtrl>().sendInviteLink(
                    {.content = recruitMarkup("云中阁", "#ffffff", "云中客", "来吧", 1, 20, "")});
                std::string token;
                // Polls the peer's world channel until a recruit line is there. The token is
                // captured by reference, so it is filled on the peer's side and still there for
                // the join.
                ASSERT_TRUE(game.waitUntil([&] {
                    return game.onPeer([&] {
                        for (const M_Chat::Line& line : model<ChatModel>().getMsgByChannel(ChatConst::Channel::WORLD)) {
                            if (line.linkType == ChatConst::LinkType::GUILD) token = line.strData;
                        }
                        return !token.empty();
                    });
                }));
                game.onPeer([&] { ctrl<GuildCtrl>().joinByLink(token); });
                break;
            }
        }
        ASSERT_TRUE(game.waitUntil(
            [&] { return game.onPeer([guildId] { return model<RoleModel>().getGuildId() == guildId; }); }));
        // The member page and the details page are both read, and the model after them, so the new
        // count has to have reached all three.
        game.tap("sys_guild_manage/imgBtn2");
        game.expectText("sys_guild_manage/txtMemberNum", "成员数量：2/20");
        game.tap("sys_guild_manage/imgBtn1");
        game.expectText("sys_guild_manage/txtMembers", "2/20");
        EXPECT_EQ(model<GuildModel>().getGuildDetails().memberCount, 2);
    }
}

TEST(GuildJourney, DonationsAreChosenByTheCountPaidAndRewarded) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys4");
    game.expectText("pop_guild_donate/txtCan", "5");
    game.expectText("pop_guild_donate/txtHas", "15");
    EXPECT_TRUE(game.isShown("pop_guild_donate/txtFree")) << "the day's first donation is free";
    EXPECT_FALSE(game.isShown("pop_guild_donate/imgIcon"));
    // The double press falls on the free donation: one request is counted, and the day's remaining
    // number drops from 5 to 4.
    game.tap("pop_guild_donate/btnUse", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Guild::guildContri), 1u);
    viewMgr().closePopView();

    // Taken after the free donation, so the 70 below are the price of the second one alone.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.awaitReplies();
    game.tap("sys_guild_info/btn_sys4");
    game.expectText("pop_guild_donate/txtCan", "4");
    game.tap("pop_guild_donate/btn4");
    // Ten more stop at what remains.
    game.expectText("pop_guild_donate/lblChooseNumber", "4");
    // Back from 4 to 1, which shows that the choice can also be lowered; the next button then sets
    // the count that costs 70.
    game.tap("pop_guild_donate/btn1");
    game.expectText("pop_guild_donate/lblChooseNumber", "1");
    game.tap("pop_guild_donate/btn3");
    game.expectText("pop_guild_donate/txtPrice", "70");
    game.tap("pop_guild_donate/btnUse");
    game.waitFor("pop_tips_goods_list");
    // Paying is checked against the price shown on the popup, so the two cannot drift apart.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 70);
}

TEST(GuildPeers, ARecruitLinkInChatIsEscapedAndTappingItJoins) {
    TwoClients game;
    ASSERT_NO_FATAL_FAILURE(founderBesideThePlayer(game));
    // The tag sits in the free text of the invitation. It has to come out as plain text for
    // everyone who reads the line.
    game.onPeer([] {
        const std::string content =
            recruitMarkup("云中阁", "#ffffff", "云中客", "<img path='../x.png'/>来吧", 1, 20, "");
        ctrl<GuildCtrl>().sendInviteLink({.content = content});
    });
    ASSERT_TRUE(game.waitUntil([&] { return game.server().count(M_Guild::sendInviteLink) == 1; }));
    // Looks at what the server received, so the escaping is shown to happen before the text leaves
    // the sender.
    const std::string sent = *game.server().received(M_Guild::sendInviteLink).front().content;
    EXPECT_EQ(sent.find("<img"), std::string::npos) << "the player's text is escaped";

    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    // Tapped twice, as an impatient player would; the chat closes and the player ends up in the
    // founder's alliance.
    game.tap("pop_chat/unitChat/@加入道盟", 2);
    game.expectText("sys_main/btnLianMeng", "道盟");
    game.waitForGone("pop_chat");
    ASSERT_TRUE(game.waitUntil([] { return model<RoleModel>().getGuildId().has_value(); }));
    EXPECT_EQ(*model<GuildModel>().getGuildName(), "云中阁");
}

// The chief's recruit link goes to chat once; another before the cooldown that the popup counts down is refused and
// reaches no one.
TEST(GuildPeers, ARecruitLinkBeforeItsCooldownHasRunIsRefusedAndPostsNothing) {
    TwoClients game;
    game.enter("veteran");
    foundAlliance(game, "云中阁");
    ASSERT_NO_FATAL_FAILURE(peerOutsideAnyAlliance(game));
    // Counts the recruit lines in the peer's world channel: what another player sees, not what the
    // sender's client believes it sent.
    const auto linksSeen = [&] {
        return game.onPeer([] {
            int links = 0;
            for (const M_Chat::Line& line : model<ChatModel>().getMsgByChannel(ChatConst::Channel::WORLD)) {
                links += line.linkType == ChatConst::LinkType::GUILD ? 1 : 0;
            }
            return links;
        });
    };
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/btnInvite");
    // Before the first link there is nothing to count down.
    game.expectText("pop_guild_invite/txtCooldown", "");
    game.tap("pop_guild_invite/btnSend", 2);
    game.expectToast("发送成功");
    ASSERT_TRUE(game.waitUntil([&] { return linksSeen() == 1; }));

    game.wait(5);
    game.tap("sys_guild_manage/btnInvite");
    // Compared up to the tens of seconds: 09:50 to 09:59 all match. With five seconds gone from
    // ten minutes it reads about 09:55, which leaves room for a slow run.
    game.expectText("pop_guild_invite/txtCooldown", "下次邀请:09:5");
    game.tap("pop_guild_invite/btnSend");
    game.expectToast("正在冷却中");
    game.awaitReplies();
    // Both attempts reached the server, so it is the server that refuses the second. The double
    // tap on the first adds nothing.
    EXPECT_EQ(game.server().count(M_Guild::sendInviteLink), 2u);
    // Gives a wrongly posted link time to reach the peer before the count is taken.
    game.wait(1);
    EXPECT_EQ(linksSeen(), 1) << "the refused link reaches no one";
    game.tap("sys_guild_manage/btnInvite");
    // The refused attempt has not ended the countdown: the popup still shows minutes left.
    game.expectText("pop_guild_invite/txtCooldown", "下次邀请:09:");
}

}  // namespace
}  // namespace cloudstep
