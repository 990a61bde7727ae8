/*
 * Builds a list for each shop type behind its tab, and turns a tap on a row's exchange into a
 * notice, a purchase or the count picker. create() must run first, since it stores the view, the
 * shop types and the widgets that the other methods index; pages count from 1, so each lookup uses
 * page - 1. select() shows a page and asks for missing goods but draws no rows: those come from
 * draw(), run by drawListed() or by the update event that bind() subscribes to. The free functions
 * keep no state and work on the row or line they are given.
 */
#include "game/inventory/shop/shop_pages.h"

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {

void ShopPages::create(ViewBase& view, std::vector<int> shopTypes, const ShopPageNames& names, Lines lines,
                       FillRow fill, Listed listed) {
    _view = &view;
    _shopTypes = std::move(shopTypes);
    _lines = std::move(lines);
    // The default asks the model at each call, so a shop that is listed later counts without
    // another create(). A list that came empty counts as listed too.
    _listed = listed ? std::move(listed) : [](int shopType) { return model<ShopModel>().hasShopInfos(shopType); };
    Widget& cell = view.widget(names.cell);
    for (int page = 1; page <= count(); ++page) {
        Widget& list = view.widget(fillText(names.list, page));
        _listWidgets.emplace_back(list);
        _tabs.push_back(fillText(names.tab, page));
        _chosenMarks.emplace_back(view.widget(view.widget(_tabs.back()), names.chosen));
        const int shopType = shopOf(page);
        // The lambda copies `fill` and `shopType`, because both are locals of this call and rows
        // are still filled after it has returned.
        _lists.emplace_back().create(
            view, {.parent = &list, .cell = &cell},
            [fill, shopType](TableViewCell& row, const ShopLine& line, int) { fill(row, line, shopType); });
    }
}

void ShopPages::bind(std::function<void()> onUpdate) {
    for (int page = 1; page <= count(); ++page) {
        _view->widget(_tabs[static_cast<size_t>(page - 1)]).setClickFunc(_view->guard([this, page] { select(page); }));
    }
    model<ShopModel>().EVENT_UPDATE_LUNJIAN.subscribe(
        _view->guard([this, onUpdate = std::move(onUpdate)](int shopType) {
            // An update of a shop without a page here is dropped before `onUpdate` runs. With shop
            // types {5, 9}, an update of 9 is found at index 1 and draws page 2.
            const auto found = std::ranges::find(_shopTypes, shopType);
            if (found == _shopTypes.end()) return;
            if (onUpdate) onUpdate();
            draw(static_cast<int>(found - _shopTypes.begin()) + 1);
        }));
}

void ShopPages::select(int page) {
    // Brings a number such as 0 or count() + 1 back to page 1 before shopOf() would throw on it.
    // There must be at least one shop type, or page 1 throws as well.
    if (page < 1 || page > count()) page = 1;
    for (int each = 1; each <= count(); ++each) {
        _chosenMarks[static_cast<size_t>(each - 1)]->setVisible(each == page);
        list(each).setVisible(each == page);
    }
    if (!_listed(shopOf(page))) ctrl<ShopCtrl>().reqShopGoods(shopOf(page));
}

void ShopPages::draw(int page) {
    // This index is not checked, so `page` must lie from 1 to count().
    _lists[static_cast<size_t>(page - 1)].set(_lines(shopOf(page)), true);
}

void ShopPages::drawListed() {
    for (int page = 1; page <= count(); ++page) {
        if (_listed(shopOf(page))) draw(page);
    }
}

Widget& ShopPages::list(int page) const {
    return *_listWidgets.at(static_cast<size_t>(page - 1));
}

void showSoulCount(Text& label, GoodsId goodsId) {
    const GoodsRow* goods = config<GoodsRow>().find(goodsId);
    // An id without a goods row counts as no soul: the label hides and the null row is not read.
    const bool soul = goods && goods->goodsType == GoodsType::DISCIPLE_SOUL;
    label.setVisible(soul);
    if (soul) label.setString(fillText("($1/$2)", model<BagModel>().getGoodsCountById(goodsId), goods->compdNeed));
}

void showShopGoods(Widget& row, const ShopGoodsRow& shopRow) {
    const GoodsRow& goods = config<GoodsRow>().at(shopRow.goodsId);
    child<ItemCell>(row, "pnlIcon").updateData({.goodsId = shopRow.goodsId, .amount = shopRow.count});
    Text& name = text(row, "txtName");
    name.setString(goods.name);
    name.setTextColor(getColorByQuality(goods.quality));
    showSoulCount(text(row, "txtPian"), goods.id);
}

void showCosts(Widget& row, const GoodsAmounts& costs, std::string_view icon, std::string_view amount) {
    for (int slot = 1; slot <= 2; ++slot) {
        // The signed size compares cleanly with the int slot. With one cost, slot 1 is filled and
        // slot 2 hides, and the `continue` keeps costs[1] from being read.
        const bool shown = slot <= std::ssize(costs);
        Image& picture = image(row, fillText(icon, slot));
        picture.getParent()->setVisible(shown);
        if (!shown) continue;
        const GoodsAmount& cost = costs[static_cast<size_t>(slot - 1)];
        picture.loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        text(row, fillText(amount, slot)).setString(cost.amount);
    }
}

void exchangeLine(const ShopLine& line, int shopType, const ShopExchangeRules& rules) {
    guide().doGuideCB();
    const GoodsAmounts& costs = line.row->consume;
    // A missing count stays nullopt, so that planExchange() can tell "no limit" from 0 purchases
    // left.
    const std::optional<Amount> left =
        line.entry.leftCount.has() ? std::optional<Amount>(*line.entry.leftCount) : std::nullopt;
    const ShopExchange plan = ShopModel::planExchange(costs, left);
    // front() on an empty list is undefined, so a row without costs gets an empty amount.
    const GoodsAmount first = costs.empty() ? GoodsAmount{} : costs.front();
    // Asked before the lacking notice below, so that a lack of the paid currency can lead to the
    // recharge instead. An empty `chargeFrom` ends the condition before the controller is called.
    if (plan.asksCharge && !rules.chargeFrom.empty() &&
        ctrl<RechargeCtrl>().isShowChargeTip(first.amount, rules.chargeFrom)) {
        return;
    }
    if (plan.step == ShopExchange::Step::lacking) return viewMgr().showTip("资源不足，无法兑换");
    if (plan.step == ShopExchange::Step::buyOnce) {
        // With a lock, the purchase is sent only if take() succeeds; without one, every tap that
        // gets here sends it.
        if (!rules.lock || rules.lock->take()) ctrl<ShopCtrl>().buyGoods(*line.entry.id, shopType);
        return;
    }
    ShopGoodsBuyArgs buy{.shopId = *line.entry.id,
                         .shopType = shopType,
                         .price1 = first.amount,
                         .goodsId1 = first.goodsId,
                         .canBuyNum = plan.canBuyNum,
                         .buyLimit = left,
                         .onceNum = line.row->count};
    // The second price is filled in only for a second cost, as the popup shows its second currency
    // whenever goodsId2 is set.
    if (costs.size() > 1) {
        buy.price2 = costs[1].amount;
        buy.goodsId2 = costs[1].goodsId;
    }
    viewMgr().showUI(pop_argue_goods_buy, buy);
}

}  // namespace cloudstep
