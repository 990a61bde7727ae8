// The tower's shop: its currency exchanged for equipment of three grades, and the rewards of the stages reached.
#include <algorithm>
#include <set>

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
#include "game/inventory/shop/shop_pages.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"

namespace cloudstep {
namespace {

// Builds each tab's lines from the server's shop entries joined with their config rows, and sends
// a tap on a line to a claim or to the purchase window. choose() drives the page: it notes the tab
// and the role's level, marks the shop as not yet listed, draws, and asks the server for the
// goods. The answering event puts the shop back into _listedTypes, which the pages consult. Lines
// are filtered by the level stored at that choice, so _level must be set before the pages draw.
constexpr std::array<int, 4> kBloodyEquipTabs{ShopTyped::XUEZHANBING, ShopTyped::XUEZHANYI, ShopTyped::XUEZHANJIA,
                                              ShopTyped::XUEZHAN_AWARD};
constexpr GoodsId kRuneStone{101029};
constexpr int kSecondCurrencyRow = 6;  // Of jade_mall_conf: its showLevel shows the second currency.
constexpr int kShopkeeper = 999907;

}  // namespace

// The rows the role's level lets in, with the server's entries, buyable first; on the reward tab the claimed ones
// go last of all.
std::vector<ShopLine> towerLines(int shopType, int roleLevel, const ShopEntries& entries) {
    std::vector<ShopLine> lines;
    for (const M_RoleShop::Entry& entry : entries) {
        // The server's entry carries only an id and its changing state; type, level and cost come
        // from the config row. Entries with no row, of another shop or above the role's level are
        // dropped. The id itself must be present.
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        if (!row || row->shopType != shopType || row->needLevel > roleLevel) continue;
        // The line keeps a pointer to the config row, not a copy of it.
        lines.push_back({entry, row});
    }
    const bool rewards = shopType == ShopTyped::XUEZHAN_AWARD;
    std::ranges::stable_sort(lines, [rewards](const ShopLine& a, const ShopLine& b) {
        const auto key = [rewards](const ShopLine& line) {
            // A missing count is not the same as 0: such a line is not treated as used up.
            const bool usedUp = line.entry.leftCount.has() && *line.entry.leftCount == 0;
            // The tuple compares part by part and false sorts before true, hence the negated
            // canBuy. Off the reward tab the first part is false for every line, so sold-out goods
            // get no place of their own. The row id settles the rest.
            return std::tuple(rewards && usedUp, !line.entry.canBuy.orElse(false), line.row->id);
        };
        return key(a) < key(b);
    });
    return lines;
}

class SysBloodyEquip : public View<> {
    void initWidget() override {
        image("imgPerson").loadTexture(iconMgr::getPortraitIconPath(kShopkeeper));
        _pages.create(
            *this, {kBloodyEquipTabs.begin(), kBloodyEquipTabs.end()},
            {.list = "pnlTab$1", .cell = "pnlItem", .tab = "btnItem$1", .chosen = "imgSel"},
            [this](int shopType) {
                // This runs when the pages want their lines, so it reads _level as choose() last
                // left it.
                return towerLines(shopType, _level, model<ShopModel>().getShopInfosByType(shopType, false));
            },
            [this](TableViewCell& row, const ShopLine& line, int shopType) { fillRow(row, line, shopType); },
            [this](int shopType) { return _listedTypes.contains(shopType); });
    }

