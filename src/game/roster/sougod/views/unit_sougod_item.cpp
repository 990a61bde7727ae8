// The two cards of the draw page: what a draw gives, and whether it is free or when it will be.
#include "engine/scene/clipping_node.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/sougod_windows.h"
#include "game/roster/sougod/sougod_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr double kRingSeconds = 8;

// The part common to both cards. The kind picks the gift, the cost and the free interval from
// SougodModel, while the subclasses supply the wording through freeText and usedUpText.
class DrawCard : public View<> {
protected:
    DrawCard(SOUGODID kind, float ringTurn) : _kind(kind), _ringTurn(ringTurn) {}

    void initWidget() override {
        pushRedDot(getUiNode());
        maskPortrait();
        const GoodsAmount gift = SougodModel::getGetGoods(_kind);
        text("txtDes").setString(fillText("购买$1$2送道友", gift.amount, getGoodsName(gift.goodsId)));
        // A full turn of 360 in 8 s is 45 a second; the sign of _ringTurn sets the direction, so
        // the two cards' rings turn opposite ways.
        widget("imgRotate").runAction(act::repeatForever(act::rotateBy(kRingSeconds, _ringTurn)));
        refreshFreeLine();
        // Both the counters and the role's resources can bring the free line up to date, so either
        // event recomputes it whole.
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this] { refreshFreeLine(); });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this] { refreshFreeLine(); });
    }

    // Ends the ticking only: the last text stays in txtTime until refreshFreeLine writes another.
    void stopCountdown() { cancelTimer("countdown"); }

    // Called by way of initWidget, not from the constructor, where the subclass's override would
    // not be in place yet.
    virtual std::string freeText() const = 0;
    virtual std::string usedUpText() const { return {}; }

private:
    // Cuts the portrait to the outline of imgMask: a mask node made from the same texture takes
    // the portrait as its child. It moves the portrait to a new parent, so it belongs in
    // initWidget, which is run once, and not in a refresh.
    void maskPortrait() {
        Image& shape = image("imgMask");
        Image& portrait = image("imgRole");
        MaskNode& mask = shape.getParent()->add<MaskNode>(shape.getTexturePath());
        mask.setAnchorPoint({0, 0});
        // The texture now serves as the mask; left visible, the shape itself would be drawn as
        // well.
        shape.setVisible(false);
        portrait.reparent(mask);
    }

    // Chooses between three states: free now, waiting for an interval that is shown as a
    // countdown, or no interval at all, where usedUpText has the word.
    void refreshFreeLine() {
        const bool free = SougodModel::isFreeDue(_kind);
        child<RichText>("txtConsum").setString(free ? freeText() : costText());
        // Stopped before the early return below, since a timer from the last refresh would
        // overwrite txtTime a second later.
        stopCountdown();
        // Asks whether an interval exists, not whether time remains: a value of 0 seconds still
        // takes the countdown path.
        if (!SougodModel::getSecondsToFree(_kind)) return text("txtTime").setString(free ? "" : usedUpText());
        // Drawn at once so that the text doesn't wait for the timer's first tick.
        showTimeLeft();
        timerRepeats(1, "countdown", [this] { showTimeLeft(); });
    }

    // It rests at zero until the counter's push ends the interval.
    void showTimeLeft() {
        text("txtTime").setString(countdownText(SougodModel::getSecondsToFree(_kind).value_or(0)) + "后免费");
    }

    std::string costText() const {
        const GoodsAmount cost = SougodModel::getCost(_kind, false);
        return fillText("消耗: <img scale=0.4 path='$1'/>$2   ", iconMgr::getGoodsIconPath(cost.goodsId), cost.amount);
    }

    SOUGODID _kind;
    float _ringTurn;
};

class UnitSougodItemOne : public DrawCard {
public:
    UnitSougodItemOne() : DrawCard(SOUGODID::ONE, 360) {}

private:
    std::string freeText() const override {
        // The second figure is the sum of what is left and intervalSend: 2 left with an
        // intervalSend of 3 reads 2/5.
        const Amount left = SougodModel::getFreeCount();
        const NumberInfo* info = model<NumberModel>().getNumberInfoByType(SougodModel::getFreeNumberId(SOUGODID::ONE));
        return fillText("免费次数$1/$2", left, left + info->intervalSend);
    }

    std::string usedUpText() const override { return "今日免费次数用完"; }
};

// Adds a line for the draws left until the pity draw, and keeps the base's empty usedUpText, so
// txtTime is blank when no interval runs.
class UnitSougodItemTen : public DrawCard {
public:
    UnitSougodItemTen() : DrawCard(SOUGODID::TEN, -360) {}

private:
    void initEventFunc() override {
        refreshOn(model<SougodModel>().EVENT_COUNT_CHANGE);
        // Only the ticking ends here; the choice between free and cost waits for the next counter
        // or resource event.
        addModelEvent(model<SougodModel>().EVENT_CLEAR_TIME, [this] { stopCountdown(); });
    }

    // Covers the pity line alone; the free line has its own refresh and its own events.
    void redraw() override {
        text("txtDes2").setString(fillText("$1次后必出橙色道友", model<SougodModel>().getDrawsToPity()));
    }

    std::string freeText() const override { return "  本次免费"; }
};

}  // namespace

VIEW_CLASS(unit_sougod_item1, UnitSougodItemOne, {.desc = "低级搜神入口"})
VIEW_CLASS(unit_sougod_item2, UnitSougodItemTen, {.desc = "高级搜神入口"})

}  // namespace cloudstep
