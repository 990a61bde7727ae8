// The arena shop: goods for prestige on a daily page, and rewards that the arena rank unlocks on a second page.
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr GoodsId kXianhun{100016};
constexpr int kXianhunMallRow = 5;
constexpr int kPages = 2;

int shopOfPage(int page) {
    return page == 1 ? ShopTyped::LUNJIAN : ShopTyped::LUNJIAN_AWARD;
}

struct ShopLine {
    M_RoleShop::Entry entry;
    const ShopGoodsRow* row;
};

class SysArgueShop : public View<ArgueShopArgs> {
    void initWidget() override {
        for (int page = 1; page <= kPages; ++page) {
            const int shopType = shopOfPage(page);
            _lists[page - 1].create(
                *this, {.parent = &widget(fillText("ListView_$1", page)), .cell = &widget("pnl_model")},
                [this, shopType](TableViewCell& row, const ShopLine& line, int) { fillRow(row, line, shopType); });
        }
        if (guide().getIsInGuide()) {
            for (int page = 1; page <= kPages; ++page) widget(fillText("ListView_$1", page)).setTouchEnabled(false);
        }
    }

    void initEventFunc() override {
        for (int page = 1; page <= kPages; ++page)
            onClick(fillText("btn_page$1", page), [this, page] { select(page); });
        onClick("btnHuoQu", [] { viewMgr().showUI(pop_item_approach, {.goodsId = kXianhun}); });
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int shopType) {
            if (shopType == ShopTyped::LUNJIAN || shopType == ShopTyped::LUNJIAN_AWARD) {
                showTopBar();
                drawPage(shopType == ShopTyped::LUNJIAN ? 1 : 2);
            }
        });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this] { showTopBar(); });
    }

    void onEnter() override {
        select(args().index == 2 ? 2 : 1);
        for (int page = 1; page <= kPages; ++page) {
            if (!model<ShopModel>().getShopInfosByType(shopOfPage(page)).empty()) drawPage(page);
        }
        showTopBar();
        ctrl<ShopCtrl>().reqShopGoods(ShopTyped::LUNJIAN);
    }

    void select(int page) {
        for (int each = 1; each <= kPages; ++each) {
            widget(widget(fillText("btn_page$1", each)), "img_sel").setVisible(each == page);
            widget(fillText("ListView_$1", each)).setVisible(each == page);
        }
        if (model<ShopModel>().getShopInfosByType(shopOfPage(page)).empty()) {
            ctrl<ShopCtrl>().reqShopGoods(shopOfPage(page));
        }
    }

    void showTopBar() {
        const JadeMallRow* xianhunRow = config<JadeMallRow>().find(kXianhunMallRow);
        const bool both = xianhunRow && model<RoleModel>().getLv() >= xianhunRow->showLevel;
        widget("pnl_chat").setVisible(!both);
        widget("pnl_chat_2").setVisible(both);
        const Amount prestige = model<BagModel>().getGoodsCountById(ResType::LJSW);
        text(widget("pnl_chat"), "lbl_res").setString(prestige);
        text(widget("pnl_chat_2"), "lbl_res").setString(prestige);
        image("img_icon2").loadTexture(iconMgr::getGoodsSmallIconPath(kXianhun));
        text("lbl_res2").setString(model<BagModel>().getGoodsCountById(kXianhun));
    }

    void drawPage(int page) {
        std::vector<ShopLine> lines;
        const int level = model<RoleModel>().getLv();
        for (const M_RoleShop::Entry& entry : model<ShopModel>().getShopInfosByType(shopOfPage(page))) {
            const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
            if (!row) {
                log4ui.warn("the arena shop has no row {}", *entry.id);
                continue;
            }
            if (row->needLevel <= level) lines.push_back({entry, row});
        }
        _lists[page - 1].set(std::move(lines), true);
    }

    void fillRow(TableViewCell& cells, const ShopLine& line, int shopType) {
        const ShopGoodsRow& row = *line.row;
        const M_RoleShop::Entry& entry = line.entry;
        cells.get<ItemCell>("cell").show({row.goodsId, row.count});
        Text& name = cells.text("lbl_name");
        name.setString(getGoodsName(row.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        const GoodsRow* goods = config<GoodsRow>().find(row.goodsId);
        const bool soul = goods && goods->goodsType == GoodsType::DISCIPLE_SOUL;
        cells.text("lbl_count").setVisible(soul);
        if (soul) {
            cells.text("lbl_count")
                .setString(fillText("($1/$2)", model<BagModel>().getGoodsCountById(row.goodsId), goods->compdNeed));
        }
        Text& condition = cells.text("lbl_condi");
        condition.setVisible(row.consume.size() < 2);
        if (shopType == ShopTyped::LUNJIAN) {
            condition.setVisible(condition.isVisible() && entry.leftCount.has());
            condition.setString(fillText("今日可购买$1次", *entry.leftCount));
        } else {
            condition.setString(entry.canBuy ? std::string("可兑换")
                                             : fillText("斗法$1名可兑换", row.rankedRank.value_or(0)));
        }
        for (int slot = 1; slot <= 2; ++slot) {
            const bool shown = slot <= std::ssize(row.consume);
            Image& icon = cells.image(fillText("lbl_icon$1", slot));
            icon.getParent()->setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& cost = row.consume[static_cast<size_t>(slot - 1)];
            icon.loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
            cells.text(fillText("lbl_need$1", slot)).setString(cost.amount);
        }
        const bool soldOut = entry.leftCount.has() && entry.leftCount == 0;
        auto& convert = static_cast<Button&>(cells.widget("btn_convert"));
        convert.setVisible(!soldOut);
        cells.widget("img_done").setVisible(soldOut);
        convert.setEnabled(*entry.canBuy);
        convert.setGray(!*entry.canBuy);
        convert.setClickFunc(guard([this, line, shopType] { exchange(line, shopType); }));
    }

    void exchange(const ShopLine& line, int shopType) {
        guide().doGuideCB();
        const GoodsAmounts& costs = line.row->consume;
        const std::optional<Amount> left =
            line.entry.leftCount.has() ? std::optional<Amount>(*line.entry.leftCount) : std::nullopt;
        const ShopExchange plan = ShopModel::planExchange(costs, left);
        const GoodsAmount first = costs.empty() ? GoodsAmount{} : costs.front();
        if (plan.asksCharge && ctrl<RechargeCtrl>().isShowChargeTip(first.amount, std::string(sys_argue_shop.name))) {
            return;
        }
        if (plan.step == ShopExchange::Step::lacking) return viewMgr().showTip("资源不足，无法兑换");
        if (plan.step == ShopExchange::Step::buyOnce) return ctrl<ShopCtrl>().buyGoods(*line.entry.id, shopType);
        const Amount canBuyNum = plan.canBuyNum;
        ShopGoodsBuyArgs buy{.shopId = *line.entry.id,
                             .shopType = shopType,
                             .price1 = first.amount,
                             .goodsId1 = first.goodsId,
                             .canBuyNum = canBuyNum,
                             .buyLimit = left,
                             .onceNum = line.row->count};
        if (costs.size() > 1) {
            buy.price2 = costs[1].amount;
            buy.goodsId2 = costs[1].goodsId;
        }
        viewMgr().showUI(pop_argue_goods_buy, buy);
    }

    std::array<ListOf<ShopLine>, kPages> _lists;
};

}  // namespace

VIEW_CLASS(sys_argue_shop, SysArgueShop, {.desc = "斗法商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
