// The raising of a companion's level in one go, with its cost.
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/roster/disciple/views/growth_page.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

// Cost slots in the layout; a longer plan shows only its first four goods.
constexpr size_t kCostCount = 4;

// Lets the player choose a number of levels and keeps the matching materials in _plan. The stepper
// calls plan() with the levels to gain, not with the target level, and confirm() sends the plan
// last shown.
class PopOnceUpgrade : public View<DiscipleArgs> {
    void initWidget() override {
        child<ItemCell>("cell").showGoods(disciple().goodsId);
        showGoodsName(text("lbl_name"), disciple().goodsId);
        const DiscipleData& data = disciple().discipleData;
        // The target is capped by both the materials and the role's own level. For a companion at
        // 20 with materials up to 35 and a role at 30, the stepper ends at 10.
        const Amount top =
            std::min<Amount>(DiscipleModel::getUpMaxLvByMaterials(data).level, model<RoleModel>().getLv());
        child<Stepper>("stepper").start(1, top - data.level, guard([this](Amount levels) { plan(levels); }));
    }

    void initEventFunc() override {
        onClick("btn_cancel", [this] { close(); });
        onClick("btn_confirm", [this] { confirm(); });
    }

    const Item& disciple() const { return model<BagModel>().item(args().itemId); }

    void plan(Amount levels) {
        const DiscipleData& data = disciple().discipleData;
        const auto target = static_cast<int>(data.level + levels);
        text("lbl_curLv").setString(data.level);
        text("lbl_nextLv").setString(target);
        // Kept in the field and not worked out again on confirming, so the goods sent are those of
        // the chosen target.
        _plan = DiscipleModel::getUpMaterialsByLv(data, target);
        for (size_t index = 0; index < std::min(_plan.size(), kCostCount); ++index) {
            const auto [goodsId, count] = _plan[index];
            child<ItemCell>(numbered("cellCost", index)).showGoods(goodsId);
            const Amount held = model<BagModel>().getGoodsCountById(goodsId, BagType::BAG);
            text(numbered("lbl_cost_", index)).setString(fmt::format("{}/{}", count, held));
        }
    }

    void confirm() {
        // Goods with nothing to spend may appear in the cost list but are dropped from the
        // request.
        std::erase_if(_plan, [](const GoodsAmount& goods) { return goods.amount <= 0; });
        // Sent before closing, since the item id and the plan belong to this popup.
        ctrl<DiscipleCtrl>().levelUp({.itemId = args().itemId, .goodsList = toGoods(_plan)});
        close();
    }

    GoodsAmounts _plan;
};

}  // namespace

VIEW_CLASS(pop_once_upgrade, PopOnceUpgrade, {.desc = "一键升级", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
