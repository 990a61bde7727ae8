// The visiting disciple's page: a disciple who came by and may be taken in for a price.
#include <cmath>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/homeland/explore/explore_config.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/disciple_goods.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Offers one disciple, named by the record's confId, at a price found in the config. initWidget
// settles the disciple and the price, and updateView writes them into two panels: pnlDown1 holds
// the offer and pnlDown2 replaces it once the server has answered the purchase. A tap on the
// portrait opens the details, and the button opens the buying window, whose confirmation sends the
// request.
constexpr float kMumingerlaiSwipe = 30;

class UnitMuMingErLai : public View<TanSuoPanelArgs> {
    void initWidget() override {
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        // No record, or one without a confId, gives the id 0. The lookups below must therefore
        // cope with an unknown disciple.
        _disciple = GoodsId(record ? record->confId.orElse(0) : 0);
        const ExploreEvent3Row* row = config<ExploreEvent3Row>().find(static_cast<int>(_disciple.value()));
        // The price falls back to 1980 yuanbao when the config has no row for the disciple or the
        // row has no needSource.
        _price = row && row->needSource ? *row->needSource : GoodsAmount{ResType::YUANBAO, 1980};
        image("imgPortrait").loadTexture(getDisciplePainting(_disciple));
        updateView();
        widget("pnlDown2").setVisible(false);
    }

    void updateView() {
        std::string name = getGoodsName(_disciple);
        if (name.empty()) name = "无名";
        const GoodsRow* goods = config<GoodsRow>().find(_disciple);
        const Color colour = QualityNoOutlineColor(goods ? goods->quality : 1);
        for (const char* row : {"pnlDown1", "pnlDown2"}) {
            Text& label = text(widget(row), "txtName");
            label.setString(name);
            label.setTextColor(colour);
        }
        // Only the offer panel carries a price.
        image(widget("pnlDown1"), "imgPrice").loadTexture(iconMgr::getGoodsIconPath(_price.goodsId));
        text(widget("pnlDown1"), "txtPrice").setString(_price.amount);
    }

    void initEventFunc() override {
        onUpdate<PanelInit>([this] { updateView(); });
        // A swipe between the pages is no tap: the details open only for a touch that kept within 30 points sideways.
        widget("pnlPortrait").onTouch(guard([this](const TouchEvent& touch) {
            // Cleared only when a new touch begins. A finger that moves 40 points aside and comes
            // back to 5 before lifting still counts as a swipe.
            if (touch.began()) _swiped = false;
            if (std::abs(touch.travel().x) >= kMumingerlaiSwipe) _swiped = true;
            if (!touch.ended() || _swiped) return;
            // The finger must also lift inside the portrait's own box, in world coordinates, for
            // the details to open.
            if (!touch.target || !touch.target->getWorldBox().contains(touch.position)) return;
            viewMgr().showUI(pop_soul_details,
                             {.goodsId = _disciple, .selectType = DiscipleConst::SelectType::disciple});
        }));
        // The window is given the amount and the currency apart, as the price need not be in
        // yuanbao. Closing it unconfirmed sends nothing.
        onClick("btnSure", [this] {
            viewMgr().showUI(pop_common_good_buy, {.goodsId = _disciple,
                                                   .price = _price.amount,
                                                   .priceId = _price.goodsId,
                                                   .cb = guard([this](bool confirmed) {
                                                       if (confirmed) {
                                                           ctrl<TanSuoCtrl>().reqOperate({.eventId = args().eventId});
                                                       }
                                                   }),
                                                   .fromUi = "unit_mumingerlai"});
        });
        // The panels change only when the reply for this event comes, not at the confirmation, and
        // the disciple is then shown as one piece gained.
        addModelEvent(model<TanSuoModel>().EVENT_UPDATE_OPERATE, [this](const ExploreResult& reply) {
            if (*reply.eventId != args().eventId) return;
            widget("pnlDown1").setVisible(false);
            widget("pnlDown2").setVisible(true);
            viewMgr().showUI(pop_tips_goods, {.goodsId = _disciple, .amount = 1});
        });
    }

    GoodsId _disciple;
    GoodsAmount _price;
    bool _swiped = false;
};

}  // namespace

VIEW_CLASS(unit_mumingerlai, UnitMuMingErLai, {.desc = "慕名而来"})

}  // namespace cloudstep
