// Six against six at the top speed, under the battle window: a frame's work up to the point of rasterising.
#include <algorithm>

#include "budget.h"
#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/report/local_report.h"
#include "runtime/timer.h"
#include "runtime/variable.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr float kFrameSeconds = 1.F / 60;

void twelveUnits(benchmark::State& state) {
    Game game;
    game.enter("veteran");
    variables().setUserVar("twospeed", 2);
    variables().setUserVar("threespeed", 3);
    variables().setUserVar("speed", 3);
    auto renderer = std::make_unique<CountingRenderer>();
    const CountingRenderer& counts = *renderer;
    Canvas canvas(std::move(renderer));
    const auto frame = [&] {
        game.clock().advance(kFrameSeconds);
        timer().tick();
        stage().step(kFrameSeconds);
        canvas.begin({.view = {0, 0, 720, 1280}, .pixels = {720, 1280}});
        stage().render(canvas);
        canvas.end();
        stage().endFrame();
    };

    // Nothing is warmed up: the first battle also paints its pictures, as a player's does.
    const BattleReport report = loadLocalReport("res/db/battleReport_temp");
    std::vector<double> samples;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        ctrl<BattleCtrl>().startBattle(report, GAME_TYPED::NONE);
        while (ctrl<BattleCtrl>().isInBattleStar()) {
            samples.push_back(cpuMilliseconds(frame));
            mostDrawCalls = std::max(mostDrawCalls, counts.drawCalls);
        }
    }
    reportFigure(state, "battle_frame_p99", percentile(samples, 99), "ms", 2);
    reportFigure(state, "battle_draw_calls", mostDrawCalls, "calls", 40);
}
BENCHMARK(twelveUnits)->Iterations(1);

}  // namespace
}  // namespace cloudstep
