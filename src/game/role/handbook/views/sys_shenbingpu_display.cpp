// The handbook's exclusive equipment, each with its owner.
#include "game/base/windows/disciple_windows.h"
#include "game/role/handbook/views/handbook_display.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

class SysShenbingpuDisplay : public GoodsDisplay {
public:
    // This kind has two pages, so the page bar hides its other buttons.
    SysShenbingpuDisplay() : GoodsDisplay(GoodsType::EXCLUSIVE_EQUIP, 2, model<SanjiepuModel>().getShenbingpuData()) {}

private:
    void describeGoods(const GoodsRow& goods) override {
        image("imgLarge").loadTexture(iconMgr::getLargeItemPath(goods.icon));
        // Equipment without a disciple is credited to the player, by the form of address that the
        // game uses.
        text("txtOwner").setString(goods.discipleId ? config<GoodsRow>().at(goods.discipleId).name : "上仙");
    }

    void openDetails(const GoodsRow& goods) override {
        // Without an owner there is no disciple to open, so the click does nothing.
        if (!goods.discipleId) return;
        // The details are the owner's, opened at the exclusive equipment.
        viewMgr().showUI(pop_soul_details,
                         {.goodsId = goods.discipleId, .selectType = DiscipleConst::SelectType::exclusive});
    }
};

}  // namespace

VIEW_CLASS(sys_shenbingpu_display, SysShenbingpuDisplay, {.desc = "神兵谱", .wtype = VC::SYSTEM})

}  // namespace cloudstep
