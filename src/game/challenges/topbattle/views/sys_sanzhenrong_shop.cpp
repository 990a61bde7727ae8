// The top battle shop: goods exchanged for merit and prestige on one tab, and on the other the rewards that each
// stage opens, claimed once.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kTabs = 2;

int shopOfTab(int tab) {
    return tab == 1 ? ShopTyped::SZR_SHOP : ShopTyped::SZR_SHOP_AWARD;
}

struct ShopLine {
    M_RoleShop::Entry entry;
    const ShopGoodsRow* row;
};

// Takeable first, then locked by a stage, then used up; an entry without a count left is never used up.
int groupOf(const M_RoleShop::Entry& entry) {
    if (!entry.canBuy) return 1;
    return entry.leftCount.has() && entry.leftCount <= 0 ? 2 : 0;
}

std::vector<ShopLine> sortedLines(int shopType) {
    std::vector<ShopLine> lines;
    for (const M_RoleShop::Entry& entry : model<ShopModel>().getShopInfosByType(shopType, false)) {
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        if (!row) {
            log4ui.warn("the top battle shop has no row {}", *entry.id);
            continue;
        }
        lines.push_back({entry, row});
    }
    std::ranges::stable_sort(lines, [](const ShopLine& a, const ShopLine& b) {
        return std::tuple(groupOf(a.entry), a.row->threelineupLv.value_or(0), a.row->id) <
               std::tuple(groupOf(b.entry), b.row->threelineupLv.value_or(0), b.row->id);
    });
    return lines;
}

bool affordable(const GoodsAmounts& costs) {
    if (!costs.empty() && model<RoleModel>().getResNum(costs[0].goodsId) < costs[0].amount) return false;
    return costs.size() < 2 || model<BagModel>().getGoodsCountById(costs[1].goodsId) >= costs[1].amount;
}

}  // namespace

