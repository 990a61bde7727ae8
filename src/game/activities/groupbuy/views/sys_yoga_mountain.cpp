// The yoga mountain's group buy: goods whose discount grows with the server's purchases, and the refund after.
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/groupbuy/groupbuy_rules.h"
#include "game/activities/groupbuy/groupbuy_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/activity_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Passed to showModel() once in initWidget(); redraws leave the figure alone.
constexpr int kYogaMountainFigure = 203901;
constexpr SystemId kYogaMountainHelp{1044};
// drawScale() looks up pnlMark1 to pnlMark6 by name, so raising this needs as many mark widgets in
// the layout.
constexpr int kMostMarks = 6;
constexpr float kMarkWidth = 84;
constexpr std::string_view kDesc =
    "活动期间，珞珈山脉为答谢各位仙友协助封神之举，现特低价出售大量超值道具（购买人数越多折扣越大，活动结束后将补还差价"
    "）";

std::string discountText(std::int64_t discount) {
    return fillText("$1折", discount);
}

// One goods of the strip, fixed when the strip is built.
struct YogaGoods {
    int subId = 0;
    // Points at the config row itself. buildStrip() stores only goods whose row was found, so
    // later code reads it without a null check.
    const ActShopRow* sold = nullptr;
    std::int64_t openCount = 0;  // The server's purchases when the window first heard of them.
    // The discount at openCount. It is the badge of the strip cell and the fallback of the detail
    // panel.
    std::int64_t openDiscount = 0;
};

// Opening the window only asks for the extra data. Its arrival builds the strip and selects the
// first goods, and select() then fills the detail panel through redraw(). Until then _selected is
// 0, the panel stays hidden and redraw() does nothing.
class SysYogaMountain : public View<> {
    void initWidget() override {
        child<HTMLLabel>("pnlDesc").setString(std::string(kDesc));
        child<DiscipleFigure>("figure").showModel(kYogaMountainFigure);
        // redraw() adds this tally to the server count taken for this visit, so purchases left
        // over from an earlier visit could be counted twice.
        model<ActivityModel>().setYoGaBuyNumberNull();
        _pnlDetail->setVisible(false);
        ctrl<ActivityCtrl>().getExtraData(kGroupBuy);
    }

