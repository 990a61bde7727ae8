// The caishen treasure's store: keys at a rising price, rewards for single recharges, and goods for treasure value.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/caishen/caishen_ctrl.h"
#include "game/activities/caishen/caishen_rules.h"
#include "game/activities/caishen/caishen_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/reward_cells.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Picks the painting that initWidget loads into imgPainting.
constexpr int kCaishenStorePainting = 202205;
constexpr float kCaishenStoreRowGap = 6;
constexpr std::string_view kKeyPlace = "pop_caishen_store_key";
constexpr std::string_view kCaishenStoreExpired = "已过期";

// One recharge reward as a list row needs it. It points at the config row instead of copying it,
// so an offer is usable only while that row exists; drawCharges builds new offers on each draw of
// its tab.
struct ChargeOffer {
    const ActivityConfRow* row = nullptr;
    ChargeLook look = ChargeLook::waiting;
    std::int64_t claims = 0;
};

// One treasure exchange, joining the activity row with the shop row it sells. In the list, sold is
// non-null and has a nowPrice, because drawExchanges drops rows lacking either; fillExchange
// dereferences both unchecked.
struct ExchangeOffer {
    const ActivityConfRow* row = nullptr;
    const ActShopRow* sold = nullptr;
    // Exchanges remaining, held at zero or above by drawExchanges.
    std::int64_t left = 0;
    // Whether the treasure value reaches the row's lvLimit. It says nothing about stock, which
    // left covers.
    bool open = false;
};

// The result may be null when there is no state for the row; callers then count zero purchases or
// claims.
const ActivitySubState* subOf(int subId) {
    return model<ActivityModel>().setSubData(kCaishen, subId);
}

