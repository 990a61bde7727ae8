// The pages of a role shop behind tabs, one list of goods a page, as the arena's and the top battle's shops show them:
// the window names its widgets and fills a row, and the pages choose, draw and follow the shop's updates. Beside
// them, the parts that such rows share: a soul's count, the cost slots, and the exchange of a row.
//
//     ShopPages _pages;
//
//     void initWidget() override {
//         _pages.create(*this, {ShopTyped::LUNJIAN, ShopTyped::LUNJIAN_AWARD},
//                       {.list = "ListView_$1", .cell = "pnl_model", .tab = "btn_page$1", .chosen = "img_sel"},
//                       [](int shopType) { return linesOf(shopType); },
//                       [this](TableViewCell& row, const ShopLine& line, int shopType) { fillRow(row, line, shopType);
//                       });
//     }
//     void initEventFunc() override { _pages.bind([this] { showTopBar(); }); }
//     void onEnter() override { _pages.select(args().index); _pages.drawListed(); }
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/shop/shop_config.h"
#include "pb/roleshop.h"
#include "ui/components/list_of.h"

namespace cloudstep {

class PressLock;
class Text;
class ViewBase;

// A row of a role shop: the server's entry and its table row.
struct ShopLine {
    M_RoleShop::Entry entry;
    const ShopGoodsRow* row = nullptr;
};

// The widgets of the pages; "$1" stands for a page's number, from 1.
struct ShopPageNames {
    std::string_view list;    // A page's list.
    std::string_view cell;    // The row that every list copies.
    std::string_view tab;     // A page's tab.
    std::string_view chosen;  // The mark inside the chosen tab.
};

class ShopPages {
public:
    using Lines = std::function<std::vector<ShopLine>(int shopType)>;
    using FillRow = std::function<void(TableViewCell& row, const ShopLine& line, int shopType)>;
    // Whether the goods of a shop are here; by default, whether the server has listed it since the start.
    using Listed = std::function<bool(int shopType)>;

    // In initWidget: a page a shop type, in their order.
    void create(ViewBase& view, std::vector<int> shopTypes, const ShopPageNames& names, Lines lines, FillRow fill,
                Listed listed = {});
    // In initEventFunc: the tabs choose their pages; an update of one of the shops runs `onUpdate`, then draws its
    // page again.
    void bind(std::function<void()> onUpdate);

    // Shows the page, 1 unless it is another that there is, and hides the others; asks for its goods if none are here.
    void select(int page);
    void draw(int page);
    // Draws the pages whose goods are here already.
    void drawListed();

    int count() const { return static_cast<int>(_shopTypes.size()); }
    int shopOf(int page) const { return _shopTypes.at(static_cast<size_t>(page - 1)); }
    Widget& list(int page) const;

private:
    ViewBase* _view = nullptr;
    std::vector<int> _shopTypes;
    std::deque<ListOf<ShopLine>> _lists;  // Their rows hold on to them where they stand.
    std::vector<Weak<Widget>> _listWidgets;
    std::vector<Weak<Widget>> _chosenMarks;
    std::vector<std::string> _tabs;
    Lines _lines;
    Listed _listed;
};

// A disciple soul's count beside its name, "(held/needed)"; the label hides for other goods.
void showSoulCount(Text& label, GoodsId goodsId);
// A row's goods: its cell `pnlIcon` with the count a purchase brings, its name `txtName` in its quality's colour and,
// for a soul, its count `txtPian`.
void showShopGoods(Widget& row, const ShopGoodsRow& shopRow);
// A row's cost slots, "$1" the slot in both names: the slots beyond the costs hide with the icon's holder.
void showCosts(Widget& row, const GoodsAmounts& costs, std::string_view icon, std::string_view amount);

struct ShopExchangeRules {
    // The window that offers a recharge when the first cost, the paid currency, is lacking; none offers it.
    std::string chargeFrom;
    // Taken by a purchase made at once, so that a double tap buys once.
    PressLock* lock = nullptr;
};
// Exchanges a row: at once where only one can be had, else through the count picker; a lack says so.
void exchangeLine(const ShopLine& line, int shopType, const ShopExchangeRules& rules = {});

}  // namespace cloudstep