    void initEventFunc() override {
        // Records that this shop's list has come, undoing the erase in choose().
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int shopType) { _listedTypes.insert(shopType); });
        _pages.bind({});
        // Every choice of a tab asks for its goods again.
        for (int page = 1; page <= _pages.count(); ++page)
            onClick(widget(fillText("btnItem$1", page)), [this, page] { choose(page); });
        // Either currency may change while the shop is open. One is a role resource and the other
        // a bag item, so both events redraw the amounts.
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo&) { drawHeld(); });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange&) { drawHeld(); });
        onClick(widget(widget("pnlScarecrowDes"), "btnGet"),
                [] { viewMgr().showUI(pop_item_approach, {.goodsId = kRuneStone}); });
    }

    void onEnter() override {
        // Opening the screen goes through the same path as a tap on the first tab, so the level is
        // read and the goods are asked for here too.
        choose(1);
        drawHeld();
    }

    int shopType() const { return _pages.shopOf(_page); }

    void drawHeld() {
        const JadeMallRow* row = config<JadeMallRow>().find(kSecondCurrencyRow);
        // A missing config row counts as the second currency not being shown, whatever the role's
        // level.
        const bool both = row && row->showLevel <= model<RoleModel>().getLv();
        Widget& two = widget("pnlScarecrowDes");
        Widget& one = widget("pnlScarecrowDes1");
        two.setVisible(both);
        one.setVisible(!both);
        // Both panels hold widgets of the same names, so the lookups below are made within the
        // panel that is showing.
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
        // Must come first: shopType() below works from _page, and with the old page the wrong shop
        // would be cleared and asked for.
        _page = chosen;
        for (int tab = 1; tab <= _pages.count(); ++tab) {
            Widget& button = widget(fillText("btnItem$1", tab));
            button.setScale(tab == chosen ? 1.2F : 1);
            // The chosen tab takes no touches, so tapping it again does not repeat the request. It
            // is also drawn above its neighbours, as its larger scale may overlap them.
            button.setTouchEnabled(tab != chosen);
            button.setLocalZOrder(tab == chosen ? 1 : 0);
        }
        // Read afresh at each choice, so a level gained while the shop is open counts from the
        // next tab chosen.
        _level = model<RoleModel>().getLv();
        // Until the new list comes the page stands empty.
        _listedTypes.erase(shopType());
        _pages.select(chosen);
        _pages.draw(chosen);
        ctrl<ShopCtrl>().reqShopGoods(shopType());
    }

    void fillRow(TableViewCell& row, const ShopLine& line, int shopType) {
        const ShopGoodsRow& shopRow = *line.row;
        const bool canBuy = line.entry.canBuy.orElse(false);
        // An absent count stays nullopt, so it is neither taken for sold out below nor shown as a
        // limit.
        const std::optional<Amount> left =
            line.entry.leftCount.has() ? std::optional<Amount>(*line.entry.leftCount) : std::nullopt;
        const GoodsRow& goods = config<GoodsRow>().at(shopRow.goodsId);
        row.get<ItemCell>("pnlIcon").updateData({.goodsId = shopRow.goodsId, .amount = shopRow.count});
        row.text("txtName").setString(goods.name);
        row.text("txtName").setTextColor(getColorByQuality(goods.quality));
        const bool rewards = shopType == ShopTyped::XUEZHAN_AWARD;
        drawCost(row, shopRow.consume);
        const std::optional<std::string> condition = conditionOf(shopRow);
        // The condition explains why a line cannot be bought, so it goes away once the server
        // allows the purchase.
        row.text("txtConf").setVisible(condition && !canBuy);
        if (condition) row.text("txtConf").setString(*condition);
        Text& pieces = row.text("txtNum");
        // The pieces held against the pieces needed, for goods that have such a need: 12 held of
        // 30 shows (12/30).
        pieces.setVisible(!rewards && goods.compdNeed > 0);
        if (pieces.isVisible()) {
            pieces.setString(fillText("($1/$2)", model<BagModel>().getGoodsCountById(goods.id), goods.compdNeed));
        }
        Text& limit = row.text("txtLimit");
        // A count above 0 also proves that left holds a value, so the next line may read it
        // unchecked. With 2 left of 5 it shows (2/5); at 0 the sold-out picture takes over.
        limit.setVisible(!rewards && shopRow.buyCount && left.value_or(0) > 0);
        if (limit.isVisible()) limit.setString(fillText("购买次数($1/$2)", *left, *shopRow.buyCount));
        const bool soldOut = left == 0;
        row.image("imgState").setVisible(soldOut);
        Button& exchange = row.button("btnConvert");
        exchange.setVisible(!soldOut);
        exchange.setBright(canBuy);
        exchange.setTouchEnabled(canBuy);
        exchange.setTitleText(rewards ? "领  取" : "兑  换");
        // The line is captured by value, so the tap does not lean on the reference passed in for
        // this drawing.
        row.onClick("btnConvert", [this, line, shopType] { convert(line, shopType); });
    }

    // The row has two cost slots, the second with "1" after its widget names. Slots without a cost
    // are hidden, which also clears what an earlier drawing left there; costs past the second are
    // not drawn.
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

    // The text of the stage that must be passed, or nothing if the row asks for none. If a row has
    // both conditions, only the single-stage one is told.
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

    void convert(const ShopLine& line, int shopType) {
        const ShopGoodsRow& row = *line.row;
        if (shopType == ShopTyped::XUEZHAN_AWARD) {
            // A reward is claimed at once, one at a time and with no cost check or purchase
            // window. The lock drops a second tap that follows too soon.
            if (_claiming.take()) ctrl<ShopCtrl>().buyGoods(row.id, shopType, 1);
            return;
        }
        // Needed before front(), which must not be called on an empty list.
        if (row.consume.empty()) return;
        const GoodsAmount& first = row.consume.front();
        // Asked only when the first cost is in YUANBAO. If the tip is shown, the exchange ends
        // here.
        if (first.goodsId == ResType::YUANBAO && ctrl<RechargeCtrl>().isShowChargeTip(first.amount, "sys_bloody_equip"))
            return;
        for (const GoodsAmount& cost : row.consume) {
            // Every cost must be covered, including those that drawCost() has no slot for. The
            // first one that falls short ends the exchange with a tip.
            if (model<BagModel>().getGoodsCountById(cost.goodsId) < cost.amount) {
                viewMgr().showTip("道具数量不足");
                return;
            }
        }
        viewMgr().showUI(
            pop_bloody_good_buy,
            {.shopId = shopType,
             .goodsId = row.id,
             .currency = first.goodsId,
             .consume = row.consume,
             .buyLimit = line.entry.leftCount.has() ? std::optional<Amount>(*line.entry.leftCount) : std::nullopt});
    }

    ShopPages _pages;
    // Read by the pages through the callback given in initWidget().
    std::set<int> _listedTypes;  // The shops whose list came since their tab was chosen.
    int _page = 1;
    int _level = 0;
    PressLock _claiming{*this, "claim", 0.5};
};

VIEW_CLASS(sys_bloody_equip, SysBloodyEquip, {.desc = "十绝商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
