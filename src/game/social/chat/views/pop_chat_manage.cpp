// The chat admin's popup: the admins' rules and the time left of the sender's office.
#include "engine/widgets/list_view.h"
#include "game/base/windows/chat_windows.h"
#include "game/stores/open/open_config.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The system whose tips are the admins' rules.
constexpr int kAdminRules = 1048;

class PopChatManage : public View<ChatManageArgs> {
    void initWidget() override {
        auto& rules = child<ListView>("vmDesc");
        rules.removeAllItems();
        int number = 0;
        for (const GameTipsRow* row : OpenModel::getGamesTipDes(SystemId(kAdminRules))) {
            Widget& item = rules.pushBackClone(widget("pnlRule"));
            item.get<RichText>("lblRule").setString(fmt::format("{}.{}", ++number, row->desc));
        }
        // Called directly so that the label has its text without waiting for a tick. If the term
        // is already over, there is no timer to cancel yet, and the one started next is cancelled
        // at its own first tick.
        countDown();
        timerRepeats(1, "countdown", [this] { countDown(); });
    }

    // The rest is worked out anew from the server's time at each call, so a late tick adds no
    // lasting error. An end of 1000 read at 940 leaves 60; at 1000 it leaves 0, which already
    // counts as expired.
    void countDown() {
        const std::int64_t left = args().adminEndTime - model<RoleModel>().getServerTime();
        if (left <= 0) {
            text("txtTime").setString("有效倒计时:已到期");
            return cancelTimer("countdown");
        }
        text("txtTime").setString(countdownText(left, "有效倒计时:%H:%M:%S"));
    }
};

}  // namespace

VIEW_CLASS(pop_chat_manage, PopChatManage, {.desc = "聊天管理员", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
