// The week and month cards side by side: buy or renew one, claim its purchase reward once and its daily reward each
// day.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws two cards from three sources: the activity's sub state, the recharge product and the days
// left. draw runs again on their events, at the next change of the cards and after an item is
// used. Buttons lead to tap, which claims for an active card and otherwise passes to buy, while
// links inside the texts lead to follow. Claims and purchases change nothing on screen by
// themselves; the new state shows with the next draw.
constexpr int kDailyKarewardTitleEffect = 5006;

constexpr GoodsId kDailyKarewardPainting{340015};
// This and the next array go together by index, as do the cells: index 1 is the month card, btnYue
// and pnlCell2. Keep their order the same.
constexpr std::array<int, 2> kCards{kWeekCard, kMonthCard};
constexpr std::array<std::string_view, 2> kCardButtons{"btnZhou", "btnYue"};

class UnitDailyKareward : public View<> {
    void initWidget() override {
        child<DiscipleFigure>("imgPerson").showGoods(kDailyKarewardPainting);
        playEffect(kDailyKarewardTitleEffect, {.parent = &widget("img_name"), .loop = true}).setLocalZOrder(-1);
        for (int index = 0; index < 2; ++index) {
            Widget& cell = this->cell(index);
            for (const std::string_view line : {"pnlDese1", "pnlDese2"}) {
                // Attached once here, while drawCard later replaces just the text of the labels.
                child<HTMLLabel>(cell, line).addInnerActionHandler(guard([this, index](const MarkupValue& link) {
                    follow(index, link.words());
                }));
            }
        }
    }

