// The raising of a rune's quality, with its cost.
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/windows/reward_windows.h"
#include "game/base/windows/runes_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/roster/runes/views/rune_widgets.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// Sets a rune beside what it would become one quality higher, with the price and the amount held,
// and asks for the change. Both halves are drawn by fillSide and differ in the goods row alone.
// raise() sends the request, and its reply opens the reward window and then closes this popup.
class PopRunesUpQuality : public View<RuneArgs> {
    void initWidget() override {
        const Item& rune = model<BagModel>().item(args().itemId);
        const GoodsRow& kind = config<GoodsRow>().at(rune.goodsId);
        fillSide(widget("pnlNow"), kind, rune.runeData.level);
        // The same level goes to both halves, so the difference in the attribute shown comes from
        // the kind and not from the level.
        fillSide(widget("pnlUp"), config<GoodsRow>().at(kind.changeID), rune.runeData.level);

        // The price shown and the goods behind btnGetSource are both the first entry of
        // changeSymbol, so a kind that can be raised needs at least one.
        const GoodsAmount cost = kind.changeSymbol.at(0);
        image("imgConsume").loadTexture(iconMgr::getGoodsIconPath(cost.goodsId));
        text("lblConsumeNumber").setString(cost.amount);
        text("lblConsumeOwn").setString(fillText("(拥有$1)", model<BagModel>().getGoodsCountById(cost.goodsId)));
    }

    void initEventFunc() override {
        const GoodsRow& kind = config<GoodsRow>().at(model<BagModel>().item(args().itemId).goodsId);
        // The goods id is copied into the handler, which therefore needs neither the row nor the
        // popup.
        onClick("btnGetSource",
                [stone = kind.changeSymbol.at(0).goodsId] { viewMgr().showUI(pop_item_approach, {.goodsId = stone}); });
        onClick("btnReplace", [this] { raise(); });
    }

    void fillSide(Widget& side, const GoodsRow& kind, std::int64_t level) {
        describeRune(side, kind.id, level);
        side.get<RuneCell>("pnlItem").updateData({.goodsId = kind.id, .isFullBg = true});
        image(side, "imgQuality").loadTexture(getQualityTag(kind.quality));
        text(side, "lblLevel").setString(fillText("$1级", level));
    }

    // The screens beneath are told even if this popup has gone by the time of the reply.
    void raise() {
        RunesCtrl& runes = ctrl<RunesCtrl>();
        // Two owners are at work: the close is guarded by this popup, the reply by the controller.
        // If the popup goes first, the reward window still opens and just the close is dropped.
        // Capturing `this` in onRaised would break that.
        const Callback<> closePopup = guard([this] { close(); });
        const auto onRaised = [closePopup](const M_Rune::QualityUpReply& reply) {
            viewMgr().showUI(pop_tips_goods, {.goodsId = reply.confId, .amount = 1});
            closePopup();
        };
        runes.reqQualityUp(args().itemId, runes.guard(onRaised));
    }
};

}  // namespace

VIEW_CLASS(pop_runes_up_quality, PopRunesUpQuality, {.desc = "符纹升品", .wtype = VC::POPUP})

}  // namespace cloudstep
