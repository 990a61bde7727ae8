// The choice of a travel's way, and of its hours: for the travel being set up, or for a chapter of the plan. A way
// may wait for a VIP level.
#include "game/base/goods/goods_info.h"
#include "game/challenges/xiuxing/xiuxing_model.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kXiuxingSelectPressedScale = 1.1F;

XiuXingModel& travelToSet() {
    return model<XiuXingModel>();
}

// Three entries `pnlBtn1` to `pnlBtn3` that swell while pressed and choose when let go on.
class ThreeChoices : public View<XiuXingChoiceArgs> {
protected:
    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        for (int entry = 1; entry <= 3; ++entry) {
            widget("pnlBtn" + std::to_string(entry)).onTouch(guard([this, entry](const TouchEvent& touch) {
                touch.target->setScale(touch.began() ? kXiuxingSelectPressedScale : 1);
                if (touch.ended()) chosen(entry);
            }));
        }
    }

    virtual void chosen(int entry) = 0;
};

class PopXiuXingSelect : public ThreeChoices {
    void initWidget() override {
        for (int way = 1; way <= 3; ++way) {
            const VipGate gate = XiuXingModel::getVipOpenDes(way);
            Text& label = text("txtVip" + std::to_string(way));
            label.setVisible(!gate.open);
            if (!gate.open) label.setString(fillText("vip$1开启", gate.vipLevel.value_or(1)));
            const GoodsAmount cost = XiuXingModel::getConsum(way);
            text("txtCost" + std::to_string(way))
                .setString(fillText("每小时消耗$1$2", cost.amount, getGoodsName(cost.goodsId)));
        }
    }

    void chosen(int way) override {
        const VipGate gate = XiuXingModel::getVipOpenDes(way);
        if (!gate.open) return viewMgr().showTip(fillText("vip$1开启", gate.vipLevel.value_or(1)));
        travelToSet().setSelectWay(way, args().isOnKey, args().index);
        close();
    }
};

class PopXiuXingSelectTime : public ThreeChoices {
    void chosen(int choice) override {
        travelToSet().setSelectTime(choice, args().isOnKey, args().index);
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_xiuxing_select, PopXiuXingSelect, {.desc = "修行方式", .wtype = VC::POPUP})
VIEW_CLASS(pop_xiuxing_select_time, PopXiuXingSelectTime, {.desc = "修行时长", .wtype = VC::POPUP})

}  // namespace cloudstep
