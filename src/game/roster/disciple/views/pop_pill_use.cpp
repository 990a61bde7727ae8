// The choice of how many pills a companion takes.
#include "game/common/approach/approach_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/roster/disciple/pill_model.h"
#include "game/roster/disciple/views/growth_page.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

// Shows one pill and lets the player take a chosen number of it or, in the other mode, go and see
// where it can be gained. The stepper holds the number and reports each change to a callback that
// keeps the remaining allowance on screen. Taking reads the stepper and hands that number first to
// the opener's callback and then to the controller.
constexpr int kTakeSound = 6006;

class PopPillUse : public View<PillUseArgs> {
    void initWidget() override {
        const Pill pill = PillModel::pillFor(model<BagModel>().item(args().discipleId).discipleData, args().goodsId);
        showGoodsName(text("lblName"), args().goodsId);
        child<ItemCell>("pnlGoodsItem").show({args().goodsId, pill.count});
        text("pnlIntroduceContent").setString(pill.row->desc);
        // Only the first attribute is shown. A pill whose row lists none leaves both labels as the
        // layout has them.
        if (!pill.row->addAttrs.empty()) {
            const auto [attrType, value] = pill.row->addAttrs.front();
            text("lblAttrsName").setString(getAttrName(attrType));
            text("lblAttrsNumber").setString("+" + attrValueText(attrType, value));
        }

        const bool taking = args().uiType == PillUse::take;
        widget("pnlBottom1").setVisible(taking);
        widget("pnlBottom2").setVisible(!taking);
        const Amount allowance = pill.residueDrugs();
        const auto showResidue = [this, allowance](Amount count) {
            // With an allowance of 5 and a count of 2 this reads 3; the clamp keeps it from going
            // below zero.
            text("lblResidue").setString(std::max<Amount>(0, allowance - count));
        };
        // The upper bound is the smaller of the pill's count and the allowance: a count of 8 with
        // 5 allowed stops at 5.
        child<Stepper>("stepper").start(1, std::min(pill.count, allowance), guard(showResidue));
    }

    void initEventFunc() override {
        onClick("btnUse", [this] { take(); });
        onClick("btnGoGain", [this] {
            viewMgr().showUI(pop_item_approach, {.goodsId = args().goodsId});
            close();
        });
    }

    void take() {
        const Goods pills{.goodsId = args().goodsId, .count = child<Stepper>("stepper").count()};
        args().cbk(*pills.count);
        ctrl<DiscipleCtrl>().taskDrug({.itemId = args().discipleId, .drug = pills});
        audio().playSound(kTakeSound);
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_pill_use, PopPillUse, {.desc = "服用丹药", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
