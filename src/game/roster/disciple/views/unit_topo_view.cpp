// The advancement page of a companion.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/views/growth_page.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

// "3/5", the first number green when it is enough and else red.
std::string heldOfNeeded(Amount held, Amount needed, int fontSize) {
    return fmt::format("<font color={} size={}>{}</font>/{}", held >= needed ? "#20A539" : "#F90000", fontSize, held,
                       needed);
}

// The page is drawn from _before, a copy of the companion taken by build. It is not replaced while
// a breakthrough is being celebrated, so the result window can still show the old state; only the
// following build moves the page on to the new level.
class UnitTopoView : public GrowthPage {
    void initWidget() override {
        build();
        if (args().isAnimation) playAnimation("animation0");
    }

    void initEventFunc() override {
        onClick("btnTupo", [this] { ctrl<DiscipleCtrl>().breakThrough(args().itemId); });
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED, service<StationedCopies>().EVENT_UPDATA_DISPATCH);
        addModelEvent(model<DiscipleModel>().EVENT_TUPO, [this](ItemId itemId) {
            if (itemId == args().itemId) celebrate();
        });
    }

    // Counts from the level in _before rather than the live one. Row 0 holds the costs and level
    // needed for the next advancement, row 1 describes what it brings and is null at the highest
    // level.
    const BreakRow* rowAfter(int steps) const {
        return DiscipleModel::breakRow(_before, _before.discipleData.breakLv + steps);
    }

    void build() {
        // Has to come first, as rowAfter reads this copy.
        _before = disciple();
        const BreakRow* next = rowAfter(1);
        for (const char* name : {"pnlAfter", "pnlTalent", "pnlCosts", "pnlAction"}) widget(name).setVisible(next);
        widget("lblMax").setVisible(!next);
        text("lblBeforeTitle").setString(fmt::format("进阶+{}", *data().breakLv));
        showValues(*this, "lblA", baseValues(data()));
        auto& demand = child<RichText>("lblDemand");
        if (!next) return demand.setString("已达最大等级");

        demand.setString(fmt::format("需求:{}级", heldOfNeeded(data().level, rowAfter(0)->needLv, 24)));
        text("lblAfterTitle").setString(fmt::format("进阶+{}", data().breakLv + 1));
        showValues(*this, "lblB", valuesAfterBreak(_before));
        text("lblUnlockSkill").setString("解锁天赋：" + next->unLockGiftedDesc);
        text("lblAddition").setString(next->unLockDesc);
        showCosts();
    }

    // Bag and dispatch changes affect only the amounts held, so the rest is left as build drew it.
    void redraw() override { showCosts(); }

    void showCosts() {
        if (!rowAfter(1)) return;
        const BreakRow& row = *rowAfter(0);
        const auto showGoods = [&](size_t index) {
            showCost(index, row.goodsCost[index], model<BagModel>().getGoodsCountById(row.goodsCost[index].goodsId));
        };
        // Hidden first because showCost only ever shows a slot, and the number of costs differs
        // between rows.
        for (const char* name : {"pnlGoods1", "pnlGoods2"}) widget(name).setVisible(false);
        if (!row.goodsCost.empty()) showGoods(0);
        if (row.goodsCost.size() > 1) {
            showGoods(1);
        } else if (!row.newDisciple.empty()) {
            // The second slot goes to a companion copy only when there is no second goods cost.
            // Copies are counted by freshCopies, not by the bag.
            showCost(1, row.newDisciple.front(), freshCopies(row.newDisciple.front().goodsId));
        }

        widget("pnlPrice").setVisible(!row.resCost.empty());
        if (row.resCost.empty()) return;
        image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(row.resCost.front().goodsId));
        text("lblHaveNum").setString(row.resCost.front().amount);
    }

    void showCost(size_t index, const GoodsAmount& cost, Amount held) {
        Widget& slot = widget(numbered("pnlGoods", index));
        slot.setVisible(true);
        text(slot, "lblName").setString(getGoodsName(cost.goodsId));
        text(slot, "lblName").setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(cost.goodsId)));
        slot.get<RichText>("pnlNumber").setString(heldOfNeeded(held, cost.amount, 20));
        auto& cell = slot.get<ItemCell>("pnlGoodsItem");
        cell.showGoods(cost.goodsId);
        // The id is copied into the handler, which is called long after the cost reference was
        // passed in.
        cell.setTouchHandler(guard([index, goodsId = cost.goodsId] {
            const bool describable =
                DiscipleModel::getDiscipleCfg(goodsId) || DiscipleModel::getDiscipleIdBySoulId(goodsId);
            // Only the second slot can open the soul details, and only for a companion or its
            // soul. Everything else leads to the ways of obtaining the goods.
            if (index > 0 && describable) {
                viewMgr().showUI(pop_soul_details, {.goodsId = goodsId});
            } else {
                viewMgr().showUI(pop_item_approach, {.goodsId = goodsId});
            }
        }));
    }

    void celebrate() {
        // Locked until the result window is opened, so a second breakthrough cannot be requested
        // from here during the effect.
        widget("btnTupo").setTouchEnabled(false);
        viewMgr().updateData(sys_disciple_detailed, DiscipleBrokeThrough{});
        const auto showResult = [this] {
            // Must come before build, which would overwrite _before with the advanced companion.
            viewMgr().showUI(pop_topo_view_success, {.goodsInfo = _before});
            widget("btnTupo").setTouchEnabled(true);
            // Redraws the whole page shortly after the window has opened, with new costs or the
            // notice for the highest level.
            timerAfter(0.1, [this] { build(); });
        };
        timerAfter(0.2, [this, showResult] { playWinTopEffect(kSuccessFlash, true, guard(showResult), 0); });
    }

    Item _before;
};

}  // namespace

VIEW_CLASS(unit_topo_view, UnitTopoView, {.desc = "道友进阶"})

}  // namespace cloudstep
