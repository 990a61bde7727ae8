// The fuman celebration: gifts for recharges and login days, exchanges for its tokens, play goals and discounts.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/fuman/fuman_ctrl.h"
#include "game/activities/fuman/fuman_rules.h"
#include "game/activities/fuman/fuman_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr std::array<const char*, kFumanTabs> kCaptions{"天下送礼", "庆典兑换", "人界兑换", "折扣特惠"};
constexpr std::array<int, 2> kLimitFumanFigures{202601, 202701};
constexpr std::string_view kPlayEnded = "活动已结束";
constexpr std::string_view kPlayCaption = "活动截止时间:";
constexpr std::string_view kClaimCaption = "领奖截止时间:";
constexpr float kFumanRowGap = 6;

using LimitFumanRow = const ActivityConfRow*;

const ActivitySubState* fumanSubOf(int subId) {
    return model<ActivityModel>().setSubData(kFuman, subId);
}

// `params` depends on the row's kind: here it is an id in the shop table, but for a single
// recharge it is the sum in yuan, for a dated row the day and for a goal the id of its condition.
// Only exchange and discount rows may therefore be looked up here; the result is null when the
// table has no such id.
const ActShopRow* soldBy(const ActivityConfRow& row) {
    return config<ActShopRow>().find(static_cast<int>(row.number("params")));
}

// Without a shop table row all three values stay at their defaults, so callers see a null entry as
// if the shop had not answered. A good without `nowPrice` counts as costing 0.
FumanShopSide shopSide(const ActivityConfRow& row) {
    const ActShopRow* sold = soldBy(row);
    if (!sold) return {};
    return {.entry = model<ShopModel>().getShopInfoData(kFumanShop, row.number("params")),
            .held = model<BagModel>().getGoodsCountById(sold->moneyId),
            .price = sold->nowPrice.value_or(0)};
}

// Each of the five slots is set to shown or hidden, because a cell filled before for another row
// would keep its old state. With three rewards, slots 1 to 3 read indexes 0 to 2, and slots 4 and
// 5 are hidden.
void showRewardsLimitFuman(TableViewCell& row, const ActivityConfRow& conf) {
    const GoodsAmounts rewards = conf.rewardColumns(5);
    for (int slot = 1; slot <= 5; ++slot) {
        const bool shown = slot <= std::ssize(rewards);
        row.widget(fmt::format("item{}", slot)).setVisible(shown);
        if (shown) child<ItemCell>(row, fmt::format("item{}", slot)).show(rewards[static_cast<std::size_t>(slot - 1)]);
    }
}

void enable(Button& button, bool on) {
    button.setGray(!on);
    button.setTouchEnabled(on);
}

