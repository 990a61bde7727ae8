#include "game/stores/number/number_ctrl.h"

#include "ui/view_mgr.h"

namespace cloudstep {

void NumberCtrl::init() {
    addEvent(M_Number::notifyNumber, [this](const NumberInfo& info) { getModel().changeNumberData(info); });
}

void NumberCtrl::getNumberInfo() {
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

}  // namespace cloudstep
