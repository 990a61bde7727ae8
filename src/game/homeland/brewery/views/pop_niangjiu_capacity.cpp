// A disciple's liquor capacity: its rank and bonus, the next rank, the experience gathered toward it, and the raise.
#include "engine/widgets/loading_bar.h"
#include "game/common/widgets/blink.h"
#include "game/homeland/brewery/brewery_config.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/homeland/brewery/drink_rules.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRaisedEffect = 5106;

// Null for a level without a row. The callers rely on this to tell that there is no next rank.
const VintageCapacityRow* rankOf(int level) {
    return config<VintageCapacityRow>().find(level);
}

// Has two pages: the rank with its raise button, and the result that replaces it after a raise.
// _raised marks the change from one to the other and is not set back, so a further raise needs the
// popup opened anew.
class PopNiangjiuCapacity : public View<CapacityArgs> {
    void initWidget() override {
        // The request goes out at every opening. A record the model already has is drawn
        // meanwhile, and EVENT_CAPACITY_INFO draws it again when the reply comes.
        ctrl<BrewliquorCtrl>().reqGetLiquorCapacity(args().goodsId);
        widget("txtTips1").runAction(hintBlink());
        widget("pnlUp").setVisible(false);
        if (model<BrewliquorModel>().hasLiquorCapacityInfo(args().goodsId)) draw();
    }

    void initEventFunc() override {
        BrewliquorModel& brewery = model<BrewliquorModel>();
        onClick("btnSure", [this] {
            // One raise at a time, however long the server takes.
            if (_raised || _raising) return;
            // Set before the request is sent, so a further tap finds it. The first callback moves
            // to the result page, where _raised blocks the button in its place.
            _raising = true;
            ctrl<BrewliquorCtrl>().reqLiquorCapacityLvUp(args().goodsId,
                                                         guard([this](int levelBefore) { showRaised(levelBefore); }),
                                                         guard([this] { _raising = false; }));
        });
        onClick("pnlUp", [this] {
            if (_closeLock.take()) close();
        });
        addModelEvent(brewery.EVENT_CAPACITY_INFO, [this](GoodsId goodsId) {
            // Records of other disciples are passed over, and after a raise the hidden first page
            // is no longer redrawn.
            if (goodsId == args().goodsId && !_raised) draw();
        });
    }

    void draw() {
        const CapacityRecord record = model<BrewliquorModel>().getLiquorCapacityInfo(args().goodsId);
        const VintageCapacityRow* now = rankOf(record.capacityLevel);
        // No next rank means the top is reached: the next bonus and the raise button are hidden,
        // and a notice takes the place of the rank's name.
        const VintageCapacityRow* next = rankOf(record.capacityLevel + 1);
        text("txtlv").setString(now ? now->level : record.capacityLevel);
        text("txtDesc1").setString(now ? now->name : std::string());
        text("txtValue1").setString(capacityBonusText(now ? now->addAttr : 0));
        text("txtDesc2").setString(next ? next->name : std::string("酒量已达上限"));
        widget("txtValue2").setVisible(next != nullptr);
        widget("pnlValue2").setVisible(next != nullptr);
        if (next) text("txtValue2").setString(capacityBonusText(next->addAttr));
        widget("btnSure").setVisible(next != nullptr);
        const std::int64_t need = capacityBarNeed(record.capacityLevel);
        // The bar is clamped while the text below shows the raw figures: 150 of 120 fills the bar
        // and reads 150/120.
        child<LoadingBar>("LoadingBar").setPercent(affinityPercent(record.capacityExp, need));
        text("txtPercent").setString(fmt::format("{}/{}", record.capacityExp, need));
    }

    // Works from the level before the raise, not from the model's record, so the page does not
    // depend on whether the new record has arrived. A level of 3 shows ranks 3 and 4.
    void showRaised(int levelBefore) {
        _raised = true;
        // The second tap of a double tap on the raise would close what it shows.
        _closeLock.hold();
        Widget& raised = widget("pnlUp");
        raised.setVisible(true);
        widget("imgBg").setVisible(false);
        widget("pnlContent").setVisible(false);
        const VintageCapacityRow* before = rankOf(levelBefore);
        text("txtState1").setString(before ? before->name : std::string());
        text("txtNum1").setString(capacityBonusText(before ? before->addAttr : 0));
        const VintageCapacityRow* after = rankOf(levelBefore + 1);
        widget("pnlAfter").setVisible(after != nullptr);
        if (after) {
            text("txtState2").setString(after->name);
            text("txtNum2").setString(capacityBonusText(after->addAttr));
        }
        Node& place = widget("effNode");
        // The opening animation plays once, and its end starts the looping one on the same node.
        playEffect(kRaisedEffect, {.parent = &place,
                                   .onEnd = guard([this, &place] {
                                       playEffect(kRaisedEffect,
                                                  {.parent = &place, .loop = true, .animation = "effect_2"});
                                   }),
                                   .animation = "effect_1"});
    }

    // Held when the result appears, and tested by the tap that closes it.
    PressLock _closeLock{*this, "close", 0.4};
    bool _raised = false;
    // True while a raise waits for its answer; the second callback of the request clears it.
    bool _raising = false;
};

}  // namespace

VIEW_CLASS(pop_niangjiu_capacity, PopNiangjiuCapacity, {.desc = "酒量", .wtype = VC::POPUP})

}  // namespace cloudstep
