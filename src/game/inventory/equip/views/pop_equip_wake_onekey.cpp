// The raising of a piece's stars in one go, with its cost.
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/number_texts.h"
#include "game/common/widgets/reward_row.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/inventory/equip/equip_rules.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The plan for the climb is worked out once, on opening, and kept in _costs. The cells, the target
// text and the request that confirm sends all use that same plan.
class PopEquipWakeOneKey : public View<EquipArgs> {
    void initWidget() override {
        const EquipUpStarRow& present = *starRowOf(model<BagModel>().item(args().itemId));
        _costs = EquipModel::getOneKeyWakeConsum(present.id);
        showStarCosts(child<RewardRow>("pnlGood"), _costs.goods);
        widget("pnlResource").setVisible(!_costs.resources.empty());
        // The window has a place for one resource, the first; without any, the panel is hidden and
        // front() is not reached.
        if (!_costs.resources.empty()) showResource(_costs.resources.front());
        // The target level is looked up together with the present row's group, so the text
        // describes the same line of stars that the piece is on.
        const EquipUpStarRow& target = *EquipModel::getEquipStarConf(_costs.targetStarLv, present.groupId);
        text("txtDes").setString(fmt::format("一键升星后提示至{}星{}阶,是否一键升星", target.star, target.stage));
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { confirm(); });
        onClick("btnCancel", [this] { close(); });
    }

    void showResource(const GoodsAmount& cost) {
        image("imgConsum").loadTexture(iconMgr::getGoodsIconPath(cost.goodsId));
        text("txtConsum").setString(tenThousandsText(cost.amount));
        text("txtConsum").setTextColor(Color::hex(firstLacking({cost}) ? 0xE13513 : 0x211D29));
    }

    void confirm() {
        // Sorted as in showStarCosts, so the goods named in the refusal match the first grey cell
        // of the row. A refusal leaves the window open.
        if (const std::optional<GoodsId> lacking = firstLacking(sortedById(_costs.goods)))
            return refuseLacking(*lacking);
        // The request carries the target level, not the number of steps. Closing is handed over as
        // a callback instead of being done at the tap.
        ctrl<EquipCtrl>().upStar({.itemId = args().itemId, .starLv = _costs.targetStarLv}, guard([this] { close(); }));
    }

    OneKeyStarUp _costs;
};

}  // namespace

VIEW_CLASS(pop_equip_wake_onekey, PopEquipWakeOneKey, {.desc = "一键升星", .wtype = VC::POPUP})

}  // namespace cloudstep
