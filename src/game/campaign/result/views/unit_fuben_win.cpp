// What a won stage paid, revealed in four steps that taps hurry along.
#include <cmath>

#include "engine/widgets/loading_bar.h"
#include "game/base/res_type.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/result_model.h"
#include "game/campaign/result/result_parts.h"
#include "game/common/item/item_cell.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

float percentOfFubenWin(const DiscipleSnapshot& disciple) {
    return expPercent(disciple.exp, DiscipleModel::getDisCipleNeedExp(disciple.level, disciple.quality));
}

void showDisciple(Widget& item, const DiscipleSnapshot& before) {
    const DiscipleSnapshot after = ResultModel::getDiscipleNewExp(before);
    auto& cell = item.get<ItemCell>("cell");
    cell.updateData({.goodsId = before.goodsId, .amount = 0, .quality = before.quality});
    cell.setLv(before.level);
    item.get<Text>("txtExpValue").setString(fillText("经验+$1", ResultModel::gainedExp(before, after)));
    const int steps = (after.level - before.level) * 100 +
                      static_cast<int>(std::ceil(percentOfFubenWin(after) - percentOfFubenWin(before)));
    rollBar(item.get<LoadingBar>("loadGoodBar"), {.from = percentOfFubenWin(before),
                                                  .steps = steps,
                                                  .stepSeconds = steps > 100 ? 0.02 : 0.035,
                                                  .onLevel = cell.guard([&cell, after] { cell.setLv(after.level); })});
}

constexpr double kReplayWaits = 0.5;

class UnitFubenWin : public View<> {
    void initWidget() override {
        _btnPlayBack = widget("btnPlayBack");
        _pnlTouch1 = widget("pnlTouch1");
    }

    void onEnter() override {
        bindReplay(getUiNode());
        _btnPlayBack->setVisible(model<OpenModel>().isVisibleBtn(systemOf("btnPlayBack", pop_fuben_win)));
        // It stands below the reveal, where the finger that hurries it taps, so it takes taps only a moment after the
        // reveal is over: not the second tap of the double tap that ended it.
        _btnPlayBack->setTouchEnabled(false);
        const auto onTap = guard([this](const TouchEvent& touch) {
            if (touch.ended()) step();
        });
        _pnlTouch1->onTouch(onTap, false, false);
        // The beat starts even after taps have run every step, and its first runs the last step once more.
        timerAfter(0.3, [this] { timerRepeats(0.25, "step", [this] { step(); }); });
    }

    void step() {
        switch (++_step) {
            case 1: return widget("pnl_pass").setVisible(true);
            case 2: return showRewards();
            case 3: return rollRoleExp(getUiNode());
            default:
                showDisciples();
                cancelTimer("step");
                widget("pnlTouch1").setVisible(false);
                timerAfter(kReplayWaits, [this] { _btnPlayBack->setTouchEnabled(true); });
                model<ResultModel>().setCloseState(true);
        }
    }

    void showRewards() {
        GoodsAmounts goods = model<ResultModel>().getSaveData().normalRewards;
        std::erase_if(goods, [](const GoodsAmount& entry) { return entry.goodsId == ResType::DIZIEXP; });
        showRewardLines(widget("pnlReward"), goods);
    }

    // The section shows also without disciples, as an empty frameless row, so that it keeps its room. A step that
    // comes again builds the row anew.
    void showDisciples() {
        widget("pnl_cloud").setVisible(true);
        for (Widget* cell : widget("listView").getWidgets()) {
            if (!cell->getBoxRules().isTemplate) cell->removeFromParent();
        }
        const std::vector<DiscipleSnapshot>& disciples = model<ResultModel>().getOldDisData();
        if (disciples.empty()) {
            for (const char* frame : {"imgScroll2", "imgScroll3", "imgBg"}) widget(frame).setVisible(false);
            return;
        }
        for (const DiscipleSnapshot& before : disciples)
            showDisciple(widget("pnlGood").cloneInto(widget("listView")), before);
    }

    int _step = 0;

    Weak<Widget> _btnPlayBack;
    Weak<Widget> _pnlTouch1;
};

class UnitFubenWinTop : public View<> {};

}  // namespace

VIEW_CLASS(unit_fuben_win, UnitFubenWin, {.desc = "征途胜利"})
VIEW_CLASS(unit_fuben_wintop, UnitFubenWinTop, {.desc = "征途胜利上部"})

}  // namespace cloudstep
