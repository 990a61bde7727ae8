/*
 * Sends the draw's requests, passes the replies to SougodModel and opens the popup that fits the
 * result. A draw starts with beginDraw() and ends in setDateGood() or failDraw(). The reply and
 * the screen's call to showSouResultView() may come in either order, and the later of the two
 * opens the popup.
 */
#include "game/roster/sougod/sougod_ctrl.h"

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/res_type.h"
#include "game/base/windows/sougod_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void SougodCtrl::reqSearchgodInfo() {
    request(M_Searchgod::reqSearchgodInfo,
            [this](const M_Searchgod::SearchgodInfo& info) { getModel().setSearchGodInfo(info); });
}

void SougodCtrl::searchGod(const DrawRequest& draw) {
    getModel().beginDraw();
    request(
        M_Searchgod::searchGod, draw,
        [this, draw](const M_Searchgod::SearchResult& result) {
            // True only if the screen asked for the result while the reply was under way.
            // Otherwise the result stays held for a later showSouResultView().
            if (getModel().setDateGood(result, draw)) showSouResultView();
        },
        [this](ErrorCode code) {
            showErrorMsg(code);
            getModel().failDraw();
        });
}

void SougodCtrl::showSouResultView() {
    // Taking the result empties the hold, so a second call opens nothing.
    const std::optional<DrawShown> shown = getModel().takeResult();
    if (!shown) return;
    if (shown->single) {
        // front() needs a non-empty list, which holds because setDateGood() treats an empty one as
        // a failed draw.
        viewMgr().showUI(pop_sougod_get_one, {.goodsId = shown->list.front(), .searchType = shown->searchType});
    } else {
        viewMgr().showUI(pop_sougod_get_ten, {.list = shown->list, .searchType = shown->searchType});
    }
    // Fired after takeResult() has raised the high search's counter, so that listeners read the
    // new total.
    getModel().EVENT_COUNT_CHANGE.fire();
}

void SougodCtrl::showResultSoon() {
    timerAfter(0, [this] { showSouResultView(); });
}

bool SougodCtrl::checkCost(const GoodsAmount& cost, const std::string& fromUI) {
    if (SougodModel::canPay(cost)) return true;
    if (cost.goodsId == ResType::YUANBAO) {
        ctrl<RechargeCtrl>().isShowChargeTip(cost.amount, fromUI);
    } else {
        viewMgr().showTip("道具数量不足");
    }
    return false;
}

}  // namespace cloudstep
