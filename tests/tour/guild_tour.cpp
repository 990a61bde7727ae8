/*
 * Follows one player through the whole life of an alliance membership. He looks round as a plain
 * member, leaves, receives an invitation and private messages, applies, joins another alliance,
 * leaves that too, and at last founds his own and gives out a post. The order matters: the first
 * leave goes through unasked, while the second brings up the question and the waiting time that
 * the later steps show. Events from other players are made on the server and reach the client as
 * messages.
 */
#include "game/base/windows/guild_windows.h"
#include "game/common/bubbles/bubble_windows.h"
#include "game/social/chat/chat_const.h"
#include "game/social/guild/guild_windows.h"
#include "pb/guild.h"
#include "standin/feature.h"
#include "standin/features/chat.h"
#include "standin/features/role.h"
#include "tour/tour.h"
#include "ui/view_mgr.h"

namespace cloudstep {

TOUR(guild) {
    standin::Player& self = tour.enter("veteran");
    // The way in forwards at once; it is seen as it opens, once the main screen's clouds have parted.
    tour.settle();
    viewMgr().showUI(sys_guild_main);
    tour.stop(sys_guild_main, {}, 0);
    tour.stop(sys_guild_info, "member");
    tour.tap("sys_guild_info/lstDTS");
    tour.stop(pop_guild_dts);
    tour.leave(pop_guild_dts);
    tour.tap("sys_guild_info/btn_sys4");
    tour.stop(pop_guild_donate);
    tour.leave(pop_guild_donate);
    tour.tap("sys_guild_info/pnl_info");
    tour.stop(sys_guild_manage, "details");
    tour.tap("sys_guild_manage/imgBtn2");
    tour.stop(sys_guild_manage, "members");
    tour.tap("sys_guild_manage/imgBtn3");
    tour.stop(sys_guild_manage, "applications");
    tour.tap("sys_guild_manage/imgBtn1");
    // As a plain member he may not change the notice, so the tap is answered by a toast and no
    // window has to be closed.
    tour.tap("sys_guild_manage/btnNotice");
    tour.expectToast("上仙您没有更改的权限");
    tour.leave(sys_guild_manage);
    tour.tap("sys_guild_info/img_extn1");
    tour.stop(sys_guild_info, "panel");
    tour.tap("sys_guild_info/btn_extn4");
    tour.stop(sys_guild_part_member, "all");
    tour.tap("sys_guild_part_member/pnlItem2");
    tour.stop(sys_guild_part_member, "hall");
    // The veteran never left an alliance: the first leave goes at once, without asking.
    tour.tap("sys_guild_part_member/btnQuit");
    tour.waitFor("sys_main");
    // A friend's invitation and two private lines wait as bubbles.
    tour.serve([&] {
        self.push(M_Guild::onFriendInvite, {.guildId = 7001,
                                            .guildName = "太虚观",
                                            .guildLv = 3,
                                            .guildIcon = 1,
                                            .memberCount = 3,
                                            .quality = 5,
                                            .friendName = "南宫听雪"});
    });
    // The private lines come from a second player on the server, who speaks to the veteran by his
    // role id; the veteran's own client sends nothing.
    standin::Player& other = tour.server().player("veteran2");
    for (const char* line : {"道友好", "今晚一起镇魔？"}) {
        tour.serve([&] {
            standin::speak(
                other, {.messageType = ChatConst::Channel::P2P, .content = line, .receiverId = RoleId(self.roleId())});
        });
    }
    // Waits for the private chat's bubble, because its lines were sent after the invitation.
    // Bubble 2 then leads to the invitation and bubble 7 to the messages, both in the same window.
    tour.waitFor("pop_guild_red_pao/pnlPao7/txtAmount");
    tour.stop(pop_guild_red_pao);
    tour.tap("pop_guild_red_pao/pnlPao2");
    tour.stop(pop_receive_invitation, "alliance");
    tour.tap("pop_receive_invitation/pnlTiaoZiwei#1/btnNo");
    tour.tap("pop_guild_red_pao/pnlPao7");
    tour.stop(pop_receive_invitation, "private");
    tour.leave(pop_receive_invitation);
    tour.tap("sys_main/btnLianMeng");
    tour.stop(sys_guild_apply, "recommended");
    // This alliance bears the name of the one whose invitation was just refused; he can still
    // apply to it.
    tour.tap("sys_guild_apply/pnlRow@太虚观/btnApply");
    tour.tap("sys_guild_apply/imgBtn3");
    tour.stop(sys_guild_apply, "applications");
    tour.tap("sys_guild_apply/imgBtn2");
    tour.type("sys_guild_apply/imgInput", "云");
    tour.tap("sys_guild_apply/btnSearch");
    tour.stop(sys_guild_apply, "search");
    tour.tap("sys_guild_apply/imgBtn1");
    // Joins an alliance at once, which is what makes a second leave possible below.
    tour.tap("sys_guild_apply/btnQuick");
    tour.tap("sys_guild_info/img_extn1");
    tour.tap("sys_guild_info/btn_extn4");
    tour.tap("sys_guild_part_member/btnQuit");
    // Unlike the first time, this leave has to be confirmed.
    tour.stop(pop_guild_exit);
    tour.tap("pop_guild_exit/btnOk");
    tour.waitFor("sys_main");
    tour.tap("sys_main/btnLianMeng");
    tour.stop(sys_guild_apply, "wait");
    // Half a day later the wait after his second leave has run, for founding as for joining.
    tour.serve([&] { standin::changeRole(self, {.lastLeaveGuildTime = standin::now() - 12 * 3600 - 1}); });
    tour.tap("sys_guild_apply/btnCreate");
    tour.type("pop_guild_create/inputName", "云中阁");
    tour.stop(pop_guild_create);
    tour.tap("pop_guild_create/btnCreate");
    tour.stop(sys_guild_info, "founded");
    // Players who belong nowhere ask to join; the founder takes one in and gives them a post.
    tour.wait(61);
    tour.tap("sys_guild_info/pnl_info");
    tour.tap("sys_guild_manage/btnInvite");
    tour.stop(pop_guild_invite);
    tour.leave(pop_guild_invite);
    tour.tap("sys_guild_manage/imgBtn3");
    tour.tap("sys_guild_manage/pnlApplicant#1/btnAgree");
    tour.waitFor("sys_guild_manage/pnlApplicant#2");
    tour.tap("sys_guild_manage/imgBtn2");
    // The button of the second row and that of the first lead to different windows, one for
    // another's post and one for his own side of the matter.
    tour.tap("sys_guild_manage/pnlRow#2/btnManage");
    tour.stop(pop_guild_job_other);
    tour.leave(pop_guild_job_other);
    tour.tap("sys_guild_manage/pnlRow#1/btnManage");
    tour.stop(pop_guild_job_own);
    tour.tap("pop_guild_job_own/btn_chief");
    tour.tap("pop_guild_job/pnlRow#1/btnSelect");
    tour.stop(pop_guild_job);
    tour.tap("pop_guild_job/btnOk");
    // The appointment has to be through before the first row is tapped again, because the same
    // button then opens pop_guild_leader instead of pop_guild_job_own.
    tour.waitForGone("pop_guild_job");
    tour.tap("sys_guild_manage/pnlRow#1/btnManage");
    tour.stop(pop_guild_leader);
    tour.leave(pop_guild_leader);
    tour.leave(sys_guild_manage);
}

}  // namespace cloudstep
