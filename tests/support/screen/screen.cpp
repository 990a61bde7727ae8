/*
 * Sets up a stage, its layers and one registered window on the test machine, then runs frames by
 * hand.
 */
#include "support/screen/screen.h"

#include "engine/scene/stage.h"
#include "ui/frame.h"
#include "ui/scene_layers.h"

namespace cloudstep {
namespace {

constexpr Window<> kBenchWindow{"bench"};

}  // namespace

VIEW_CLASS(kBenchWindow, View<>)

Screen::Screen(const DeviceProfile& device) : TestDriver(device) {
    provideMachineServices();
    _application.emplace();
    provideStage();
    stage().add<SceneLayers>();
    addWindow<kBenchWindow>({.desc = "bench", .wtype = VC::SYSTEM, .wneed = VC::NO});
}

// The clock moves first, so the frame already sees the new time.
void Screen::step() {
    clock().advance(kFrameSeconds);
    stepFrame(kFrameSeconds);
}

ViewBase& Screen::bench() {
    return *viewMgr().showUI(kBenchWindow);
}

}  // namespace cloudstep
