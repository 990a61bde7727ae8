// Choosing the member who is handed a post or appointed to one.
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Lets one member be picked from those handed in, then asks GuildCtrl either to transfer a post or
// to appoint to it. Rows and confirmation share _chosen, and a tap refreshes the list so that the
// tick moves. Confirming does not close the window: that is left to the model's events, such as
// EVENT_POSTS_CHANGED.
class PopGuildJob : public View<JobChooserArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().title);
        // A showType of 2 means appointing, and every other value means a transfer; confirm() has
        // to split the cases the same way.
        const bool transfer = args().showType != 2;
        text("txtHint").setString(transfer ? "请选择一个成员来转让职位" : "请选择任命成员");
        button("btnOk").setTitleText(transfer ? "确认转让" : "确认任命");
        _members.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 6},
                        [this](TableViewCell& row, const GuildMember& member, int) { fillRow(row, member); });
        _members.set(args().mbrs);
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnOk", [this] { confirm(); });
        GuildModel& guild = model<GuildModel>();
        addModelEvent(guild.EVENT_POSTS_CHANGED, [this] { close(); });
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    void fillRow(TableViewCell& row, const GuildMember& member) {
        fillMemberRow(row, member, model<RoleModel>().getServerTime());
        const RoleId roleId = member.roleId;
        // An empty _chosen equals no id, so no row is ticked before the first tap.
        row.widget("imgTick").setVisible(_chosen == roleId);
        row.onClick("btnSelect", [this, roleId] {
            _chosen = roleId;
            _members.refresh();
        });
    }

    void confirm() {
        // The id is looked up among the members again, so one test covers both nothing chosen and
        // an empty list.
        const auto chosen =
            std::ranges::find_if(args().mbrs, [this](const GuildMember& m) { return _chosen == *m.roleId; });
        if (chosen == args().mbrs.end()) return viewMgr().showTip("无可转让职位的成员");
        // One request at a time: the chooser waits for the answer.
        if (!_press.take()) return;
        const std::int64_t guildId = model<GuildModel>().getGuildDetails().guildId;
        if (args().showType != 2) {
            return ctrl<GuildCtrl>().transferPos(
                {.guildId = guildId, .memberId = chosen->roleId, .posType = args().posType}, 1);
        }
        // An appointment also names the member's hall, which a transfer leaves out.
        ctrl<GuildCtrl>().appoint(
            {.guildId = guildId, .branch = chosen->branch, .memberId = chosen->roleId, .posType = args().posType}, 2);
    }

    std::optional<RoleId> _chosen;
    ListOf<GuildMember> _members;
    // Taken only once a member has been found, so a tap with nobody chosen doesn't hold up the
    // next one.
    PressLock _press{*this, "confirm", 2};
};

}  // namespace

VIEW_CLASS(pop_guild_job, PopGuildJob, {.desc = "选择成员", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
