// A busy frame of the scene: stepping the actions, walking the tree and batching, without rasterising.
#include "budget.h"
#include "engine/render/canvas.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "platform/random.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr int kSprites = 2000;
// One label goes with every kSprites / kLabels = 10 sprites, at i = 0, 10 and so on up to 1990.
// More labels than sprites would make that whole-number division 0, and the remainder taken by it
// in populate() undefined.
constexpr int kLabels = 200;

void populate() {
    const char* paths[] = {"rig/fx/star.png", "rig/fx/glow.png", "rig/fx/ring.png", "rig/fx/arc.png"};
    const auto somewhere = [] { return Vec2{rng().real(60, 660), rng().real(60, 1220)}; };
    for (int i = 0; i < kSprites; ++i) {
        Sprite& sprite = stage().add<Sprite>(paths[i % std::size(paths)]);
        sprite.setPosition(somewhere());
        const double seconds = rng().real(0.5, 2);
        // Repeating for ever keeps the sprites moving, so the last frame has as many actions to
        // step as the first.
        sprite.runAction(
            act::repeatForever(act::sequence(act::moveTo(seconds, somewhere()), act::moveTo(seconds, somewhere()))));
        // Labels lie among the sprites, as they do in a window.
        if (i % (kSprites / kLabels) == 0) stage().add<Text>("弟子等级 " + std::to_string(i)).setPosition(somewhere());
    }
}

void spritesAndLabels(benchmark::State& state) {
    Services services;
    auto renderer = std::make_unique<CountingRenderer>();
    // Taken before the move: ownership passes to the canvas but the object stays where it is, so
    // the counts can be read while the canvas lives.
    const CountingRenderer& counts = *renderer;
    Canvas canvas(std::move(renderer));
    populate();
    const auto frame = [&] {
        stage().step(1.F / 60);
        canvas.begin({.view = {0, 0, 720, 1280}, .pixels = {720, 1280}});
        stage().render(canvas);
        canvas.end();
        stage().endFrame();
    };
    // One frame is drawn untimed, so that work which only a first drawing needs stays out of the
    // samples.
    frame();

    std::vector<double> samples;
    for (auto _ : state) samples.push_back(cpuMilliseconds(frame));
    reportFigure(state, "sprites_frame", percentile(samples, 50), "ms", 1);
    reportFigure(state, "sprites_draw_calls", counts.drawCalls, "calls", 10);
}
BENCHMARK(spritesAndLabels)->Iterations(600);

}  // namespace
}  // namespace cloudstep
