// A window's code finding its widgets by name: in play the search stops at the first widget of the name, so that a
// window with a long list finds its close button as quickly as a small one does.
#include "budget.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/services.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

constexpr int kRows = 400;
constexpr int kWidgetsPerRow = 10;
constexpr int kLookups = 10000;

// A frame with its close button, then rows of ten widgets each: 4,000 widgets below the close button.
void build(Widget& window) {
    window.add<Button>().setName("btnClose");
    Widget& list = window.add<Widget>();
    list.setName("listView");
    for (int row = 0; row < kRows; ++row) {
        Widget& cell = list.add<Widget>();
        cell.setName("pnlItem");
        for (int part = 1; part < kWidgetsPerRow; ++part) cell.add<Text>("仙").setName("txtName");
    }
}

// The microseconds that one lookup of the close button takes.
double lookupMicroseconds(Widget& window) {
    const double milliseconds = cpuMilliseconds([&] {
        for (int lookup = 0; lookup < kLookups; ++lookup) benchmark::DoNotOptimize(seekChild(window, "btnClose"));
    });
    return milliseconds * 1000 / kLookups;
}

void lookupInALargeWindow(benchmark::State& state) {
    Services services;
    Widget window;
    build(window);
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(lookupMicroseconds(window));
    reportFigure(state, "lookup_in_4000_widgets", percentile(samples, 50), "us", 0.5);
}
BENCHMARK(lookupInALargeWindow)->Iterations(20);

}  // namespace
}  // namespace cloudstep
