// An officer's own post: leave, hand the chief's seat or the leadership to another member, or move to another hall.
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Wires the menu of an officer's own post and lists the halls with their head counts, marking the
// one the player is in. initWidget() only builds the list; redraw() fills it and is tied to guild
// and member updates, so a move shows once the model has changed.
class PopGuildJobOwn : public View<JobOwnArgs> {
    void initWidget() override {
        widget("btn_chief").setVisible(args().isLeader || args().isChief);
        // The leadership button needs both posts, while the one above needs either.
        widget("btn_leader").setVisible(args().isLeader && args().isChief);
        _halls.create(*this, {.parent = &widget("pnlJobs"), .cell = &widget("pnlJob"), .interval = 4},
                      [this](TableViewCell& row, const GuildJobRow& job, int index) { fillHall(row, job, index); });
    }

    void initEventFunc() override {
        bindOwnPostMenu(*this, false);
        GuildModel& guild = model<GuildModel>();
        refreshOn(guild.EVENT_UPDATE_GUILD, guild.EVENT_UPDATE_GMEMBERS);
    }

    void redraw() override {
        // The arguments are those given on opening, so a change of post while the window is open
        // does not switch the group.
        _halls.set(getJobOwnGroup(args().isChief ? GuildConst::CHIEF : GuildConst::VICE_CHIEF), true);
    }

    void fillHall(TableViewCell& row, const GuildJobRow& job, int index) {
        GuildModel& guild = model<GuildModel>();
        const GuildDetails& details = guild.getGuildDetails();
        // Rows count from 0 and halls from 1, so the job list and the alliance's branches must
        // both be in hall order: index 1 is hall 2 and reads the second branch.
        const int hall = index + 1;
        // With fewer branches than rows, the rest get a blank entry in place of a read past the
        // end.
        const M_Guild::BranchCount entry = index < std::ssize(*details.branches)
                                               ? (*details.branches)[static_cast<size_t>(index)]
                                               : M_Guild::BranchCount{};
        const GuildLevelRow* level = config<GuildLevelRow>().find(static_cast<int>(guild.getGuildLevel()));
        row.widget("imgAltBg").setVisible(index % 2 == 1);
        row.text("txtJob").setString(job.name);
        row.text("txtCount")
            .setString(fillText("$1/$2", *entry.memberCount, job.limit.value_or(level ? level->memberMax : 0)));
        const std::optional<GuildMember> self = guild.getGuildSelfInfo();
        // When the player's own record isn't known, no hall is marked and each row shows its move
        // button, but a tap does nothing.
        const bool here = self && self->branch == hall;
        row.widget("txtState").setVisible(here);
        row.text("txtState").setString("目前所在");
        row.widget("btnMove").setVisible(!here);
        row.onClick("btnMove", [entry, self, guildId = *details.guildId, hall] {
            if (!self) return;
            // The branch's own number is sent where it has one, and the row's hall number
            // otherwise.
            ctrl<GuildCtrl>().changeBranch(
                {.guildId = guildId, .branch = entry.branch.has() ? *entry.branch : hall, .memberId = self->roleId});
        });
    }

    ListOf<GuildJobRow> _halls;
};

}  // namespace

VIEW_CLASS(pop_guild_job_own, PopGuildJobOwn,
           {.desc = "我的职位", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
