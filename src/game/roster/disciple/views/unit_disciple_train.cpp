// The marrow washing page of a companion.
#include <algorithm>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/widgets/cost_line.h"
#include "game/roster/disciple/views/growth_page.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/variable.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

using DiscipleConst::TrainTyped1;
using DiscipleConst::TrainTyped2;

constexpr auto kCountVariable = "discipleTrainNum";
constexpr int kMany = 10;
constexpr int kDiscipleTrainRevealEffect = 5049;
constexpr int kAcceptEffect = 5050;
constexpr int kAcceptSound = 6018;

Amount heldOfDiscipleTrain(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Gives the zero-based place of the changed attribute among potentialIds, which is also its row on
// the page. An attribute not listed there gives no value, and callers must then leave the rows
// alone.
std::optional<size_t> rowOfDiscipleTrain(const Attr& change) {
    const std::array ids = potentialIds();
    const auto found = std::find(ids.begin(), ids.end(), *change.attrType);
    return found == ids.end() ? std::nullopt : std::optional<size_t>(found - ids.begin());
}

// Takes 0.7 seconds in all and ends at a scale of exactly 1, whatever scale the label had at the
// start.
void pulseDiscipleTrain(Widget& label) {
    label.runAction(act::sequence(act::scaleTo(0.3, 1.4F), act::delay(0.2), act::scaleTo(0.2, 1)));
}

// Training takes two steps. The train method sends a request, and the result stays pending in the
// companion's data until answer accepts or refuses it. EVENT_TRAIN_DISCIPLE runs showResult for
// either step, which tells them apart by isPending and by the _accept that EVENT_TRAINING_ANSWERED
// left behind.
class UnitDiscipleTrain : public GrowthPage {
    void initWidget() override {
        // Only a saved value of exactly 10 is taken over; a missing or different one becomes 1.
        // The count is therefore either 1 or kMany, as toggleMany expects.
        _count = variables().getUserVar(kCountVariable).asInt(1) == kMany ? kMany : 1;
        selectType(TrainTyped1);
        widget("btnFastTrain")
            .setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnFastTrain", unit_disciple_train)));
    }

    void initEventFunc() override {
        onClick("pnlTouch1", [this] { selectType(TrainTyped1); });
        onClick("pnlTouch2", [this] { selectType(TrainTyped2); });
        onClick("btnManyTrain", [this] { toggleMany(); });
        onClick("btnTrain", [this] { train(); });
        onClick("btnSure", [this] { answer(true); });
        onClick("btnCancel", [this] { answer(false); });
        onClick("btnTrainDes", [this] { viewMgr().showUI(pop_disciple_train, {.itemId = args().itemId}); });
        onClick("btnFastTrain", [this] { clickFastTrain(); });

        BagModel& bag = model<BagModel>();
        refreshOn(model<DiscipleModel>().EVENT_UPDATE_DISCIPLE, model<DiscipleModel>().EVENT_UPDATE_DISCIPLE_ATTR,
                  bag.EVENT_BAG_INFO_CHANGED, model<OpenModel>().EVENT_SYSTEM_OPEN);
        addModelEvent(model<DiscipleModel>().EVENT_TRAIN_DISCIPLE, [this] { showResult(); });
        // Only remembers the answer. The drawing waits for showResult, which uses it up.
        addModelEvent(model<DiscipleModel>().EVENT_TRAINING_ANSWERED,
                      [this](ItemId, bool accept) { _accept = accept; });
    }

    void onEnter() override {
        // With _firstDisplay still true, a result left pending from before appears at once instead
        // of through the reveal effect.
        showResult();
        if (args().isAnimation) playAnimation("enter");
    }

    void active(bool show) override {
        GrowthPage::active(show);
        if (show) showCosts();
    }

    static SystemId manySystem() { return systemOf("btnManyTrain", sys_disciple_detailed); }
    // A result that has not been answered yet. While it is there, btnTrain is hidden and fast
    // training is refused.
    bool isPending() const { return !data().lastTrainRet.empty(); }

    void redraw() override {
        showCosts();
        showPotentials();
        widget("btnManyTrain").setVisible(model<OpenModel>().isVisibleBtn(manySystem()));
    }

    void selectType(int type) {
        _type = type;
        button("btnItem1").setSelected(type == TrainTyped1);
        button("btnItem2").setSelected(type == TrainTyped2);
    }

    void toggleMany() {
        // If the function is not open the count stays as it was; saving and redrawing it then
        // changes nothing.
        if (ctrl<OpenCtrl>().isFuncOpen(manySystem())) _count = _count == kMany ? 1 : kMany;
        variables().setUserVar(kCountVariable, _count);
        showCosts();
    }

    void showCosts() {
        widget("imgManyIcon").setVisible(_count == kMany);
        // Both prices are shown whichever type is selected, and both follow the count of 1 or 10.
        child<CostLine>("pnlGood1").setCosts(trainingCost(TrainTyped1, _count, heldOfDiscipleTrain));
        child<CostLine>("pnlGood2").setCosts(trainingCost(TrainTyped2, _count, heldOfDiscipleTrain));
        const GoodsId pills = DiscipleModel::getTraiCnonsume(TrainTyped1).goodsId;
        image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(pills));
        text("txtHaveNum").setString(heldOfDiscipleTrain(pills));
    }

    void showPotentials() {
        showValues(*this, "txtDesNum", potentialValues(data().baseAttrList));
        text("txtDes1Value").setString(data().potenPoint);
    }

    void train() {
        // The pills are the first entry of the TrainTyped1 cost and are checked this way for both
        // types, before the extra cost of the second.
        if (model<BagModel>().isResLack(trainingCost(TrainTyped1, _count, heldOfDiscipleTrain).front())) {
            viewMgr().showUI(pop_item_approach, {.goodsId = DiscipleModel::getTraiCnonsume(TrainTyped1).goodsId});
            return;
        }
        if (_type == TrainTyped2) {
            const GoodsAmount extra = trainingCost(_type, _count, heldOfDiscipleTrain).back();
            // The extra cost is the last entry. If its goods differ from the configured first
            // choice, the cost has moved to the other currency, and the charge tip may then stop
            // the training.
            const bool inYuanbao = extra.goodsId != DiscipleModel::getFirstExtraConsume(_type)->goodsId;
            if (inYuanbao && ctrl<RechargeCtrl>().isShowChargeTip(extra.amount, std::string(getConfName()))) return;
        }
        // Cleared before the request so that its result is played with the reveal effect. Nothing
        // sets it back to true, so later results are revealed as well.
        _firstDisplay = false;
        ctrl<DiscipleCtrl>().trainning({.itemId = args().itemId, .trainType = _type, .times = _count});
    }

    void answer(bool accept) {
        ctrl<DiscipleCtrl>().replyTrain(
            {.itemId = args().itemId, .trainType = _type, .times = _count, .accept = accept});
    }

    void clickFastTrain() {
        if (isPending()) return viewMgr().showTip("上仙需确认洗髓后再进行一键洗髓操作");
        viewMgr().showUI(pop_disciple_auto_train, {.itemId = args().itemId});
    }

    void showResult() {
        showPotentials();
        // All three rows are blanked first, because a result need not contain a change for each of
        // them.
        for (size_t row = 0; row < 3; ++row) {
            text(numbered("txtAddNum", row)).setString("");
            widget(numbered("imgAdd", row)).setVisible(false);
        }
        // The buttons stay hidden until showChange brings them back, so a result cannot be
        // answered before at least one change has been revealed.
        showAnswerButtons(false);
        widget("btnTrain").setVisible(!isPending());
        // Taking the answer out makes its effect play once. It is emptied even when a new result
        // is pending, so an old answer cannot be applied to that one.
        const std::optional<bool> accept = std::exchange(_accept, {});
        if (isPending()) {
            // Kept as a copy because lastTrainRet is empty by the time the answer's effects are
            // played, and they need to know which attributes changed.
            _lastResult = data().lastTrainRet;
            for (const Attr& change : _lastResult) _firstDisplay ? showChange(change) : reveal(change);
        } else if (accept && !_lastResult.empty()) {
            *accept ? playAccepted() : playCancelled();
        }
    }

    void showAnswerButtons(bool shown) {
        widget("btnSure").setVisible(shown);
        widget("btnCancel").setVisible(shown);
    }

    void playOnNode(std::int64_t animation, Callback<> onEnd = {}) {
        playEffect(
            kDiscipleTrainRevealEffect,
            {.parent = &widget("effect_node"), .onEnd = onEnd, .animation = fmt::format("effect_{}", animation)});
    }

    // The change is written only when its effect ends. By then the result may have been answered,
    // hence the second look at isPending; without it the buttons and numbers would return for a
    // result that is gone.
    void reveal(const Attr& change) {
        playOnNode(change.attrType, guard([this, change] {
                       if (isPending()) showChange(change);
                   }));
    }

    void showChange(const Attr& change) {
        // Comes before the row lookup, so a change without a row on this page still leaves the
        // player able to answer.
        showAnswerButtons(true);
        const std::optional<size_t> row = rowOfDiscipleTrain(change);
        if (!row) return;
        showTrainingChange(text(numbered("txtAddNum", *row)), image(numbered("imgAdd", *row)), change.attrValue,
                           Color::hex(0x5FCD0E), Color::hex(0xF90000));
    }

    void playAccepted() {
        audio().playSound(kAcceptSound);
        pulseDiscipleTrain(text("txtDes1Value"));
        for (const Attr& change : _lastResult) {
            const std::optional<size_t> row = rowOfDiscipleTrain(change);
            // A change of zero gets no pulse or effect; a gain plays effect_2 and a loss effect_5.
            if (!row || change.attrValue == 0) continue;
            Text& value = text(numbered("txtDesNum", *row));
            pulseDiscipleTrain(value);
            playEffect(kAcceptEffect, {.parent = &value, .animation = change.attrValue > 0 ? "effect_2" : "effect_5"});
        }
    }

    void playCancelled() {
        // The cancel animations are numbered three above the reveal ones: an attrType of 2 is
        // revealed with effect_2 and cancelled with effect_5.
        for (const Attr& change : _lastResult) playOnNode(change.attrType + 3);
    }

    int _type = TrainTyped1;
    int _count = 1;
    // True until the first training started from this page.
    bool _firstDisplay = true;
    // The last pending result, read again when its answer is played.
    std::vector<Attr> _lastResult;
    std::optional<bool> _accept;  // From the answer to a result until the event that follows it.
};

}  // namespace

VIEW_CLASS(unit_disciple_train, UnitDiscipleTrain, {.desc = "道友洗髓"})

}  // namespace cloudstep
