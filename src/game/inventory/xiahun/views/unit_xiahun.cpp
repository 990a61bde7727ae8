// The soul shop: its entries, what a refresh costs, and the countdown to the next free one.
#include "engine/scene/action.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/xiahun_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/xiahun/xiahun_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/table_view_cell.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// With more entries than this, the first is featured above the grid.
constexpr size_t kGridEntries = 6;
// Used to tell whether a new cell starts a new row, which decides if it plays an entrance.
constexpr int kXiahunColumns = 2;
constexpr int kBoughtAtOnce = 2;  // A sell type.
constexpr Color kAmountColor = Color::hex(0x423730);
constexpr Color kLackColor = Color::hex(0xd63242);

bool lacks(const GoodsAmount& cost) {
    return model<BagModel>().isResLack(cost);
}

void showAmount(Text& label, Amount amount, bool lacking) {
    label.setString(amount);
    label.setTextColor(lacking ? kLackColor : kAmountColor);
}

// Any tag other than the first two gets the last picture, SellTag::none included; fillEntry hides
// the image in that case.
std::string_view tagImageXiahun(SellTag tag) {
    if (tag == SellTag::lineup) return "res/csbimages/xiahun/xiahundian_0022.png";
    if (tag == SellTag::fate) return "res/csbimages/xiahun/xiahundian_0021.png";
    return "res/csbimages/xiahun/xiahundian_0020.png";
}

// The cell grows from nothing while its offset runs from 30 through 15 at half the tween to 0,
// both within the same half second. The guard ties the movement to the cell.
void playEntrance(Widget& cell) {
    constexpr double seconds = 0.5;
    constexpr float drop = 30;
    const auto fall = cell.guard([&cell](float done) { cell.shiftFromPlace({0, drop * (1 - done)}); });
    cell.setScale(0);
    cell.runAction(act::spawn(act::easeExpoOut(act::scaleTo(seconds, 1)), act::easeSineOut(act::tween(seconds, fall))));
}

// Slots are numbered from 1 over the whole list, the featured entry included, and that number is
// what a purchase sends. Grid cells are kept and filled again on each update, so whatever one
// filling hides the next has to be able to show.
class UnitXiahun : public View<> {
    void initWidget() override { _btnRemind = widget("btnRemind"); }

