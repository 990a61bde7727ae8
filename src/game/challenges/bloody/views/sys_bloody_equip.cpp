// The tower's shop: its currency exchanged for equipment of three grades, and the rewards of the stages reached.
#include <algorithm>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "game/base/shop/shop_const.h"
#include "game/base/windows/activity_windows.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"

namespace cloudstep {
namespace {

constexpr std::array<int, 4> kTabs{ShopTyped::XUEZHANBING, ShopTyped::XUEZHANYI, ShopTyped::XUEZHANJIA,
                                   ShopTyped::XUEZHAN_AWARD};
constexpr GoodsId kRuneStone{101029};
constexpr int kSecondCurrencyRow = 6;  // Of jade_mall_conf: its showLevel shows the second currency.
constexpr int kShopkeeper = 999907;
constexpr float kRowInterval = 16;

}  // namespace

// A row of the tower's shop with what the server says of it.
struct TowerOffer {
    const ShopGoodsRow* row = nullptr;
    bool canBuy = false;
    std::optional<Amount> leftCount;
};

// The rows the role's level lets in, with the server's entries, buyable first; on the reward tab the claimed ones
// go last of all.
std::vector<TowerOffer> towerOffers(int shopType, int roleLevel, const ShopEntries& entries) {
    std::vector<TowerOffer> offers;
    for (const M_RoleShop::Entry& entry : entries) {
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        if (!row || row->shopType != shopType || row->needLevel > roleLevel) continue;
        offers.push_back({row, entry.canBuy.orElse(false),
                          entry.leftCount.has() ? std::optional<Amount>(*entry.leftCount) : std::nullopt});
    }
    const bool rewards = shopType == ShopTyped::XUEZHAN_AWARD;
    std::ranges::stable_sort(offers, [rewards](const TowerOffer& a, const TowerOffer& b) {
        const auto key = [rewards](const TowerOffer& offer) {
            return std::tuple(rewards && offer.leftCount == 0, !offer.canBuy, offer.row->id);
        };
        return key(a) < key(b);
    });
    return offers;
}

class SysBloodyEquip : public View<> {
    void initWidget() override {
        image("imgPerson").loadTexture(iconMgr::getPortraitIconPath(kShopkeeper));
        _rows.create(*this, {.parent = &widget("pnlTab"), .cell = &widget("pnlItem"), .interval = kRowInterval},
                     [this](TableViewCell& row, const TowerOffer& offer, int) { fillRow(row, offer); });
        _tabs = TabStrip::create(widget("pnlTop"), guard([this](int tab) { choose(tab); }));
    }

