// The online members who hold no hole of this treasure, to invite; those invited a moment ago wear a stamp.
#include "engine/widgets/image.h"
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_treasure/guild_treasure_ctrl.h"
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using Invitee = M_GodTreasure::Invitee;

// Asks for the members on opening and draws them from the model when EVENT_INVITE_LIST tells that
// they came. The invitations themselves are remembered in the model, so the stamps outlast this
// window.
class PopGuildInvitation : public View<GuildInvitationArgs> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 12},
                     [this](TableViewCell& row, const Invitee& member, int) { fillRow(row, member); });
        ctrl<TreasureCtrl>().reqMibaoInviteList();
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        refreshOn(model<TreasureModel>().EVENT_INVITE_LIST);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void redraw() override {
        const TreasureModel& treasures = model<TreasureModel>();
        const TreasureDetail* detail = treasures.getCurTreasureDetail(args().treasureId);
        const RoleId me = model<RoleModel>().getRoleId();
        const std::int64_t now = serverTime().getTime();
        std::vector<Invitee> shown;
        for (const Invitee& member : treasures.getInviteList()) {
            if (!member.playerData->online || RoleId(member.roleId) == me) continue;
            // Without a stored detail of this treasure nobody can be told to hold a hole, so the
            // online members are all offered.
            if (detail && std::ranges::count(*detail->enterList, *member.roleId) > 0) continue;
            shown.push_back(member);
        }
        // Those who can still be invited come first, and both groups keep the server's order: with
        // A and C invited, A, B, C, D becomes B, D, A, C. One reading of the time serves the whole
        // sorting.
        std::ranges::stable_partition(
            shown, [&](const Invitee& member) { return !treasures.isInvitatedByRoleId(RoleId(member.roleId), now); });
        _rows.set(std::move(shown), true);
        // Asks the rows and not `shown`, which was moved from just above.
        widget("txtEmpty").setVisible(_rows.empty());
    }

    void fillRow(TableViewCell& row, const Invitee& member) {
        const PlayerData& player = *member.playerData;
        Text& name = row.text("txtName");
        name.setString(*player.nickname);
        name.setTextColor(QualityNoOutlineColor(player.quality));
        row.text("txtPower").setString(fillText("战力：$1", *player.fightPoint));
        row.text("txtLevel").setString(fillText("$1级", *player.level));
        row.get<HeadCell>("head").updateData({.iconId = *player.icon, .frameId = 0, .quality = *player.quality});
        // The minute is checked as the row is filled, so a stamp changes with the next filling and
        // not by a timer.
        const bool invited = model<TreasureModel>().isInvitatedByRoleId(RoleId(member.roleId), serverTime().getTime());
        row.widget("btnInvite").setVisible(!invited);
        row.widget("imgInvited").setVisible(invited);
        // The handler keeps its own copy of the id, because `member` is a reference that need not
        // outlive this call.
        const RoleId roleId(member.roleId);
        row.onClick("btnInvite", [this, roleId] {
            // Noted before the request and the redraw, so that the stamp shows and the row moves
            // behind the others without waiting for the server.
            model<TreasureModel>().addInvitatedRoleId(roleId, serverTime().getTime());
            ctrl<TreasureCtrl>().inviteFriend(roleId, args().treasureId);
            redraw();
        });
    }

    ListOf<Invitee> _rows;
};

}  // namespace

VIEW_CLASS(pop_guild_invitation, PopGuildInvitation,
           {.desc = "邀请盟友", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
