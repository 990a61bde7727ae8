// The nwjs card turns: four cards opened by their tasks and turned to reveal a recharge at a discount, and four
// chests along the count of cards turned.
#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/nwjs/nwjs_rules.h"
#include "game/activities/nwjs/nwjs_windows.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/base/task_config.h"
#include "game/common/help/help_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr SystemId kLimitNwjsHelp{1072};
constexpr int kLimitNwjsBackground = 5413;
constexpr int kChestGlow = 5163;
constexpr int kLimitNwjsTurnSound = 6034;
// The layout has to hold this many modePos nodes, since onEnter places them by number and fillFor
// reads the place of one back.
constexpr int kMarkers = 8;
// The length of one half of a flip; startTurnCard plays two, so the whole flip takes 0.6.
constexpr double kLimitNwjsHalfFlip = 0.3;
constexpr std::string_view kBack = "res/csbimages/activitynew/nwjsh/nwjs_0004.png";
constexpr std::string_view kFace = "res/csbimages/activitynew/nwjsh/nwjs_0003.png";
// One row for each chest, one picture for each state value from 1 to 3, which drawChests lowers by
// one to index. Chest 2 in the state of value 3 takes row 1, column 2: baoxiang_0008.png. The
// pictures of a row are not in the order of their file numbers.
constexpr std::array<std::array<std::string_view, 3>, 4> kNwjsChestLooks{{
    {"baoxiang_0010.png", "baoxiang_0012.png", "baoxiang_0011.png"},
    {"baoxiang_0007.png", "baoxiang_0009.png", "baoxiang_0008.png"},
    {"baoxiang_0004.png", "baoxiang_0006.png", "baoxiang_0005.png"},
    {"baoxiang_0001.png", "baoxiang_0003.png", "baoxiang_0002.png"},
}};