    void initEventFunc() override {
        onClick("btnLeft", [this] { select(_selected - 1); });
        onClick("btnRight", [this] { select(_selected + 1); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kYogaMountainHelp}); });
        onClick("btnBuy", [this] { buy(); });
        onClick("btnReward", [this] { openRewards(); });
        addModelEvent(model<ActivityModel>().EVENT_EXTRA_DATA, [this] { onExtraData(); });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kGroupBuy}),
                  model<RoleModel>().EVENT_RES_INFO_CHANGED);
    }

    // redraw() takes non-empty buy data as a purchase made during this visit, so it is emptied on
    // leaving. The result window of the festival retreats reads the same slot of the model.
    void destroy() override { model<ActivityModel>().setYoGaBuyData({}); }

    ActConfView conf() const { return model<ActivityModel>().getActConfigById(kGroupBuy); }

    // A goods the server does not list has 0 purchases.
    std::int64_t serverCount(int subId) const {
        for (const auto& entry : model<ActivityModel>().getExtraData().goodsData) {
            if (entry.id == subId) return entry.num;
        }
        return 0;
    }

    // Entry 0 is the refund and entry 1 the score handed to the reward popup; an entry that is
    // absent counts as 0. The event can come again, but the strip is built just once, so its open
    // counts hold for the visit.
    void onExtraData() {
        const auto& extra = model<ActivityModel>().getExtraData().extraData;
        text("txtRefund").setString(extra.empty() ? 0 : extra[0]);
        _score = extra.size() > 1 ? extra[1] : 0;
        startCountdowns();
        if (_goods.empty()) buildStrip();
        // select() checks its position against _goods, so the strip must exist first. It redraws
        // by itself, hence the return.
        if (_selected == 0 && !_goods.empty()) return select(1);
        redraw();
    }

    // The goods rows 1 to n, in order; the counts and open discounts stay as they first came.
    void buildStrip() {
        const ActConfView rows = conf();
        Widget& strip = widget("svGoods");
        for (int subId = 1; subId < kFirstScoreTier; ++subId) {
            const ActivityConfRow* row = rows.row(subId);
            // The first gap in the row ids ends the strip, while a row without a shop entry is
            // merely skipped. Position and subId can therefore differ: if row 2 has no shop entry,
            // row 3 stands at position 2.
            if (!row) break;
            const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row->number("params")));
            if (!sold) continue;
            YogaGoods goods{.subId = subId, .sold = sold, .openCount = serverCount(subId)};
            goods.openDiscount = sold->discountAt(goods.openCount);
            Widget& cell = widget("pnlGoods").cloneInto(strip);
            // cellAt() finds cells by this name. The number is the position counted from 1, taken
            // before the goods is pushed.
            cell.setName(fmt::format("pnlGoods{}", _goods.size() + 1));
            cell.setVisible(true);
            child<ItemCell>(cell, "item").show({sold->item, sold->num});
            widget(cell, "imgSel").setVisible(false);
            widget(cell, "imgBadge").setVisible(goods.openDiscount > 0);
            text(cell, "txtBadge").setString(discountText(goods.openDiscount));
            const int position = static_cast<int>(_goods.size()) + 1;
            onClick(cell, [this, position] { select(position); });
            _goods.push_back(goods);
        }
    }

    // The arrow buttons pass the neighbouring position unchecked, so at either end, or before the
    // strip exists, the call is dropped here. With 5 goods, position 6 does nothing.
    void select(int position) {
        if (position < 1 || position > std::ssize(_goods) || position == _selected) return;
        if (_selected > 0) cellAt(_selected).getChildByName("imgSel")->setVisible(false);
        cellAt(position).getChildByName("imgSel")->setVisible(true);
        // The direction comes from comparing with the old selection, so this must run before
        // _selected changes.
        if (position > 1 && position < std::ssize(_goods)) bringIntoView(position, position > _selected);
        _selected = position;
        redraw();
    }

    // Scrolls the strip in half a second until the cell's edge on the side it moved to is in sight.
    void bringIntoView(int position, bool right) {
        auto& strip = child<ScrollView>("svGoods");
        const Widget& cell = cellAt(position);
        const float inner = strip.getInnerContainerSize().width;
        if (inner <= 0) return;
        // The inner container moves left as the strip scrolls, so its negated x is the distance
        // scrolled.
        const float offset = -strip.getInnerContainer().getPosition().x;
        // The position belongs to the anchor point: x 150 with anchor 0.5 and width 100 gives a
        // left edge of 100.
        const float left = cell.getPosition().x - cell.getAnchorPoint().x * cell.getContentSize().width;
        const float edge = right ? left + cell.getContentSize().width : left;
        // With 200 scrolled and a view 600 wide, a right edge at 900 lies past 800 and is hidden;
        // a left edge is hidden below 200.
        const bool hidden = right ? edge > offset + strip.getContentSize().width : edge < offset;
        // The target is the edge's share of the inner width: an edge at 900 of 1200 gives 75
        // percent.
        if (hidden) strip.scrollToPercentHorizontal(std::clamp(edge / inner * 100, 0.0F, 100.0F), 0.5);
    }

    Widget& cellAt(int position) { return widget(widget("svGoods"), fmt::format("pnlGoods{}", position)); }

    // Can be null, which redraw() takes as no purchases left.
    const ActivitySubState* stateOf(int subId) const { return model<ActivityModel>().setSubData(kGroupBuy, subId); }

    void redraw() override {
        // Model events can arrive before the strip is built, and the index below would then be -1.
        if (_selected == 0) return;
        if (!model<ActivityModel>().getLimitDataById(kGroupBuy)) {
            _pnlDetail->setVisible(false);
            return viewMgr().showTip("活动已结束");
        }
        _pnlDetail->setVisible(true);
        const YogaGoods& goods = _goods[static_cast<std::size_t>(_selected - 1)];
        const ActShopRow& sold = *goods.sold;
        _txtName->setString(getGoodsName(sold.item));
        _txtName->setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(sold.item)));
        _itemDetail->show({sold.item, sold.num});
        const bool bought = !model<ActivityModel>().getYoGaBuyData().empty();
        const auto tally = model<ActivityModel>().getYoGaBuyNumber();
        const auto own = tally.find(goods.subId);
        // Purchases by other players after opening are not in this count. With 98 at opening and 3
        // of the player's own it is 101.
        const std::int64_t count = goods.openCount + (bought && own != tally.end() ? own->second : 0);
        // The badge follows the player's own purchases; the price stays at the open discount.
        const bool reachedStage = bought && !sold.stages.empty() && count >= sold.stages.front().buys;
        // If the first stage needs 100, the count of 101 moves the badge to discountAt(101), while
        // the price below is still priceAt(98).
        const std::int64_t shown = reachedStage ? sold.discountAt(count) : goods.openDiscount;
        _imgDiscount->setVisible(shown > 0);
        _txtDiscountBadge->setString(discountText(shown));
        _txtDiscount->setString(shown > 0 ? discountText(shown) : std::string("无折扣"));
        drawScale(sold, count);
        // Kept for buy(), so that the balance check and the popup use the same price as the label.
        _price = sold.priceAt(goods.openCount);
        _txtPrice->setString(_price);
        const ActivitySubState* sub = stateOf(goods.subId);
        _left = sub ? *sub->joinTimes : 0;
        _txtToday->setString(fillText("今日购买次数:$1", _left));
        _txtServer->setString(fillText("全服已购买$1次", count));
        const bool over = buyingOver();
        _btnBuy->setVisible(!over);
        _imgOver->setVisible(over);
    }

    void drawScale(const ActShopRow& sold, std::int64_t count) {
        // A goods with fewer than six stages spreads its marks over the whole bar, since
        // groupBuyMark() is given the number shown.
        const int stages = static_cast<int>(std::min<std::size_t>(sold.stages.size(), kMostMarks));
        Widget& scale = widget("pnlScale");
        // A mark is as wide as its labels; its middle runs from one end of the bar to the other.
        const float width = scale.getContentSize().width - kMarkWidth;
        for (int i = 1; i <= kMostMarks; ++i) {
            Widget& mark = widget(scale, fmt::format("pnlMark{}", i));
            mark.setVisible(i <= stages);
            // Must come before the stage is indexed, as there is none behind a hidden mark.
            if (i > stages) continue;
            const GroupBuyStage& stage = sold.stages[static_cast<std::size_t>(i - 1)];
            mark.setPositionX(width * static_cast<float>(groupBuyMark(i, stages)));
            text(mark, "txtBuys").setString(stage.buys);
            text(mark, "txtOff").setString(discountText(stage.discount));
        }
        child<LoadingBar>("barProgress").setPercent(static_cast<float>(groupBuyFill(sold.stages, count) * 100));
    }

    std::optional<std::int64_t> endTime() const { return conf().eTime; }

    // The general row's params are hours: 24 of them put the end of buying 86400 seconds before
    // the end of the event.
    std::optional<std::int64_t> buyingEnd() const {
        const std::optional<std::int64_t> end = endTime();
        if (!end) return std::nullopt;
        return *end - conf().general().number("params") * 3600;
    }

    bool buyingOver() const {
        const std::optional<std::int64_t> end = buyingEnd();
        // A missing end time counts as over, and so does the exact second of the end.
        return !end || serverTime().getTime() >= *end;
    }

    void startCountdowns() {
        // The extra data can arrive more than once, and each arrival would otherwise add another
        // running timer.
        if (_countdown) cancelTimer(*_countdown);
        // Fills both labels at once instead of waiting for the timer. If the event is already
        // over, the new timer's first tick cancels it.
        tick();
        _countdown = timerRepeats(0, [this] { tick(); });
    }

    void tick() {
        const std::int64_t now = serverTime().getTime();
        const auto show = [now](Text& label, std::optional<std::int64_t> end) {
            label.setString(end && *end > now ? countdownText(*end - now) : std::string("已结束"));
        };
        show(text("txtEndTime"), endTime());
        show(text("txtBuyTime"), buyingEnd());
        const std::optional<std::int64_t> end = endTime();
        // The timer outlasts the end of buying, because the event's own countdown still runs. The
        // first call from startCountdowns() can come before any timer exists, hence the check of
        // _countdown.
        if ((!end || *end <= now) && _countdown) {
            cancelTimer(*_countdown);
            _countdown.reset();
        }
    }

    void buy() {
        if (!endTime()) return viewMgr().showTip("活动已结束");
        // Also covers the case of nothing selected: _left is 0 until redraw() has run for a
        // selection, so the index below is valid.
        if (_left <= 0) return viewMgr().showTip("剩余购买次数不足");
        const YogaGoods& goods = _goods[static_cast<std::size_t>(_selected - 1)];
        if (model<RoleModel>().getResNum(ResType::YUANBAO) < _price) {
            // The hook's result is not used: too little yuanbao ends the purchase here whatever it
            // returns.
            service<BuyHooks>().isShowChargeTip(_price, "sys_yoga_mountain", {});
            return;
        }
        viewMgr().showUI(pop_bloody_good_buy, {.shopId = BloodyActivityShop{.actId = kGroupBuy, .subId = goods.subId},
                                               .goodsId = goods.sold->item.value(),
                                               .price = _price,
                                               .currency = ResType::YUANBAO,
                                               .buyLimit = _left});
    }

    void openRewards() {
        if (!endTime()) return viewMgr().showTip("活动已结束");
        viewMgr().showUI(pop_yoga_reward, {.data = conf().data, .nowGoal = _score});
    }

    std::vector<YogaGoods> _goods;
    // Counted from 1, with 0 for none; the goods lies at index _selected - 1.
    int _selected = 0;
    Amount _price = 0;
    // Written by redraw() and read by buy(), both as its check and as the popup's limit.
    std::int64_t _left = 0;
    Amount _score = 0;
    std::optional<TimerId> _countdown;
    Found<Widget> _pnlDetail{this, "pnlDetail"};
    Found<Text> _txtName{this, "txtName"};
    Found<ItemCell> _itemDetail{this, "itemDetail"};
    Found<Widget> _imgDiscount{this, "imgDiscount"};
    Found<Text> _txtDiscountBadge{this, "txtDiscountBadge"};
    Found<Text> _txtDiscount{this, "txtDiscount"};
    Found<Text> _txtPrice{this, "txtPrice"};
    Found<Text> _txtToday{this, "txtToday"};
    Found<Text> _txtServer{this, "txtServer"};
    Found<Widget> _btnBuy{this, "btnBuy"};
    Found<Widget> _imgOver{this, "imgOver"};
};

}  // namespace

VIEW_CLASS(sys_yoga_mountain, SysYogaMountain, {.desc = "洛伽山脉", .wtype = VC::SYSTEM})

}  // namespace cloudstep
