// The handbook's disciples, each with its painting and its exclusive equipment.
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/windows/disciple_windows.h"
#include "game/common/item/item_cell.h"
#include "game/role/handbook/views/handbook_display.h"
#include "game/stores/bag/disciple_goods.h"

namespace cloudstep {
namespace {

class SysDaoyoupuDisplay : public GoodsDisplay {
public:
    SysDaoyoupuDisplay() : GoodsDisplay(GoodsType::DISCIPLE, 4, model<SanjiepuModel>().getDaoyoupuData()) {}

private:
    // Runs on each selection, after the base class has set the name and the quality tag.
    void describeGoods(const GoodsRow& goods) override {
        text("txtDesc").setString(goods.fromDes2);
        image("imgPainting").loadTexture(getDisciplePainting(goods.id));
        onClick("btnDetails", [this, &goods] { openDetails(goods); });
        // The panel is switched both ways, as the previous disciple may have had equipment and
        // this one none. Without an equipId the cell is left untouched behind the hidden panel.
        widget("pnlEquip").setVisible(static_cast<bool>(goods.equipId));
        if (!goods.equipId) return;
        auto& cell = child<ItemCell>("cellEquip");
        cell.showGoods(goods.equipId);
        cell.showGoodsName({.fontSize = 20, .size = Size{125, 48}});
        // The popup is opened for the disciple, not for the equipment: it gets the disciple's id
        // and is told by selectType to start from the exclusive equipment, where openDetails asks
        // for the disciple.
        onClick("pnlEquip", [id = goods.id] {
            viewMgr().showUI(pop_soul_details, {.goodsId = id, .selectType = DiscipleConst::SelectType::exclusive});
        });
    }

    void openDetails(const GoodsRow& goods) override {
        viewMgr().showUI(pop_soul_details, {.goodsId = goods.id, .selectType = DiscipleConst::SelectType::disciple});
    }
};

}  // namespace

VIEW_CLASS(sys_daoyoupu_display, SysDaoyoupuDisplay, {.desc = "道友谱", .wtype = VC::SYSTEM})

}  // namespace cloudstep