class SysLimitNwjs : public View<> {
    void initWidget() override {
        playEffect(kLimitNwjsBackground, {.parent = &widget("nodeEff"), .loop = true});
        // Hidden but still needed: its width is the measure for the markers in onEnter and for the
        // percentage in fillFor.
        widget("barLayout").setVisible(false);
    }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kLimitNwjsHelp}); });
        for (int i = 1; i <= kTaskTotal; ++i) {
            onClick(fmt::format("pnlCard{}", i), [this, i] { tapCard(i); });
            onClick(fmt::format("pnlBtn{}", i), [this, i] { tapCard(i); });
            onClick(fmt::format("box{}", i), [this, i] { tapChest(i); });
        }
        // Both activities are listened to because redraw asks anew which one is served, and the
        // answer may differ from the id drawn last.
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kNvwa}),
                  model<ActivityModel>().EVENT_ACT({ActKind::Limit, kNvwaSeven}));
    }

    void onEnter() override {
        // The markers stand evenly along the bar, the last at its right end.
        const float width = widget("barLayout").getContentSize().width;
        // With a width of 800, marker 3 stands at 300 and marker 8 at 800. fillFor reads these
        // places back, so the bar's fill is right only once they are set.
        for (int n = 1; n <= kMarkers; ++n) {
            widget(widget("pnlBar"), fmt::format("modePos{}", n))
                .setPositionX(width * static_cast<float>(n) / kMarkers);
        }
    }

    // Takes a fresh copy of the served activity's cards, chests and count, from which the drawing
    // and the taps then work until the next redraw. The cached values must be set before the draw
    // calls, which read them instead of the model.
    void redraw() override {
        _actId = nwjsServedId();
        const ActivityState* state = model<ActivityModel>().getLimitDataById(_actId);
        const ActConfView conf = model<ActivityModel>().getActConfigById(_actId);
        _cards = nwjsCards(state);
        _chests = nwjsChests(conf, state);
        _turned = nwjsTurned(state);
        drawCountdown(conf.eTime);
        drawChests();
        for (int i = 1; i <= kTaskTotal; ++i) drawCardMarks(i);
        // While a card turns, the bar, the faces and the buttons keep their old look. News that
        // comes before the flip ends would otherwise show the face early and move the bar ahead of
        // its animation. The flip's end and a refusal both clear the flag and redraw, which draws
        // what was held back here.
        if (_turning) return;
        child<LoadingBar>("barFill").setPercent(fillFor(_turned));
        for (int i = 1; i <= kTaskTotal; ++i) {
            drawCardFace(i);
            drawButton(i);
        }
    }

    void drawCountdown(std::optional<std::int64_t> end) {
        _end = end;
        // An activity without an end time is shown as ended. The second of the end itself still
        // counts as running.
        if (!end || *end < serverTime().getTime()) return showEnded();
        timerRepeats(
            1, "countdown", [this] { tick(); }, 0, true);
    }

    // Reads _end on each tick, so an end changed by a redraw is followed. With 60 seconds left the
    // clock is given 60; once the time has passed the end, the text changes and the timer is
    // cancelled.
    void tick() {
        if (!_end || *_end < serverTime().getTime()) return showEnded();
        text("txtTime").setString(nwjsClock(*_end - serverTime().getTime()));
    }

    void showEnded() {
        cancelTimer("countdown");
        text("txtTime").setString("活动已结束");
        text("txtTime").setTextColor(Color::hex(0xE13513));
    }

    // Turns a count of cards into a percentage of the bar by way of a marker's place. If the
    // marker chosen is 3 and the bar is 800 wide, x is 300 and the fill 37.5. Without a first
    // chest the need is 0; without a marker, or with no width to divide by, the bar is empty.
    float fillFor(std::int64_t turned) {
        const std::int64_t need = _chests[0].row ? _chests[0].row->number("params") : 0;
        const std::optional<int> marker = nwjsFillMarker(turned, need, kMarkers);
        const float width = widget("barLayout").getContentSize().width;
        if (!marker || *marker <= 0 || width <= 0) return 0;
        const float x = widget(widget("pnlBar"), fmt::format("modePos{}", *marker)).getPositionX();
        return std::clamp(x / width * 100, 0.0F, 100.0F);
    }

    void drawChests() {
        for (int i = 1; i <= kTaskTotal; ++i) {
            const NwjsChest& chest = _chests[static_cast<std::size_t>(i - 1)];
            Widget& box = widget(fmt::format("box{}", i));
            // A chest without a row in the activity's config is hidden, and tapChest ignores it
            // for the same reason.
            box.setVisible(chest.row != nullptr);
            if (!chest.row) continue;
            const auto& looks = kNwjsChestLooks[static_cast<std::size_t>(i - 1)];
            image(box, "imgBox")
                .loadTexture(
                    fmt::format("res/csbimages/common/treasure/{}", looks[static_cast<std::size_t>(chest.state) - 1]));
            text(box, "txtNum").setString(chest.row->number("params"));
            widget(box, "imgDot").setVisible(chest.state == State::Able);
            // The glow is found again by its name, so repeated redraws neither stack a second
            // effect on the box nor leave one on a chest that can no longer be claimed.
            Node* glow = box.getChildByName("glow");
            if (chest.state == State::Able && !glow) {
                playEffect(kChestGlow, {.parent = &box, .loop = true}).setName("glow");
            } else if (chest.state != State::Able && glow) {
                glow->removeFromParent();
            }
        }
    }

    // Null covers both a card that names no discount and an id that the table lacks; callers check
    // for it before using the row.
    const ChargeDiscountRow* discountOf(const NwjsCard& card) const {
        return card.discountId ? config<ChargeDiscountRow>().find(*card.discountId) : nullptr;
    }

    Widget& card(int i) { return widget(fmt::format("pnlCard{}", i)); }

    // What stays drawn while a card turns: its flower, its mask, its badge and its discount's texts.
    void drawCardMarks(int i) {
        const NwjsCard& shown = _cards[static_cast<std::size_t>(i - 1)];
        Widget& face = card(i);
        // The comparisons with < and > here and in drawCardFace rest on the order of State's
        // values, so a new state must be placed with them in mind.
        widget(face, "imgFlower").setVisible(shown.state <= State::Finished);
        widget(face, "imgMask").setVisible(shown.state == State::Charged);
        widget(face, "imgDot").setVisible(shown.state == State::Able);
        // Without a discount the texts are left alone, as drawCardFace hides the panel that
        // belongs to it.
        if (const ChargeDiscountRow* discount = discountOf(shown)) {
            text(face, "txtOld").setString(fmt::format("原价: {}元", numberText(discount->oldMoney)));
            text(face, "txtNow").setString(fmt::format("现价: {}元", numberText(discount->discountMoney)));
            text(face, "txtDiscount").setString(discount->discount + "折");
        }
    }

    void drawCardFace(int i) {
        const NwjsCard& shown = _cards[static_cast<std::size_t>(i - 1)];
        Widget& face = card(i);
        // An Able card still shows its back: it may be turned but has not been. The face belongs
        // to Finished and Charged.
        const bool turned = shown.state > State::Able;
        image(face, "imgCard").loadTexture(turned ? kFace : kBack);
        widget(face, "pnlDiscount").setVisible(turned && discountOf(shown));
        // startTurnCard sets the panel's opacity to 0 before a flip; a card drawn at rest has it
        // at full.
        widget(face, "pnlDiscount").setOpacity(255);
    }

    // Each state shows one of the four pieces under the card: the task's progress, the call to
    // turn, the price, or the mark of a finished purchase.
    void drawButton(int i) {
        const NwjsCard& shown = _cards[static_cast<std::size_t>(i - 1)];
        Widget& under = widget(fmt::format("pnlBtn{}", i));
        widget(under, "imgTaskBarBg").setVisible(shown.state == State::Unable);
        widget(under, "imgTurnCard").setVisible(shown.state == State::Able);
        widget(under, "imgCharge").setVisible(shown.state == State::Finished);
        widget(under, "imgFinished").setVisible(shown.state == State::Charged);
        if (shown.state == State::Unable) {
            const ActivityConfRow* row = model<ActivityModel>().getActConfigById(_actId).row(shown.subId);
            // The activity row's params number is the id of the task. Either lookup may fail, and
            // the description is then empty while the progress is still drawn.
            const TaskConditionRow* task =
                row ? config<TaskConditionRow>().find(static_cast<int>(row->number("params"))) : nullptr;
            text(under, "txtTask").setString(task ? task->desc : std::string());
            child<LoadingBar>(under, "barTask").setPercent(nwjsTaskPercent(shown.num, shown.targetNum));
            text(under, "txtProgress").setString(fillText("$1/$2", shown.num, shown.targetNum));
        }
        if (const ChargeDiscountRow* discount = discountOf(shown); discount && shown.state == State::Finished) {
            text(under, "txtPrice").setString(fmt::format("{}元", numberText(discount->discountMoney)));
        }
    }

    void tapCard(int i) {
        // The card being turned takes no tap until its face is up: a second tap would buy what it has not shown.
        if (_turning && i == _turnCard) return;
        // A copy, because a redraw replaces _cards, and openTask and buy hold a reference to the
        // card while they call other controllers.
        const NwjsCard shown = _cards[static_cast<std::size_t>(i - 1)];
        switch (shown.state) {
            case State::Unable: return openTask(shown);
            case State::Able: return turn(i, shown.subId);
            case State::Finished: return buy(shown);
            case State::Charged: return;
        }
    }

    // Leads to where the card's task is done; if the row or its task is not found, the tap does
    // nothing.
    void openTask(const NwjsCard& shown) {
        const ActivityConfRow* row = model<ActivityModel>().getActConfigById(_actId).row(shown.subId);
        const TaskConditionRow* task =
            row ? config<TaskConditionRow>().find(static_cast<int>(row->number("params"))) : nullptr;
        if (task) ctrl<JumpCtrl>().jumpToFunction(task->jumpId);
    }

    // A turn runs from the tap until its flip ends, or until its request is refused.
    void turn(int i, int subId) {
        // One turn at a time, since _turnCard remembers a single card. Other cards can still be
        // bought or open their tasks meanwhile.
        if (_turning) return;
        // Set before the request goes out, so that an activity update arriving ahead of the reply
        // already finds the face and the bar held back.
        _turning = true;
        _turnCard = i;
        ctrl<ActivityCtrl>().reqOperate({.actId = _actId,
                                         .subId = subId,
                                         .extraData = std::vector<std::int64_t>{static_cast<int>(ReqType::Card)},
                                         .cbk = guard([this] { startTurnCard(); }),
                                         .errorCBK = guard([this] {
                                             // Cleared before redraw, which would otherwise stop
                                             // short of the faces and the buttons.
                                             _turning = false;
                                             redraw();
                                         }),
                                         .fromUI = fmt::format("sys_limit_nwjs{}", _actId)});
    }

    void startTurnCard() {
        auto& bar = child<LoadingBar>("barFill");
        // The bar has kept its old percentage since the tap, while _turned follows each redraw, so
        // it glides from the old count to the latest one known.
        bar.runAction(act::progressFromTo(0.2, bar.getPercent(), fillFor(_turned)));
        Widget& face = card(_turnCard);
        Widget& discount = widget(face, "pnlDiscount");
        discount.setVisible(true);
        // Visible but fully transparent, so that the panel can fade in after the flip instead of
        // appearing with the new picture.
        discount.setOpacity(0);
        Widget& picture = widget(face, "imgCard");
        // The picture turns by 90 degrees until it is edge-on, changes to the face where the
        // change can't be seen, then turns from 270 by another 90 until it lies flat again.
        picture.runAction(act::sequence(act::flip(kLimitNwjsHalfFlip, 0, 90), act::call(guard([this] {
                                            image(card(_turnCard), "imgCard").loadTexture(kFace);
                                            audio().playSound(kLimitNwjsTurnSound);
                                        })),
                                        act::flip(kLimitNwjsHalfFlip, 270, 90), act::call(guard([this, &discount] {
                                            discount.runAction(act::fadeIn(1));
                                            // The flag goes down first, so that this redraw draws
                                            // the new face, button and bar, and the card takes
                                            // taps again.
                                            _turning = false;
                                            redraw();
                                        }))));
    }

    void buy(const NwjsCard& shown) {
        // Tells which card is paid for: activity 900 and card row 3 give "act_900|3". It travels
        // on the product to the payment.
        const std::string extension = fmt::format("act_{}|{}", _actId, shown.subId);
        const ChargeDiscountRow* discount = discountOf(shown);
        // Without its discount the card names no product, and the purchase is refused as any bad row is.
        if (!discount) return ctrl<RechargeCtrl>().buyGoods({.extension = extension}, "sys_limit_nwjs");
        ctrl<RechargeCtrl>().buyCharge({.chargeId = discount->chartID,
                                        .fromUI = "sys_limit_nwjs",
                                        .extension = extension,
                                        .missing = "购买物品参数错误"});
    }

    // A locked chest shows its goods, a claimable one is asked for, and any other state does
    // nothing. The request has no callback here; the chest changes its look when an activity
    // update leads to a redraw.
    void tapChest(int i) {
        const NwjsChest& chest = _chests[static_cast<std::size_t>(i - 1)];
        if (!chest.row) return;
        if (chest.state == State::Unable) {
            viewMgr().showUI(pop_limit_nwjs_preview, {.goodsList = chest.row->rewardColumns(6)});
        } else if (chest.state == State::Able) {
            ctrl<ActivityCtrl>().reqOperate({.actId = _actId,
                                             .subId = chest.row->id,
                                             .extraData = std::vector<std::int64_t>{static_cast<int>(ReqType::Box)}});
        }
    }

    int _actId = kNvwa;
    // Both arrays are indexed by the widget's number less one, as the widgets count from 1.
    std::array<NwjsCard, kTaskTotal> _cards{};
    std::array<NwjsChest, kTaskTotal> _chests{};
    std::int64_t _turned = 0;
    std::optional<std::int64_t> _end;
    // True from the tap until the flip ends or the request is refused; redraw, tapCard and turn
    // all depend on it.
    bool _turning = false;
    // The number of the card being turned, meaningful only while _turning is true.
    int _turnCard = 1;
};

}  // namespace

VIEW_CLASS(sys_limit_nwjs, SysLimitNwjs, {.desc = "女娲降世", .wtype = VC::SYSTEM})

}  // namespace cloudstep
