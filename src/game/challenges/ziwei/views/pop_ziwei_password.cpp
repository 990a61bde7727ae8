// The keypad of a team's three-digit room code: the leader sets or takes it away, a joining player types it.
#include <string>

#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {

// The digits held after one key: a digit joins while fewer than three are held, the delete key takes the last.
std::string ziweiKeypad(std::string held, char key) {
    if (key == '<') {
        if (!held.empty()) held.pop_back();
    } else if (key >= '0' && key <= '9' && held.size() < 3) {
        held.push_back(key);
    }
    return held;
}

namespace {

class PopZiweiPassword : public View<ZwgPasswordArgs> {
    void initWidget() override {
        if (!args().teamUid) {
            const M_ZWG::Team* team = model<ZiweiModel>().getZwgTeamData();
            if (team && team->pwd.has()) _held = *team->pwd;
        }
        show();
    }

    void initEventFunc() override {
        for (char digit = '0'; digit <= '9'; ++digit) {
            onClick(std::string("btn_") + digit, [this, digit] { press(digit); });
        }
        onClick("btn_delete", [this] { press('<'); });
        onClick("btn_confirm", [this] { confirm(); });
        onClick("btn_repeal", [this] {
            if (!args().teamUid) ctrl<ZiweiCtrl>().changePwd(std::nullopt);
            _held.clear();
            show();
        });
    }

    void press(char key) {
        _held = ziweiKeypad(_held, key);
        show();
    }

    void show() {
        for (std::size_t place = 0; place < 3; ++place) {
            text(fillText("lbl_num$1", place + 1)).setString(place < _held.size() ? _held.substr(place, 1) : "");
        }
    }

    void confirm() {
        if (_held.size() < 3) return viewMgr().showTip("上仙，房间密码不足3位");
        const std::string code = _held;
        const std::optional<std::string> teamUid = args().teamUid;
        close();
        if (teamUid) return ctrl<ZiweiCtrl>().joinTeam({.teamUid = *teamUid, .pwd = code});
        ctrl<ZiweiCtrl>().changePwd(code);
    }

    std::string _held;
};

}  // namespace

VIEW_CLASS(pop_ziwei_password, PopZiweiPassword, {.desc = "房间密码", .wtype = VC::POPUP})

}  // namespace cloudstep
