// Choosing members to expel at once: any number, in the order tapped.
#include "game/base/windows/friend_windows.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Lists the members handed in and keeps the ids of those ticked in _chosen, the one state that
// rows and confirmation share. A tap changes _chosen and refreshes the list, which makes fillRow()
// set the ticks anew. Confirming closes the window and sends one expulsion for each id.
class PopGuildExple : public View<ExpelChooserArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().title);
        // The layout is the one named guild/pop_guild_job, so its hint is hidden and its button
        // retitled here.
        widget("txtHint").setVisible(false);
        button("btnOk").setTitleText("确  认");
        _members.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 6},
                        [this](TableViewCell& row, const GuildMember& member, int) { fillRow(row, member); });
        _members.set(args().mbrs);
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnOk", [this] { confirm(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    bool chosen(RoleId roleId) const { return std::ranges::count(_chosen, roleId) > 0; }

    void fillRow(TableViewCell& row, const GuildMember& member) {
        fillMemberRow(row, member, model<RoleModel>().getServerTime());
        const RoleId roleId = member.roleId;
        row.widget("imgTick").setVisible(chosen(roleId));
        const bool own = roleId == model<RoleModel>().getRoleId();
        // A member without player data gets a blank record, so the handler has a value to hold.
        const PlayerData player = member.playerData.has() ? *member.playerData : PlayerData{};
        row.onClick("imgIcon", [own, player] {
            if (!own) viewMgr().showUI(pop_friend_msg, PlayerCard::of(player));
        });
        row.onClick("btnSelect", [this, roleId] {
            // A second tap takes the id out: tapping A, B, A leaves only B, and tapping A once
            // more puts it after B. Each id thus stands in the list at most once.
            if (chosen(roleId)) {
                std::erase(_chosen, roleId);
            } else {
                _chosen.push_back(roleId);
            }
            _members.refresh();
        });
    }

    void confirm() {
        if (_chosen.empty()) return viewMgr().showTip("请选择要逐出的成员");
        // Copied before close(), so that the loop does not read a member of a window already
        // closed.
        const std::vector<RoleId> expelled = _chosen;
        close();
        for (const RoleId roleId : expelled) ctrl<GuildCtrl>().expelMember(roleId);
    }

    std::vector<RoleId> _chosen;
    ListOf<GuildMember> _members;
};

}  // namespace

VIEW_CLASS(pop_guild_exple, PopGuildExple,
           {.desc = "逐出道盟", .file = "guild/pop_guild_job", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
