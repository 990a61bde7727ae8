// The goods of the mall or of the jade mall, whichever the market hall has chosen.
#include "game/base/goods/goods_info.h"
#include "game/base/goods/source_const.h"
#include "game/base/quality.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the goods of one mall at a time and opens the purchase window for a tapped row. The hall
// stores the chosen tab in ShopModel; redraw copies it to _mall and builds the list anew, and from
// then on _mall decides currency, limits and wording. A mere change in the mall's data refreshes
// the rows in place, while a change of tab or of the role's details goes through redraw. How many
// pieces were bought is asked of ShopModel each time, for the price, the remaining count and the
// purchase alike.
constexpr float kShopMallRowGap = 6;
// Discounts are counted in tenths of the full price, so 8 reads as 8折, eighty per cent, and 10
// means no discount.
constexpr double kFullPrice = 10;

class UnitShopMall : public View<> {
    void initEventFunc() override {
        addModelEvent(_shop.EVENT_UPDATE_MALL, [this] { _rows.refresh(); });
        refreshOn(_shop.EVENT_UPDATE_INDEXMALL, model<RoleModel>().EVENT_UPDATE_DETAILINFO);
    }

    void onEnter() override {
        // The data is asked for only when the model has counted changes. Clearing the count keeps
        // the next entry from asking again without cause.
        if (_shop.getMallChangeNum()) {
            ctrl<ShopCtrl>().reqDataMail();
            _shop.setMallChangeNumNull();
        }
    }

    void redraw() override {
        // The former list has to leave the panel first, or the new one would be laid over it.
        if (_rows.view()) _rows->removeFromParent();
        // Set before the rows are, because fillRow and its helpers read _mall.
        _mall = _shop.getNodeIndex();
        _rows.create(*this, {.parent = &widget("pnl_tbView"), .cell = &widget("pnlTiao"), .interval = kShopMallRowGap},
                     [this](TableViewCell& cell, const MallRow* row, int) { fillRow(cell, *row); });
        _rows.set(ShopModel::getListedRows(_mall));
    }

    void fillRow(TableViewCell& cell, const MallRow& row) {
        const bool inYuanbao = _mall == MallType::mall;
        cell.get<ItemCell>("pnlGood").show({row.goodsId, row.count});
        cell.text("txtName").setString(row.name);
        cell.text("txtName").setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        cell.get<RichText>("pnlDes").setString(getGoodsDescription(row.goodsId));
        cell.widget("pnlDes").setVisible(inYuanbao);

        // The tier depends on how many pieces were already bought, so the discount can change from
        // one purchase to the next. Without a tier the badge stays hidden.
        const PriceTier* tier = row.tierAt(boughtOf(row));
        cell.widget("imageZheKou").setVisible(tier && tier->tenths != kFullPrice);
        if (tier) cell.text("txtZheKou").setString(numberText(tier->tenths) + "折");
        cell.text("txtConsumNum").setString(row.priceAt(boughtOf(row)));
        cell.text("txtYuValue").setString(row.consume.amount);
        for (const char* name : {"imgConsum", "txtConsumNum"}) cell.widget(name).setVisible(inYuanbao);
        for (const char* name : {"imageYu", "txtYuValue"}) cell.widget(name).setVisible(!inYuanbao);

        const std::optional<Amount> left = leftOf(row);
        cell.widget("txtCanBuyNum").setVisible(left.has_value());
        if (left) cell.text("txtCanBuyNum").setString(leftText(row, *left));
        // Used up, it still says why when tapped.
        cell.widget("btnBuy").setGray(left && *left <= 0, true);
        // The row is held by reference and the list itself holds pointers, so the row objects must
        // outlive the list.
        cell.onClick("btnBuy", [this, &row] { buy(row); });
    }

    Amount boughtOf(const MallRow& row) const { return _shop.getBought(_mall, row.id).value_or(0); }

    // Nothing means there is no limit, which is not the same as 0 left. A limit of 5 with 3 bought
    // leaves 2. The result can fall below zero if the limit is lower than the count, so callers
    // test for <= 0.
    std::optional<Amount> leftOf(const MallRow& row) const {
        const std::optional<Amount> limit = _mall == MallType::mall ? ShopModel::getLimit(row) : row.buyCount;
        if (!limit) return std::nullopt;
        return *limit - boughtOf(row);
    }

    // The mall's limits count by the day. In the jade mall a reset of 1 means daily, and any other
    // value is worded as weekly.
    bool isDaily(const MallRow& row) const { return _mall == MallType::mall || row.reset == 1; }

    std::string leftText(const MallRow& row, Amount left) const {
        const bool daily = isDaily(row);
        if (left <= 0) return daily ? "已达每日购买上限" : "已达每周购买上限";
        return fillText(daily ? "今日可购买$1次" : "本周可购买$1次", left);
    }

    void buy(const MallRow& row) {
        // Worked out again at the tap, so it follows the count bought by then and not the one the
        // row was drawn with.
        const Amount price = row.priceAt(boughtOf(row));
        const bool tooPoor = model<BagModel>().isResLack({ShopModel::currencyOf(_mall), price});
        // Goods without a limit stand in as 1 left and so never count as used up.
        const bool usedUp = leftOf(row).value_or(1) <= 0;
        // Where both stand in the way, the mall speaks of the limit and the jade mall of the money.
        if (usedUp && (_mall == MallType::mall || !tooPoor)) {
            viewMgr().showTip(isDaily(row) ? "已达到今日购买上限" : "已达到本周购买上限");
        } else if (tooPoor) {
            viewMgr().showUI(pop_noenough_tips, {.shopType = _mall, .fromUI = "unit_shop_mall"});
        } else {
            viewMgr().showUI(pop_good_buy, {.goodsId = row.goodsId,
                                            .conf = row,
                                            .bought = boughtOf(row),
                                            .price = price,
                                            .mallType = _mall,
                                            .source = static_cast<int>(LogSource::MALL)});
        }
    }

    ShopModel& _shop = model<ShopModel>();
    MallType _mall = MallType::none;
    ListOf<const MallRow*> _rows;
};

}  // namespace

VIEW_CLASS(unit_shop_mall, UnitShopMall, {.desc = "商城"})

}  // namespace cloudstep
