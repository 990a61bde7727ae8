// The arena shop: goods for prestige on a daily page, and rewards that the arena rank unlocks on a second page.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_pages.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// This goods id serves three places in the view: the source window behind btnHuoQu, the small icon
// in the top bar and the count beside it.
constexpr GoodsId kXianhun{100016};
// The showLevel of this mall row decides from which role level the top bar shows the second count.
constexpr int kXianhunMallRow = 5;

// The goods of the role's level, in the server's order.
std::vector<ShopLine> linesOfArgueShop(int shopType) {
    std::vector<ShopLine> lines;
    const int level = model<RoleModel>().getLv();
    for (const M_RoleShop::Entry& entry : model<ShopModel>().getShopInfosByType(shopType)) {
        // An entry that has no row in the table is logged and left out, so one unknown id does not
        // stop the rest of the page.
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        if (!row) {
            log4ui.warn("the arena shop has no row {}", *entry.id);
            continue;
        }
        // The bound is inclusive: at level 40 a row that needs 40 is listed and one that needs 41
        // is dropped. Only lines with a found row are added, which fillRow relies on.
        if (row->needLevel <= level) lines.push_back({entry, row});
    }
    return lines;
}

// ShopPages gets its lines from linesOfArgueShop and has fillRow draw each one, while the view
// itself keeps the top bar with the role's currencies.
class SysArgueShop : public View<ArgueShopArgs> {
    void initWidget() override {
        _pages.create(
            *this, {ShopTyped::LUNJIAN, ShopTyped::LUNJIAN_AWARD},
            {.list = "ListView_$1", .cell = "pnl_model", .tab = "btn_page$1", .chosen = "img_sel"}, linesOfArgueShop,
            [this](TableViewCell& row, const ShopLine& line, int shopType) { fillRow(row, line, shopType); },
            [](int shopType) { return !model<ShopModel>().getShopInfosByType(shopType).empty(); });
        // During the guide the lists take no touches, so the rows cannot be dragged away while a
        // step is under way. Pages count from 1, hence the inclusive bound.
        if (guide().getIsInGuide()) {
            for (int page = 1; page <= _pages.count(); ++page) _pages.list(page).setTouchEnabled(false);
        }
    }

    void initEventFunc() override {
        _pages.bind([this] { showTopBar(); });
        onClick("btnHuoQu", [] { viewMgr().showUI(pop_item_approach, {.goodsId = kXianhun}); });
        // A change of the role's resources leads to redraw, which renews the top bar alone and
        // leaves the rows as they are.
        refreshOn(model<RoleModel>().EVENT_RES_INFO_CHANGED);
    }

    void onEnter() override {
        // Only index 2 opens the second page; 0, 3 or any other value falls back to the first.
        _pages.select(args().index == 2 ? 2 : 1);
        // The lines the model already holds are drawn before the request goes out, so the page
        // need not wait for the answer.
        _pages.drawListed();
        ctrl<ShopCtrl>().reqShopGoods(ShopTyped::LUNJIAN);
    }

    void redraw() override { showTopBar(); }

    void showTopBar() {
        const JadeMallRow* xianhunRow = config<JadeMallRow>().find(kXianhunMallRow);
        // Without the mall row the bar stays with the single-currency panel. The two panels are
        // exclusive, and both prestige labels are written below whichever is visible.
        const bool both = xianhunRow && model<RoleModel>().getLv() >= xianhunRow->showLevel;
        _pnlChat->setVisible(!both);
        _pnlChat2->setVisible(both);
        const Amount prestige = model<BagModel>().getGoodsCountById(ResType::LJSW);
        _prestige->setString(prestige);
        _prestige2->setString(prestige);
        _imgIcon2->loadTexture(iconMgr::getGoodsSmallIconPath(kXianhun));
        _lblRes2->setString(model<BagModel>().getGoodsCountById(kXianhun));
    }

    // Cells are reused while the list scrolls, so visibility, colour and enabled state must be set
    // both ways on each call; a state set only in one case would linger on the next goods.
    void fillRow(TableViewCell& cells, const ShopLine& line, int shopType) {
        // The pointer is followed without a check because linesOfArgueShop never passes on a line
        // without a row.
        const ShopGoodsRow& row = *line.row;
        const M_RoleShop::Entry& entry = line.entry;
        cells.get<ItemCell>("cell").show({row.goodsId, row.count});
        Text& name = cells.text("lbl_name");
        name.setString(getGoodsName(row.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        showSoulCount(cells.text("lbl_count"), row.goodsId);
        Text& condition = cells.text("lbl_condi");
        condition.setVisible(row.consume.size() < 2);
        if (shopType == ShopTyped::LUNJIAN) {
            // isVisible still carries the test on the number of costs made above, so the daily
            // text needs both fewer than two costs and a known remaining count.
            condition.setVisible(condition.isVisible() && entry.leftCount.has());
            condition.setString(fillText("今日可购买$1次", *entry.leftCount));
        } else {
            condition.setString(entry.canBuy ? std::string("可兑换")
                                             : fillText("斗法$1名可兑换", row.rankedRank.value_or(0)));
        }
        showCosts(cells, row.consume, "lbl_icon$1", "lbl_need$1");
        // A missing count means no limit, not zero left. With a count of 0 the button gives way to
        // the done mark; with 3, or no count, the button stays.
        const bool soldOut = entry.leftCount.has() && entry.leftCount == 0;
        auto& convert = static_cast<Button&>(cells.widget("btn_convert"));
        convert.setVisible(!soldOut);
        cells.widget("img_done").setVisible(soldOut);
        convert.setEnabled(*entry.canBuy);
        convert.setGray(!*entry.canBuy);
        // The line is captured by value, since the reference passed to fillRow need not live until
        // the press.
        convert.setClickFunc(guard(
            [line, shopType] { exchangeLine(line, shopType, {.chargeFrom = std::string(sys_argue_shop.name)}); }));
    }

    ShopPages _pages;
    Found<Widget> _pnlChat{this, "pnl_chat"};
    Found<Widget> _pnlChat2{this, "pnl_chat_2"};
    // Both panels hold a label named lbl_res, so each is looked up under its own panel. The panels
    // must stay declared above the labels, as members are initialized in that order.
    Found<Text> _prestige{this, _pnlChat, "lbl_res"};
    Found<Text> _prestige2{this, _pnlChat2, "lbl_res"};
    Found<Image> _imgIcon2{this, "img_icon2"};
    Found<Text> _lblRes2{this, "lbl_res2"};
};

}  // namespace

VIEW_CLASS(sys_argue_shop, SysArgueShop, {.desc = "斗法商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
