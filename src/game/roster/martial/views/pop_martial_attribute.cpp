// What all the realized nodes of the martial chapters give together.
#include "game/roster/martial/martial_model.h"
#include "game/roster/martial/martial_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopMartialAttribute : public View<> {
    void initWidget() override {
        // Row n takes total n, so these pairs must follow the order of realizedTotals and be at
        // least as many. The loop runs over the totals and does not check this table's length.
        constexpr std::pair<const char*, const char*> rows[]{
            {"lblTitleAttack", "lblAttack"}, {"lblTitleDefense", "lblDefense"}, {"lblTitleEnergy", "lblEnergy"}};
        // The sums are taken once, on opening, and an attribute without any gain still shows, as
        // 0.
        const std::vector<AttrPair> totals = model<MartialModel>().realizedTotals();
        for (std::size_t at = 0; at < totals.size(); ++at) {
            text(widget("pnlContent"), rows[at].first)
                .setString(MartialModel::getAttrNameStrById(totals[at].attrType) + ":");
            text(widget("pnlContent"), rows[at].second).setString(std::to_string(totals[at].attrValue));
        }
    }
};

}  // namespace

VIEW_CLASS(pop_martial_attribute, PopMartialAttribute, {.desc = "封神宝禄总属性", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
