// The leader before and after a martial chapter raised their quality.
#include "game/base/attr/attr.h"
#include "game/common/item/item_cell.h"
#include "game/roster/martial/martial_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The position sets the label: the first id goes to lblA1 and the fourth to lblA4, on both sides.
constexpr int kQualityUpTipsShownAttrs[]{101, 102, 104, 105};

class PopQualityUpTips : public View<QualityUpArgs> {
    void initWidget() override {
        // The bag holds the leader as they are now, while the window's argument is a copy from
        // before the rise. Without a leader in the bag, both sides show the old state.
        const Item* now = model<BagModel>().getLeaderData();
        drawSide("pnlLeft", "itemNodeLeft", args().data);
        drawSide("pnlRight", "itemNodeRight", now ? *now : args().data);
        child<RichText>("pnlTitle1").setString("上仙<font color=#20a539 size=22>进阶，洗髓，经脉</font>属性已提升");
        child<RichText>("pnlTitle2").setString("上仙<font color=#20a539 size=22>招式威力，专属重铸</font>效果已提升");
    }

    void drawSide(std::string_view panelName, std::string_view cellName, const Item& leader) {
        auto& cell = child<ItemCell>(cellName);
        // The quality comes from the item passed in, so the left cell is given the old one and the
        // right cell the new one.
        cell.updateData(
            {.goodsId = leader.goodsId, .amount = 1, .quality = static_cast<int>(leader.discipleData.quality)});
        cell.getTxtName().setString(model<RoleModel>().getName());
        cell.getTxtName().setFontSize(22);
        cell.getTxtName().setVisible(true);
        Widget& panel = widget(panelName);
        int label = 0;
        for (const int attr : kQualityUpTipsShownAttrs) {
            // The label number moves on before the value is checked. A missing attribute therefore
            // leaves its own label untouched and does not shift the ones after it.
            ++label;
            const std::optional<std::int64_t> value = getAttrValue(attr, leader.discipleData.baseAttrList);
            if (value) text(panel, fmt::format("lblA{}", label)).setString(std::to_string(*value));
        }
    }
};

}  // namespace

VIEW_CLASS(pop_quality_up_tips, PopQualityUpTips, {.desc = "上仙品质提升", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
