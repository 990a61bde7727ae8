// The top battle shop: goods exchanged for merit and prestige on one tab, and on the other the rewards that each
// stage opens, claimed once.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_pages.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills the shop's two tabs through one ShopPages, which gets its lines from sortedLines and has
// each row drawn by fillRow. The array's order is the tab order: exchange first, stage rewards
// second. Both kinds of row share the same cell and differ in their texts and in what the button
// does, claim or exchange. Those two share one press lock.
constexpr std::array<int, 2> kSanzhenrongShopShops{ShopTyped::SZR_SHOP, ShopTyped::SZR_SHOP_AWARD};

// Takeable first, then locked by a stage, then used up; an entry without a count left is never used up.
int groupOfSanzhenrongShop(const M_RoleShop::Entry& entry) {
    // The lock is tested first, so an entry that cannot be bought is in group 1 even when its
    // count is 0. An entry that can be bought is in group 2 at count 0 and in group 0 at count 3
    // or with no count.
    if (!entry.canBuy) return 1;
    return entry.leftCount.has() && entry.leftCount <= 0 ? 2 : 0;
}

std::vector<ShopLine> sortedLines(int shopType) {
    std::vector<ShopLine> lines;
    for (const M_RoleShop::Entry& entry : model<ShopModel>().getShopInfosByType(shopType, false)) {
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        // Entries without a config row are logged and dropped, so the row pointer of every line
        // returned is set; the sort below and fillRow dereference it unchecked.
        if (!row) {
            log4ui.warn("the top battle shop has no row {}", *entry.id);
            continue;
        }
        lines.push_back({entry, row});
    }
    std::ranges::stable_sort(lines, [](const ShopLine& a, const ShopLine& b) {
        // Within a group the lower required stage comes first, and a row without one counts as
        // stage 0. The row id settles ties.
        return std::tuple(groupOfSanzhenrongShop(a.entry), a.row->threelineupLv.value_or(0), a.row->id) <
               std::tuple(groupOfSanzhenrongShop(b.entry), b.row->threelineupLv.value_or(0), b.row->id);
    });
    return lines;
}

// The first cost is checked against the role's resources and the second against the bag, so the
// order of the costs matters. An empty list is affordable.
bool affordable(const GoodsAmounts& costs) {
    if (!costs.empty() && model<RoleModel>().getResNum(costs[0].goodsId) < costs[0].amount) return false;
    return costs.size() < 2 || model<BagModel>().getGoodsCountById(costs[1].goodsId) >= costs[1].amount;
}

}  // namespace

class SysSanzhenrongShop : public View<SzrShopArgs> {
    void initWidget() override {
        _pages.create(*this, {kSanzhenrongShopShops.begin(), kSanzhenrongShopShops.end()},
                      {.list = "ListView_$1", .cell = "pnlModel", .tab = "btnTab$1", .chosen = "imgSel"}, sortedLines,
                      [this](TableViewCell& row, const ShopLine& line, int shopType) { fillRow(row, line, shopType); });
        // Both shops are requested at the start, whichever tab opens first.
        for (const int shopType : kSanzhenrongShopShops) ctrl<ShopCtrl>().reqShopGoods(shopType);
        image("imgRes1").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::GONGXUN));
        image("imgRes2").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::WEIWANG));
        _txtRes1 = text("txtRes1");
        _txtRes2 = text("txtRes2");
    }

    void initEventFunc() override {
        _pages.bind([this] { showCurrencies(); });
        refreshOn(model<RoleModel>().EVENT_RES_INFO_CHANGED);
    }

    void onEnter() override {
        // Only index 2 opens the rewards tab; any other value falls back to the first.
        _pages.select(args().index == 2 ? 2 : 1);
        _pages.drawListed();
    }

    void redraw() override { showCurrencies(); }

    void showCurrencies() {
        _txtRes1->setString(model<RoleModel>().getResNum(ResType::GONGXUN));
        // This total is counted in the bag while the other is a role resource, the same split that
        // affordable makes.
        _txtRes2->setString(model<BagModel>().getGoodsCountById(ResType::WEIWANG));
    }

    void fillRow(TableViewCell& cells, const ShopLine& line, int shopType) {
        const ShopGoodsRow& row = *line.row;
        const M_RoleShop::Entry& entry = line.entry;
        const bool awards = shopType == ShopTyped::SZR_SHOP_AWARD;
        cells.get<ItemCell>("cell").show({row.goodsId, row.count});
        Text& name = cells.text("txtName");
        name.setString(getGoodsName(row.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        showSoulCount(cells.text("txtSoul"), row.goodsId);
        // This is the count test that sortedLines uses for its last group, but made without regard
        // to canBuy. It swaps the button and the condition text for imgDone.
        const bool usedUp = entry.leftCount.has() && entry.leftCount <= 0;
        Text& condition = cells.text("txtCondition");
        condition.setVisible(!usedUp);
        if (entry.canBuy) {
            condition.setString(entry.leftCount.has() ? fillText("今日可兑换$1次", *entry.leftCount)
                                                      : std::string("今日可兑换"));
        } else {
            // A row with no required stage, or one whose stage is not found, leaves the name
            // empty, and the text is then just "可领取".
            const ThreeLineupLevelRow* stage =
                row.threelineupLv ? SanzhenrongModel::getSZRStageConf().find(*row.threelineupLv) : nullptr;
            condition.setString((stage ? stage->name : std::string()) + "可领取");
        }
        cells.text("txtReward").setVisible(awards);
        if (awards) cells.text("txtReward").setString(fillText("奖励: $1x$2", getGoodsName(row.goodsId), row.count));
        showCosts(cells, row.consume, "imgCost$1", "txtCost$1");
        auto& take = static_cast<Button&>(cells.widget("btnTake"));
        take.setTitleText(awards ? "领  取" : "兑  换");
        take.setVisible(!usedUp);
        cells.widget("imgDone").setVisible(usedUp);
        // The button needs both an open entry and enough currency; when either fails it stays in
        // view, grey and disabled, unless the line is used up.
        const bool enabled = *entry.canBuy && affordable(row.consume);
        take.setEnabled(enabled);
        take.setGray(!enabled);
        // The line is captured by copy because the parameter is a reference that need not outlast
        // this call, while the click comes later.
        take.setClickFunc(guard([this, line, awards] { awards ? claim(line) : exchange(line); }));
    }

    void claim(const ShopLine& line) {
        // A press that does not get the lock sends nothing.
        if (_buyLock.take()) ctrl<ShopCtrl>().buyGoods(*line.entry.id, ShopTyped::SZR_SHOP_AWARD);
    }

    void exchange(const ShopLine& line) { exchangeLine(line, ShopTyped::SZR_SHOP, {.lock = &_buyLock}); }

    ShopPages _pages;
    // Shared by claim and exchange, so a press on one tab also counts for the other.
    PressLock _buyLock{*this, "buyLock", 0.5};
    Weak<Text> _txtRes1;
    Weak<Text> _txtRes2;
};

VIEW_CLASS(sys_sanzhenrong_shop, SysSanzhenrongShop, {.desc = "巅峰商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
