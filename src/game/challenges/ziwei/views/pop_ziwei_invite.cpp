// The players the server offers for an invitation into the team, highest level first, each invited at most once
// every 30 seconds; those below the palace's level cannot be asked.
#include <algorithm>
#include <set>
#include <vector>

#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/item/head_cell.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_config.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {

// One row a role, highest level first.
std::vector<M_ZWG::Candidate> ziweiInvitees(const std::vector<M_ZWG::Candidate>& candidates) {
    // The first entry of a role wins: role ids 7, 9, 7 give the rows 7 and 9. Both roleId and
    // level are read without a fallback here, so a candidate must carry them.
    std::vector<M_ZWG::Candidate> rows;
    std::set<std::int64_t> seen;
    for (const M_ZWG::Candidate& candidate : candidates) {
        if (seen.insert(*candidate.roleId).second) rows.push_back(candidate);
    }
    // Equal levels keep the order in which the candidates came.
    std::ranges::stable_sort(rows, std::greater<>(), [](const M_ZWG::Candidate& row) { return *row.level; });
    return rows;
}

namespace {

constexpr float kZiweiInviteRowGap = 6;

// The list is asked for once, while the window is built, and the rows stay empty until its arrival
// event fills _shown. A change of the invite times draws the same rows again, and fill() then
// looks up each role's lock afresh.
class PopZiweiInvite : public View<> {
    void initWidget() override {
        const SystemOpenRow* open = config<SystemOpenRow>().find(systemOf("btnLilian5", sys_ziwei_main.name));
        // Without a config row or a value the level is 0, and a candidate at level 0 or above then
        // passes the level check in fill().
        _openLevel = open ? open->isVisible.value_or(0) : 0;
        _rows.create(*this, {.parent = &widget("pnl_list"), .cell = &widget("pnl_row"), .interval = kZiweiInviteRowGap},
                     [this](TableViewCell& row, const M_ZWG::Candidate& candidate, int) { fill(row, candidate); });
        service<Relations>().getFriendList();
    }

    void initEventFunc() override {
        // The event can be null, in which case nothing is subscribed and _shown stays empty.
        if (Event<>* listed = service<Relations>().friendListArrived()) {
            addModelEvent(*listed, [this] {
                _shown = ziweiInvitees(model<ZiweiModel>().getOLInviteRole());
                _rows.set(_shown);
            });
        }
        addModelEvent(model<ZiweiModel>().EVENT_INVITE_TIME, [this] { _rows.set(_shown, true); });
    }

    void fill(TableViewCell& row, const M_ZWG::Candidate& candidate) {
        row.text("lbl_name").setString(*candidate.nickname);
        row.text("lbl_name").setTextColor(getColorByQuality(candidate.quality.orElse(1)));
        row.text("lbl_lv").setString(fillText("$1级", candidate.level.orElse(0)));
        row.text("lbl_fight").setString(candidate.fightPoint.orElse(0));
        row.text("lbl_guild").setString(candidate.guildname.has() ? *candidate.guildname : std::string("暂无"));
        const GodNameRow* god = getGodNameConfById(candidate.godNameLv.orElse(0));
        row.image("img_god").loadTexture(god ? iconMgr::getXianMingIcon(god->icon)
                                             : std::string("res/csbimages/unpack/empty80.png"));
        row.get<HeadCell>("head").updateData(
            {.iconId = candidate.icon.orElse(0), .frameId = candidate.border.orElse(0)});
        // Exactly one of three states shows, and the level goes first. With an open level of 50, a
        // level 49 role gets img_level even if it has an invite time; a level 50 role gets
        // img_invited while its time is recorded, and the button otherwise.
        const bool low = candidate.level.orElse(0) < _openLevel;
        const bool locked = model<ZiweiModel>().getInvitetimes().contains(*candidate.roleId);
        row.widget("img_level").setVisible(low);
        row.button("btn_invite").setVisible(!low && !locked);
        row.widget("img_invited").setVisible(!low && locked);
        row.widget("img_offline").setVisible(false);
        // The role id is captured by value, since the candidate is only a reference passed in for
        // this fill.
        row.onClick("btn_invite", [this, roleId = *candidate.roleId] {
            if (_pressing.take()) ctrl<ZiweiCtrl>().inviteFriend(roleId);
        });
        row.onClick("img_invited", [] { viewMgr().showTip("30秒内不可重复邀请"); });
    }

    int _openLevel = 0;
    // Kept so that an invite time event can redraw the rows without building the list again.
    std::vector<M_ZWG::Candidate> _shown;
    ListOf<M_ZWG::Candidate> _rows;
    // One lock for the whole list, not one a row, so presses on different rows share it.
    PressLock _pressing{*this, "invite", 0.5};
};

}  // namespace

VIEW_CLASS(pop_ziwei_invite, PopZiweiInvite, {.desc = "邀请好友", .wtype = VC::POPUP})

}  // namespace cloudstep
