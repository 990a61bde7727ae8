// Six against six at the top speed, under the battle window: a frame's work up to the point of rasterising.
#include <algorithm>

#include "budget.h"
#include "engine/render/atlas.h"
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

struct Measures {
    std::vector<double> frames;
    int mostDrawCalls = 0;
};

// `takenRows` of the atlas's first page are in use already, as after other screens.
Measures playFirstBattle(int takenRows) {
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
    constexpr int kStripHeight = 64;
    for (int row = 0; row < takenRows; row += kStripHeight) canvas.atlas().add(Bitmap(2040, kStripHeight - 2));
    Measures measures;
    ctrl<BattleCtrl>().startBattle(report, GAME_TYPED::NONE);
    while (ctrl<BattleCtrl>().isInBattleStar()) {
        measures.frames.push_back(cpuMilliseconds(frame));
        measures.mostDrawCalls = std::max(measures.mostDrawCalls, counts.drawCalls);
    }
    return measures;
}

// Each figure is the worst of several battles, most of which spill onto a second page at some point.
void twelveUnits(benchmark::State& state) {
    double frame = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        for (const int takenRows : {0, 512, 1024, 1280, 1536, 1792}) {
            const Measures measures = playFirstBattle(takenRows);
            frame = std::max(frame, percentile(measures.frames, 99));
            drawCalls = std::max(drawCalls, measures.mostDrawCalls);
        }
    }
    reportFigure(state, "battle_frame_p99", frame, "ms", 2);
    reportFigure(state, "battle_draw_calls", drawCalls, "calls", 40);
}
BENCHMARK(twelveUnits)->Iterations(1);

}  // namespace
}  // namespace cloudstep
