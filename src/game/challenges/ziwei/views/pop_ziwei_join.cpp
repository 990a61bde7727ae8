// One open team seen before joining it: its monster, its members, and the join, which asks for a room code first
// when the team has one.
#include "game/account/login/login_model.h"
#include "game/base/quality.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Opens with the member rows and both join marks hidden and draws them when EVENT_TEAM_JOIN says
// the team record is in ZiweiModel. The record feeds the display, while the list entry in args()
// feeds the join: its teamUid is sent, and its hasPwd chooses between the keypad and a direct
// joinTeam(). A direct join closes the window at once; after the keypad it stays until
// EVENT_JOINED.
class PopZiweiJoin : public View<M_ZWG::ListEntry> {
    void initWidget() override {
        for (int place = 1; place <= 3; ++place) widget(fillText("pnl_member$1", place)).setVisible(false);
        button("btn_join").setVisible(false);
        widget("img_joined").setVisible(false);
    }

    void initEventFunc() override {
        addModelEvent(model<ZiweiModel>().EVENT_TEAM_JOIN, [this] { draw(); });
        addModelEvent(model<ZiweiModel>().EVENT_JOINED, [this] { close(); });
        onClick("btn_join", [this] {
            if (!_pressing.take()) return;
            if (args().hasPwd.orElse(false)) {
                viewMgr().showUI(pop_ziwei_password, {.teamUid = *args().teamUid});
                // Returns without closing, so the player is back at this team if the keypad is
                // dismissed.
                return;
            }
            ctrl<ZiweiCtrl>().joinTeam({.teamUid = *args().teamUid});
            close();
        });
    }

    void draw() {
        const M_ZWG::Team& team = model<ZiweiModel>().getZwgTeamJoin();
        const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(team.monsterId.orElse(0)));
        text("lbl_lv").setString(fillText("$1级", team.level.orElse(0)));
        text("lbl_mName").setString(monster ? monster->name : std::string());
        text("lbl_mName").setTextColor(getColorByQuality(monster ? monster->quality : 1));
        const auto& members = *team.members;
        const std::int64_t me = model<RoleModel>().getRoleId().value();
        bool member = false;
        for (int place = 1; place <= 3; ++place) {
            Widget& row = widget(fillText("pnl_member$1", place));
            row.setVisible(place <= std::ssize(members));
            // Hidden places stop here, which keeps the index place - 1 inside the list.
            if (place > std::ssize(members)) continue;
            const M_ZWG::Member& entry = members[static_cast<std::size_t>(place - 1)];
            member = member || entry.roleId == me;
            row.get<Text>("lbl_name").setString(*entry.nickname);
            row.get<Text>("lbl_name").setTextColor(getColorByQuality(entry.quality.orElse(1)));
            row.get<Text>("lbl_server").setString(model<LoginModel>().getServerName());
            row.get<Text>("lbl_level").setString(fillText("$1级", entry.level.orElse(0)));
            row.get<Text>("lbl_fight").setString(entry.fightPoint.orElse(0));
        }
        const bool first = !members.empty() && members.front().roleId == me;
        // With two members, an outsider gets the button and the second member gets img_joined.
        // With three strangers neither shows. The player in the first place gets the button
        // whatever the count.
        button("btn_join").setVisible((!member && members.size() < 3) || first);
        widget("img_joined").setVisible(member && !first);
    }

    PressLock _pressing{*this, "join", 0.5};
};

}  // namespace

VIEW_CLASS(pop_ziwei_join, PopZiweiJoin, {.desc = "加入队伍", .wtype = VC::POPUP})

}  // namespace cloudstep
