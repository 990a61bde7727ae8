// The hunting team: on the first tab the player's own team (its monster, three places, leave, kick, room code,
// invite, recruit in chat and fight), on the second the open teams, sixteen to a page, asked again every 5 seconds.
#include <algorithm>
#include <array>
#include <vector>

#include "game/account/login/login_model.h"
#include "game/base/chengxian_config.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/chat_windows.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/config.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {

// The open teams that a page shows: finished ones leave the model's list; fewer members first, then the stronger
// monster.
std::vector<M_ZWG::ListEntry> ziweiOpenTeams(std::vector<M_ZWG::ListEntry>& teams) {
    // This erases from the caller's own vector, while the sorting below works on a copy and leaves
    // the caller's order alone. An entry without a finish flag counts as open.
    std::erase_if(teams, [](const M_ZWG::ListEntry& entry) { return entry.finish.orElse(false); });
    std::vector<M_ZWG::ListEntry> sorted = teams;
    const auto quality = [](const M_ZWG::ListEntry& entry) {
        const ZwgMonsterRow* row = ZiweiModel::getZwgMonsterConfig(static_cast<int>(entry.confId.orElse(0)));
        // A monster without a row gets 0, which places its team after those of higher quality with
        // the same member count.
        return row ? row->quality : 0;
    };
    std::ranges::stable_sort(sorted, [&](const M_ZWG::ListEntry& a, const M_ZWG::ListEntry& b) {
        // The negated quality lets one ascending comparison do both: one member with quality 3
        // gives (1, -3), ahead of (1, -2), and both come ahead of (2, -5). Equal pairs keep their
        // order.
        return std::pair(a.memberCount.orElse(0), -quality(a)) < std::pair(b.memberCount.orElse(0), -quality(b));
    });
    return sorted;
}

// The line that recruits in chat: plain, as typed, and as the link's markup.
ZiweiRecruit ziweiRecruit(const M_ZWG::Team& team) {
    const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(team.monsterId.orElse(0)));
    const std::string name = monster ? monster->name : std::string();
    const std::size_t members = team.members->size();
    // The two templates number their arguments differently: in the markup the colour takes $1, so
    // the name moves to $2 and the member count to $3. The teamUid must be present, which
    // recruit() checks before calling.
    return {.text = fillText("紫薇宫$1大家来加入吧！[加入队伍]($2/3)", name, members),
            .teamUid = *team.teamUid,
            .str = fillText("紫薇宫<font color=$1>$2</font>大家来加入吧！<font color=#03BEED >[加入队伍]</font>($3/3)",
                            getQuality16Color(monster ? monster->quality : 1), name, members)};
}

namespace {

constexpr int kZiweiTeamPerPage = 16;
constexpr double kListEvery = 5;
// Index 0 is a blank, so a branch of 1 to 3 can be used as the index directly.
constexpr std::array<std::string_view, 4> kZiweiTeamBranches{"", "天 罡", "地 煞", "星 宿"};

// A number that is not known yet, or has no free count, reads as 0 and looks the same to the
// callers as one used up.
Amount freeOf(NumberType type) {
    const NumberInfo* info = model<NumberModel>().getNumberInfoById(type);
    return info ? info->freeNumber.orElse(0) : 0;
}

// _tab and _noTeam decide together which panel is visible, and selectTab() applies them. Button
// presses send requests through ZiweiCtrl; the answers come back as model events, which redraw
// both pages or move the window to another state. drawTeam() reads the model's record each time,
// while the list page works from _shown, the sorted copy of its last drawing.
class PopZiweiTeam : public View<ZwgTeamArgs> {
    void initWidget() override {
        _noTeam = args().noTeam;
        // A double tap that opened the window does not press what lies under the finger here.
        _pressing.hold();
        selectTab(1);
        timerRepeats(kListEvery, [] { ctrl<ZiweiCtrl>().reqTeamList(); });
        // Asks at once instead of relying on the timer for the first list.
        ctrl<ZiweiCtrl>().reqTeamList();
        // Only a notice: the window stays open and usable with no team rewards left.
        if (freeOf(ZiweiModel::getZwgBaseConfig().teamTimesID) == 0) viewMgr().showTip("今日团队次数已满,无法获得奖励");
    }

