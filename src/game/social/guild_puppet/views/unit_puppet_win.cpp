// The evil invasion's parts of the result windows: a boss fight's damage, points and the stage bars as they stand;
// a player fight's points; and the ways to grow stronger after a player fight without points.
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/battle/battle_ctrl.h"
#include "game/campaign/result/result_parts.h"
#include "game/social/guild_puppet/guild_puppet_model.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

PuppetResult result() {
    return model<PuppetModel>().getResultData().value_or(PuppetResult{});
}

class UnitPuppetWin : public View<> {
    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }

    void onEnter() override {
        text("lbl_fight").setString(numberText(result().damage));
        text("lbl_int").setString(numberText(result().point));
        // The bars stand as the event's screen draws them: full before the opening, as the layout has them, and run
        // dry past the end, where none is left.
        const Date now = serverTime().getTimeDate();
        const PuppetClock clock = puppetClockAt(now.hour * kSecondsPerHour + now.min * kSecondsPerMinute + now.sec);
        if (clock.phase == PuppetPhase::waiting) return;
        const StageBars bars = stageBars(clock.remaining);
        for (int bar = 1; bar <= 3; ++bar) {
            auto& shown = child<LoadingBar>(fillText("bar_$1", bar));
            shown.setPercent(bars.percent[static_cast<size_t>(bar - 1)]);
            shown.loadTexture(stageBarPicture(bars.stage));
        }
    }
};

class UnitPuppetGameWin : public View<> {
    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }

    void onEnter() override { text("lbl_int").setString(numberText(result().point)); }
};

class UnitPuppetFail : public View<> {
    void initEventFunc() override { bindAdviceScreens(*this); }
};

}  // namespace

VIEW_CLASS(unit_puppet_win, UnitPuppetWin, {.desc = "邪灵入侵结果"})
VIEW_CLASS(unit_puppet_game_win, UnitPuppetGameWin, {.desc = "邪灵入侵挑战结果"})
VIEW_CLASS(unit_puppet_fail, UnitPuppetFail, {.desc = "邪灵入侵挑战失败"})

}  // namespace cloudstep
