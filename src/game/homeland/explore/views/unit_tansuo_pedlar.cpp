// The merchant's page: the goods on sale with their prices and discounts, each bought until it is sold out.
#include <fmt/format.h>

#include "game/activities/activity/activity_model.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/buy_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_config.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the goods of the merchant's event, one row for each offer in the record. refresh hands the
// record's offers to the list, and the list calls fill to draw each row. A purchase goes from a
// row's button through the buying window to the server, and the reply makes the page ask for the
// explore info again. When the record is missing or the event concludes, soldOut closes all rows.
constexpr GoodsId kTansuoPedlarPortrait{350011};

class UnitTanSuoPedlar : public View<TanSuoPanelArgs> {
    void initWidget() override {
        image("imgPortrait").loadTexture(ActivityModel::getDiscipleIcon(kTansuoPedlarPortrait));
        // The list must be created before refresh or soldOut uses it. Its index counts from 0, and
        // the addition turns it into the position that fill and the server use.
        _goods.create(
            *this, {.parent = &widget("pnlContent"), .cell = &widget("pnlItem"), .interval = 16, .hollow = 200},
            [this](TableViewCell& row, const M_Explore::SellGoods& offer, int index) { fill(row, offer, index + 1); });
    }

    void initEventFunc() override {
        TanSuoModel& tansuo = model<TanSuoModel>();
        addModelEvent(tansuo.EVENT_NUM_INFO_CHANGED, [this](std::int64_t chosen) {
            // Here 0 stands for no single event, so the page refreshes on it as well as on its own
            // id.
            if (chosen == 0 || chosen == args().eventId) refresh();
        });
        addModelEvent(tansuo.EVENT_UPDATE_OPERATE, [this](const ExploreResult& reply) {
            if (*reply.eventId == args().eventId) ctrl<TanSuoCtrl>().reqExploreInfo();
        });
        onUpdate<PanelTime>([this](const PanelTime& time) {
            // The panel is shown again with each time that arrives, so it does not matter how it
            // stood before.
            widget("pnlTime").setVisible(true);
            text(widget("pnlTime"), "txtTime").setString(time.text);
        });
        onUpdate<PanelConclude>([this](const PanelConclude& done) {
            if (done.eventId == args().eventId) soldOut();
        });
    }

    void onEnter() override { refresh(); }

    void refresh() {
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        // A missing record is taken as the end of the sale and not as an empty list, so the rows
        // stay in view with closed buttons.
        if (!record) return soldOut();
        _goods.set(*record->sellGoodsList, true);
    }

    // Position counts from 1, as the server names the goods bought.
    void fill(TableViewCell& row, const M_Explore::SellGoods& offer, int position) {
        const GoodsId goodsId = *offer.goodsId;
        // The goods row may be missing; the colour then falls back to quality 1 and the
        // description to an empty text.
        const GoodsRow* goods = config<GoodsRow>().find(goodsId);
        child<ItemCell>(row, "cell").show({goodsId, *offer.count});
        const int quality = goods ? goods->quality : 1;
        Text& name = text(row, "txtGoodsName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(QualityNoOutlineColor(quality));
        HTMLLabel& desc = child<HTMLLabel>(row, "txtDesc");
        desc.setString(goods ? goods->desc : std::string());
        text(row, "txtConsumNum").setString(*offer.price);
        // The discount is the number of tenths still to be paid: 7 shows as 7折, 30 % off. An offer
        // without one counts as 10, the full price, which hides the badge.
        const std::int64_t discount = offer.discount.orElse(10);
        widget(row, "imgDiscount").setVisible(discount != 10);
        text(row, "txtDiscount").setString(fmt::format("{}折", discount));
        Text& grows = text(row, "txtTime");
        // Only goods that are seeds have a growing time. Visibility is set in both cases, so a row
        // filled again with other goods does not keep an old label.
        const ExploreSeedRow* seed = config<ExploreSeedRow>().find(static_cast<int>(goodsId.value()));
        grows.setVisible(seed != nullptr);
        if (seed) {
            // matureTime is in minutes and the label in hours: 480 shows as 8.
            grows.setString(fmt::format("({}小时)", seed->matureTime / 60));
            grows.setTextColor(QualityNoOutlineColor(quality));
        }
        Button& buy = button(row, "btnBuy");
        // An offer without canBuyCount can be bought; only an explicit 0 closes it. _soldOut
        // overrides both and closes every row.
        const bool open = !_soldOut && offer.canBuyCount.orElse(1) != 0;
        buy.setEnabled(open);
        buy.setTitleText(open ? "购  买" : "已 售 完");
        // The handler keeps copies of the id, price and position, because offer is a reference
        // into data that a later refresh may replace.
        onClick(buy, [this, goodsId, price = *offer.price, position] {
            viewMgr().showUI(pop_common_good_buy,
                             {.goodsId = goodsId,
                              .price = price,
                              .cb = guard([this, position](bool confirmed) {
                                  if (!confirmed) return;
                                  // The server is told the place in the list and not the goods id:
                                  // the third row sends 3. The order of the rows must therefore
                                  // stay that of the record.
                                  ctrl<TanSuoCtrl>().reqOperate({.eventId = args().eventId, .params = {{position}}});
                              }),
                              .fromUi = "unit_tansuo_pedlar"});
        });
    }

    // The event has gone: whatever rows it had stay, none can be bought.
    void soldOut() {
        // Set before the list is refreshed, since fill reads it to close the buttons. It is not
        // cleared again, so a later refresh cannot reopen the sale.
        _soldOut = true;
        _goods.refresh();
    }

    ListOf<M_Explore::SellGoods> _goods;
    bool _soldOut = false;
};

}  // namespace

VIEW_CLASS(unit_tansuo_pedlar, UnitTanSuoPedlar, {.desc = "西域商人"})

}  // namespace cloudstep