// redraw runs on news of the activity, the bag or the fuman shop: it takes the times, sorts the
// rows of all tabs and sets the selected list. A fill method then dresses each cell and binds its
// buttons. Between redraws, tick rewrites the end lines and refreshes the selected list when the
// play phase begins or ends. Two limits apply: playing() governs recharges, make-ups, jumps to
// goals and discounts, while _ended governs claims and exchanges, which go on through the last
// day.
class SysLimitFuMan : public View<> {
    void initWidget() override {
        for (int tab = 1; tab <= kFumanTabs; ++tab) {
            button(fmt::format("btnItem{}", tab)).setTitleText(kCaptions[static_cast<std::size_t>(tab - 1)]);
            _lists[static_cast<std::size_t>(tab - 1)].create(
                *this,
                {.parent = &widget(fmt::format("pnlList{}", tab)),
                 .cell = &widget(cellOf(tab)),
                 .interval = kFumanRowGap},
                [this, tab](TableViewCell& row, const LimitFumanRow& conf, int) { fill(tab, row, *conf); });
        }
        child<DiscipleFigure>("imgPersonL").showModel(kLimitFumanFigures[0]);
        child<DiscipleFigure>("imgPersonR").showModel(kLimitFumanFigures[1]);
        image("imgGold").loadTexture(iconMgr::getGoodsSmallIconPath(ActivityModel::getJinLingGoodsId()));
        image("imgSilver").loadTexture(iconMgr::getGoodsSmallIconPath(ActivityModel::getYinLingGoodsId()));
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int tab) { choose(tab); }));
    }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_limit_fuman); });
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int shopType) {
            if (shopType == kFumanShop) _shopChanged.fire();
        });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kFuman}), model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  _shopChanged);
    }

    void onEnter() override {
        ctrl<ShopCtrl>().reqShopGoods(kFumanShop);
        _tabs->select(1);
    }

    static std::string cellOf(int tab) {
        switch (tab) {
            case 1: return "pnlGiftRow";
            case 2: return "pnlExchangeRow";
            case 3: return "pnlTaskRow";
            default: return "pnlDiscountRow";
        }
    }

    ListOf<LimitFumanRow>& list(int tab) { return _lists[static_cast<std::size_t>(tab - 1)]; }

    // Before the first redraw only the panels are switched, because _sorted is still empty; that
    // redraw then shows the selected tab itself. Later, the chosen list is set from the order of
    // the latest redraw.
    void choose(int tab) {
        for (int each = 1; each <= kFumanTabs; ++each) widget(fmt::format("pnlList{}", each)).setVisible(each == tab);
        if (tab == 4) cleanAcLimitFuManExRd();
        if (_built) showTab(tab);
    }

    std::int64_t now() const { return serverTime().getTime(); }
    // The participation phase: recharges, make-ups, goals and discounts belong to it.
    bool playing() const { return !_ended && _playEnd && now() <= *_playEnd; }

    void redraw() override {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kFuman);
        _start = conf.bTime.value_or(0);
        // The rows are grouped once. _rows points into the rows of _conf, so the two are set
        // together and kept; later redraws take only the times from the fresh configuration.
        if (!_built) {
            _conf = conf;
            _rows = groupFumanRows(_conf);
        }
        _playEnd = fumanPlayEnd(conf);
        _wasPlaying = playing();
        sortTabs();
        if (conf.eTime) {
            text("txtPlayEnd").setString(fumanEndDate(kPlayCaption, *conf.eTime - kFumanClaimDay));
            text("txtClaimEnd").setString(fumanEndDate(kClaimCaption, *conf.eTime));
        }
        text("txtGold").setString(model<BagModel>().getGoodsCountById(ActivityModel::getJinLingGoodsId()));
        text("txtSilver").setString(model<BagModel>().getGoodsCountById(ActivityModel::getYinLingGoodsId()));
        const bool first = !_built;
        _built = true;
        if (first) {
            showTab(_tabs->getSelected());
        } else {
            list(_tabs->getSelected()).set(_sorted[static_cast<std::size_t>(_tabs->getSelected() - 1)], true);
        }
        if (!conf.eTime) {
            endNow();
        } else {
            _ended = false;
            timerRepeats(
                1, "countdown", [this] { tick(); }, 0, true);
        }
    }

    void showTab(int tab) {
        if (tab < 1) return;
        list(tab).set(_sorted[static_cast<std::size_t>(tab - 1)]);
    }

    void sortTabs() {
        // One moment serves all rows, so a midnight passing during the loop cannot put two dated
        // rows on different days.
        const std::int64_t moment = now();
        for (std::size_t tab = 0; tab < _rows.size(); ++tab) {
            std::vector<FumanSortRow> keyed;
            for (const ActivityConfRow* row : _rows[tab]) {
                // groupFumanRows leaves out rows without a known kind, so the optional holds a
                // value here.
                const FumanKind kind = *fumanKind(*row);
                const DatedDay day = fumanDatedDay(_start, row->number("params"), moment);
                // Shop data is gathered for these two kinds only; a dated row for day 2 would
                // otherwise look up the shop good with id 2.
                const bool shop = kind == FumanKind::exchange || kind == FumanKind::discount;
                keyed.push_back({row, fumanOrderKey(kind, row->number("times"), fumanSubOf(row->id), day,
                                                    shop ? shopSide(*row) : FumanShopSide{})});
            }
            _sorted[tab] = sortFumanTab(std::move(keyed));
        }
    }

    // May run repeatedly: the texts are set each time, but the list is refreshed only on the first
    // call. _ended is set before the refresh, since the fill methods read it through playing().
    void endNow() {
        cancelTimer("countdown");
        text("txtPlayEnd").setString(std::string(kPlayEnded));
        text("txtClaimEnd").setString(std::string(kPlayEnded));
        if (!_ended) {
            _ended = true;
            list(_tabs->getSelected()).refresh();
        }
    }

    void tick() {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kFuman);
        if (!conf.eTime) return endNow();
        const std::int64_t moment = now();
        text("txtPlayEnd").setString(fumanCountdown(kPlayCaption, *conf.eTime - kFumanClaimDay - moment, kPlayEnded));
        text("txtClaimEnd").setString(fumanCountdown(kClaimCaption, *conf.eTime - moment, "领奖已结束"));
        // The end of the play, by the clock or by a new end time, changes what the rows offer.
        _playEnd = fumanPlayEnd(conf);
        // Compared with the last known phase so that the cells are refilled on a change, not on
        // every tick. The order stays until the next redraw, which sorts.
        if (playing() != _wasPlaying) {
            _wasPlaying = playing();
            list(_tabs->getSelected()).refresh();
        }
    }

    void fill(int tab, TableViewCell& row, const ActivityConfRow& conf) {
        switch (tab) {
            case 1: return fillGift(row, conf);
            case 2: return fillExchange(row, conf);
            case 3: return fillGoal(row, conf);
            default: return fillDiscount(row, conf);
        }
    }

    // Tab 1 mixes single-recharge and dated rows, so the kind selects both the look and the text.
    // The look names one action, hence at most one button or mark is visible; claim and make-up
    // share btnClaim and differ in its caption.
    void fillGift(TableViewCell& row, const ActivityConfRow& conf) {
        const bool single = fumanKind(conf) == FumanKind::single;
        const ActivitySubState* sub = fumanSubOf(conf.id);
        const std::int64_t day = conf.number("params");
        const FumanLook look = single ? fumanSingleLook(sub, conf.number("times"), playing())
                                      : fumanDatedLook(sub, fumanDatedDay(_start, day, now()));
        row.text("txtDesc").setString(single ? fillText("活动期间单笔充值$1元可领取", conf.number("params"))
                                             : fumanDatedText(_start, day));
        showRewardsLimitFuman(row, conf);
        row.text("txtRemain").setString(single ? look.remaining : std::string());
        const bool claim = look.action == FumanAction::claim || look.action == FumanAction::makeUp;
        row.widget("btnRecharge").setVisible(look.action == FumanAction::recharge);
        row.widget("btnClaim").setVisible(claim);
        row.text("txtClaim").setString(look.action == FumanAction::makeUp ? "补  签" : "领  取");
        row.widget("imgClaimed").setVisible(look.action == FumanAction::claimed);
        row.widget("imgNotYet").setVisible(look.action == FumanAction::notYet);
        row.widget("imgEnded").setVisible(look.action == FumanAction::ended);
        row.onClick("btnRecharge", [this] {
            if (!playing()) return viewMgr().showTip(kPlayEnded);
            viewMgr().showUI(sys_recharge, {.fromUI = "sys_limit_fuman1"});
        });
        // The handler keeps copies of the id, day and price instead of a reference to `conf`, so
        // it does not depend on the row's lifetime.
        row.onClick("btnClaim", [this, subId = conf.id, dated = !single, day, price = conf["price"].goods()] {
            pressClaim(subId, dated, day, price);
        });
        // A make-up whose price cannot be read is not offered, rather than bought without being asked.
        const bool badPrice = look.action == FumanAction::makeUp && conf.has("price") && conf["price"].goods().empty();
        // Comes after onClick, which would make the button touchable again. A make-up with no
        // `price` at all stays enabled, and pressClaim then claims without asking.
        enable(row.button("btnClaim"), !badPrice);
    }

    // The day is judged anew at the press: a row filled as `before` at 23:59:59 is `today` one
    // second later. An early press gets a tip, a late one with a price goes through askMakeUp, and
    // other presses claim directly. An hour before eTime an ordinary claim still passes, while a
    // make-up is refused because the play phase is over.
    void pressClaim(int subId, bool dated, std::int64_t day, const GoodsAmounts& price) {
        if (_ended) return viewMgr().showTip(kPlayEnded);
        if (dated) {
            const DatedDay when = fumanDatedDay(_start, day, now());
            if (when == DatedDay::before) return viewMgr().showTip("日期未到不可领取");
            if (when == DatedDay::after && !price.empty()) {
                if (!playing()) return viewMgr().showTip(kPlayEnded);
                return askMakeUp(subId, price.front());
            }
        }
        // The lock drops a quick second press, so one claim is sent; goal rows share it.
        if (_claimLock.take()) ctrl<FumanCtrl>().claim(subId);
    }

    // The dialog may be confirmed after the window has gone: the claim needs nothing of it.
    void askMakeUp(int subId, const GoodsAmount& price) {
        // Decides the colour of the price alone; the callback counts the bag again, as it may have
        // changed while the dialog was open.
        const bool short_ = model<BagModel>().getGoodsCountById(price.goodsId) < price.amount;
        viewMgr().showUI(
            pop_two_btn,
            {.desc = fillText("您是否要花费<img scale=0.8 path='$1'/> <font color=$2 >$3 </font>进行补签？",
                              iconMgr::getGoodsIconPath(price.goodsId), short_ ? "#f90000" : "#211d29", price.amount),
             .title = "温馨提示",
             .cb2 = ctrl<FumanCtrl>().guard([subId, price] {
                 // The hook is asked only when the bag is short and the price is above 0. With a
                 // price of 50 and 30 held it is called, and a true result drops the claim; on
                 // false the claim is still sent. With 50 held, 50 < 50 is false and the claim
                 // goes straight out.
                 if (model<BagModel>().getGoodsCountById(price.goodsId) < price.amount && price.amount > 0 &&
                     service<BuyHooks>().isShowChargeTip(price.amount, "sys_limit_fuman2", {})) {
                     return;
                 }
                 ctrl<FumanCtrl>().claim(subId);
             }),
             .textWidth = 400});
    }

    void fillExchange(TableViewCell& row, const ActivityConfRow& conf) {
        const ActShopRow* sold = soldBy(conf);
        const FumanShopSide side = shopSide(conf);
        row.widget("itemGive").setVisible(sold != nullptr);
        row.widget("itemGain").setVisible(sold != nullptr);
        if (sold) {
            ItemCell& give = child<ItemCell>(row, "itemGive");
            give.show({sold->moneyId, sold->nowPrice.value_or(0)});
            give.setNumberString("x" + numberText(static_cast<double>(sold->nowPrice.value_or(0))), 20);
            ItemCell& gain = child<ItemCell>(row, "itemGain");
            gain.show({sold->item, sold->num});
            gain.setNumberString("x" + numberText(static_cast<double>(sold->num)), 20);
        }
        // The tick belongs to the row's id and changes what btnExchange does: ticked, the press
        // opens the purchase popup; unticked, it buys one at once.
        const bool ticked = fumanReminder(conf.id);
        row.widget("imgBox").setOpacity(ticked ? 150 : 255);
        row.widget("imgTick").setVisible(ticked);
        std::string times;
        // The text gives the times left, not those used. An absent leftCount stands for the full
        // allowance: with selfTimes 5 it reads 5/5, with a leftCount of 2 it reads 2/5. A good
        // without selfTimes gets no text.
        if (side.entry && sold && sold->selfTimes) {
            times =
                fillText("兑换次数:$1/$2", (side.entry->leftCount.has() ? *side.entry->leftCount : *sold->selfTimes),
                         *sold->selfTimes);
        }
        row.text("txtTimes").setString(times);
        row.onClick("btnTick", [this, subId = conf.id] {
            if (_ended) return viewMgr().showTip(kPlayEnded);
            setFumanReminder(subId, !fumanReminder(subId));
            fuManExtRd();
            list(2).refresh();
        });
        row.onClick("btnExchange", [this, subId = conf.id] {
            if (_ended) return viewMgr().showTip(kPlayEnded);
            // The row is found again by id and the shop side computed anew, so an exchange that
            // the bag or shop no longer allows is dropped silently.
            const ActivityConfRow* exchange = _conf.row(subId);
            if (!exchange || !fumanCanExchange(shopSide(*exchange))) return;
            if (fumanReminder(subId)) return openPurchase(*exchange, "道具兑换", "sys_limit_fuman2");
            ctrl<FumanCtrl>().buy(static_cast<int>(exchange->number("params")), 1);
        });
        // After the handler, which would make it touchable again.
        enable(row.button("btnExchange"), fumanCanExchange(side));
    }

    void fillGoal(TableViewCell& row, const ActivityConfRow& conf) {
        const TaskConditionRow* goal = config<TaskConditionRow>().find(static_cast<int>(conf.number("params")));
        const ActivitySubState* sub = fumanSubOf(conf.id);
        std::string desc = goal ? goal->desc : std::string();
        // Progress 3 of 10 turns `desc` into desc(3/10); a row without state shows the bare text.
        if (sub) desc = fillText("$1($2/$3)", desc, sub->progress->num, sub->progress->targetNum);
        row.text("txtDesc").setString(desc);
        showRewardsLimitFuman(row, conf);
        const FumanLook look = fumanConditionLook(sub, playing());
        row.widget("btnGo").setVisible(look.action == FumanAction::go);
        row.widget("btnClaim").setVisible(look.action == FumanAction::claim);
        row.widget("imgClaimed").setVisible(look.action == FumanAction::claimed);
        row.widget("imgEnded").setVisible(look.action == FumanAction::ended);
        row.onClick("btnGo", [this, jump = goal ? goal->jumpId : FunctionId{}] {
            if (!playing()) return viewMgr().showTip(kPlayEnded);
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
        row.onClick("btnClaim", [this, subId = conf.id] {
            // Only the full end blocks a claim, so goals reached in time can be collected on the
            // last day.
            if (_ended) return viewMgr().showTip(kPlayEnded);
            if (_claimLock.take()) ctrl<FumanCtrl>().claim(subId);
        });
    }

    void fillDiscount(TableViewCell& row, const ActivityConfRow& conf) {
        const ActShopRow* sold = soldBy(conf);
        const FumanShopSide side = shopSide(conf);
        row.widget("item").setVisible(sold != nullptr);
        row.widget("txtName").setVisible(sold != nullptr);
        row.widget("imgPrice").setVisible(sold != nullptr);
        row.widget("txtPrice").setVisible(sold != nullptr);
        if (sold) {
            child<ItemCell>(row, "item").show({sold->item, sold->num});
            row.text("txtName").setString(getGoodsName(sold->item));
            row.text("txtName").setTextColor(getColorByGoodsId(sold->item));
            row.image("imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(sold->moneyId));
            row.text("txtPrice").setString(sold->nowPrice.value_or(0));
        }
        row.widget("imgDiscount").setVisible(sold && sold->discount);
        // The figure counts tenths of the full price: a discount of 8 shows 8折, 80 percent.
        if (sold && sold->discount) row.text("txtDiscount").setString(fillText("$1折", numberText(*sold->discount)));
        const M_RoleShop::Entry* entry = side.entry;
        std::string times;
        if (entry && sold && sold->selfTimes) {
            times = fillText("购买次数:$1/$2", (entry->leftCount.has() ? *entry->leftCount : *sold->selfTimes),
                             *sold->selfTimes);
        }
        row.text("txtTimes").setString(times);
        const bool soldOut = entry && entry->leftCount.has() && entry->leftCount <= 0;
        // With an entry exactly one of these three shows; without one, none does. The end of play
        // outranks selling out, so a row with leftCount 0 changes from imgSoldOut to imgEnded.
        row.widget("imgEnded").setVisible(entry && !playing());
        row.widget("imgSoldOut").setVisible(entry && playing() && soldOut);
        row.widget("btnBuy").setVisible(entry && playing() && !soldOut);
        row.onClick("btnBuy", [this, subId = conf.id] {
            if (!playing()) return viewMgr().showTip(kPlayEnded);
            if (const ActivityConfRow* discount = _conf.row(subId)) openPurchase(*discount, "道具购买", "");
        });
        enable(row.button("btnBuy"), entry && entry->canBuy);
    }

    // The popup's confirmation buys through the controller, whether or not this window is still there.
    void openPurchase(const ActivityConfRow& conf, std::string title, std::string fromUI) {
        const ActShopRow* sold = soldBy(conf);
        const M_RoleShop::Entry* entry = shopSide(conf).entry;
        if (!sold || !entry) return;
        // An absent leftCount stands for the full allowance. With selfTimes 5 and leftCount 2,
        // buyedTime below is 3; with leftCount absent it is 0. Without selfTimes it is 0 whatever
        // leftCount says.
        const Amount left = entry->leftCount.has() ? *entry->leftCount : sold->selfTimes.value_or(0);
        viewMgr().showUI(pop_buy_activity_good, {.goodsId = sold->item,
                                                 .goodMount = sold->num,
                                                 .moneyId = sold->moneyId,
                                                 .title = std::move(title),
                                                 .selfTimes = sold->selfTimes,
                                                 .priceList = {sold->nowPrice.value_or(0)},
                                                 .buyedTime = sold->selfTimes ? *sold->selfTimes - left : 0,
                                                 .fromUI = std::move(fromUI),
                                                 .cbk = ctrl<FumanCtrl>().guard([shopId = sold->id](Amount count) {
                                                     ctrl<FumanCtrl>().buy(shopId, count);
                                                 })});
    }

    // Keeps the rows that _rows and _sorted point to; replacing it without regrouping could leave
    // them dangling.
    ActConfView _conf;
    FumanTabs _rows;
    std::array<std::vector<LimitFumanRow>, kFumanTabs> _sorted;
    std::array<ListOf<LimitFumanRow>, kFumanTabs> _lists;
    Weak<TabStrip> _tabs;
    Event<> _shopChanged;
    std::int64_t _start = 0;
    std::optional<std::int64_t> _playEnd;
    bool _built = false;
    bool _ended = false;
    // The phase the selected list was last filled for; tick compares it with playing().
    bool _wasPlaying = false;
    PressLock _claimLock{*this, "claimLock", 0.3};
};

}  // namespace

VIEW_CLASS(sys_limit_fuman, SysLimitFuMan, {.desc = "福满天下", .wtype = VC::SYSTEM})

}  // namespace cloudstep