class SysSanzhenrongShop : public View<SzrShopArgs> {
    void initWidget() override {
        for (int tab = 1; tab <= kTabs; ++tab) {
            const int shopType = shopOfTab(tab);
            _lists[tab - 1].create(
                *this, {.parent = &widget(fillText("ListView_$1", tab)), .cell = &widget("pnlModel")},
                [this, shopType](TableViewCell& row, const ShopLine& line, int) { fillRow(row, line, shopType); });
        }
        ctrl<ShopCtrl>().reqShopGoods(ShopTyped::SZR_SHOP);
        ctrl<ShopCtrl>().reqShopGoods(ShopTyped::SZR_SHOP_AWARD);
        image("imgRes1").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::GONGXUN));
        image("imgRes2").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::WEIWANG));
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= kTabs; ++tab) onClick(fillText("btnTab$1", tab), [this, tab] { select(tab); });
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int shopType) {
            if (shopType != ShopTyped::SZR_SHOP && shopType != ShopTyped::SZR_SHOP_AWARD) return;
            showCurrencies();
            drawTab(shopType == ShopTyped::SZR_SHOP ? 1 : 2);
        });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this] { showCurrencies(); });
    }

    void onEnter() override {
        select(args().index == 2 ? 2 : 1);
        for (int tab = 1; tab <= kTabs; ++tab) {
            if (model<ShopModel>().hasShopInfos(shopOfTab(tab))) drawTab(tab);
        }
        showCurrencies();
    }

    void select(int tab) {
        for (int each = 1; each <= kTabs; ++each) {
            widget(widget(fillText("btnTab$1", each)), "imgSel").setVisible(each == tab);
            widget(fillText("ListView_$1", each)).setVisible(each == tab);
        }
        if (!model<ShopModel>().hasShopInfos(shopOfTab(tab))) ctrl<ShopCtrl>().reqShopGoods(shopOfTab(tab));
    }

    void showCurrencies() {
        text("txtRes1").setString(model<RoleModel>().getResNum(ResType::GONGXUN));
        text("txtRes2").setString(model<BagModel>().getGoodsCountById(ResType::WEIWANG));
    }

    void drawTab(int tab) { _lists[tab - 1].set(sortedLines(shopOfTab(tab)), true); }

    void fillRow(TableViewCell& cells, const ShopLine& line, int shopType) {
        const ShopGoodsRow& row = *line.row;
        const M_RoleShop::Entry& entry = line.entry;
        const bool awards = shopType == ShopTyped::SZR_SHOP_AWARD;
        cells.get<ItemCell>("cell").show({row.goodsId, row.count});
        Text& name = cells.text("txtName");
        name.setString(getGoodsName(row.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        const GoodsRow* goods = config<GoodsRow>().find(row.goodsId);
        const bool soul = goods && goods->goodsType == GoodsType::DISCIPLE_SOUL;
        cells.text("txtSoul").setVisible(soul);
        if (soul) {
            cells.text("txtSoul").setString(
                fillText("($1/$2)", model<BagModel>().getGoodsCountById(row.goodsId), goods->compdNeed));
        }
        const bool usedUp = entry.leftCount.has() && entry.leftCount <= 0;
        Text& condition = cells.text("txtCondition");
        condition.setVisible(!usedUp);
        if (entry.canBuy) {
            condition.setString(entry.leftCount.has() ? fillText("今日可兑换$1次", *entry.leftCount)
                                                      : std::string("今日可兑换"));
        } else {
            const ThreeLineupLevelRow* stage =
                row.threelineupLv ? SanzhenrongModel::getSZRStageConf().find(*row.threelineupLv) : nullptr;
            condition.setString((stage ? stage->name : std::string()) + "可领取");
        }
        cells.text("txtReward").setVisible(awards);
        if (awards) cells.text("txtReward").setString(fillText("奖励: $1x$2", getGoodsName(row.goodsId), row.count));
        for (int slot = 1; slot <= 2; ++slot) {
            const bool shown = slot <= std::ssize(row.consume);
            Image& icon = cells.image(fillText("imgCost$1", slot));
            icon.getParent()->setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& cost = row.consume[static_cast<size_t>(slot - 1)];
            icon.loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
            cells.text(fillText("txtCost$1", slot)).setString(cost.amount);
        }
        auto& take = static_cast<Button&>(cells.widget("btnTake"));
        take.setTitleText(awards ? "领  取" : "兑  换");
        take.setVisible(!usedUp);
        cells.widget("imgDone").setVisible(usedUp);
        const bool enabled = *entry.canBuy && affordable(row.consume);
        take.setEnabled(enabled);
        take.setGray(!enabled);
        take.setClickFunc(guard([this, line, awards] { awards ? claim(line) : exchange(line); }));
    }

    void claim(const ShopLine& line) {
        if (_buyLock.take()) ctrl<ShopCtrl>().buyGoods(*line.entry.id, ShopTyped::SZR_SHOP_AWARD);
    }

    void exchange(const ShopLine& line) {
        guide().doGuideCB();
        const GoodsAmounts& costs = line.row->consume;
        const std::optional<Amount> left =
            line.entry.leftCount.has() ? std::optional<Amount>(*line.entry.leftCount) : std::nullopt;
        const ShopExchange plan = ShopModel::planExchange(costs, left);
        if (plan.step == ShopExchange::Step::lacking) return viewMgr().showTip("资源不足，无法兑换");
        if (plan.step == ShopExchange::Step::buyOnce) {
            if (_buyLock.take()) ctrl<ShopCtrl>().buyGoods(*line.entry.id, ShopTyped::SZR_SHOP);
            return;
        }
        const GoodsAmount first = costs.empty() ? GoodsAmount{} : costs.front();
        ShopGoodsBuyArgs buy{.shopId = *line.entry.id,
                             .shopType = ShopTyped::SZR_SHOP,
                             .price1 = first.amount,
                             .goodsId1 = first.goodsId,
                             .canBuyNum = plan.canBuyNum,
                             .buyLimit = left,
                             .onceNum = line.row->count};
        if (costs.size() > 1) {
            buy.price2 = costs[1].amount;
            buy.goodsId2 = costs[1].goodsId;
        }
        viewMgr().showUI(pop_argue_goods_buy, buy);
    }

    std::array<ListOf<ShopLine>, kTabs> _lists;
    PressLock _buyLock{*this, "buyLock", 0.5};
};

VIEW_CLASS(sys_sanzhenrong_shop, SysSanzhenrongShop, {.desc = "巅峰商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
