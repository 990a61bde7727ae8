// The god grid's quality-step page: what this step and the next give, when the quality changes, and the cost.
#include "engine/widgets/button.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/windows/god_grid_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/god_grid/god_grid_ctrl.h"
#include "game/roster/god_grid/god_grid_tips.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGodgridBreakupViewStepEffect = 5004;
// Indexed by quality minus 1, so quality 5 reads 橙.
constexpr std::array<std::string_view, 6> kQualityWords{"白", "绿", "蓝", "紫", "橙", "红"};

// Turns a missing row into empty gains, so the tips can be called even when there is no further
// step.
GodGridBreak gainsOf(const GodGridBreakRow* row) {
    return row ? GodGridBreak{row->unlockAddAttrs, row->addLvAttrs} : GodGridBreak{};
}

// Compares the grid's current step with the one after it and sends the request to advance. build
// draws everything from the model and runs again on bag changes, so the held amounts keep up.
// After a step succeeds, stepped holds the button back, shows the tips and the effect, and
// rebuilds at the end. The config row of the next step decides the layout: without one the page
// shows the maximum notice and no button.
class UnitGodgridBreakupView : public View<GodGridArgs> {
    // Clamped because _grid later indexes the cost table: an index of 0 becomes grid 1, one too
    // high becomes the last grid.
    void initWidget() override { _grid = std::clamp(args().index, 1, kGodGrids); }

    void initEventFunc() override {
        onClick("btnTupo", [this] { stepUp(); });
        addModelEvent(model<GodGridModel>().EVENT_BREAK_UP, [this](const GodGridBreakUp& step) { stepped(step); });
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
    }

    void redraw() override { build(); }

    void build() {
        const GodGridRecord* grid = model<GodGridModel>().getRecord(_grid);
        // Without a record the page keeps what it showed.
        if (!grid) return;
        const int step = static_cast<int>(grid->breakLv);
        const GodGridBreakRow* now = GodGridModel::getBreakUpConfig(step);
        // Null once the last step is reached, which the rest of the method takes as the maximum.
        const GodGridBreakRow* next = GodGridModel::getBreakUpConfig(step + 1);
        text("lblBeforeTitle").setString(fillText("提品$1阶", step));
        text("lblAfterTitle").setString(fillText("提品$1阶", step + 1));
        const GodGridRow* row = GodGridModel::getGodGridList().find(_grid);
        // Looks ahead to the next step that changes the quality, which may be further off than the
        // very next one; empty when no change is left.
        const auto change = GodGridModel::getNextChangeQuality(step);
        text("txtMidBottom")
            .setString(change
                           ? fillText("达到提品$1阶$2提升至$3色品质", change->step, row ? row->name : "",
                                      kQualityWords.at(static_cast<std::size_t>(std::clamp(change->quality, 1, 6) - 1)))
                           : std::string("仙格已提升至最大品质色"));
        drawGains('A', now);
        widget("pnlAfter").setVisible(next);
        child<RichText>("txtFull").setVisible(!next);
        if (next) {
            drawGains('B', next);
        } else {
            child<RichText>("txtFull").setString("<font color=#C4452F>已达最大等级</font>");
        }
        widget("btnTupo").setVisible(next);
        // The cost of advancing stands in the current step's row, so both rows must exist: next to
        // have somewhere to go, now to know the price.
        widget("pnlDemand").setVisible(next && now);
        if (next && now) drawCosts(*now);
    }

    // The letter picks the label set: A for the current step, B for the next. Labels 1 to 3 take
    // the attribute values by position, with 0 for a missing row or entry, and label 4 takes the
    // percentage, where 800 reads 8%.
    void drawGains(char letter, const GodGridBreakRow* row) {
        for (std::size_t at = 0; at < 3; ++at) {
            const std::int64_t value = row && at < row->unlockAddAttrs.size() ? row->unlockAddAttrs[at].attrValue : 0;
            text(fmt::format("lbl{}{}", letter, at + 1)).setString(std::to_string(value));
        }
        text(fmt::format("lbl{}4", letter)).setString(numberText((row ? row->addLvAttrs : 0) / 100.0) + "%");
    }

