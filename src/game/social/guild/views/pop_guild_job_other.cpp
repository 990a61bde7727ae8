// What an officer may do to another member: appoint them vice chief or captain of their hall, move them to another
// hall, take their post back, or expel them.
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/friend_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Shows one member's card above a list of posts and halls, each row offering what can be done with
// it for this member. fillJob() picks between a state text, an appoint button and a move button,
// while countOf() gives the seats taken. Requests go to GuildCtrl, and the window closes when the
// model reports changed posts, so the rows are filled from the list set on opening.
constexpr Color kHolder = Color::hex(0x037618);
constexpr Color kGuildJobOtherPlain = Color::hex(0x454545);

// The highest post wins, so the order of the tests matters: a member who is both leader and
// captain is labelled as leader.
std::string positionLabel(const GuildMember& member) {
    if (member.leader) return "领袖";
    if (member.chief) return "盟主";
    if (member.viceChief) return "副盟主";
    if (member.captain) return "堂主";
    return "成员";
}

class PopGuildJobOther : public View<JobOtherArgs> {
    void initWidget() override {
        const GuildMember& target = args().member;
        // Without player data the card is drawn from a blank record, with quality 1 for frame and
        // name colour.
        const PlayerData player = target.playerData.has() ? *target.playerData : PlayerData{};
        child<HeadCell>("imgIcon").updateData(
            {.iconId = *player.icon, .frameId = *player.border, .quality = player.quality.orElse(1)});
        Text& name = text("txtName");
        name.setString(*player.nickname);
        name.setTextColor(getColorByQuality(player.quality.orElse(1)));
        text("txtLevel").setString(fillText("$1级", *player.level));
        text("txtBranch").setString(GuildConst::branchName(target.branch));
        text("txtActive").setString(*target.weekActive);
        text("txtContri").setString(*target.contribution);
        text("txtPos").setString(positionLabel(target));
        _jobs.create(*this, {.parent = &widget("pnlJobs"), .cell = &widget("pnlJob"), .interval = 4},
                     [this](TableViewCell& row, const GuildJobRow& job, int index) { fillJob(row, job, index); });
        _jobs.set(getJobOtherGroup(GuildConst::CHIEF, target.branch));
    }

    void initEventFunc() override {
        // The handlers hold their own copy of the member, so they don't reach back into the
        // window's arguments.
        const GuildMember target = args().member;
        onClick("imgIcon", [target] {
            if (target.playerData.has()) viewMgr().showUI(pop_friend_msg, PlayerCard::of(*target.playerData));
        });
        // Taking the post back is sent at once; expelling, below, asks first and sends only from
        // the dialog's second button.
        onClick("btn_fire", [target] { ctrl<GuildCtrl>().removePosition(target.roleId); });
        onClick("btn_quit", [this, target] {
            viewMgr().showUI(pop_two_btn, {.desc = "你确定将该成员逐出联盟吗？",
                                           .title = "逐出联盟",
                                           .btnStr = {"取消", "确认"},
                                           .cb2 = guard([target] { ctrl<GuildCtrl>().expelMember(target.roleId); }),
                                           .isMask = true});
        });
        onClick("btnClose", [this] { close(); });
        GuildModel& guild = model<GuildModel>();
        addModelEvent(guild.EVENT_POSTS_CHANGED, [this] { close(); });
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Vice chief and captain are single seats and read 0/1 or 1/1. A hall is found by its number
    // among the alliance's branches: 12 members, no limit of its own and a memberMax of 30 give
    // 12/30. A hall that isn't among them falls through to 0/1.
    std::string countOf(const GuildJobRow& job) const {
        GuildModel& guild = model<GuildModel>();
        if (job.pos == 3) return fillText("$1/1", guild.isHavevIceChief() ? 1 : 0);
        if (job.isCaptainPost()) return fillText("$1/1", guild.isHaveBrachCaptain(job.branch.value_or(0)) ? 1 : 0);
        for (const M_Guild::BranchCount& hall : *guild.getGuildDetails().branches) {
            if (hall.branch != job.branch.value_or(0)) continue;
            const GuildLevelRow* level = config<GuildLevelRow>().find(static_cast<int>(guild.getGuildLevel()));
            // The job's own limit goes before the level's memberMax; with neither the limit is 0.
            return fillText("$1/$2", *hall.memberCount, job.limit.value_or(level ? level->memberMax : 0));
        }
        return "0/1";
    }

    void fillJob(TableViewCell& row, const GuildJobRow& job, int index) {
        const GuildMember& target = args().member;
        row.widget("imgAltBg").setVisible(index % 2 == 1);
        row.text("txtJob").setString(job.name);
        row.text("txtCount").setString(countOf(job));
        Text& state = row.text("txtState");
        Button& appoint = row.button("btnAppoint");
        Button& move = row.button("btnMove");
        // All three are set on every fill, because a row may have shown another job before. Each
        // branch below then leaves exactly one of them visible.
        state.setVisible(true);
        appoint.setVisible(false);
        move.setVisible(false);
        state.setTextColor(kGuildJobOtherPlain);
        // The holder is looked for first, so a post already filled shows a name and offers no
        // appointment.
        if (const auto holder = model<GuildModel>().getGuildMbrInfoByPos(job, target)) {
            state.setString(*holder->playerData->nickname);
            // A captain can only come from the hall itself: for a member of hall 2 the vacant
            // captain's post of hall 2 offers the button, while that of hall 3 ends in the last
            // branch with a text. The vice chief's post has no such bound.
            state.setTextColor(kHolder);
        } else if (job.pos == 3 || (job.isCaptainPost() && job.branch == target.branch)) {
            state.setVisible(false);
            appoint.setVisible(true);
        } else if (job.isHall()) {
            // The member's present hall shows the text and the others the move button, never both.
            const bool here = job.branch == target.branch;
            state.setVisible(here);
            state.setString("目前所在");
            move.setVisible(!here);
        } else {
            state.setString("不属于该分堂");
        }
        const std::int64_t guildId = model<GuildModel>().getGuildDetails().guildId;
        row.onClick("btnAppoint", [job, target, guildId] {
            M_Guild::Appointment appointment{.guildId = guildId,
                                             .memberId = target.roleId,
                                             .posType = job.pos == 3 ? GuildConst::VICE_CHIEF : GuildConst::CAPTION};
            // A post tied to no hall leaves the branch unset in the request.
            if (job.branch) appointment.branch = *job.branch;
            ctrl<GuildCtrl>().appoint(appointment, 2);
        });
        row.onClick("btnMove", [job, target, guildId] {
            // A captain is turned away before any request is sent; the post has to be taken back
            // first.
            if (target.captain) return viewMgr().showTip("该成员为堂主，撤除职位后方可进行换堂");
            ctrl<GuildCtrl>().changeBranch(
                {.guildId = guildId, .branch = job.branch.value_or(1), .memberId = target.roleId});
        });
    }

    ListOf<GuildJobRow> _jobs;
};

}  // namespace

VIEW_CLASS(pop_guild_job_other, PopGuildJobOther,
           {.desc = "成员职位", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