    void initEventFunc() override {
        ZiweiModel& palace = model<ZiweiModel>();
        refreshOn(palace.EVENT_TEAM_DATA, palace.EVENT_TEAM_LIST);
        addModelEvent(palace.EVENT_TEAM_GONE, [this] { close(); });
        addModelEvent(palace.EVENT_JOINED, [this] {
            // Cleared before selectTab(), which reads it to choose between pnl_noTeam and
            // pnl_team.
            _noTeam = false;
            selectTab(1);
        });
        onClick("btn_tab1", [this] { selectTab(1); });
        onClick("btn_tab2", [this] { selectTab(2); });
        onClick("btn_other", [this] { selectTab(2); });
        onClick("btn_return", [this] { close(); });
        onClick("btn_leave", [this] {
            if (_pressing.take()) ctrl<ZiweiCtrl>().leaveTeam();
        });
        onClick("btn_pwd", [this] { pressPassword(); });
        onClick("btn_fight", [this] {
            if (_pressing.take()) fight();
        });
        onClick("btn_chat", [this] { recruit(); });
        for (int place = 1; place <= 3; ++place) {
            onClick(fillText("btn_add$1", place), [this] {
                // The invite window opens from the request's callback, not from the press itself.
                if (_pressing.take())
                    ctrl<ZiweiCtrl>().reqInviteList(guard([] { viewMgr().showUI(pop_ziwei_invite); }));
            });
            onClick(widget(fillText("pnl_member$1", place)), "btn_kick", [this, place] { kick(place); });
        }
        for (int cell = 1; cell <= kZiweiTeamPerPage; ++cell) {
            onClick(fillText("pnl_cell$1", cell), [this, cell] { pickTeam(cell); });
        }
        // The page buttons grow while held and turn the page when let go.
        for (const auto& [name, step] : {std::pair{"btn_left", -1}, std::pair{"btn_right", 1}}) {
            button(name).onTouch(guard([this, step](const TouchEvent& touch) {
                                     if (touch.began()) touch.target->setScale(1.1F);
                                     // The scale goes back on released(), while the page turns on
                                     // ended() alone.
                                     if (touch.released()) touch.target->setScale(1);
                                     if (touch.ended()) turnPage(step);
                                 }),
                                 true);
        }
    }

    void selectTab(int tab) {
        _tab = tab;
        for (int index = 1; index <= 2; ++index) {
            widget(fillText("img_tab$1", index)).setVisible(index == tab);
        }
        // Exactly one of the three panels is visible: the list on tab 2, and on tab 1 either the
        // no-team page or the team.
        widget("pnl_list").setVisible(tab == 2);
        widget("pnl_noTeam").setVisible(tab == 1 && _noTeam);
        widget("pnl_team").setVisible(tab == 1 && !_noTeam);
        // drawList() does nothing while the other tab is open, so updates that came meanwhile are
        // drawn on the switch.
        if (tab == 2) drawList();
    }

    void redraw() override {
        drawTeam();
        drawList();
    }

    const M_ZWG::Team* team() const { return model<ZiweiModel>().getZwgTeamData(); }

    void drawTeam() {
        const M_ZWG::Team* record = team();
        if (!record || !record->teamUid.has()) return;
        // The record of a team left, kicked from or disbanded stays until the next team: opened without a team, the
        // window keeps its no-team page rather than show that team as the player's own.
        if (_noTeam && !model<ZiweiModel>().teamSummary()) return;
        _noTeam = false;
        // Runs selectTab() again to swap the no-team page for the team. On tab 2 the player is
        // left at the list, and the swap happens on the next return to tab 1.
        if (_tab == 1) selectTab(1);
        const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(record->monsterId.orElse(0)));
        text("lbl_mName").setString(monster ? monster->name : std::string());
        text("lbl_mName").setTextColor(getColorByQuality(monster ? monster->quality : 1));
        text("lbl_mLv").setString(fillText("$1级", record->level.orElse(0)));
        const std::int64_t me = model<RoleModel>().getRoleId().value();
        const bool leading = record->teamLeader.orElse(0) == me;
        const auto& members = *record->members;
        for (int place = 1; place <= 3; ++place) {
            Widget& row = widget(fillText("pnl_member$1", place));
            const bool filled = place <= std::ssize(members);
            row.setVisible(filled);
            // Each place shows either its member or its add button: with two members, places 1 and
            // 2 are filled and btn_add3 shows.
            widget(fillText("btn_add$1", place)).setVisible(!filled);
            if (!filled) continue;
            const M_ZWG::Member& member = members[static_cast<std::size_t>(place - 1)];
            row.get<Text>("lbl_server").setString(model<LoginModel>().getServerName());
            row.get<Text>("lbl_name").setString(*member.nickname);
            row.get<Text>("lbl_name").setTextColor(getColorByQuality(member.quality.orElse(1)));
            row.get<Text>("lbl_lv").setString(fillText("$1级", member.level.orElse(0)));
            row.get<Text>("lbl_fight").setString(member.fightPoint.orElse(0));
            row.get("img_finish").setVisible(member.finish.orElse(false));
            // Kicking is offered to the leader alone, not on the leader's own row, and not for a
            // member who has finished.
            row.get("btn_kick").setVisible(leading && member.roleId != me && !member.finish.orElse(false));
            showPortrait(row.get<Image>("img_portrait"), member, place);
        }
    }

