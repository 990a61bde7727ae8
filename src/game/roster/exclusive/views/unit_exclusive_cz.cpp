// The forge's recast page: this level beside the next, the talent that it unlocks, and its cost.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/exclusive/exclusive_widgets.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRecastSound = 6049;
// How long btnTupo stays disabled after a tap.
constexpr double kButtonRest = 2;

// Works from _step, the recast preview taken at the last refresh. The cost, the talent text and
// the success popup all read it, so refresh must run before anything else here uses the rows.
class UnitExclusiveCz : public View<ForgeEntry> {
    void initWidget() override {
        refresh();
        playAnimation("animation");
    }

    void initEventFunc() override {
        onClick("btnTupo", [this] { recast(); });
        onClick("itemView", [this] { showSources(); });
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
        onUpdate<ExclusiveRecast>([this](const ExclusiveRecast& done) {
            // A reply for another item is ignored, and so is one that arrives when _step has no
            // next row to celebrate.
            if (done.itemId == args().itemId && _step.newRowId) celebrate(_step);
        });
        onUpdate<QilingAwakened>([this] {
            // An awakening does not start from this page's button, so the sound is played here and
            // the result is built from the item instead of _step.
            if (!isJustAwakened(args().data())) return;
            audio().playSound(kRecastSound);
            celebrate(previewAwakening(args().equipId));
        });
    }

    const ExclusiveRecastRow& currentRow() const { return config<ExclusiveRecastRow>().at(_step.oldRowId); }
    // Valid only while newRowId is not 0; callers check for the top step first.
    const ExclusiveRecastRow& nextRow() const { return config<ExclusiveRecastRow>().at(_step.newRowId); }
    const GoodsAmount& goodsCost() const { return currentRow().goodsCost.at(0); }

    void refresh() {
        // Must come first: the row lookups below go through _step.
        _step = previewRecast(args().equipId, args().data().quenchLv, args().data().recastLv);
        // A newRowId of 0 means that there is no further step. The cost and description then give
        // way to lblDemand and lblMax.
        const bool isTop = _step.newRowId == 0;
        showRecastStep(getUiNode(), _step);
        for (const char* name : {"lblDemand", "lblMax"}) widget(name).setVisible(isTop);
        for (const char* name : {"vw_Desc", "pnlCost"}) widget(name).setVisible(!isTop);
        if (isTop) return;
        text("lblUnlockSkill").setString("解锁天赋：" + nextRow().unLockGiftedDesc);
        child<RichText>("lblAddition").setString(nextRow().unLockDesc);
        showBottom();
    }

    void redraw() override { showBottom(); }

    void showBottom() {
        // Bag changes redraw the page at the top step too, where there is no next recast to price.
        if (!_step.newRowId) return;
        const GoodsAmount& cost = goodsCost();
        const Amount held = model<BagModel>().getGoodsCountById(cost.goodsId);
        child<ItemCell>("itemView").showGoods(cost.goodsId);
        text("lblName").setString(getGoodsName(cost.goodsId));
        child<RichText>("lblCount")
            .setString(fillText("<font color=$1>$2</font><font color=#FFFFFF>/$3</font>",
                                held < cost.amount ? "#F90000" : "#20A539", held, cost.amount));
        const GoodsAmount& price = currentRow().resCost.at(0);
        image("imgConsum").loadTexture(iconMgr::getGoodsIconPath(price.goodsId));
        // Despite the label's name, this is the price of the step, not the amount held.
        text("lblHaveNum").setString(price.amount);
    }

    void showSources() { viewMgr().showUI(pop_item_approach, {.goodsId = goodsCost().goodsId}); }

    void recast() {
        // The button rests before the stock is checked, so a tap that only opens the sources is
        // held back as well.
        widget("btnTupo").setTouchEnabled(false);
        timerAfter(kButtonRest, [this] { widget("btnTupo").setTouchEnabled(true); });
        if (model<BagModel>().isResLack(goodsCost())) return showSources();
        audio().playSound(kRecastSound);
        // The controller's, because a tab switch during the effect ends this page.
        const Callback<> send = ctrl<DiscipleCtrl>().guard(
            [itemId = args().itemId, level = static_cast<int>(args().data().quenchLv),
             needed = nextRow().needQuenchingLv] { ctrl<DiscipleCtrl>().exclusiveRecast(itemId, level, needed); });
        // Nothing has been sent yet: the request travels with PlayRecast as a callback, to be run
        // by its receiver.
        viewMgr().updateData(sys_exclusive_forge, PlayRecast{send});
    }

    void celebrate(const RecastResult& result) {
        // The popup must open before refresh, because result may be a reference to _step itself,
        // which refresh overwrites with the following step.
        viewMgr().showUI(pop_recast_success, result);
        refresh();
        playAnimation("animation0");
    }

    // As drawn: the record has moved on by the time that the reply comes.
    RecastResult _step;
};

}  // namespace

VIEW_CLASS(unit_exclusive_cz, UnitExclusiveCz, {.desc = "重铸", .file = "equip/unit_exclusive_cz"})

}  // namespace cloudstep