    void drawCosts(const GodGridBreakRow& now) {
        // The outer list goes by grid, counted from 0, so each grid has its own costs within the
        // same step.
        const GoodsAmounts& costs = now.goodsCost.at(static_cast<std::size_t>(_grid - 1));
        for (std::size_t at = 0; at < 2; ++at) {
            Widget& panel = widget(fmt::format("pnlGoods{}", at + 1));
            panel.setVisible(at < costs.size());
            // Comes after the visibility is set, so a panel without a cost is hidden before it is
            // skipped.
            if (at >= costs.size()) continue;
            const GoodsAmount& cost = costs[at];
            const GoodsRow& goods = config<GoodsRow>().at(cost.goodsId);
            const Amount held = model<BagModel>().getGoodsCountById(cost.goodsId);
            text(panel, "lblName").setString(goods.name);
            text(panel, "lblName").setTextColor(Color::hex(static_cast<int>(GodGridConst::nameColor(goods.quality))));
            // Red while short, green from the exact amount on: 3 held of 5 is red, 5 of 5 is
            // green.
            child<RichText>(panel, "pnlNumber")
                .setString(fillText("<font color=$1>$2</font>/$3", held < cost.amount ? "#C4452F" : "#037618", held,
                                    cost.amount));
            auto& cell = panel.get<ItemCell>("itemNode");
            cell.showGoods(cost.goodsId);
            // Captures the id by value, as the loop's cost reference is gone by the time of a tap.
            onClick(cell, [goodsId = cost.goodsId] { viewMgr().showUI(pop_item_approach, {.goodsId = goodsId}); });
        }
        // The resource cost is optional; its panel is hidden when the step has none.
        widget("vmConsum").setVisible(now.resCost.has_value());
        if (!now.resCost) return;
        image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(now.resCost->goodsId));
        text("lblHaveNum").setString(numberText(now.resCost->amount));
    }

    // Tells the surrounding frame of the click, then sends the request with the rows of the
    // current and the next step. Nothing on the page changes here; that waits for EVENT_BREAK_UP.
    void stepUp() {
        const GodGridRecord* grid = model<GodGridModel>().getRecord(_grid);
        if (!grid) return;
        const int step = static_cast<int>(grid->breakLv);
        viewMgr().updateData(sys_god_grid_frame.name, GodGridClick{});
        ctrl<GodGridCtrl>().reqBreakUp({.idx = _grid}, GodGridModel::getBreakUpConfig(step),
                                       GodGridModel::getBreakUpConfig(step + 1));
    }

    void stepped(const GodGridBreakUp& step) {
        // Disabled until the effect has ended, so a second step can't be requested from this
        // button while the first is still being shown.
        button("btnTupo").setEnabled(false);
        // The step is copied into the timer because the event's reference can't be relied on after
        // this handler returns.
        timerAfter(0.2, [this, step] {
            godgridBreakUpTips(gainsOf(step.breakConfig), gainsOf(step.nextBreakConfig));
            playEffect(kGodgridBreakupViewStepEffect, {.onEnd = guard([this] {
                                                           button("btnTupo").setEnabled(true);
                                                           // Rebuilding here moves the page on to the new step
                                                           // only after the effect, unless a bag change has
                                                           // already redrawn it.
                                                           build();
                                                       }),
                                                       .position = widget("imgOwn").getPosition()});
        });
    }

    // Counts from 1; set once from the window's argument.
    int _grid = 1;
};

}  // namespace

VIEW_CLASS(unit_godgrid_breakup_view, UnitGodgridBreakupView, {.desc = "星格提品"})

}  // namespace cloudstep
