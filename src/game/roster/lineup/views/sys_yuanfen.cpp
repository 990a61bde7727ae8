// The fates of the lineup: the heads of its members above, and below the page of the one chosen.
#include <memory>

#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/yuanfen_windows.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/lineup/fate_windows.h"
#include "game/roster/lineup/views/lineup_heads.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr LineupPlace kYuanfenLeader{1};
constexpr double kCycleSeconds = 0.7;
constexpr int kEmbattleEffect = 5294;

// The leader counts too: the list holds whoever stands in the lineup, so 1 means there is nobody
// to cycle through.
int memberCount() {
    return static_cast<int>(model<LineupModel>().getDiscipleList().size());
}

// Place 1 is counted without asking, and a place with no known state counts as closed. Callers
// compare place numbers with this count, which fits places that open in order: with 2 and 3 open
// it gives 3, and place 4 is refused.
int openCount() {
    int open = 1;
    for (int place = 2; place <= LineupConst::kGridCount; ++place) {
        if (model<LineupModel>().isPosOpen(LineupPlace(place)).value_or(false)) ++open;
    }
    return open;
}

// The members stand in places 1 to n without a gap.
bool membersCloseUp() {
    // The walk ends at the first empty place. Members in 1, 2 and 4 give 2 against a list of 3, so
    // the answer is false.
    int counted = 0;
    for (int place = 1; place <= LineupConst::kGridCount && discipleAt(LineupPlace(place)); ++place) ++counted;
    return counted == memberCount();
}

class SysYuanFen : public View<YuanFenArgs> {
    void initWidget() override {
        ctrl<LineupCtrl>().reqLineupGrids();
        _heads = &add<LineupHeads>(*this, guard([this](LineupPlace place) { tapHead(place); }));
        playEffect(kEmbattleEffect, {.parent = &widget("btnEmbattle"), .loop = true});
        _selected = discipleAt(LineupPlace(2)) ? LineupPlace(2) : kYuanfenLeader;
    }

    void initEventFunc() override {
        onClick("btnEmbattle", [] { viewMgr().showUI(pop_lineup_embattle); });
        LineupModel& lineup = model<LineupModel>();
        addModelEvent(lineup.EVENT_LINEUP_LOADED, [this] { refresh(_selected); });
        addModelEvent(lineup.EVENT_SWAP_ORDER, [this] { refresh(_selected); });
        addModelEvent(lineup.EVENT_UPDATE_LINEUP, [this] { _heads->refresh(); });
        // Both pages send this after changing the view type in the model. The heads already mark
        // the place, so replacing the page is enough.
        onUpdate<FateSelectView>([this](const FateSelectView& chosen) {
            stopCycle();
            showPage(chosen.index);
        });
    }

    void onEnter() override {
        refresh(_selected);
        _cycled = _selected.value();
        // The cycle steps by place number, so a gap would bring it to an empty place.
        if (memberCount() > 1 && membersCloseUp()) {
            timerRepeats(kCycleSeconds, "cycle", [this] { cycle(); });
        }
    }

    // The page type lives in the model and outlasts this view. Without the reset, the next opening
    // would start on the detail page.
    void destroy() override { model<YuanFenModel>().setViewTyped(FatePage::list); }

    void refresh(LineupPlace place) {
        _heads->refresh();
        _heads->showProgress();
        select(place);
    }

    void select(LineupPlace place) {
        if (place.value() > openCount()) return;
        _heads->select(place);
        showPage(place);
    }

    // The page type is read from the model at each call, so a change of type shows once this runs
    // again. The old unit goes before the new one is made, or both would sit in the panel.
    void showPage(LineupPlace place) {
        _selected = place;
        if (_page) removeUnitView(_page.get());
        const bool detail = model<YuanFenModel>().getViewTyped() == FatePage::detail;
        _page = &createUnitView(detail ? unit_yuanfen_detail : unit_yuanfen, widget("pnlPage"), {.index = place});
    }

    // Steps through the members but the leader, and starts again at the second place.
    void cycle() {
        const int members = memberCount();
        // With three members it goes 1, 2, 3, 2, 3. With the leader alone the result is 2, which
        // the next line turns away.
        _cycled = _cycled + 1 > members || _cycled < 2 ? 2 : _cycled + 1;
        if (_cycled > members) return;
        refresh(LineupPlace(_cycled));
    }

    void stopCycle() { cancelTimer("cycle"); }

    void tapHead(LineupPlace place) {
        // Any tap ends the cycle, even one on a closed or empty place, so the player's choice is
        // not overridden.
        stopCycle();
        const int open = openCount();
        if (place.value() > open) {
            const int level = model<LineupModel>().getPosOpenLv(place).value_or(0);
            return viewMgr().showTip(place == LineupConst::kAidPlace
                                         ? fillText("$1级开启援助", level)
                                         : fillText("$1级可上阵第$2人", level, place.value()));
        }
        if (!discipleAt(place)) return viewMgr().showTip("当前阵位未上阵，请先上阵道友");
        select(place);
    }

    LineupHeads* _heads = nullptr;
    Weak<ViewBase> _page;
    LineupPlace _selected = kYuanfenLeader;
    int _cycled = 1;
};

}  // namespace

VIEW_CLASS(sys_yuanfen, SysYuanFen, {.desc = "缘分", .wtype = VC::SYSTEM})

}  // namespace cloudstep
