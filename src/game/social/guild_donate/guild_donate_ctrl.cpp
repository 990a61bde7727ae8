/*
 * Sends the donations and, once the server has taken them, asks for the alliance's details again,
 * fires EVENT_DONATED and shows the goods gained, if there are any.
 */
#include "game/social/guild_donate/guild_donate_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/guild.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void GuildDonateCtrl::guildContri(std::int64_t count) {
    request(M_Guild::guildContri, count, [this, count](const M_Guild::Donation& reply) {
        ctrl<GuildCtrl>().reqGuildDetail(model<RoleModel>().getGuildId());
        // Fired without waiting for the new details, so a listener has to add the count itself.
        getModel().EVENT_DONATED.fire(count);
        if (!reply.list.has() || reply.list->empty()) return;
        const GoodsAmounts gained = toAmounts(*reply.list);
        if (gained.size() == 1)
            return void(
                viewMgr().showUI(pop_tips_goods, {.goodsId = gained.front().goodsId, .amount = gained.front().amount}));
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = gained});
    });
}

}  // namespace cloudstep
