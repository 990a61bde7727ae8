// The outcome of one round of a companion's repeated marrow washing.
#include "game/roster/disciple/views/growth_page.h"

namespace cloudstep {
namespace {

// Compares the potentials saved at the start of the run with those now in the bag, so it shows the
// net change over all rounds done.
class PopDiscipleAutoTrainResult : public View<AutoTraining> {
    void initWidget() override {
        const M_Disciple::FastTrainRequest& request = args().request;
        const ThreeValues before = potentialValues(args().oldBaseAttrList);
        const ThreeValues now = potentialValues(model<BagModel>().item(request.itemId).discipleData.baseAttrList);
        showValues(*this, "lblOldDes", before);
        showValues(*this, "lblDes", now);
        for (size_t row = 0; row < now.size(); ++row) {
            // An unchanged potential keeps the colour and arrow state of the layout.
            if (now[row] == before[row]) continue;
            const bool rose = now[row] > before[row];
            text(numbered("lblDes", row)).setTextColor(Color::hex(rose ? 0x20A539 : 0xF90000));
            showArrow(image(numbered("imgAdd", row)), rose);
        }
        text("lblResidueCount").setString(args().roundsDone() * request.times);
        // Prices only the rounds done, against the goods held at the start. The held figure
        // therefore does not shrink by what the run used up.
        showBill(*this, priceTraining(static_cast<int>(request.trainType), request.times, args().roundsDone(),
                                      args().myOwnGoodsNumber));
    }

    void initEventFunc() override {
        // The item id is copied into the callback, because the popup and its args may be gone once
        // closePopView has run.
        onClick("btnStop", [itemId = *args().request.itemId] {
            viewMgr().closePopView();
            viewMgr().showUI(pop_disciple_auto_train, {.itemId = itemId});
        });
    }
};

}  // namespace

VIEW_CLASS(pop_disciple_auto_train_result, PopDiscipleAutoTrainResult,
           {.desc = "洗髓结果", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
