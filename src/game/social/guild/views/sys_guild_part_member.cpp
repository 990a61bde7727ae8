// The alliance's members hall by hall, or all together: head counts, the week's activity and power of the view, and on
// each row the action that the viewer may take on that member.
#include "engine/widgets/check_box.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/friend_windows.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// At most one of a row's three buttons shows; none hides them together.
enum class MemberRowAction { none, manage, quit, expel };

// The first rule that matches decides; before the own record is known no row offers anything.
MemberRowAction actionForGuildPartMember(const GuildMember& row, const std::optional<GuildMember>& self,
                                         bool chiefOrVice) {
    if (!self) return MemberRowAction::none;
    // Role ids are compared by value, so this also holds when the row and the own record are
    // separate copies.
    const bool own = *row.roleId == *self->roleId;
    // The leader's row is settled before the later rules. A leader looking at their own row
    // therefore gets manage instead of quit, and a captain of the same hall gets nothing here
    // instead of expel.
    if (row.leader) return chiefOrVice || own ? MemberRowAction::manage : MemberRowAction::none;
    // This covers the officer's own row too, so a chief or vice chief is offered manage there and
    // not quit.
    if (chiefOrVice) return MemberRowAction::manage;
    if (own) return MemberRowAction::quit;
    // A captain's reach ends at their own hall: the captain of hall 2 may expel a plain member of
    // hall 2, but sees no button on a member of hall 3. The own row has already returned above, so
    // captains are not offered their own expulsion.
    if (self->captain && !row.chief && !row.viceChief && row.branch == self->branch) return MemberRowAction::expel;
    return MemberRowAction::none;
}

// Draws from what GuildModel already holds and asks the controller for newer members alongside.
// choose() switches the hall and builds a new list, while redraw() recomputes the counts, totals
// and rows for the hall in _view. The rows read _self and the officer flags, so those decide which
// buttons appear.
class SysGuildPartMember : public View<> {
    void initWidget() override {
        // Tiles are stored in item order because tile() finds them by position. The loop must
        // finish before choose() below, which already touches each of them.
        for (int item = 1; item <= GuildConst::kAllBranches; ++item) {
            Widget& tile = widget(itemName(item));
            // Only the halls take a name from GuildConst; the tile for the whole alliance keeps
            // the one in its layout.
            if (item <= GuildConst::kBranches) text(tile, "txtName").setString(GuildConst::branchName(item));
            _tiles.push_back({.sel = widget(tile, "imgSel"), .count = text(tile, "txtCount")});
        }
        _filter->setSelected(true);
        // The box means "show all", so the stored flag is its opposite. Only the rows change: the
        // totals go on covering the whole view.
        _filter->onEvent(guard([this](bool all) {
            _onlyOnline = !all;
            _rows.set(visibleRows());
        }));
        for (int branch = 1; branch <= GuildConst::kBranches; ++branch) ctrl<GuildCtrl>().getPartMembers(branch);
        choose(GuildConst::kAllBranches);
    }

