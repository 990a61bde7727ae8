// The exchange of 鸿蒙之气 for star elements, in three grades, with the purchases left today.
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/inventory/shop/shop_pages.h"
#include "game/roster/god_grid/xianyuan_shop.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"

namespace cloudstep {
namespace {

constexpr float kGodgridShopRowInterval = 16;

// Shows the offers of the grade whose tab is selected. Picking a tab empties the rows and asks for
// that shop's goods; EVENT_UPDATE_LUNJIAN then leads to redraw, which turns the shop data into
// offers for the role's level. The selected tab is the only record of which shop is on view, so
// choose, redraw and buy all get their shop type through shopType.
class SysGodGridShop : public View<> {
    void initWidget() override {
        child<HTMLLabel>("pnlLang").setString("上仙，鸿蒙之气可用于兑换星元，请多多收集鸿蒙之气哦!");
        image("imgConsumUp").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::HMZHIQI));
        _rows.create(*this,
                     {.parent = &widget("pnlTab"), .cell = &widget("pnlItem"), .interval = kGodgridShopRowInterval},
                     [this](TableViewCell& row, const XianyuanOffer& offer, int) { fillRow(row, offer); });
        _tabs = TabStrip::create(widget("pnlTop"), guard([this](int tab) { choose(tab); }));
    }

    void initEventFunc() override {
        // The event's number is ignored: redraw looks at the selected tab, whichever shop was
        // updated.
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int) { redraw(); });
        // A change in resources touches only the held amount, and the rows stay as they are.
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo&) { drawHeld(); });
    }

    void onEnter() override {
        drawHeld();
        _tabs->select(1);
    }

    // Tabs count from 1 and the table from 0, so tab 1 reads entry 0; at throws if no tab in range
    // is selected.
    int shopType() const { return kXianyuanShopTabs.at(static_cast<std::size_t>(_tabs->getSelected() - 1)).shopType; }

    void drawHeld() { text("txtConsum").setString(model<RoleModel>().getResNum(ResType::HMZHIQI)); }

    // Takes the tab from the strip, not from its argument. The chosen button is enlarged and made
    // deaf to touch, so the grade on view can't be asked for again by tapping it.
    void choose(int) {
        for (int tab = 1; tab <= std::ssize(kXianyuanShopTabs); ++tab) {
            Button& button = _tabs->getButton(tab);
            const bool chosen = tab == _tabs->getSelected();
            button.setScale(chosen ? 1.2F : 1);
            button.setTouchEnabled(!chosen);
        }
        // Cleared before the request so that the previous grade's offers don't stand under the new
        // tab while the answer is on its way.
        _rows.set({});
        ctrl<ShopCtrl>().reqShopGoods(shopType());
    }

    void redraw() override {
        // Leaves the list alone until the selected shop has data.
        if (!model<ShopModel>().hasShopInfos(shopType())) return;
        const ShopEntries infos = model<ShopModel>().getShopInfosByType(shopType(), false);
        _rows.set(xianyuanOffers(shopType(), model<RoleModel>().getLv(), infos), true);
    }

    void fillRow(TableViewCell& row, const XianyuanOffer& offer) {
        const ShopGoodsRow& shopRow = *offer.row;
        showShopGoods(row, shopRow);
        // Only the first cost entry is used; a row without any gets an empty price.
        const GoodsAmount price = shopRow.consume.empty() ? GoodsAmount{} : shopRow.consume.front();
        row.image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(price.goodsId));
        row.text("txtConsumNum").setString(price.amount);
        if (offer.info) {
            // Either the buy button with its remaining count is visible, or the state picture is.
            const bool open = offer.canBuy();
            row.get("btnConvert").setVisible(open);
            row.text("txtLimit").setVisible(open);
            row.image("imgState").setVisible(!open);
            row.text("txtLimit").setString(fillText("今日可以购买$1次", *offer.info->leftCount));
        }
        // The handler keeps its own copies of id, price and count, so a later tap doesn't depend
        // on the offer this row was filled from. An offer without info is given a count of 0.
        row.onClick("btnConvert", [this, id = shopRow.id, price, left = offer.info ? *offer.info->leftCount : 0] {
            buy(id, price, left);
        });
    }

    // Checks that one purchase is affordable, then leaves the amount to the popup, which gets the
    // remaining count as its limit. Holding exactly the price is enough: 50 held at a price of 50
    // goes on, 49 gets the tip.
    void buy(int id, const GoodsAmount& price, Amount left) {
        if (model<RoleModel>().getResNum(ResType::HMZHIQI) < price.amount) {
            viewMgr().showTip("鸿蒙之气不足");
            return;
        }
        viewMgr().showUI(pop_bloody_good_buy, {.shopId = shopType(),
                                               .goodsId = id,
                                               .price = price.amount,
                                               .currency = ResType::HMZHIQI,
                                               .buyLimit = left});
    }

    ListOf<XianyuanOffer> _rows;
    Weak<TabStrip> _tabs;
};

}  // namespace

VIEW_CLASS(sys_godgrid_shop, SysGodGridShop, {.desc = "星元兑换", .wtype = VC::SYSTEM})

}  // namespace cloudstep
