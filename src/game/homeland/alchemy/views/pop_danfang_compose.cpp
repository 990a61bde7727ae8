// A recipe atlas: its clues with what is held of each, the recipe they make, and the button that composes it once
// every clue is held at least once; what else falls short is the server's to refuse.
#include <fmt/format.h>

#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/alchemy/alchemy_ctrl.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_reddots.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The window reads the recipe's clues and product once on opening and redraws the held counts
// whenever a compose or a bag change is announced. One calculation, books(), decides both how the
// button looks and whether a press is let through. An empty answer from it counts as ready, so
// only a known count below one stops the player here. The compose reply merely shows the gains;
// the panels follow through the refresh events.
constexpr size_t kMostClues = 3;
constexpr int kDanfangComposeReadyEffect = 5016;
constexpr std::string_view kShortClues = "丹方线索不足以合成丹方，请继续收集线索";

class PopDanfangCompose : public View<DanfangGoodsArgs> {
    void initWidget() override {
        // Goods without a compound row leave the clues empty and the product unset, and redraw
        // then hides those panels.
        if (const AlchemyCompoundRow* row = config<AlchemyCompoundRow>().find(args().goodsId)) {
            _clues = row->param1;
            _product = row->param2;
        }
        // There are three clue panels, so further clues are cut off; books() counts only the clues
        // kept here as well.
        if (_clues.size() > kMostClues) _clues.resize(kMostClues);
    }

    void initEventFunc() override {
        refreshOn(homelandPeers().alchemy.EVENT_COMPOSE_DANFANG, model<BagModel>().EVENT_BAG_INFO_CHANGED);
        onClick("btnPick", [this] { compose(); });
    }

    // The held amounts are pushed in the order of _clues, so both lists passed on line up entry by
    // entry.
    std::optional<Amount> books() const {
        std::vector<Amount> held;
        for (const GoodsAmount& clue : _clues) held.push_back(model<BagModel>().getGoodsCountById(clue.goodsId));
        return composableBooks(_clues, held);
    }

    static void drawGoods(Widget& slot, GoodsId goodsId, const std::string& count) {
        // A recipe of the main bag has no homeland row: its own row names it.
        const AlchemyGoodsRow* row = AlchemyModel::getGoodsCfgById(goodsId);
        const GoodsRow* goods = config<GoodsRow>().find(goodsId);
        dynamic_cast<ItemCell&>(slot.get("cellGoods")).updateData({.goodsId = goodsId, .amount = 0});
        Text& name = slot.get<Text>("txtName");
        // The homeland row is preferred, then the goods row; with neither, the name is empty and
        // the colour is that of quality 1.
        name.setString(row ? row->name : goods ? goods->name : std::string());
        name.setTextColor(getColorByQuality(row ? row->quality : goods ? goods->quality : 1));
        slot.get<Text>("txtCount").setString(count);
    }

    void redraw() override {
        for (size_t place = 0; place < kMostClues; ++place) {
            Widget& slot = widget(fmt::format("pnlClue{}", place + 1));
            slot.setVisible(place < _clues.size());
            if (place >= _clues.size()) continue;
            const GoodsAmount& clue = _clues[place];
            // The text shows held over needed, so 2 held of 5 needed reads 2/5.
            drawGoods(slot, clue.goodsId,
                      fillText("$1/$2", std::to_string(model<BagModel>().getGoodsCountById(clue.goodsId)),
                               std::to_string(clue.amount)));
        }
        Widget& product = widget("pnlProduct");
        product.setVisible(static_cast<bool>(_product));
        if (_product) drawGoods(product, _product, fillText("X$1", "1"));
        const std::optional<Amount> allowed = books();
        const bool ready = !allowed || *allowed >= 1;
        Widget& button = widget("btnPick");
        button.setGray(!ready);
        // redraw runs many times while the window is open; stopping the loop first avoids stacking
        // effects and clears it when the button is no longer ready.
        stopEffect(kDanfangComposeReadyEffect);
        if (ready) playEffect(kDanfangComposeReadyEffect, {.parent = &button, .loop = true});
    }

    void compose() {
        // The count is taken afresh at the press instead of being inferred from the button's look.
        const std::optional<Amount> allowed = books();
        if (allowed && *allowed < 1) return viewMgr().showTip(kShortClues);
        // The lock comes after the clue check, so a press answered with the tip does not use it
        // up.
        if (!_pressLock.take()) return;
        ctrl<AlchemyCtrl>().seqCombineDrugs(args().goodsId, guard([](const std::vector<Goods>& gained) {
                                                viewMgr().showUI(pop_tips_goods_list, {.goodsList = gained});
                                            }));
    }

    std::vector<GoodsAmount> _clues;
    GoodsId _product;
    PressLock _pressLock{*this, "pressLock", 0.8};
};

}  // namespace

VIEW_CLASS(pop_danfang_compose, PopDanfangCompose, {.desc = "丹方图谱", .wtype = VC::POPUP})

}  // namespace cloudstep