    void initEventFunc() override {
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int) { drawList(); });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo&) { drawHeld(); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange&) { drawHeld(); });
        onClick(widget(widget("pnlScarecrowDes"), "btnGet"),
                [] { viewMgr().showUI(pop_item_approach, {.goodsId = kRuneStone}); });
    }

    void onEnter() override {
        _tabs->select(1);
        drawHeld();
    }

    int shopType() const { return kTabs.at(static_cast<std::size_t>(std::max(_tabs->getSelected(), 1) - 1)); }

    void drawHeld() {
        const JadeMallRow* row = config<JadeMallRow>().find(kSecondCurrencyRow);
        const bool both = row && row->showLevel <= model<RoleModel>().getLv();
        Widget& two = widget("pnlScarecrowDes");
        Widget& one = widget("pnlScarecrowDes1");
        two.setVisible(both);
        one.setVisible(!both);
        Widget& shown = both ? two : one;
        image(shown, "imgConsumMain").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::JINGJIN));
        text(shown, "txtConsum").setString(model<RoleModel>().getResNum(ResType::JINGJIN));
        child<HTMLLabel>(shown, "pnlLang").setString("此处有大量装备可随意挑选!");
        if (both) {
            image(two, "imgConsumMain1").loadTexture(iconMgr::getGoodsSmallIconPath(kRuneStone));
            text(two, "txtConsum1").setString(model<BagModel>().getGoodsCountById(kRuneStone));
        }
    }

    void choose(int chosen) {
        for (int tab = 1; tab <= std::ssize(kTabs); ++tab) {
            Button& button = _tabs->getButton(tab);
            button.setScale(tab == chosen ? 1.2F : 1);
            button.setTouchEnabled(tab != chosen);
            button.setLocalZOrder(tab == chosen ? 1 : 0);
        }
        _level = model<RoleModel>().getLv();
        _listed = false;
        _rows.set({});
        ctrl<ShopCtrl>().reqShopGoods(shopType());
    }

    void drawList() {
        if (!model<ShopModel>().hasShopInfos(shopType())) return;
        const std::vector<TowerOffer> offers =
            towerOffers(shopType(), _level, model<ShopModel>().getShopInfosByType(shopType(), false));
        _rows.set(offers, std::exchange(_listed, true));
    }

    void fillRow(TableViewCell& row, const TowerOffer& offer) {
        const ShopGoodsRow& shopRow = *offer.row;
        const GoodsRow& goods = config<GoodsRow>().at(shopRow.goodsId);
        row.get<ItemCell>("pnlIcon").updateData({.goodsId = shopRow.goodsId, .amount = shopRow.count});
        row.text("txtName").setString(goods.name);
        row.text("txtName").setTextColor(getColorByQuality(goods.quality));
        const bool rewards = shopType() == ShopTyped::XUEZHAN_AWARD;
        drawCost(row, shopRow.consume);
        const std::optional<std::string> condition = conditionOf(shopRow);
        row.text("txtConf").setVisible(condition && !offer.canBuy);
        if (condition) row.text("txtConf").setString(*condition);
        Text& pieces = row.text("txtNum");
        pieces.setVisible(!rewards && goods.compdNeed > 0);
        if (pieces.isVisible()) {
            pieces.setString(fillText("($1/$2)", model<BagModel>().getGoodsCountById(goods.id), goods.compdNeed));
        }
        Text& limit = row.text("txtLimit");
        limit.setVisible(!rewards && shopRow.buyCount && offer.leftCount.value_or(0) > 0);
        if (limit.isVisible()) limit.setString(fillText("购买次数($1/$2)", *offer.leftCount, *shopRow.buyCount));
        const bool soldOut = offer.leftCount == 0;
        row.image("imgState").setVisible(soldOut);
        Button& exchange = row.button("btnConvert");
        exchange.setVisible(!soldOut);
        exchange.setBright(offer.canBuy);
        exchange.setTouchEnabled(offer.canBuy);
        exchange.setTitleText(rewards ? "领  取" : "兑  换");
        row.onClick("btnConvert", [this, offer] { convert(offer); });
    }

    static void drawCost(TableViewCell& row, const GoodsAmounts& cost) {
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string suffix = k == 0 ? "" : "1";
            const bool shown = k < cost.size();
            row.image("imgConsum" + suffix).setVisible(shown);
            row.text("txtConsumNum" + suffix).setVisible(shown);
            if (!shown) continue;
            row.image("imgConsum" + suffix).loadTexture(iconMgr::getGoodsSmallIconPath(cost[k].goodsId));
            row.text("txtConsumNum" + suffix).setString(cost[k].amount);
        }
    }

    static std::optional<std::string> conditionOf(const ShopGoodsRow& row) {
        const auto stage = [](int levelId) {
            return std::pair(BloodyModel::getChapterName(levelId), BloodyModel::getStageIdx(levelId));
        };
        if (row.needSJZLvId) {
            const auto [name, index] = stage(*row.needSJZLvId);
            return fillText("通过$1$2关可兑换", name, index);
        }
        if (row.passLvIn2Days) {
            const auto [name, index] = stage(*row.passLvIn2Days);
            return fillText("连续两天通过$1$2关可兑换", name, index);
        }
        return std::nullopt;
    }

    void convert(const TowerOffer& offer) {
        const ShopGoodsRow& row = *offer.row;
        if (shopType() == ShopTyped::XUEZHAN_AWARD) {
            if (_claiming.take()) ctrl<ShopCtrl>().buyGoods(row.id, shopType(), 1);
            return;
        }
        if (row.consume.empty()) return;
        const GoodsAmount& first = row.consume.front();
        if (first.goodsId == ResType::YUANBAO && ctrl<RechargeCtrl>().isShowChargeTip(first.amount, "sys_bloody_equip"))
            return;
        for (const GoodsAmount& cost : row.consume) {
            if (model<BagModel>().getGoodsCountById(cost.goodsId) < cost.amount) {
                viewMgr().showTip("道具数量不足");
                return;
            }
        }
        viewMgr().showUI(pop_bloody_good_buy, {.shopId = shopType(),
                                               .goodsId = row.id,
                                               .currency = first.goodsId,
                                               .consume = row.consume,
                                               .buyLimit = offer.leftCount});
    }

    ListOf<TowerOffer> _rows;
    Weak<TabStrip> _tabs;
    int _level = 0;
    bool _listed = false;
    PressLock _claiming{*this, "claim", 0.5};
};

VIEW_CLASS(sys_bloody_equip, SysBloodyEquip, {.desc = "十绝商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
