#include "game/roster/sougod/sougod_ctrl.h"

#include "game/activities/recharge/recharge_model.h"
#include "game/base/res_type.h"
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
        [this, draw](const M_Searchgod::SearchResult& result) { getModel().setDateGood(result, draw); },
        [this](ErrorCode code) {
            showErrorMsg(code);
            getModel().failDraw();
        });
}

bool SougodCtrl::checkCost(const GoodsAmount& cost, const std::string& fromUI) {
    if (SougodModel::canPay(cost)) return true;
    if (cost.goodsId == ResType::YUANBAO) {
        model<RechargeModel>().isShowChargeTip(cost.amount, fromUI);
    } else {
        viewMgr().showTip("道具数量不足");
    }
    return false;
}

}  // namespace cloudstep
