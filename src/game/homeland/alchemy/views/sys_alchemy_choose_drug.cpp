// The herb picker: the storehouse's herbs, best first, one of which goes into the furnace slot being filled; a herb
// already in a slot shows as chosen.
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/alchemy/alchemy_model.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class SysAlchemyChooseDrug : public View<ChooseDrugArgs> {
    void initWidget() override {
        _herbs.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                      [this](TableViewCell& row, const HerbRecord& herb, int) { fillRow(row, herb); });
        const std::vector<HerbRecord> herbs = model<AlchemyModel>().getPillData();
        widget("txtEmpty").setVisible(herbs.empty());
        _herbs.set(herbs, true);
    }

    void fillRow(TableViewCell& row, const HerbRecord& herb) {
        const AlchemyGoodsRow* goods = AlchemyModel::getGoodsCfgById(herb.goodsId);
        dynamic_cast<ItemCell&>(row.widget("cellHerb")).updateData({.goodsId = herb.goodsId, .amount = herb.count});
        Text& name = row.text("txtName");
        name.setString(goods ? goods->name : std::string());
        name.setTextColor(getColorByQuality(goods ? goods->quality : 1));
        Widget& holder = row.widget("pnlDesc");
        holder.removeAllChildren();
        auto& desc = holder.add<HTMLLabel>(RichTextParams{.text = goods ? goods->desc : std::string(),
                                                          .textWidth = holder.getContentSize().width,
                                                          .fontSize = 22,
                                                          .color = Color::hex(0x454545),
                                                          .space = 5});
        desc.setAnchorPoint({0, 1});
        desc.setPosition({0, holder.getContentSize().height});
        const auto& slots = model<AlchemyModel>().getChoosedPill();
        const bool chosen =
            std::ranges::any_of(slots, [&herb](const auto& slot) { return slot && slot->itemId == herb.itemId; });
        Widget& choose = row.widget("btnChoose");
        choose.setVisible(!chosen);
        row.widget("imgChosen").setVisible(chosen);
        choose.setSwallowTouches(false);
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
