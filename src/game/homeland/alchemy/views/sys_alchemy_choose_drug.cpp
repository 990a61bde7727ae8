// The herb picker: the storehouse's herbs, best first, one of which goes into the furnace slot being filled; a herb
// already in a slot shows as chosen.
#include "game/common/item/goods_description.h"
#include "game/homeland/alchemy/alchemy_model.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Filled once, when the window is set up: a pick closes the window, so no row has to be redrawn
// afterwards. The choice goes back through AlchemyModel, under the slot index that the opener
// passed in args().
class SysAlchemyChooseDrug : public View<ChooseDrugArgs> {
    void initWidget() override {
        _herbs.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                      [this](TableViewCell& row, const HerbRecord& herb, int) { fillRow(row, herb); });
        const std::vector<HerbRecord> herbs = model<AlchemyModel>().getPillData();
        widget("txtEmpty").setVisible(herbs.empty());
        _herbs.set(herbs, true);
    }

    void fillRow(TableViewCell& row, const HerbRecord& herb) {
        // A herb is described by its homeland row.
        const AlchemyGoodsRow* goods = AlchemyModel::getGoodsCfgById(herb.goodsId);
        // Without a homeland row the herb is still listed, with no name or description and at
        // quality 1.
        showGoodsDescription(row, {.goods = {herb.goodsId, herb.count},
                                   .name = goods ? goods->name : std::string(),
                                   .quality = goods ? goods->quality : 1,
                                   .desc = goods ? goods->desc : std::string()});
        const auto& slots = model<AlchemyModel>().getChoosedPill();
        // Slots may be empty, hence the test before the comparison. Matching is by itemId, so
        // another record of the same goods can still be picked.
        const bool chosen =
            std::ranges::any_of(slots, [&herb](const auto& slot) { return slot && slot->itemId == herb.itemId; });
        Widget& choose = row.widget("btnChoose");
        choose.setVisible(!chosen);
        row.widget("imgChosen").setVisible(chosen);
        // Lets a touch that starts on the button reach the list beneath, so that dragging there
        // still scrolls.
        choose.setSwallowTouches(false);
        // The herb is captured by value because the tap comes after fillRow has returned.
        onClick(choose, [this, herb] {
            if (!_pressLock.take()) return;
            model<AlchemyModel>().addChoosedPill(herb, args().index);
            close();
        });
    }

    ListOf<HerbRecord> _herbs;
    PressLock _pressLock{*this, "pressLock", 0.8};
};

}  // namespace

VIEW_CLASS(sys_alchemy_choose_drug, SysAlchemyChooseDrug, {.desc = "选择药材", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