    void initEventFunc() override {
        for (int item = 1; item <= GuildConst::kAllBranches; ++item) {
            onClick(itemName(item), [this, item] { choose(item); });
        }
        // The list is gathered at the tap, for the hall shown at that moment. It comes from the
        // whole view, so offline members are included even while the filter hides them.
        onClick(*_btnExpelMany,
                [this] { viewMgr().showUI(pop_guild_exple, {.title = "逐出道盟", .mbrs = expellable()}); });
        GuildModel& guild = model<GuildModel>();
        refreshOn(guild.EVENT_GUILD_PART_MEMER, guild.EVENT_UPDATE_GMEMBERS, guild.EVENT_UPDATE_GUILD);
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    static std::string itemName(int item) { return "pnlItem" + std::to_string(item); }

    // A hall's tile on the left: whether it is the one shown, and its head count.
    struct Tile {
        Weak<Widget> sel;
        Weak<Text> count;
    };
    // Items count from 1 and the vector from 0, so item 1 is _tiles[0]. An item outside the range
    // makes at() throw.
    Tile& tile(int item) { return _tiles.at(static_cast<size_t>(item - 1)); }

    // Shows one hall, or the whole alliance for kAllBranches. The order matters: _view is set
    // first because the totals and rows are read through it, and the list must exist before
    // redraw() fills it.
    void choose(int item) {
        _view = item;
        for (int each = 1; each <= GuildConst::kAllBranches; ++each) tile(each).sel->setVisible(each == item);
        _onlyOnline = false;
        _filter->setSelected(true);
        // On the first call there is no list yet to take down. Later calls remove the old one
        // before its handle is dropped, or it would stay in the panel beneath the new one.
        if (_rows.view()) _rows->removeFromParent();
        _rows = {};
        _rows.create(*this, {.parent = _pnlList.get(), .cell = _pnlRow.get(), .interval = 16},
                     [this](TableViewCell& row, const GuildMember& member, int) { fillRow(row, member); });
        redraw();
        // redraw() has just filled the list with the flag that keeps its place; this fill goes
        // without that flag, for a hall newly chosen. The filter is off by now, so both fills hold
        // the same members.
        _rows.set(visibleRows());
        // Asking comes last, so the hall is drawn at once from the members the model already has.
        ctrl<GuildCtrl>().reqGuildMembers();
        for (int branch = 1; branch <= GuildConst::kBranches; ++branch) ctrl<GuildCtrl>().getPartMembers(branch);
    }

    // A hall the model has no list for reads as an empty one: it counts 0 members, adds nothing to
    // the totals and leaves the expel button hidden.
    std::vector<GuildMember> wholeView() {
        return model<GuildModel>().getPartMembers(_view).value_or(std::vector<GuildMember>());
    }

    // The members of the view that an officer may expel: all but the chief and the vice chief.
    std::vector<GuildMember> expellable() {
        std::vector<GuildMember> members = wholeView();
        std::erase_if(members, [](const GuildMember& m) { return m.chief || m.viceChief; });
        return members;
    }

    std::vector<GuildMember> visibleRows() {
        std::vector<GuildMember> rows = wholeView();
        if (_onlyOnline) {
            // A member without player data counts as offline and is hidden by the filter.
            std::erase_if(rows, [](const GuildMember& m) { return !m.playerData.has() || !m.playerData->online; });
        }
        return rows;
    }

    void redraw() override {
        GuildModel& guild = model<GuildModel>();
        // Taken anew before the rows are set below, since fillRow() compares each member with it
        // to mark the own row and choose the action.
        _self = guild.getGuildSelfInfo();
        const GuildLevelRow* level = config<GuildLevelRow>().find(static_cast<int>(guild.getGuildLevel()));
        // Without a config row for the guild's level the cap is 0, and a hall of 5 reads 5/0.
        const std::int64_t hallCap = level ? level->memberMax : 0;
        for (int item = 1; item <= GuildConst::kAllBranches; ++item) {
            const size_t count = guild.getPartMembers(item).value_or(std::vector<GuildMember>()).size();
            // memberMax is the cap of a single hall, so the alliance tile multiplies it: 30 a hall
            // over 4 halls would give 120.
            const std::int64_t cap = item == GuildConst::kAllBranches ? hallCap * GuildConst::kBranches : hallCap;
            tile(item).count->setString(fillText("人数:$1/$2", count, cap));
        }
        const std::vector<GuildMember> whole = wholeView();
        std::int64_t active = 0;
        std::int64_t power = 0;
        for (const GuildMember& member : whole) {
            active += member.weekActive;
            // A member without player data still adds their week's activity, but no power.
            if (member.playerData.has()) power += member.playerData->fightPoint;
        }
        const bool all = _view == GuildConst::kAllBranches;
        _txtActiveCaption->setString(all ? "道盟周活跃:" : "分堂周活跃:");
        _txtPowerCaption->setString(all ? "道盟总战力:" : "分堂总战力:");
        _txtActive->setString(active);
        _txtPower->setString(power);
        _btnExpelMany->setVisible((guild.getIsCheif() || guild.getIsviceChief()) && !expellable().empty());
        // A refresh shows the whole view again, where the list stood.
        _onlyOnline = false;
        _filter->setSelected(true);
        _rows.set(wholeView(), true);
    }

    // Sets each button's visibility both ways, so a cell filled earlier for another member keeps
    // none of that member's buttons. The handlers take copies, because they run after the member
    // reference has gone.
    void fillRow(TableViewCell& row, const GuildMember& member) {
        fillMemberRow(row, member, model<RoleModel>().getServerTime());
        const bool own = _self && *member.roleId == *_self->roleId;
        row.widget("imgOwnBg").setVisible(own);
        GuildModel& guild = model<GuildModel>();
        const MemberRowAction action =
            actionForGuildPartMember(member, _self, guild.getIsCheif() || guild.getIsviceChief());
        row.widget("btnManage").setVisible(action == MemberRowAction::manage);
        row.widget("btnQuit").setVisible(action == MemberRowAction::quit);
        row.widget("btnExpel").setVisible(action == MemberRowAction::expel);
        // Default player data stands in when the member has none, so an empty field is not
        // dereferenced.
        const PlayerData player = member.playerData.has() ? *member.playerData : PlayerData{};
        row.onClick("imgIcon", [own, player] {
            if (!own) viewMgr().showUI(pop_friend_msg, PlayerCard::of(player));
        });
        row.onClick("btnQuit", [] { viewMgr().showUI(pop_guild_exit); });
        // The member and the own record are those of the last fill, but the officer flags are read
        // again at the tap. Another's row opens the job window for that member. On the own row an
        // officer gets the own-job window, and anyone else, which by the action rule means the
        // leader, gets pop_guild_leader.
        row.onClick("btnManage", [own, member, self = _self] {
            GuildModel& guild = model<GuildModel>();
            if (!own) return void(viewMgr().showUI(pop_guild_job_other, {.member = member}));
            if (!guild.getIsCheif() && !guild.getIsviceChief()) return void(viewMgr().showUI(pop_guild_leader));
            viewMgr().showUI(pop_guild_job_own, {.isLeader = self && self->leader, .isChief = guild.getIsCheif()});
        });
        const RoleId roleId = member.roleId;
        // Nothing is sent until the second button, 确认, is pressed; no callback is given for 取消.
        row.onClick("btnExpel", [this, roleId] {
            viewMgr().showUI(pop_two_btn, {.desc = "你确定将该成员逐出联盟吗？",
                                           .title = "逐出联盟",
                                           .btnStr = {"取消", "确认"},
                                           .cb2 = guard([roleId] { ctrl<GuildCtrl>().expelMember(roleId); })});
        });
    }

    // A hall's number from 1 to kBranches, or kAllBranches for the alliance as a whole.
    int _view = GuildConst::kAllBranches;
    bool _onlyOnline = false;
    std::optional<GuildMember> _self;
    ListOf<GuildMember> _rows;
    std::vector<Tile> _tiles;
    Found<Widget> _pnlList{this, "pnlList"};
    Found<Widget> _pnlRow{this, "pnlRow"};
    // The rows repeat the names of the totals.
    Found<Widget> _pnlTotals{this, "pnlTotals"};
    // These look inside _pnlTotals, and members are initialised in the order they are declared, so
    // the panel must stay above them.
    Found<Text> _txtActiveCaption{this, _pnlTotals, "txtActiveCaption"};
    Found<Text> _txtPowerCaption{this, _pnlTotals, "txtPowerCaption"};
    Found<Text> _txtActive{this, _pnlTotals, "txtActive"};
    Found<Text> _txtPower{this, _pnlTotals, "txtPower"};
    Found<Widget> _btnExpelMany{this, "btnExpelMany"};
    Found<CheckBox> _filter{this, "chkAll"};
};

}  // namespace

VIEW_CLASS(sys_guild_part_member, SysGuildPartMember, {.desc = "分堂", .wtype = VC::SYSTEM})

}  // namespace cloudstep
