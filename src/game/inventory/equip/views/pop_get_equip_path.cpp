// The places where a piece of equipment can be had.
#include "game/base/windows/equip_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/approach/source_paths.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The argument names the fragment. The piece shown is its `compound`, while the sources listed are
// the fragment's own. lbl_count tells how many finished pieces are held, not how many fragments.
class PopGetEquipPath : public View<ChipPathArgs> {
    void initWidget() override {
        const GoodsId equip = config<GoodsRow>().at(args().goodsId).compound;
        child<ItemCell>("pnlItemView").showGoods(equip);
        showGoodsName(text("lbl_name"), equip);
        text("lbl_count").setString(model<BagModel>().getGoodsCountById(equip));
        for (const SourcePath& path : listedPaths(args().goodsId)) {
            // The template is copied once for each path, in the order of listedPaths, and the
            // copies are renamed to tell them from it.
            Widget& row = widget("pnlPathTemplate").cloneInto(widget("listView"));
            row.setName("pnlPath");
            createUnitView(unit_path_model_cell, row, {.function = path.function, .levelId = path.levelId});
        }
    }
};

}  // namespace

VIEW_CLASS(pop_get_equip_path, PopGetEquipPath, {.desc = "装备获取", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
