// The alliance's members and whether each takes part in the evil invasion, with the alliance's usual actions on a
// member by the player's own post.
#include "engine/widgets/text.h"
#include "game/base/windows/friend_windows.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_member_row.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_puppet/guild_puppet_ctrl.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Shows the member list held by the guild model and redraws whenever that list is updated. Each
// redraw first notes the player's own entry, from which the rows decide which buttons to offer.
class PopPuppetMember : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnl_model"), .interval = 6},
                     [this](TableViewCell& row, const GuildMember& member, int) { fillRow(row, member); });
    }

    void initEventFunc() override {
        GuildModel& guild = model<GuildModel>();
        refreshOn(guild.EVENT_UPDATE_GMEMBERS);
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Asks for the alliance's details and for the event's members on entering. redraw reads only
    // the guild model, so new values appear once EVENT_UPDATE_GMEMBERS fires.
    void onEnter() override {
        ctrl<GuildCtrl>().reqGuildDetail(model<RoleModel>().getGuildId());
        ctrl<PuppetCtrl>().reqGuildMembers();
    }

    void redraw() override {
        GuildModel& guild = model<GuildModel>();
        // Has to come before the rows are set, as fillRow reads it to find the own row and the
        // player's posts.
        _self = guild.getGuildSelfInfo();
        const std::vector<GuildMember>& members = guild.getGMembers();
        _rows.set(members, true);
        text("txtNumber").setString(fillText("参战人数：$1/$2", PuppetModel::getMeberNum(), members.size()));
    }

    void fillRow(TableViewCell& row, const GuildMember& member) {
        fillMemberRow(row, member, model<RoleModel>().getServerTime());
        const bool own = _self && _self->roleId == member.roleId;
        onClick(row.widget("pnlGood"), [own, member] {
            // A press on the own row, or on a member without player data, does nothing.
            if (!own && member.playerData.has()) viewMgr().showUI(pop_friend_msg, PlayerCard::of(*member.playerData));
        });
        const bool joins = member.joinAct;
        row.widget("txtDes").setVisible(!joins);
        Widget& buttons = row.widget("pnlButtons");
        // A member who takes part has no note in the row, so the buttons sit at mid-height;
        // otherwise they move down to 0.3 to leave room for it.
        buttons.setPositionY(row.getContentSize().height * (joins ? 0.5F : 0.3F));
        const GuildMember self = _self.value_or(GuildMember{});
        const bool chiefly = self.chief || self.viceChief;
        // In effect a chief or vice chief may manage every row, while a leader without either post
        // gets the button only on the own row.
        const bool manage = (self.leader && chiefly) || chiefly || (self.leader && own);
        Widget& management = row.widget("btnManagement");
        management.setVisible(manage);
        // Only a player without any of the three posts can quit from here, and only on the own
        // row, so this button and the management one never show together.
        row.widget("btn_quit").setVisible(!self.leader && !chiefly && own);
        // The handler holds copies of both entries and thus acts on the posts as they were when
        // the row was drawn.
        onClick(management, [self, member, own] { manageMember(self, member, own); });
        onClick(row.widget("btn_quit"), [] { viewMgr().showUI(pop_guild_exit); });
    }

    // On the player's own row the actions of the player's posts; on another's, those on that member.
    static void manageMember(const GuildMember& self, const GuildMember& member, bool own) {
        if (!own) return viewMgr().showUI(pop_guild_job_other, {.member = member}), void();
        // Both posts at once are tested first, since the plain leader branch below would catch
        // this case too. isChief tells a chief from a vice chief.
        if (self.leader && (self.chief || self.viceChief)) {
            viewMgr().showUI(pop_guild_job_own, {.isLeader = true, .isChief = self.chief});
        } else if (self.leader) {
            viewMgr().showUI(pop_guild_leader);
        } else if (self.chief) {
            viewMgr().showUI(pop_guild_job_own, {.isLeader = false, .isChief = true});
        }
    }

    // The player's own entry as of the last redraw; while it is empty no row counts as the own
    // one.
    std::optional<GuildMember> _self;
    ListOf<GuildMember> _rows;
};

}  // namespace

VIEW_CLASS(pop_puppet_member, PopPuppetMember, {.desc = "参战成员", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
