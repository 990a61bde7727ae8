/*
 * Connects the server's counter messages to the model: a push changes one counter, a load
 * refreshes the set, and a successful purchase runs the caller's callbacks and shows a tip.
 * Windows also ask here once purchases run out, and the answer is a plain tip or an offer to
 * recharge for a higher VIP level.
 */
#include "game/stores/number/number_ctrl.h"

#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/stores/role/vip.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void NumberCtrl::init() {
    addEvent(M_Number::notifyNumber, [this](const NumberInfo& info) { getModel().changeNumberData(info); });
}

void NumberCtrl::getNumberInfo() {
    // Must come before the request, so that a push arriving ahead of the reply is marked as newer
    // and survives it.
    getModel().startLoad();
    const auto save = [this](const M_Number::NumberList& list) { getModel().saveNumberData(list); };
    request(M_Number::getNumberInfo, save, ignore);
}

void NumberCtrl::buyNumber(const M_Number::BuyRequest& purchase, Callback<> cbk, Callback<> closeSelf) {
    request(M_Number::buyNumber, purchase, [cbk, closeSelf] {
        cbk();
        closeSelf();
        viewMgr().showTip("购买成功");
    });
}

bool NumberCtrl::IsShowVipTip(NumberType type, std::string_view text, Callback<> onRecharge, std::string_view fromUI) {
    if (!getModel().isBuyingUsedUp(type)) return false;
    const std::optional<std::int64_t> column = getModel().getNumberCfgById(type).buyNumPrivil;
    const std::optional<VipRaise> raise = column ? getVipAddNumData(*column) : std::nullopt;
    if (!raise) {
        viewMgr().showTip("今日次数已用完");
        return true;
    }
    // Copies fromUI into a string, because the viewed text may be gone when the player presses the
    // button.
    const auto recharge = [onRecharge, fromUI = std::string(fromUI)] {
        onRecharge();
        viewMgr().showUI(sys_recharge, {.fromUI = fromUI});
    };
    viewMgr().showUI(pop_two_btn,
                     {.desc = fillText(text, raise->level, raise->added), .cb2 = guard(recharge), .textWidth = 400});
    return true;
}

}  // namespace cloudstep
