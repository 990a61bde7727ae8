// The details of a companion that a bond names.
#include "engine/widgets/page_view.h"
#include "game/base/windows/lineup_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/lineup/views/detail_sheet.h"
#include "game/stores/lineup/lineup_ctrl.h"

namespace cloudstep {
namespace {

// Shows the bag item in args().itemId as a single page of the lineup details layout, filled once
// in initWidget. Its two buttons act on the fate slot args().YFindex: one sends a request for the
// slot, the other opens the companion picker for it, and both then close the window.
class PopLineupYuanFenTips : public View<FateTipsArgs> {
    void initWidget() override {
        const Item& disciple = model<BagModel>().item(args().itemId);
        // This is the quality of the goods, used for the page and the name; the potentials below
        // take the item's own quality.
        const int quality = model<BagModel>().getGoodsQuality(disciple.goodsId);

        auto& sheet = add<DetailSheet>(*this);
        Widget& page = sheet.addPage(disciple.goodsId, quality);
        child<PageView>("vwPage").setScrollEnabled(false);
        sheet.showName(DiscipleModel::getDiscipleName(disciple.goodsId), quality);
        sheet.showPotentials(disciple, config<GoodsRow>().at(disciple.goodsId).bone, disciple.discipleData.quality);
        sheet.offerTreats(disciple, LineupPlace(1), true);
        sheet.addAttributes(disciple);
        sheet.addKind(disciple.goodsId);
        for (const char* name : {"btnYFChange", "btnYFArray"}) widget(name).setVisible(true);
        sheet.playEntrance(page);
        playAnimation("animation0");
    }

    void initEventFunc() override {
        onClick("btnYFArray", [this] {
            // The request names the slot but no disciple, the same call that btnTakeOff makes in
            // pop_yuanfen_tip.
            ctrl<LineupCtrl>().repFateDisciple({.idx = args().YFindex});
            close();
        });
        onClick("btnYFChange", [this] {
            viewMgr().showUI(pop_lineup_add, {.fateSlot = args().YFindex});
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_lineup_yuanfen_tips, PopLineupYuanFenTips,
           {.desc = "缘分道友详情", .file = "lineup/pop_lineup_details", .wtype = VC::POPUP})

}  // namespace cloudstep