    void initEventFunc() override {
        onClick("btnRefresh", [this] { refresh(); });
        onClick("btnGain", [] { showWaysToGain(); });
        onClick("btnRemind", [this] {
            if (ctrl<OpenCtrl>().isFuncOpen(_remindSystem)) viewMgr().showUI(pop_xiahun_once, {});
        });

        // Changes in the bag or the numbers touch only the refresh costs and counters, so the
        // entries are left alone.
        const auto updateRefreshing = [this] {
            showCounters();
            showRefreshCosts();
        };
        addModelEvent(_shop.EVENT_GET_DATA, [this] { updateAll(); });
        addModelEvent(_shop.EVENT_BUY_SUCCESS, [this] { updateAll(); });
        // Entry prices are coloured by what the player holds, so a change in resources redraws the
        // entries too.
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this] { updateAll(); });
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, updateRefreshing);
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, updateRefreshing);
    }

    // The hall asks for the list as it opens, before this page is made; the page shows that list at once, without the
    // entrance of new rows, and renews it.
    void onEnter() override {
        _btnRemind->setVisible(model<OpenModel>().isVisibleBtn(_remindSystem));
        // Without a list there are no entries to fill; the countdown timer also waits for
        // updateAll, which runs once the data arrives.
        if (_shop.getSellList().empty()) {
            showRefreshCosts();
            showCounters();
        } else {
            updateAll(false);
        }
        ctrl<XiahunCtrl>().getSellGoodsList();
    }

    void updateAll(bool entrance = true) {
        showEntries(entrance);
        showRefreshCosts();
        showCounters();
        timerRepeats(1, "countdown", [this] { tick(); });
    }

    void showEntries(bool entrance) {
        const std::vector<SellEntry>& entries = _shop.getSellList();
        // Seven entries give one featured and six in the grid; six entries all go into the grid
        // and the featured panel is hidden.
        const size_t featured = entries.size() > kGridEntries ? 1 : 0;
        widget("pnlItemFirst").setVisible(featured);
        if (featured) fillEntry(widget("pnlItemFirst"), entries.front(), 1);

        // Counted before any cell is added, so that only cells in new rows play the entrance.
        // Going from 3 cells to 6, the fourth fills a gap in the second row and just appears,
        // while the fifth and sixth come in with the movement.
        const int rowsBefore = rowsFor(_cells.size(), kXiahunColumns);
        while (_cells.size() + featured < entries.size()) {
            _cells.emplace_back(widget("pnlTemplates/pnlItem").cloneInto(widget("pnlGrid")));
            if (entrance && rowsFor(_cells.size(), kXiahunColumns) > rowsBefore) playEntrance(*_cells.back());
        }
        for (size_t index = 0; index < _cells.size(); ++index) {
            const size_t position = index + featured;
            Widget& cell = *_cells[index];
            // The grid never shrinks: after a shorter list the surplus cells are hidden and wait
            // to be used again.
            cell.setVisible(position < entries.size());
            if (!cell.isVisible()) continue;
            // With a featured entry the first grid cell has position 1 and thus slot 2; without
            // one it has slot 1.
            const int slot = static_cast<int>(position) + 1;
            cell.get<Image>("imageBg").loadTexture(groundOf(slot));
            fillEntry(cell, entries[position], slot);
        }
    }

    std::string groundOf(int slot) {
        if (slot == 2 || slot == 3) return "res/csbimages/xiahun/xiahundian_0018.png";
        if (slot >= 4 && slot <= 7) return "res/csbimages/xiahun/xiahundian_0019.png";
        // Read from the template and not from the cell, whose own picture may have been replaced
        // by an earlier filling.
        return image("pnlTemplates/pnlItem/imageBg").getTexturePath();
    }

    void fillEntry(Widget& cell, const SellEntry& entry, int slot) {
        ItemCell& goods = cell.get<ItemCell>("goosNode");
        goods.show({entry.goodsId, entry.count});
        goods.setNumberString(fillText("x$1", *entry.count), 20);
        goods.setCountVisible(true);
        showGoodsName(cell.get<Text>("txtDes"), entry.goodsId);

        // An entry that can no longer be bought swaps its price, button and name for the imgState2
        // mark.
        const bool buyable = entry.canBuyCount >= 1;
        for (const char* name : {"pnlPrice", "btnExchange", "txtDes"}) cell.get(name).setVisible(buyable);
        cell.get("imgState2").setVisible(!buyable);
        const SellTag tag = XiahunModel::tagOf(entry.goodsId);
        cell.get("imgState").setVisible(tag != SellTag::none);
        cell.get<Image>("imgState").loadTexture(tagImageXiahun(tag));

        const std::optional<GoodsAmount> price = XiahunModel::priceOf(entry);
        // This comes after the visibility set above and overrides it. The early return sets no new
        // click handler, which is harmless as the button is hidden.
        if (!price) {
            for (const char* name : {"pnlPrice", "btnExchange"}) cell.get(name).setVisible(false);
            return;
        }
        // The discounted price is shown and paid, but the full one must be held.
        const GoodsAmount full = XiahunModel::fullPriceOf(entry).value();
        cell.get<Image>("iconConsum1").loadTexture(iconMgr::getGoodsSmallIconPath(price->goodsId));
        // The figure is the discounted price but the colour follows the full one: with 100 cut to
        // 80, a player holding 90 sees 80 in the lacking colour.
        showAmount(cell.get<Text>("txtConsum1"), price->amount, lacks(full));
        // Entry and prices are copied into the handler, because the model's list can be replaced
        // while the cell stays.
        onClick(cell, "btnExchange", [entry, slot, full, cost = *price] { buy(entry, slot, full, cost); });
    }

    static void buy(const SellEntry& entry, int slot, const GoodsAmount& full, const GoodsAmount& price) {
        if (lacks(full)) return reportLack(full);
        // This sell type is bought without asking; the others go through the confirmation window,
        // which sends the same slot number.
        if (entry.sellType == kBoughtAtOnce) return ctrl<XiahunCtrl>().buyGoods(slot);
        viewMgr().showUI(pop_xia_tips, {.info = {entry.goodsId, entry.count}, .index = slot, .needNum = price});
    }

    // For yuanbao the recharge tip is tried first, and if it is shown nothing else follows. Other
    // goods get a text tip. The ways to gain come on top only when what is lacking is the refresh
    // currency.
    static void reportLack(const GoodsAmount& price) {
        if (price.goodsId != ResType::YUANBAO) {
            viewMgr().showTip(getGoodsName(price.goodsId) + "数量不足");
        } else if (ctrl<RechargeCtrl>().isShowChargeTip(price.amount, "unit_xiahun")) {
            return;
        }
        if (price.goodsId == XiahunModel::getSecConsume().goodsId) showWaysToGain();
    }

    static void showWaysToGain() {
        viewMgr().showUI(pop_item_approach, {.goodsId = XiahunModel::getSecConsume().goodsId});
    }

    void showRefreshCosts() {
        const GoodsAmount token = XiahunModel::getFirstConsume();
        const GoodsAmount currency = XiahunModel::getSecConsume();
        const BagModel& bag = model<BagModel>();
        // A token cost of 1 is shown as the icon alone; from 2 upwards the number stands before
        // it.
        child<RichText>("pnlDes").setString(
            fillText("使用 $1<img scale=1 path='$2'/> 或$3 <img scale=1 path='$4'/>可以刷新商店  ",
                     token.amount > 1 ? numberText(token.amount) : "", iconMgr::getGoodsSmallIconPath(token.goodsId),
                     currency.amount, iconMgr::getGoodsSmallIconPath(currency.goodsId)));

        // Tokens come first: if enough are held, the line names them and shows how many there are.
        // Otherwise it shows the currency with its cost, coloured as lacking when that cannot be
        // paid either.
        const bool byToken = !lacks(token);
        const GoodsId paidWith = byToken ? token.goodsId : currency.goodsId;
        text("txtReGood").setString((byToken ? "" : "消耗") + getGoodsName(paidWith) + ":");
        image("imgReGood").loadTexture(iconMgr::getGoodsSmallIconPath(paidWith));
        showAmount(text("txtReGoodNum"), byToken ? bag.getGoodsCountById(paidWith) : currency.amount,
                   !byToken && lacks(currency));

        text("txtConsumNum").setString(bag.getGoodsCountById(currency.goodsId));
        image("imgConsum").loadTexture(iconMgr::getGoodsIconPath(currency.goodsId));
    }

    void showCounters() {
        const NumberModel& numbers = model<NumberModel>();
        const NumberType free = XiahunModel::getFreeNumberId();
        const Amount paid = numbers.getCurCountByType(XiahunModel::getConsumeNumberId());
        text("txtRefreshNum").setString(fillText("$1/$2", numbers.getCurCountByType(free), numbers.getMaxNumber(free)));
        text("txtNum").setString(paid);
        widget("txtAfterTips").setVisible(paid <= 0);

        const std::int64_t lastRecovery = numbers.getlastIntervalTimer(free);
        widget("txtRefreshTime").setVisible(lastRecovery != 0);
        // Cleared before the early return, so that an old countdown does not run on when nothing
        // is recovering.
        _secondsLeft.reset();
        if (lastRecovery == 0) return;
        // The next free refresh is due one interval after the last recovery: last at second 1000
        // with an interval of 3600 makes it 4600, which is 2600 seconds away at second 2000.
        _secondsLeft = serverTime().diffTime(lastRecovery + NumberModel::getNumberCfgById(free).intervalTimeSend.at(0));
    }

    void tick() {
        // With no countdown, or one that has run out, the counters are read again on each tick
        // until the model has a new recovery time.
        if (_secondsLeft.value_or(-1) < 0) return showCounters();
        // The value before the decrement is shown. From 1, this tick writes 1 and leaves 0; the
        // next leaves -1 and writes nothing; the one after reads the counters again.
        const std::int64_t left = (*_secondsLeft)--;
        if (*_secondsLeft < 0) return;
        // Hours past a day and no leading zeros: 3725 seconds read (1:2:5).
        text("txtRefreshTime").setString(fmt::format("({}:{}:{})", left / 3600, left / 60 % 60, left % 60));
    }

    void refresh() {
        const GoodsAmount currency = XiahunModel::getSecConsume();
        const bool isFree = model<NumberModel>().getCurCountByType(XiahunModel::getFreeNumberId()) > 0;
        // A free refresh, enough tokens or enough currency will each do, so the player is turned
        // away only when all three fail.
        if (!isFree && lacks(currency) && lacks(XiahunModel::getFirstConsume())) {
            viewMgr().showTip(getGoodsName(currency.goodsId) + "数量不足");
            return showWaysToGain();
        }

        // The check for warnings comes after the one for payment, so nobody is asked to confirm a
        // refresh they cannot make. The flag tells the model whether the reminder system is open
        // to this player.
        const RefreshWarning warning = _shop.getRefreshWarning(model<OpenModel>().systemIsOpen(_remindSystem));
        if (warning.kind == RefreshWarning::Kind::none) return ctrl<XiahunCtrl>().refresh();
        if (warning.kind == RefreshWarning::Kind::watchedGoods) return XiahunCtrl::setRemindTips(warning.goodsId);
        // For the remaining kind of warning, the callback calls the controller directly, because
        // going through this method again would raise the same question.
        viewMgr().showUI(pop_two_btn, {.desc = "万魂殿中有上阵/推荐道友，是否刷新？",
                                       .cb2 = [] { ctrl<XiahunCtrl>().refresh(); },
                                       .textWidth = 400});
    }

    XiahunModel& _shop = model<XiahunModel>();
    SystemId _remindSystem = systemOf("btnRemind", unit_xiahun);
    // Weak, since the cells live in pnlGrid; this list keeps them in grid order.
    std::vector<Weak<Widget>> _cells;
    std::optional<std::int64_t> _secondsLeft;  // Nothing while no free refresh is recovering.

    Weak<Widget> _btnRemind;
};

}  // namespace

VIEW_CLASS(unit_xiahun, UnitXiahun, {.desc = "万魂殿"})

}  // namespace cloudstep
