// The alliance's management: its details, its members with what the viewer may do to each, and the players who ask
// to join, on three tabs.
#include <map>
#include <set>

#include "engine/widgets/check_box.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/friend_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_text.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Manages an alliance on three tabs numbered from 1: details, members and applicants. Choosing a
// tab draws the details from the model at once, or builds the list on the first visit and requests
// its data; the answer arrives as a model event whose MembersChange value tells changed which part
// to redraw. What each member row offers is decided by actionForGuildManage from the viewer's own
// entry, kept in _self, and the posts the model reports. Those posts can change after the rows are
// filled, so a guild update fills them again.
enum Page { XIANGQING = 1, MEMBER_PAGE = 2, AUDIT = 3 };
// Only the second figure of the applicant count; the list itself is not cut to it.
constexpr std::int64_t kShownApplicationCap = 50;
// Stands in for a missing notice both on the details page and as the starting text of the editor.
// The hub carries the same sentence as its own literal, so a change belongs in both.
constexpr auto kDefaultNotice = "是兄弟就来啃我啊！";

// Each value except none shows one button of a member row; none leaves all three hidden.
enum class RowAction { none, manage, quit, expel };

// The details page's lines.
constexpr std::array kDetailTexts{"txtName",   "txtMembers", "txtFunds",       "txtActive", "txtSerial",
                                  "txtFight",  "txtNotice",  "txtDeclaration", "txtChief",  "txtLeader",
                                  "txtCreate", "txtLevel",   "txtExp"};

// Decides the one button a row shows to the viewer, and the order of the tests matters. A branch
// leader is handled first, so his own row offers manage and not quit. A chief or vice chief then
// manages every row, own one included. Anyone else may quit on their own row, and a captain may
// also expel.
RowAction actionForGuildManage(const GuildMember& row, const std::optional<GuildMember>& self, bool chief, bool vice) {
    // Until the member list has come the viewer is unknown, and no row offers anything.
    if (!self) return RowAction::none;
    const bool own = *row.roleId == *self->roleId;
    if (self->leader) return chief || vice || own ? RowAction::manage : RowAction::none;
    if (chief || vice) return RowAction::manage;
    if (own) return RowAction::quit;
    // A captain reaches only members without these higher posts in the same branch: from branch 2,
    // a plain member of branch 2 can be expelled, one of branch 3 cannot, nor can the leader of
    // branch 2.
    if (self->captain && !row.leader && !row.chief && !row.viceChief && row.branch == self->branch) {
        return RowAction::expel;
    }
    return RowAction::none;
}

