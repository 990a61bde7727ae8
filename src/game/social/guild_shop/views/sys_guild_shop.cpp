// The alliance shop: the alliance's own goods at its technology's prices, god-name items for tokens, and goods
// limited each week.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_shop/guild_shop_ctrl.h"
#include "game/social/guild_shop/guild_shop_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr GoodsId kXiamingToken{101014};

// Only page 2 is paid in tokens; pages 1 and 3 share the same currency.
GoodsId currencyOf(int page) {
    return page == 2 ? kXiamingToken : ResType::GONGXIAN;
}

// The contribution is a resource of the role, while any other currency is counted as goods in the
// bag.
Amount heldOfGuildShop(GoodsId currency) {
    return currency == ResType::GONGXIAN ? model<RoleModel>().getResNum(currency)
                                         : model<BagModel>().getGoodsCountById(currency);
}

// Shows three pages over one set of currency widgets. Choosing a tab sends the request for its
// goods and draws at once with what the models hold; the answer redraws the page when it comes.
// Rows are built from ShopLine values that linesOf makes afresh, and a row's button either buys
// directly or opens an exchange, depending on its page.
class SysGuildShop : public View<> {
    void initWidget() override {
        // Pages are numbered from 1 in the order of these types, so the order must agree with the
        // tab names, with currencyOf and with the page numbers tested in fillRow.
        _pages.create(
            *this, {GuildShopType::ALLIANCE, GuildShopType::XIAMING, GuildShopType::XIANGOU},
            {.list = "pnlList$1", .cell = "pnlRow", .tab = "btnTypeItem$1", .chosen = "imgSel"},
            [](int shopType) { return linesOf(shopType); },
            [this](TableViewCell& row, const ShopLine& line, int shopType) { fillRow(row, line, shopType); },
            [](int shopType) {
                // The alliance page counts as ready from the start, even with an empty list; the
                // other two wait until the shop model has their type.
                return shopType == GuildShopType::ALLIANCE || model<ShopModel>().hasShopInfos(shopType);
            });
        widget("btnTypeItem3").setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnTypeItem3", "sys_guild_shop")));
    }

