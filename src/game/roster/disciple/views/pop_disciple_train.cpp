// What a companion's potential means and how washing raises it.
#include "game/base/attr/attr.h"
#include "game/roster/disciple/views/growth_page.h"

namespace cloudstep {
namespace {

// Shows each potential twice, raw and converted. The raw values must be written first, because the
// loop then overwrites them in place. The ids from potentialIds() have to be in the same order as
// the values.
class PopDiscipleTrain : public View<DiscipleArgs> {
    void initWidget() override {
        ThreeValues values = potentialValues(model<BagModel>().item(args().itemId).discipleData.baseAttrList);
        showValues(*this, "txtPotential", values);
        for (size_t index = 0; index < values.size(); ++index) {
            values[index] = getAttrConvertValue(potentialIds()[index], values[index]).attrValue;
        }
        showValues(*this, "txtTrain", values);
    }
};

}  // namespace

VIEW_CLASS(pop_disciple_train, PopDiscipleTrain,
           {.desc = "潜力说明", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
