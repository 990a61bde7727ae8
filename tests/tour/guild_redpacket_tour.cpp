/*
 * Collects, opens and looks at alliance red packets, then sees three sent by another member arrive
 * as bubbles on the main screen. The donations at the start prepare the packet that the later
 * steps look up by its title.
 */
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "standin/features/guild.h"
#include "standin/features/guild_redpacket.h"
#include "tour/tour.h"
#include "ui/view_mgr.h"

namespace cloudstep {

TOUR(guild_redpacket) {
    const std::int64_t me = tour.enter("veteran").roleId();
    tour.tap("sys_main/btnLianMeng");
    // Three rounds, because the packet used below is the one for donating three times. The goods
    // list is closed in each round so that the donation button can be reached again.
    for (int donation = 0; donation < 3; ++donation) {
        tour.tap("sys_guild_info/btn_sys4");
        tour.tap("pop_guild_donate/btnUse");
        tour.waitFor("pop_tips_goods_list");
        tour.leave("pop_tips_goods_list");
    }
    tour.tap("sys_guild_info/btn_sys9");
    tour.waitFor("sys_guild_red/pnlGuildRow");
    tour.stop(sys_guild_red, "alliance");
    tour.tap("sys_guild_red/pnlGuildRow@充值有礼，福泽同盟/btnGet");
    tour.stop(pop_guild_open_red);
    tour.tap("pop_guild_open_red/pnlTouch");
    tour.stop(pop_get_redvalue, "opened");
    tour.leave(pop_get_redvalue);
    tour.tap("sys_guild_red/pnlGuildRow@捐献三次，聊表心意/btnLook");
    tour.stop(pop_get_redvalue, "closed");
    tour.leave(pop_get_redvalue);
    tour.tap("sys_guild_red/imgBtn2");
    tour.waitFor("sys_guild_red/pnlMyRow");
    tour.stop(sys_guild_red, "mine");
    tour.tap("sys_guild_red/pnlMyRow@捐献三次，聊表心意/btnSend");
    tour.stop(pop_set_red);
    tour.leave(pop_set_red);
    tour.tap("sys_guild_red/imgBtn3");
    tour.waitFor("sys_guild_red/pnlTaskRow");
    tour.stop(sys_guild_red, "tasks");
    tour.tap("sys_guild_red/btnClose");
    // The red packet window is closed by now, so the bubble can be tapped. The alliance is looked
    // up on the server from the role id kept at the start.
    tour.serve([me] {
        const std::int64_t guildId = standin::allianceOfRole(me);
        standin::memberSendsRedPacket(guildId, 4);
        standin::memberSendsRedPacket(guildId, 2);
        standin::memberSendsRedPacket(guildId, 1);
    });
    tour.waitFor("pop_guild_red_pao/pnlPao1");
    tour.tap("pop_guild_red_pao/pnlPao1");
    tour.stop(pop_daomeng_red);
}

}  // namespace cloudstep
