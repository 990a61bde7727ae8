// Says that yuanbao or jade are short, and offers the recharge store.
#include "game/base/game_flow.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/profile_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/stores/role/role_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The popups that may have led here, and would lie over the store.
constexpr std::string_view kPopupsBehind[] = {pop_good_buy, pop_fuben_checkpoint, pop_main_msg, pop_name_change,
                                              "pop_tansuo_buy"};

class PopNoenoughTips : public View<NotEnoughArgs> {
    void initWidget() override {
        const std::string lack = args().shopType == MallType::mall ? "上仙，当前元宝不足！" : "上仙，当前贝玉不足！";
        text("txtDesc").setString(gameFlow().canRecharge() ? lack + "是否前往充值？" : lack);
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] { confirm(); });
    }

    void confirm() {
        if (gameFlow().canRecharge()) viewMgr().showUI(sys_recharge, {.fromUI = args().fromUI});
        close();
        for (const std::string_view popup : kPopupsBehind) viewMgr().closeUI(firstInstance(popup));
    }
};

}  // namespace

VIEW_CLASS(pop_noenough_tips, PopNoenoughTips, {.desc = "货币不足", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