class SysGuildManage : public View<GuildManageArgs> {
    void initWidget() override {
        // An index outside 1 to 3 falls back to the details: 0 or 7 opens page 1, while 3 opens
        // the applicants.
        _page = args().index >= XIANGQING && args().index <= AUDIT ? args().index : XIANGQING;
        for (const char* name : {"btnEmail", "btnCondition", "btnInvite"}) _chiefOnly.emplace_back(widget(name));
        _pages = {widget("pnlDetails"), widget("pnlMembers"), widget("pnlAudit")};
        // Looked up inside the details panel, because names such as txtName and txtFight also
        // occur in the applicant rows.
        for (const char* name : kDetailTexts) _details[name] = text(widget("pnlDetails"), name);
        _filter->setSelected(true);
        _filter->onEvent(guard([this](bool all) { showMembers(all); }));
        // Set up last, since choose works on _pages and _details; _page makes the bar start on the
        // page the caller asked for.
        child<TabBar>("nodeTop").setTabs({"道盟详情", "道盟成员", "审核列表"},
                                         guard([this](int page) { choose(page); }), _page);
    }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId(1017)}); });
        onClick("btnEffect", [] { viewMgr().showUI("pop_guild_effect_des"); });
        onClick("btnEmail", [] { viewMgr().showUI(pop_guild_email); });
        onClick("btnCondition", [] { viewMgr().showUI(pop_guild_condition); });
        onClick("btnInvite", [] { viewMgr().showUI(pop_guild_invite); });
        onClick("btnNotice", [] { editText(1); });
        onClick("btnDeclaration", [] { editText(2); });
        onClick("btnRename", [] { viewMgr().showUI(pop_guild_change, {.page = 1}); });
        onClick("btnIcon", [] { viewMgr().showUI(pop_guild_change, {.page = 2}); });
        GuildModel& guild = model<GuildModel>();
        // One event covers three kinds of change, and its argument tells them apart.
        addModelEvent(guild.EVENT_UPDATE_GMEMBERS, [this](MembersChange change) { changed(change); });
        refreshOn(guild.EVENT_UPDATE_GUILD);
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Opens the editor for the notice (1) or the declaration (2); the number travels on to the
    // window so that it knows which text it holds. Anyone but the chief gets a tip instead.
    static void editText(int typed) {
        if (!model<GuildModel>().getIsCheif()) return viewMgr().showTip("上仙您没有更改的权限");
        const GuildDetails& details = model<GuildModel>().getGuildDetails();
        if (typed == 1) {
            viewMgr().showUI(pop_guild_change_info,
                             {.title = "道盟公告",
                              .desc = details.notice.has() ? *details.notice : std::string(kDefaultNotice),
                              .placeholder = "请输入道盟公告",
                              .typed = 1});
            return;
        }
        viewMgr().showUI(
            pop_guild_change_info,
            {.title = "道盟宣言", .desc = *details.declaration, .placeholder = "请输入道盟宣言", .typed = 2});
    }

    // The rows' actions follow the viewer's posts in the details, which come after the members when posts change.
    void redraw() override {
        testChief();
        // fillMember asks the model for the viewer's posts when it fills a row, so rows filled
        // before the posts changed still show the old buttons.
        _members.refresh();
    }

    void testChief() {
        const bool chief = model<GuildModel>().getIsCheif();
        for (const Weak<Widget>& button : _chiefOnly) button->setVisible(chief);
    }

    // The details are drawn from what the model already holds, with no request from here, while
    // the other two pages ask for fresh data on each visit.
    void choose(int page) {
        _page = page;
        for (size_t shown = 0; shown < _pages.size(); ++shown)
            _pages[shown]->setVisible(static_cast<int>(shown) == page - 1);
        if (page == XIANGQING) return drawDetails();
        if (page == MEMBER_PAGE) {
            // Created before the request, because changed ignores members and applicants whose
            // list has no view.
            if (!_members.view()) {
                _members.create(*this, {.parent = _pnlMemberList.get(), .cell = _pnlRow.get(), .interval = 6},
                                [this](TableViewCell& row, const GuildMember& m, int) { fillMember(row, m); });
            }
            return ctrl<GuildCtrl>().reqGuildMembers();
        }
        if (!_applicants.view()) {
            _applicants.create(*this, {.parent = _pnlAuditList.get(), .cell = _pnlApplicant.get(), .interval = 6},
                               [this](TableViewCell& row, const GuildApplicant& a, int) { fillApplicant(row, a); });
        }
        ctrl<GuildCtrl>().reqAuditList();
    }

    void changed(MembersChange change) {
        GuildModel& guild = model<GuildModel>();
        switch (change) {
            case MembersChange::details: return drawDetails();
            case MembersChange::members: {
                // Comes before the list is set, because fillMember compares each row with _self.
                // It is also stored when the members page has not been opened yet.
                _self = guild.getGuildSelfInfo();
                if (!_members.view()) return;
                // The full list replaces whatever was shown, so the box goes back to selected to
                // agree with it.
                _filter->setSelected(true);
                _members.set(guild.getGMembers());
                const GuildLevelRow* level = config<GuildLevelRow>().find(static_cast<int>(guild.getGuildLevel()));
                // The limit is four times memberMax: a value of 20 gives 80. A level without a
                // config row shows 0.
                _txtMemberNum->setString(
                    fillText("成员数量：$1/$2", _members.size(), level ? 4 * level->memberMax : 0));
                return testChief();
            }
            case MembersChange::applicants: {
                if (!_applicants.view()) return;
                // The new list starts a new round of answers, so an applicant still on it can be
                // answered again.
                _answered.clear();
                _applicants.set(guild.getAMembers());
                _txtAuditNum->setString(fillText("审核数量：$1/$2", _applicants.size(), kShownApplicationCap));
                _pnlAuditList->setVisible(!_applicants.empty());
                _pnlAuditEmpty->setVisible(_applicants.empty());
                return;
            }
        }
    }

    // A selected box means all members, a cleared one only those online. The count label is left
    // alone and keeps the number of the full list.
    void showMembers(bool all) {
        GuildModel& guild = model<GuildModel>();
        _members.set(all ? guild.getGMembers() : guild.getOnlineMembers());
    }

    void drawDetails() {
        GuildModel& guild = model<GuildModel>();
        const GuildDetails& details = guild.getGuildDetails();
        const std::string icon = GuildModel::getGuildIcon(details.icon);
        if (!icon.empty()) _imgLogo->loadTexture(fillText("res/csbimages/guild/$1.png", icon));
        detail("txtName").setString(guildNameText(*details.guildName));
        const GuildLevelRow* level = config<GuildLevelRow>().find(static_cast<int>(details.level));
        detail("txtMembers").setString(fillText("$1/$2", *details.memberCount, level ? 4 * level->memberMax : 0));
        detail("txtFunds").setString(*details.funds);
        detail("txtActive").setString(*details.weekActive);
        detail("txtSerial").setString(*details.serialNo);
        detail("txtFight").setString(*details.fightPoint);
        detail("txtNotice")
            .setString(details.notice.has() ? guildNoticeText(*details.notice) : std::string(kDefaultNotice));
        detail("txtDeclaration").setString(guildDeclarationText(*details.declaration));
        detail("txtChief").setString(*details.chiefName);
        // An alliance whose leader left has none.
        const std::string leader = details.leaderName.orElse("");
        detail("txtLeader").setString(leader.empty() ? std::string("无") : leader);
        const auto part = [&](const char* pattern) {
            // Going through a number drops the leading zero, so a month of 03 is shown as 3.
            return std::stoi(serverTime().getTimeStr(pattern, *details.createTime));
        };
        detail("txtCreate").setString(fillText("$1年$2月$3日", part("%Y"), part("%m"), part("%d")));
        detail("txtLevel").setString(fillText("$1级", *details.level));
        // Empty when the level has no config row or the row names no further need; the label then
        // says the highest level is reached instead of showing a fraction.
        const std::optional<std::int64_t> needExp = level ? level->needExp : std::nullopt;
        detail("txtExp").setString(needExp ? fillText("$1/$2", *details.exp, *needExp) : std::string("已是最大等级"));
        _barExp->setPercent(static_cast<float>(expRatio(details.exp, needExp) * 100));
    }

    // The name must be one of kDetailTexts, because the result of the search is used without a
    // test for a miss.
    Text& detail(std::string_view name) { return *_details.find(name)->second; }

    void fillMember(TableViewCell& row, const GuildMember& member) {
        fillMemberRow(row, member, model<RoleModel>().getServerTime());
        GuildModel& guild = model<GuildModel>();
        // Stays false while _self is unknown; the action is none then, so no button shows on the
        // row.
        const bool own = _self && *member.roleId == *_self->roleId;
        const RowAction action = actionForGuildManage(member, _self, guild.getIsCheif(), guild.getIsviceChief());
        row.widget("btnManage").setVisible(action == RowAction::manage);
        row.widget("btnQuit").setVisible(action == RowAction::quit);
        row.widget("btnExpel").setVisible(action == RowAction::expel);
        // Copied into the tap handler, which runs long after this reference is gone; a member
        // without player data gets a default one.
        const PlayerData player = member.playerData.has() ? *member.playerData : PlayerData{};
        // A tap on the viewer's own picture does nothing.
        row.onClick("imgIcon", [own, player] {
            if (!own) viewMgr().showUI(pop_friend_msg, PlayerCard::of(player));
        });
        row.onClick("btnQuit", [] { viewMgr().showUI(pop_guild_exit); });
        // Leads to one of three windows: another member's posts, the window for a branch leader
        // without a higher post, or the own posts of a chief or vice chief. The leader flag is
        // fixed when the row is filled, while the chief and vice posts are read from the model at
        // the tap.
        row.onClick("btnManage", [own, member, leader = _self && _self->leader, &guild] {
            if (!own) return void(viewMgr().showUI(pop_guild_job_other, {.member = member}));
            if (!guild.getIsCheif() && !guild.getIsviceChief()) return void(viewMgr().showUI(pop_guild_leader));
            viewMgr().showUI(pop_guild_job_own, {.isLeader = leader, .isChief = guild.getIsCheif()});
        });
        const RoleId roleId = member.roleId;
        // The tap only opens a question; the request leaves from the dialog's callback, which
        // needs no more than the copied id.
        row.onClick("btnExpel", [this, roleId] {
            viewMgr().showUI(pop_two_btn, {.desc = "你确定将该成员逐出联盟吗？",
                                           .title = "逐出联盟",
                                           .btnStr = {"取消", "确认"},
                                           .cb2 = guard([roleId] { ctrl<GuildCtrl>().expelMember(roleId); }),
                                           .isMask = true});
        });
    }

    void fillApplicant(TableViewCell& row, const GuildApplicant& applicant) {
        // Wrapped as a member only so that memberOnlineText can be used for applicants too; just
        // the id and the player data are filled.
        GuildMember asMember{.roleId = applicant.roleId, .playerData = applicant.playerData};
        const PlayerData player = applicant.playerData.has() ? *applicant.playerData : PlayerData{};
        // A player without a quality counts as 1, both for the frame here and for the colour of
        // the name below.
        row.get<HeadCell>("imgIcon").updateData(
            {.iconId = *player.icon, .frameId = *player.border, .quality = player.quality.orElse(1)});
        Text& name = row.text("txtName");
        name.setString(*player.nickname);
        name.setTextColor(getColorByQuality(player.quality.orElse(1)));
        row.text("txtFight").setString(*player.fightPoint);
        row.text("txtOnline").setString(memberOnlineText(asMember, model<RoleModel>().getServerTime()));
        const RoleId roleId = applicant.roleId;
        row.onClick("imgIcon", [player] { viewMgr().showUI(pop_friend_msg, PlayerCard::of(player)); });
        // One answer an applicant: a second tap before the reply sends nothing.
        row.onClick("btnAgree", [this, roleId] {
            if (_answered.insert(roleId).second) ctrl<GuildCtrl>().agreeApplication(roleId);
        });
        // Both buttons share _answered, so a refusal tapped right after an agreement sends nothing
        // either.
        row.onClick("btnRefuse", [this, roleId] {
            if (_answered.insert(roleId).second) ctrl<GuildCtrl>().refuseApplication(roleId);
        });
    }

    int _page = XIANGQING;
    // The viewer's own entry from the latest member list, empty until the first one arrives.
    std::optional<GuildMember> _self;
    ListOf<GuildMember> _members;
    ListOf<GuildApplicant> _applicants;
    std::set<RoleId> _answered;
    std::vector<Weak<Widget>> _chiefOnly;
    std::array<Weak<Widget>, 3> _pages;
    Found<Widget> _pnlMemberList{this, "pnlMemberList"};
    Found<Widget> _pnlRow{this, "pnlRow"};
    Found<Widget> _pnlAuditList{this, "pnlAuditList"};
    Found<Widget> _pnlApplicant{this, "pnlApplicant"};
    Found<Widget> _pnlAuditEmpty{this, "pnlAuditEmpty"};
    Found<Text> _txtMemberNum{this, "txtMemberNum"};
    Found<Text> _txtAuditNum{this, "txtAuditNum"};
    Found<Image> _imgLogo{this, "imgLogo"};
    // The transparent comparator lets detail search by string_view without building a string for
    // each lookup.
    std::map<std::string, Weak<Text>, std::less<>> _details;
    Found<LoadingBar> _barExp{this, "barExp"};
    Found<CheckBox> _filter{this, "chkOnline"};
};

}  // namespace

VIEW_CLASS(sys_guild_manage, SysGuildManage, {.desc = "道盟管理", .wtype = VC::SYSTEM})

}  // namespace cloudstep
