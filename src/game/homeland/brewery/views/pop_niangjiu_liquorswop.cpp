// A swap of two disciples' whole drinking, for a fixed price: each slot chooses its disciple in the picker, which
// leaves out the one in the other slot; after a swap both slots are empty for another.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/brewery/brewery_rules.h"
#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "runtime/config.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Goes round in a circle: pick() opens the picker, put() fills a slot from its choice, swop()
// sends the pair, and EVENT_SWOPPED empties both slots. _chosen carries the pair between these
// steps.
class PopNiangjiuLiquorSwop : public View<> {
    void initWidget() override {
        const auto price = commonConfig<std::vector<std::int64_t>>("liquorSwop", {});
        // The price is a pair of goods id and amount. A shorter setting hides the panel, and its
        // entries are not read.
        widget("pnlPrice").setVisible(price.size() >= 2);
        if (price.size() >= 2) {
            image("imgPrice").loadTexture(iconMgr::getGoodsIconPath(GoodsId(price[0])));
            text("txtPrice").setString(std::to_string(price[1]));
        }
        clear();
        // The slots stay untouchable until the affinity list arrives, because pick() takes the
        // candidates' levels from it.
        enableSlots(false);
        ctrl<BrewliquorCtrl>().reqGetAffinityList();
    }

    void initEventFunc() override {
        onClick("btnItem1", [this] { pick(0); });
        onClick("btnItem2", [this] { pick(1); });
        onClick("btnSure", [this] { swop(); });
        BrewliquorModel& brewery = model<BrewliquorModel>();
        addModelEvent(brewery.EVENT_AFFINITY_LIST,
                      [this](const std::vector<AffinityLevelEntry>&) { enableSlots(true); });
        addModelEvent(brewery.EVENT_SWOPPED, [this] {
            // Released as soon as the swap is answered, so that the emptied slots can be filled
            // again.
            _lock.release();
            clear();
            // The levels have changed hands.
            ctrl<BrewliquorCtrl>().reqGetAffinityList();
        });
    }

    void enableSlots(bool enabled) {
        for (const char* slot : {"btnItem1", "btnItem2"}) button(slot).setTouchEnabled(enabled);
    }

    void pick(size_t slot) {
        // Taken and given back at once: this merely tests that no swap is waiting for its answer,
        // since the pair must not change under it.
        if (!_lock.take()) return;
        _lock.release();
        std::set<GoodsId> chosen;
        for (const std::optional<GoodsId>& one : _chosen) {
            if (one) chosen.insert(*one);
        }
        const AffinityLevels levels = levelsByDisciple(model<BrewliquorModel>().getAffinityLevelList());
        std::vector<SwopCandidate> candidates =
            swopCandidates(model<DiscipleModel>().getDiscipleSortList(), levels, chosen);
        // The popup hides while the picker is open instead of closing, which keeps what the other
        // slot holds.
        setVisible(false);
        viewMgr().showUI(sys_niangjiu_select,
                         {.isLiquorSwop = true,
                          .disciples = std::move(candidates),
                          .callback = guard([this, slot](const std::optional<SelectChoice>& choice) {
                              // Comes before the test of the choice, as a picker closed without
                              // one must bring the popup back too.
                              setVisible(true);
                              if (choice) put(slot, choice->goodsId);
                          })});
    }

    // Shows the disciple in place of the plus sign; clear() undoes each of these steps.
    void put(size_t slot, GoodsId goodsId) {
        _chosen[slot] = goodsId;
        auto& cell = child<ItemCell>(widget(fmt::format("btnItem{}", slot + 1)), "cell");
        cell.showGoods(goodsId);
        cell.setVisible(true);
        widget(fmt::format("txtPlus{}", slot + 1)).setVisible(false);
        text(fmt::format("txtName{}", slot + 1)).setString(getGoodsName(goodsId));
    }

    // Also run at opening, so that the widgets match the empty _chosen from the start.
    void clear() {
        for (size_t slot = 0; slot < 2; ++slot) {
            _chosen[slot].reset();
            widget(widget(fmt::format("btnItem{}", slot + 1)), "cell").setVisible(false);
            widget(fmt::format("txtPlus{}", slot + 1)).setVisible(true);
            text(fmt::format("txtName{}", slot + 1)).setString("点击选择道友");
        }
    }

    void swop() {
        // Tested before the lock is taken, so an incomplete pair does not block the next press.
        if (!_chosen[0] || !_chosen[1]) return viewMgr().showTip("请选择要互换的道友");
        if (!_lock.take()) return;
        // The lock is released by this callback or by EVENT_SWOPPED.
        ctrl<BrewliquorCtrl>().reqDrinkingLiquorSwop(*_chosen[0], *_chosen[1], guard([this] { _lock.release(); }));
    }

    // The disciples of btnItem1 and btnItem2, in that order; no value while a slot is empty.
    std::array<std::optional<GoodsId>, 2> _chosen;
    // From a confirm until its answer.
    PressLock _lock{*this, "swop", 30};
};

}  // namespace

VIEW_CLASS(pop_niangjiu_liquorswop, PopNiangjiuLiquorSwop,
           {.desc = "进度互换", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