    // A member with an active unique skill shows its look for the sex of the member's disciple, moved from the
    // portrait's place by the offset that the skill's order gives; any other shows the disciple.
    void showPortrait(Image& portrait, const M_ZWG::Member& member, int place) {
        Vec2& home = _portraitHomes[static_cast<std::size_t>(place - 1)];
        // The layout position is read once, before any offset is applied. Reading it at each
        // redraw would add the offset again: a portrait at x 100 with an offset of 20 would go to
        // 120, then 140.
        if (!_portraitsPlaced[static_cast<std::size_t>(place - 1)]) {
            home = portrait.getPosition();
            _portraitsPlaced[static_cast<std::size_t>(place - 1)] = true;
        }
        // Put back before the early returns, so the offset of a member shown here earlier does not
        // stay with the next one.
        portrait.setPosition(home);
        if (!member.discipleId.has()) return;
        if (!member.xianFaId.has()) {
            portrait.loadTexture(getIconById(*member.discipleId, MODEL_ICON_TYPE::PAINTING));
            return;
        }
        const GoodsRow* goods = config<GoodsRow>().find(*member.discipleId);
        // A missing goods row or a sex of 0 counts as 1, which keeps the index sex - 1 from going
        // below zero.
        const int sex = goods && goods->sex > 0 ? goods->sex : 1;
        const auto skill = static_cast<int>(*member.xianFaId);
        portrait.loadTexture(getIconByModelId(RoleModel::getChengxianModelId(sex, skill), MODEL_ICON_TYPE::PAINTING));
        const UniqueSkillRow* row = config<UniqueSkillRow>().find(skill);
        if (!row || row->order < 1) return;
        // The table is read by sex, then by order, both shifted to start at 0, and each entry
        // holds x and y: sex 2 with order 3 reads offsets[1][2].
        const auto offsets = commonConfig<std::vector<std::vector<std::vector<float>>>>("ziweiTeamPos", {});
        const auto bySex = static_cast<std::size_t>(sex - 1);
        const auto byOrder = static_cast<std::size_t>(row->order - 1);
        // A table too short for this sex or order leaves the portrait at its layout position.
        if (bySex >= offsets.size() || byOrder >= offsets[bySex].size() || offsets[bySex][byOrder].size() < 2) return;
        portrait.setPosition(home + Vec2(offsets[bySex][byOrder][0], offsets[bySex][byOrder][1]));
    }

    void drawList() {
        if (_tab != 2) return;
        _shown = ziweiOpenTeams(model<ZiweiModel>().getOtherTeamLs());
        // Rounds up and gives at least one page: 0 and 16 teams make 1 page, while 17 make (17 +
        // 15) / 16 = 2.
        const int pages =
            std::max<int>(1, static_cast<int>((_shown.size() + kZiweiTeamPerPage - 1) / kZiweiTeamPerPage));
        for (int cell = 1; cell <= kZiweiTeamPerPage; ++cell) {
            // Page 2, cell 3 gives index 16 + 3 - 1 = 18. Cells past the end of the list get a
            // null entry, and drawCell() hides their parts.
            const std::size_t index = static_cast<std::size_t>((_page - 1) * kZiweiTeamPerPage + cell - 1);
            drawCell(widget(fillText("pnl_cell$1", cell)), index < _shown.size() ? &_shown[index] : nullptr);
        }
        text("lbl_page").setString(fillText("第$1页", _page));
        button("btn_left").setEnabled(_page > 1);
        button("btn_right").setEnabled(!_shown.empty() && _page != pages);
    }