    void initEventFunc() override {
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kCardAct}),
                  model<RechargeModel>().EVENT_GET_CHARGE_CONFIG);
        // The cards are drawn from their products: lost at the login, they are asked for again.
        ctrl<RechargeCtrl>().askForLostProducts();
        for (int index = 0; index < 2; ++index) {
            Widget& cell = this->cell(index);
            onClick(cell, "btnActivation", [this, index] { buy(index); });
            // The flag tells tap which reward is meant: true for the purchase reward, false for
            // the daily one. The card's outer button acts like the daily button in its cell.
            onClick(cell, "btnReceived", [this, index] { tap(index, true); });
            onClick(cell, "btnReceived2", [this, index] { tap(index, false); });
            onClick(std::string(kCardButtons[index]), [this, index] { tap(index, false); });
        }
    }

    Widget& cell(int index) { return widget(fmt::format("pnlCell{}", index + 1)); }

    // Null both when the activity has no state and when this card has no entry in it. The pointer
    // leads into the model's data, so use it at once and do not keep it.
    const ActivitySubState* subOf(int card) const {
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kCardAct);
        if (!state) return nullptr;
        const auto found = state->subList->find(card);
        return found == state->subList->end() ? nullptr : &found->second;
    }

    void redraw() override { draw(); }

    void draw() {
        const RechargeModel& recharge = model<RechargeModel>();
        // One known product is enough to draw. With neither, no timer is set and _drawn stays as
        // it was; the event for the charge config then brings the next try.
        if (!recharge.getChargeInfoById(kWeekCard) && !recharge.getChargeInfoById(kMonthCard)) return;
        _drawn = true;
        // A new day brings the daily claim back, and a card's last day takes its claims away.
        const std::int64_t now = serverTime().getTime();
        // Each run sets the timer for the following change, so this must come before anything that
        // could leave the method early.
        timerAt(nextCardsChange(now), "clock", [this] { draw(); });
        // Held for the whole loop, because drawCard gets references to rows inside it.
        const SharedActRows rows = localActRows(kCardAct);
        for (int index = 0; index < 2; ++index) {
            const int card = kCards[index];
            const auto row = rows->find(card);
            const ChargeProduct* product = recharge.getChargeInfoById(card);
            // A card that lacks its row or product is skipped without stopping the other one.
            if (row == rows->end() || !product) continue;
            drawCard(index, row->second, *product);
        }
    }

    // Fills one card. A renewal switches both the purchase reward and the daily reward to their
    // second columns; the days left and the view of the sub state then decide which buttons show.
    void drawCard(int index, const ActivityConfRow& row, const ChargeProduct& product) {
        Widget& cell = this->cell(index);
        const int card = kCards[index];
        const std::int64_t daysLeft = model<RechargeModel>().getMonthCardRestDay(card);
        const CardView view = cardView(subOf(card), daysLeft, serverTime().getTime());
        const GoodsAmounts rewards = row[view.renewal ? "reward2" : "reward1"].goods();
        for (int slot = 1; slot <= 3; ++slot) {
            auto& item = child<ItemCell>(cell, fmt::format("pnlAward{}", slot));
            // There are three slots: two rewards hide the third, and a fourth reward would not be
            // shown.
            item.setVisible(slot <= std::ssize(rewards));
            if (slot <= std::ssize(rewards)) item.show({rewards[slot - 1].goodsId, rewards[slot - 1].amount});
        }
        const GoodsAmounts daily = row[view.renewal ? "dayReward2" : "dayReward1"].goods();
        // The first daily reward is shown with twice its amount for weekends, so 50 reads as 50
        // and 100. The event in the picture's tag is what follow receives when it is tapped.
        if (!daily.empty()) {
            child<HTMLLabel>(cell, "pnlDese1")
                .setString(fillText("每日可领<img scale=0.8 event=goods,$1 path=$2 />$3(周末可领$4)", daily[0].goodsId,
                                    iconMgr::getGoodsSmallIconPath(daily[0].goodsId), numberText(daily[0].amount),
                                    numberText(daily[0].amount * 2)));
        }
        if (daily.size() > 1) child<HTMLLabel>(cell, "pnlDese2").setString(extraLine(daily[1], card, product));
        // A card with 0 days left has already ended, and tap draws the line at the same place.
        const bool expired = daysLeft <= 0;
        widget(cell, "btnActivation").setVisible(expired);
        widget(fmt::format("imgTip{}", index + 1)).setVisible(expired);
        // The claim buttons need both a purchase and days left. With 5 days left, the purchase
        // reward taken and today's not, the card shows imgReceived, btnReceived2 and the dot.
        const bool claimable = view.bought && !expired;
        widget(cell, "lblReceivedTip").setVisible(!claimable);
        widget(cell, "btnReceived").setVisible(claimable && !view.rewardTaken);
        widget(cell, "imgReceived").setVisible(claimable && view.rewardTaken);
        // An ended card keeps no daily claim, whose tap would buy the card again.
        widget(cell, "btnReceived2").setVisible(claimable && !view.takenToday);
        widget(cell, "imgReceived3").setVisible(claimable && view.takenToday);
        // The dot stands for the daily claim alone; an open purchase reward does not light it.
        widget(widget(std::string(kCardButtons[index])), "imgDot").setVisible(claimable && !view.takenToday);
    }

    // Builds the line for the second daily reward, with the number held against the number needed.
    // Holding 12 where monthCard is 10 shows 12/10 and, if param1 is set, a link that uses the
    // item; holding 8 gives a link to its description.
    std::string extraLine(const GoodsAmount& extra, int card, const ChargeProduct& product) const {
        const GoodsRow* goods = config<GoodsRow>().find(extra.goodsId);
        const Amount held = model<BagModel>().getGoodsCountById(extra.goodsId);
        const bool usable = goods && goods->param1 != 0 && held >= product.monthCard;
        const std::string link = usable ? fmt::format("compound,{},{}", extra.goodsId.value(), card)
                                        : fmt::format("goods,{}", extra.goodsId.value());
        return fillText(
            "每日可额外领取<img scale=0.4 event=goods,$1 path=$2 />$3($4/$5)<img scale=0.8 event=$6 path=$7 />",
            extra.goodsId, iconMgr::getGoodsIconPath(extra.goodsId), numberText(extra.amount), numberText(held),
            numberText(product.monthCard), link,
            usable ? "res/csbimages/activity/ykfl_0022.png" : "res/csbimages/activity/ykfl_0017.png");
    }

    void buy(int index) {
        if (!_lock.take()) return;
        ctrl<RechargeCtrl>().buyCharge({.chargeId = kCards[index], .fromUI = "unit_daily_kareward"});
    }

    // An active card claims; any other state leads to buying it.
    void tap(int index, bool purchaseReward) {
        // Before the first full draw the products may be unknown, so a tap must neither claim nor
        // buy.
        if (!_drawn) return;
        const int card = kCards[index];
        // Checked again at the tap, since the card may have ended after it was drawn. This path
        // uses the lock in buy and leaves the claim lock free.
        if (!subOf(card) || model<RechargeModel>().getMonthCardRestDay(card) <= 0) return buy(index);
        if (!_claimLock.take()) return;
        ActivityOperateRequest claim{.actId = kCardAct, .subId = card};
        // The request tells the two rewards apart by this list alone: a single 1 asks for the
        // purchase reward, an empty list for the daily one.
        claim.extraData = purchaseReward ? std::vector<std::int64_t>{1} : std::vector<std::int64_t>{};
        ctrl<ActivityCtrl>().reqOperate(claim);
    }

    // Runs a link from the texts, given as words: the action, then a goods id. Too few words, an
    // id that is no number or an unknown action does nothing.
    void follow(int index, const std::vector<std::string>& words) {
        if (words.size() < 2) return;
        const auto goodsId = parseInteger(words[1]);
        if (!goodsId) return;
        if (words[0] == "goods") {
            viewMgr().showUI(pop_item_des_tip, {.goodsId = GoodsId(*goodsId)});
            return;
        }
        if (words[0] != "compound") return;
        const GoodsRow* goods = config<GoodsRow>().find(GoodsId(*goodsId));
        // The bag may have changed since the link was drawn, so an empty result must be caught
        // before front is called.
        const Items held = model<BagModel>().getGoodsById(GoodsId(*goodsId));
        if (!goods || held.empty()) return;
        ctrl<BagCtrl>().useItems({.itemId = held.front()->itemId, .useNum = 1, .bagType = goods->storePlace},
                                 guard([this, index](const M_Bag::UseReply& reply) {
                                     showGoodsGained(reply.goodsList);
                                     // Using the item changes the number held, which the extra
                                     // line shows and which decides its link.
                                     draw();
                                 }));
    }

    // Set once draw has found a product, and not cleared again.
    bool _drawn = false;
    // Buying and claiming have separate locks, so one does not block the other. Both cards share
    // each of them.
    PressLock _lock{*this, "buy", 0.5};
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(unit_daily_kareward, UnitDailyKareward, {.desc = "周卡月卡"})

}  // namespace cloudstep
