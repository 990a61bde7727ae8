// The attributes that the pills a companion has taken give.
#include "game/common/gear/gear_texts.h"
#include "game/roster/disciple/pill_model.h"
#include "game/roster/disciple/views/growth_page.h"

namespace cloudstep {
namespace {

// Fills a popup with the flat and percentage totals given by the pills one companion has taken,
// walking a small table that ties each label name to its two attribute ids.
struct PillAttributeLine {
    std::string_view label;
    int flat;
    int ratio;
};
constexpr std::array kPillAttributeLines{PillAttributeLine{"lblAttack", AttrId::attack, AttrId::attackRatio},
                                         PillAttributeLine{"lblDefense", AttrId::defence, AttrId::defenceRatio},
                                         PillAttributeLine{"lblEnergy", AttrId::hpmax, AttrId::hpmaxRatio}};

class PopPillAttribute : public View<DiscipleArgs> {
    void initWidget() override {
        // The totals are summed once, on opening, and the loop below only reads from them.
        AttrSums totals = PillModel::takenTotals(model<BagModel>().item(args().itemId).discipleData);
        // The same label name exists in both panels: under pnl1 it takes the flat sum, under pnl2
        // the ratio as a percentage.
        for (const PillAttributeLine& line : kPillAttributeLines) {
            text(widget("pnl1"), line.label).setString(fmt::format("+{}", totals[line.flat]));
            text(widget("pnl2"), line.label).setString("+" + percentText(totals[line.ratio]));
        }
    }
};

}  // namespace

VIEW_CLASS(pop_pill_attribute, PopPillAttribute,
           {.desc = "丹药属性", .wtype = VC::POPUP, .close = true, .maskText = 0.1F})

}  // namespace cloudstep