// The window has two tabs: recharge rewards on the first, treasure exchanges on the second. redraw
// rereads the config into _rows, and the draw methods and buyKey work from that copy.
class PopCaishenStore : public View<> {
    void initWidget() override {
        image("imgPainting").loadTexture(iconMgr::getPaintingIconPath(kCaishenStorePainting));
        _charges.create(
            *this,
            {.parent = &widget("pnlChargeList"), .cell = &widget("pnlChargeRow"), .interval = kCaishenStoreRowGap},
            [this](TableViewCell& row, const ChargeOffer& offer, int) { fillCharge(row, offer); });
        _exchanges.create(
            *this,
            {.parent = &widget("pnlExchangeList"), .cell = &widget("pnlExchangeRow"), .interval = kCaishenStoreRowGap},
            [this](TableViewCell& row, const ExchangeOffer& offer, int) { fillExchange(row, offer); });
        // The strip has to exist before onEnter selects a tab and before redraw asks which one is
        // selected.
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int) { redraw(); }));
        const ActConfView conf = model<ActivityModel>().getActConfigById(kCaishen);
        // Sales stop advanceSend hours before the activity ends, and a missing end time counts as
        // expired. With eTime 100000 and advanceSend 2, the limit is 100000 - 7200 = 92800, and
        // that very second is already expired. The flag is set here once and then read by the
        // drawing and the click handlers.
        _expired =
            !conf.eTime || *conf.eTime - readCaishenRows(conf).advanceSend * kSecondsPerHour <= serverTime().getTime();
    }

    void initEventFunc() override {
        onClick("btnBuyKey", [this] { buyKey(); });
        // Both events matter: claim and purchase counts come from the activity state, while the
        // number of keys held comes from the bag.
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kCaishen}),
                  model<BagModel>().EVENT_BAG_INFO_CHANGED);
    }

    void onEnter() override { _tabs->show(1); }

    void redraw() override {
        _rows = readCaishenRows(model<ActivityModel>().getActConfigById(kCaishen));
        // Whatever is selected other than tab 2 is treated as the key tab.
        const bool goldKey = _tabs->getSelected() != 2;
        widget("pnlChargeList").setVisible(goldKey);
        widget("pnlExchangeList").setVisible(!goldKey);
        image("imgTitle")
            .loadTexture(goldKey ? "res/csbimages/activity/caishenbaozang_0015.png"
                                 : "res/csbimages/activity/caishenbaozang_0016.png");
        // Only the list of the visible tab is rebuilt, so switching tabs must go through redraw.
        // The key panel is drawn for both tabs.
        if (goldKey) {
            drawCharges();
        } else {
            drawExchanges();
        }
        drawKey();
    }

    void drawKey() {
        widget("pnlKey").setVisible(_rows.keyRow != nullptr);
        // Without a key row there is no goods id or price to show, so the panel stays hidden;
        // buyKey makes the same check.
        if (!_rows.keyRow) return;
        const ActivityConfRow& key = *_rows.keyRow;
        const GoodsId goods = _rows.keyGoods();
        child<ItemCell>("itemKey").show({goods, key.number("count1", 1)});
        text("txtKeyName").setString(getGoodsName(goods));
        const GoodsRow* row = getGoodsCfgById(goods);
        text("txtKeyDesc").setString(row ? row->desc : std::string());
        text("txtKeyHeld").setString(model<BagModel>().getGoodsCountById(goods, {}, true));
        const ActivitySubState* sub = subOf(key.id);
        const std::int64_t bought = sub ? *sub->joinTimes : 0;
        // The price depends on how many keys were bought before, so this is the price of the next
        // key, not a fixed one.
        text("txtKeyPrice").setString(caishenKeyPrice(bought));
        Button& buy = button("btnBuyKey");
        const bool limited = key.has("times") && bought >= key.number("times");
        // A reached limit only greys the button and leaves it touchable, so that the press gets to
        // buyKey and its tip explains the refusal. Expiry also turns touch off.
        buy.setGray(limited || _expired);
        buy.setTouchEnabled(!_expired);
        text("txtBuyKey").setString(_expired ? std::string(kCaishenStoreExpired) : std::string("购  买"));
    }

    // Checks run in order: key row and expiry, purchase limit, then yuanbao. Only after them does
    // the quantity popup open, and the request itself is sent from the popup's callback.
    void buyKey() {
        if (!_rows.keyRow || _expired) return;
        const ActivityConfRow& key = *_rows.keyRow;
        const ActivitySubState* sub = subOf(key.id);
        const std::int64_t bought = sub ? *sub->joinTimes : 0;
        // An empty value means the row sets no limit, and the popup receives it in that form as
        // well.
        const std::optional<Amount> times =
            key.has("times") ? std::optional<Amount>(key.number("times")) : std::nullopt;
        if (times && bought >= *times) return viewMgr().showTip("兑换次数达到上限");
        const Amount price = caishenKeyPrice(bought);
        // The recharge prompt is consulted only when the yuanbao does not cover the next key. If
        // it reports that it was shown, the purchase stops here; otherwise the popup still opens.
        if (model<RoleModel>().getResNum(ResType::YUANBAO) < price &&
            service<BuyHooks>().isShowChargeTip(price, "", guard([this] { close(); }))) {
            return;
        }
        // The popup gets the whole price list and the count already bought, since several keys
        // bought together can have different prices.
        viewMgr().showUI(pop_buy_activity_good,
                         {.goodsId = _rows.keyGoods(),
                          .selfTimes = times,
                          .priceList = caishenKeyPrices(),
                          .buyedTime = bought,
                          .fromUI = std::string(kKeyPlace),
                          // The purchase needs nothing of the store, which may have closed by the time it is confirmed.
                          .cbk = ctrl<CaishenCtrl>().guard(
                              [subId = key.id](Amount count) { ctrl<CaishenCtrl>().buyKeys(subId, count); })});
    }

    void drawCharges() {
        std::vector<ChargeOffer> offers;
        for (const ActivityConfRow* row : _rows.charges) {
            const ActivitySubState* sub = subOf(row->id);
            const std::int64_t claims = sub ? *sub->joinTimes : 0;
            // The first extraData number is the count of recharges made; missing state or an empty
            // list counts as none.
            const std::int64_t recharges = sub && !sub->extraData.empty() ? sub->extraData[0] : 0;
            offers.push_back({row, chargeLook(recharges, claims, row->number("times")), claims});
        }
        // The list follows the numeric order of ChargeLook, so reordering that enum reorders the
        // rows. Offers with the same look keep their config order because the sort is stable.
        std::ranges::stable_sort(offers, {}, [](const ChargeOffer& offer) { return static_cast<int>(offer.look); });
        _charges.set(std::move(offers), true);
    }

    void fillCharge(TableViewCell& row, const ChargeOffer& offer) {
        const ActivityConfRow& conf = *offer.row;
        showRewardCells(row, conf.rewardColumns(6), 3);
        row.text("txtDesc").setString(conf.text("desc"));
        const std::int64_t times = conf.number("times");
        // Shows claims left out of the total: with times 3 and claims 1 it reads 2/3. Claims
        // beyond the total show 0, not a negative number.
        row.text("txtTimes").setString(fmt::format("{}/{}", std::max<std::int64_t>(0, times - offer.claims), times));
        const bool waiting = !_expired && offer.look == ChargeLook::waiting;
        // After expiry the rows all show the claim button, greyed, untouchable and labelled as
        // expired, whatever their look; the recharge button and the claimed mark are hidden.
        const bool claimable = _expired || offer.look == ChargeLook::claimable;
        row.widget("btnRecharge").setVisible(waiting);
        row.widget("btnClaim").setVisible(claimable);
        row.widget("imgClaimed").setVisible(!_expired && offer.look == ChargeLook::usedUp);
        Button& claim = row.button("btnClaim");
        claim.setGray(_expired);
        claim.setTouchEnabled(!_expired);
        row.text("txtClaim").setString(_expired ? std::string(kCaishenStoreExpired) : std::string("领  取"));
        row.onClick("btnRecharge", [this] {
            close();
            viewMgr().showUI(sys_recharge);
        });
        // The id is copied because the handler runs long after this call and its offer reference.
        // Expiry is tested first, so a refused press does not take the lock.
        row.onClick("btnClaim", [this, subId = conf.id] {
            if (!_expired && _claimLock.take()) ctrl<ActivityCtrl>().reqOperate({.actId = kCaishen, .subId = subId});
        });
    }

    void drawExchanges() {
        const std::int64_t treasure = caishenTreasure(model<ActivityModel>().getLimitDataById(kCaishen));
        std::vector<ExchangeOffer> offers;
        for (const ActivityConfRow* row : _rows.exchanges) {
            // The first number in params is the id of the shop row that holds the goods, price and
            // limit.
            const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>((*row)["params"].numbers().front()));
            // Rows without a shop row or a current price are logged and left out, which lets the
            // later steps read the price directly.
            if (!sold || !sold->nowPrice) {
                logw("caishen: exchange row {} names no priced shop row", row->id);
                continue;
            }
            const ActivitySubState* sub = subOf(row->id);
            // With selfTimes 5 and joinTimes 2, three exchanges are left. A shop row without
            // selfTimes counts as zero.
            const std::int64_t left = sold->selfTimes.value_or(0) - (sub ? *sub->joinTimes : 0);
            offers.push_back({row, sold, std::max<std::int64_t>(0, left), treasure >= row->number("lvLimit")});
        }
        // Sorts into two groups, rows with exchanges left before used-up ones, with config order
        // kept inside each.
        std::ranges::stable_sort(offers, {}, [](const ExchangeOffer& offer) { return offer.left > 0 ? 0 : 1; });
        _exchanges.set(std::move(offers), true);
    }

    void fillExchange(TableViewCell& row, const ExchangeOffer& offer) {
        const ActShopRow& sold = *offer.sold;
        row.get<ItemCell>("item").show({sold.item, sold.num});
        row.text("txtName").setString(getGoodsName(sold.item));
        row.text("txtName").setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(sold.item)));
        row.widget("imgDiscount").setVisible(sold.discount.has_value());
        // The label is written only when a discount exists; otherwise imgDiscount is hidden.
        if (sold.discount) row.text("txtDiscount").setString(fmt::format("{}折", numberText(*sold.discount)));
        row.text("txtLeft").setString(fmt::format("剩余次数:{}/{}", offer.left, sold.selfTimes.value_or(0)));
        row.text("txtNeed").setString(fillText("探宝值达到$1可兑换", offer.row->number("lvLimit")));
        // Without an old price the current one is shown in its place.
        row.text("txtOldPrice").setString(sold.oldPrice.value_or(*sold.nowPrice));
        row.text("txtNowPrice").setString(*sold.nowPrice);
        // The exchanged mark needs the row to be open. A row whose treasure value is not reached
        // keeps its greyed button, even with nothing left.
        const bool soldOut = offer.open && offer.left <= 0;
        row.widget("btnExchange").setVisible(!soldOut);
        row.widget("imgExchanged").setVisible(soldOut);
        Button& buy = row.button("btnExchange");
        buy.setGray(!offer.open);
        buy.setTouchEnabled(offer.open);
        // The handler copies the values it needs, so the price passed on is the one this row
        // displayed when it was filled.
        row.onClick("btnExchange", [this, open = offer.open, subId = offer.row->id, goods = sold.item, num = sold.num,
                                    price = *sold.nowPrice] {
            if (open) openExchange(subId, goods, num, price);
        });
    }

    // The callback is guarded by the controller, not by this view, because the store may close
    // itself just below while the popup is still waiting for its answer.
    void openExchange(int subId, GoodsId goods, Amount num, Amount price) {
        viewMgr().showUI(
            pop_common_good_buy,
            {.goodsId = goods, .amount = num, .price = price, .cb = ctrl<CaishenCtrl>().guard([subId](bool confirmed) {
                 if (confirmed) ctrl<CaishenCtrl>().exchange(subId);
             })});
        // Without the yuanbao the store steps aside; the popup's confirm leads to the recharge prompt.
        if (model<RoleModel>().getResNum(ResType::YUANBAO) < price) close();
    }

    // Replaced by each redraw, so buyKey acts on the rows last drawn.
    CaishenRows _rows;
    bool _expired = false;
    ListOf<ChargeOffer> _charges;
    ListOf<ExchangeOffer> _exchanges;
    Weak<TabStrip> _tabs;
    // One lock serves all the charge rows, so a claim on one row can also hold back a quick press
    // on another.
    PressLock _claimLock{*this, "claimLock", 0.3};
};

}  // namespace

VIEW_CLASS(pop_caishen_store, PopCaishenStore, {.desc = "财神宝藏商店", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
