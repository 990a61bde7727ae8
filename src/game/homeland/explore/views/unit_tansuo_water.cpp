// The holy spring's page: draws of spring water, the first free and the later ones for yuanbao.
#include <fmt/format.h>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "game/homeland/explore/explore_config.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kDrawEffect = 5119;

// updateView caches the counts, the price and the yuanbao held; draw decides from those cached
// values alone. pour plays the effect and sends the request, and the model's change event leads
// back to updateView. A value that draw needs must therefore be set in updateView.
class UnitTanSuoWater : public View<TanSuoPanelArgs> {
    void initEventFunc() override {
        onClick("btnSao", [this] { draw(); });
        addModelEvent(model<TanSuoModel>().EVENT_NUM_INFO_CHANGED, [this](std::int64_t chosen) { updateView(chosen); });
    }

    void onEnter() override { updateView(args().eventId); }

    void updateView(std::int64_t chosen) {
        if (chosen != args().eventId) return;
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        // Without a record the page shows as finished. On a first opening both counters are still
        // 0, so draw stops at its first check.
        if (!record) {
            widget("nodeActivity").setVisible(false);
            widget("txtOver").setVisible(true);
            widget("imageOver").setVisible(true);
            return;
        }
        // The table holds one row for each draw, so its size is the limit. With 5 rows and 2 draws
        // taken the text reads (3/5); the max below keeps it from going under 0.
        _all = static_cast<std::int64_t>(config<ExploreEvent7Row>().size());
        _taken = record->count.orElse(0);
        Text& times = text("txtTimes");
        times.setString(fmt::format("({}/{})", std::max<std::int64_t>(_all - _taken, 0), _all));
        times.setVisible(true);
        widget("btnSao").setVisible(true);
        const bool left = _taken < _all;
        widget("nodeActivity").setVisible(left);
        widget("txtOver").setVisible(!left);
        widget("imageOver").setVisible(!left);
        widget("imgSao1").setVisible(_taken == 0);
        widget("imgSao2").setVisible(_taken > 0);
        button("btnSao").loadTextureNormal(_taken < 3 ? "res/csbimages/tansuo/tansuo_0044.png"
                                                      : "res/csbimages/tansuo/tansuo_0046.png");
        _price = 0;
        if (left) {
            // Rows are numbered from 1: after 2 draws the next one is priced by row 3.
            const ExploreEvent7Row* next = config<ExploreEvent7Row>().find(static_cast<int>(_taken + 1));
            if (next && next->needResource) {
                _price = next->needResource->amount;
                image("imgPriceBg/imgIcon").loadTexture(iconMgr::getGoodsIconPath(next->needResource->goodsId));
                text("imgPriceBg/txtPrice").setString(_price);
            }
        }
        // The first draw skips the price check, so a cost in row 1 is never shown.
        widget("imgPriceBg").setVisible(_taken > 0 && left);
        _yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    }

    void draw() {
        if (_taken >= _all) return;
        if (_taken == 0) {
            viewMgr().updateData(sys_tansuo_incident.name, PagesTouch{false});
            return pour();
        }
        // Holding exactly the price is enough. pour goes to the confirmation window as a callback,
        // so nothing is played or requested yet.
        if (_price <= _yuanbao) {
            viewMgr().showUI(
                pop_quanshui_consume_tips,
                {.eventId = args().eventId, .price = _price, .waterCnt = _taken, .func = guard([this] { pour(); })});
            return;
        }
        viewMgr().showTip("元宝不足");
        ctrl<RechargeCtrl>().isShowChargeTip(_price, "unit_tansuo_water");
    }

    void pour() {
        // Hiding the button keeps a second click from starting another draw during the effect;
        // updateView shows it again.
        widget("btnSao").setVisible(false);
        widget("imgPriceBg").setVisible(false);
        widget("txtTimes").setVisible(false);
        playEffect(kDrawEffect, {.parent = &widget("nodeActivity"), .onEnd = guard([this] {
                                                                        // The request goes out only when the effect ends, so
                                                                        // its answer cannot redraw the page halfway through.
                                                                        ctrl<TanSuoCtrl>().reqOperatePri(
                                                                            {.eventId = args().eventId},
                                                                            TanSuoConst::holySpring);
                                                                    })});
    }

    std::int64_t _all = 0;
    std::int64_t _taken = 0;
    Amount _price = 0;
    Amount _yuanbao = 0;
};

}  // namespace

VIEW_CLASS(unit_tansuo_water, UnitTanSuoWater, {.desc = "神泉神水"})

}  // namespace cloudstep