    void drawCell(Widget& cell, const M_ZWG::ListEntry* entry) {
        for (const std::string_view part : {"img_head", "img_join", "lbl_count", "lbl_lv", "img_branch", "img_lock"}) {
            cell.get(part).setVisible(entry != nullptr);
        }
        if (!entry) return;
        const ZwgMonsterRow* row = ZiweiModel::getZwgMonsterConfig(static_cast<int>(entry->confId.orElse(0)));
        const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(entry->confId.orElse(0)));
        const int quality = row ? row->quality : 1;
        cell.get<Image>("img_head").loadTexture(getGoodBgByQuality(quality));
        cell.get<Image>("img_icon").loadTexture(iconMgr::getHeadIconPath(monster ? monster->model : 0));
        // The loop above has shown this for any entry; here it is narrowed to teams with hasJoin
        // set, as img_lock is to those with a code.
        cell.get("img_join").setVisible(entry->hasJoin.orElse(false));
        cell.get<Text>("lbl_count").setString(fillText("$1/3", entry->memberCount.orElse(0)));
        cell.get<Text>("lbl_lv").setString(fillText("$1级", entry->level.orElse(0)));
        cell.get<Image>("img_branch").loadTexture(ImgQualityRfnBg(quality));
        const int branch = row ? row->branch : 0;
        // The range check keeps a missing row, which gives branch 0, or an unexpected branch from
        // indexing the names.
        cell.get<Text>("lbl_branch")
            .setString(branch >= 1 && branch <= 3 ? std::string(kZiweiTeamBranches[static_cast<std::size_t>(branch)])
                                                  : "");
        cell.get("img_lock").setVisible(entry->hasPwd.orElse(false));
    }

    void pickTeam(int cell) {
        const std::size_t index = static_cast<std::size_t>((_page - 1) * kZiweiTeamPerPage + cell - 1);
        // The lock is taken last, so a tap on an empty cell does not use it up. The index is
        // resolved against _shown, the list as last drawn, so the tap means the team the player
        // saw.
        if (_tab != 2 || index >= _shown.size() || !_pressing.take()) return;
        // A copy, since the next drawList() replaces _shown.
        const M_ZWG::ListEntry entry = _shown[index];
        ctrl<ZiweiCtrl>().reqTeamData(*entry.teamUid, entry);
    }

    void turnPage(int step) {
        const int pages =
            std::max<int>(1, static_cast<int>((_shown.size() + kZiweiTeamPerPage - 1) / kZiweiTeamPerPage));
        // Stepping left stops at page 1 and stepping right at the last page; the page count is
        // worked out again because the list may have changed since the last press.
        _page = step < 0 ? std::max(1, _page - 1) : std::min(_page + 1, pages);
        drawList();
    }

    void pressPassword() {
        const M_ZWG::Team* record = team();
        const std::int64_t me = model<RoleModel>().getRoleId().value();
        // The first member counts as the leader here. No record and an empty team give the same
        // tip as not being the leader.
        if (!record || record->members->empty() || record->members->front().roleId != me) {
            return viewMgr().showTip("队长才能设置密码");
        }
        // Opened without a teamUid, which makes the keypad start with the team's present code and
        // confirm through changePwd() instead of joining.
        viewMgr().showUI(pop_ziwei_password);
    }

    void kick(int place) {
        const M_ZWG::Team* record = team();
        // The place is checked against the current record, which may have fewer members than when
        // the button was made.
        if (!record || place > std::ssize(*record->members) || !_pressing.take()) return;
        ctrl<ZiweiCtrl>().kickTeamMember(*(*record->members)[static_cast<std::size_t>(place - 1)].roleId);
    }

    void fight() {
        const M_ZWG::Team* record = team();
        const bool alone = !record || record->members->size() < 2;
        // The personal count matters only to a player alone: with 0 left, a team of two or more
        // still goes on to the challenge, while one member or no record is refused.
        if (freeOf(ZiweiModel::getZwgBaseConfig().timesID) == 0 && alone) {
            return viewMgr().showTip("个人挑战次数不足，无法挑战");
        }
        ctrl<ZiweiCtrl>().challenge();
        close();
    }

    void recruit() {
        const M_ZWG::Team* record = team();
        if (!record || !record->teamUid.has()) return;
        const ZiweiRecruit line = ziweiRecruit(*record);
        // The chat is shown first, so that firstInstance() has a window to give the line to.
        viewMgr().showUI(pop_chat);
        viewMgr().updateData(firstInstance(pop_chat), line);
    }

    bool _noTeam = false;
    int _tab = 1;
    // Counted from 1 and kept when the tab changes or a new list arrives.
    int _page = 1;
    std::vector<M_ZWG::ListEntry> _shown;
    // Where each member place's portrait stands in the layout.
    std::array<Vec2, 3> _portraitHomes{};
    // Tells whether a home has been read yet, as a zero vector could also be a real position.
    // Place 1 uses index 0, here and in _portraitHomes.
    std::array<bool, 3> _portraitsPlaced{};
    // Shared by leave, fight, invite, kick and picking a team, so a press on one also holds back
    // the others.
    PressLock _pressing{*this, "press", 0.5};
};

}  // namespace

VIEW_CLASS(pop_ziwei_team, PopZiweiTeam, {.desc = "紫微宫队伍", .wtype = VC::POPUP})

}  // namespace cloudstep