    void initEventFunc() override {
        _pages.bind([this] { showCurrency(); });
        // The tabs ask for their goods each time they are chosen.
        for (int page = 1; page <= _pages.count(); ++page) {
            onClick("btnTypeItem" + std::to_string(page), [this, page] { choose(page); });
        }
        onClick(*_btnSource, [] { viewMgr().showUI(pop_item_approach, {.goodsId = kXiamingToken}); });
        // The alliance's list belongs to page 1, so that page is drawn whichever tab is chosen.
        addModelEvent(model<GuildShopModel>().EVENT_UPDATE_SHOPINFO, [this] {
            showCurrency();
            _pages.draw(1);
        });
        // A change in the role's resources leads to redraw, which renews the currency line without
        // rebuilding the rows.
        refreshOn(model<RoleModel>().EVENT_RES_INFO_CHANGED);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Goes through choose rather than only selecting the tab, so that the first page's requests
    // are sent too.
    void onEnter() override { choose(1); }

    void choose(int page) {
        // Set first, because showCurrency reads it further down to pick the label, the icon and
        // the amount.
        _page = page;
        if (page == 1) {
            // Page 1 needs the technology data beside the goods, as its prices depend on the
            // alliance's discount.
            ctrl<GuildCtrl>().getTechnologrData();
            ctrl<GuildShopCtrl>().reqShopGoods();
        } else {
            ctrl<ShopCtrl>().reqShopGoods(_pages.shopOf(page));
        }
        _pages.select(page);
        showCurrency();
        _txtIntro->setString(page == 2 ? "道盟商店中可兑换仙名升级道具" : "此处有大量装备可以随意挑选！");
    }

    // The role's level is read on each call, so a level gained while the shop is open counts at
    // the next draw.
    static std::vector<ShopLine> linesOf(int shopType) {
        const int level = model<RoleModel>().getLv();
        if (shopType == GuildShopType::ALLIANCE) {
            return allianceShopLines(model<GuildShopModel>().getShopGoods(), level);
        }
        return roleShopLines(shopType, model<ShopModel>().getShopInfosByType(shopType, false), level);
    }

    void redraw() override { showCurrency(); }

    void showCurrency() {
        const GoodsId currency = currencyOf(_page);
        _txtCurrencyLabel->setString(_page == 2 ? "仙名信物" : "拥有供奉");
        _imgCurrency->loadTexture(iconMgr::getGoodsSmallIconPath(currency));
        _txtCurrency->setString(heldOfGuildShop(currency));
        _btnSource->setVisible(_page == 2);
    }

    void fillRow(TableViewCell& cells, const ShopLine& line, int shopType) {
        const ShopGoodsRow& row = *line.row;
        const M_RoleShop::Entry& entry = line.entry;
        // Taken from the row's own shop type and not from _page, since page 1 can be drawn while
        // another tab is chosen.
        const int page = shopType == GuildShopType::ALLIANCE ? 1 : shopType == GuildShopType::XIAMING ? 2 : 3;
        cells.get<ItemCell>("cell").show({row.goodsId, row.count});
        Text& name = cells.text("txtName");
        name.setString(getGoodsName(row.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        // Only the first cost counts as the price; goods without a cost show 0.
        const Amount unit = row.consume.empty() ? 0 : row.consume.front().amount;
        const GoodsId currency = currencyOf(page);
        cells.image("imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(currency));
        // The discount applies to page 1 alone: a unit price of 20 at a factor of 8 shows 16 there
        // and 20 on the other pages.
        cells.text("txtPrice")
            .setString(page == 1 ? numberText(discounted(unit, model<GuildModel>().getShopDiscount()))
                                 : numberText(unit));
        HTMLLabel& week = cells.get<HTMLLabel>("txtWeek");
        week.setVisible(page == 3);
        week.setString(page == 3 && entry.leftCount > 0 ? fillText("本周可以购买$1次", *entry.leftCount) : "");
        // A missing count means no limit is known, so only a count that is present and 0 hides the
        // button and shows the sold-out mark.
        const bool soldOut = entry.leftCount.has() && entry.leftCount == 0;
        cells.widget("imgState").setVisible(soldOut);
        auto& convert = static_cast<Button&>(cells.widget("btnConvert"));
        convert.setVisible(!soldOut);
        // Goods that are not sold out but cannot be bought keep their button, disabled and gray.
        convert.setEnabled(*entry.canBuy);
        convert.setGray(!*entry.canBuy);
        const Amount held = heldOfGuildShop(currency);
        // The line is captured by value because the handler outlives this call and the reference
        // passed in.
        convert.setClickFunc(guard([this, line, shopType, page, unit, held] {
            if (page == 1) {
                if (!_press.take()) return;
                ctrl<ShopCtrl>().buyGoods(*line.entry.id, line.row->shopType);
                // Asks for the list again so that counts and buyable flags follow the purchase.
                // The return keeps page 1 out of the exchange path below.
                return ctrl<GuildShopCtrl>().reqShopGoods();
            }
            // Checked before the exchange opens, against the undiscounted unit price, which is the
            // one pages 2 and 3 show.
            if (held < unit) return viewMgr().showTip("道具数量不足");
            exchangeLine(line, shopType);
        }));
    }

    ShopPages _pages;
    int _page = 1;
    PressLock _press{*this, "buy", 1};
    Found<Text> _txtCurrencyLabel{this, "txtCurrencyLabel"};
    Found<Image> _imgCurrency{this, "imgCurrency"};
    Found<Text> _txtCurrency{this, "txtCurrency"};
    Found<Widget> _btnSource{this, "btnSource"};
    Found<HTMLLabel> _txtIntro{this, "txtIntro"};
};

}  // namespace

VIEW_CLASS(sys_guild_shop, SysGuildShop, {.desc = "道盟商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
