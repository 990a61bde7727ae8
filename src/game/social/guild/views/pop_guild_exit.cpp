// The confirmation of leaving the alliance, with the wait that a further leave would bring.
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Asks before a leave that is not the player's first; the first goes through at once, without a
// question. initWidget() makes that choice, and also picks the wording and starts the countdown
// when rejoinWait() yields a wait.
class PopGuildExit : public View<> {
    void initWidget() override {
        const RoleDetail& role = model<RoleModel>().getDetailInfo();
        // Counts the leave about to be made: a stored count of 0 gives 1 and skips the question, a
        // stored count of 1 gives 2 and asks.
        const std::int64_t leaves = role.leaveGuildCount + 1;
        if (leaves == 1) {
            ctrl<GuildCtrl>().leaveGuild();
            return close();
        }
        _txtTime = text("txtTime");
        _wait = rejoinWait(leaves, role.lastLeaveGuildTime, model<RoleModel>().getServerTime());
        text("txtDesc").setString(_wait
                                      ? "上仙，距离你上次退出联盟不足24小时，现在退出联盟将无法加入联盟，是否继续退出？"
                                      : "上仙，现在退出道盟需要等候24小时才能再次加入道盟，是否继续退出？");
        showWait();
        // The wait is counted down locally, one per tick, and not read from the server clock
        // again.
        if (_wait)
            timerRepeats(1, [this] {
                --*_wait;
                showWait();
            });
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnOk", [this] {
            close();
            ctrl<GuildCtrl>().leaveGuild();
        });
    }

    void showWait() {
        // At zero or below the line is hidden, while the description keeps its wording.
        _txtTime->setVisible(_wait && *_wait > 0);
        if (_wait) _txtTime->setString(countdownText(*_wait));
    }

    std::optional<std::int64_t> _wait;
    Weak<Text> _txtTime;
};

}  // namespace

VIEW_CLASS(pop_guild_exit, PopGuildExit, {.desc = "退出道盟", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
