// A frame of a list that is being scrolled: its cost must not depend on how many rows the list has.
#include "budget.h"
#include "engine/layout/layouts.h"
#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "ui/components/table_view_more.h"

namespace cloudstep {
namespace {

constexpr float kPointsPerFrame = 40;
constexpr int kFramesOneWay = 100;

// The constructor of ScrollingList looks up the row, its texts and its button by these names, so a
// renaming must be made there too.
constexpr std::string_view kLayout = R"(
<Panel size="720 1280">
  <Row name="row" style="card" template="true">
    <Image src="quality_3"/>
    <Column grow="1"><Text name="txtName" style="heading"/><Field label="战力" name="txtPower"/></Column>
    <Button name="btnUse" style="small">查看</Button>
  </Row>
</Panel>)";

// One list of a given length under its own root on the shared stage, shown only while it is swept,
// so that the other list is not drawn in its frames.
class ScrollingList {
public:
    explicit ScrollingList(int rows) : _root(stage().addChild(layouts().load("bench"))) {
        // The numbers keep their width over 5,000 rows, 10000 to 14999 and 100000 to 134993, so
        // both lists show texts of equal length.
        const auto fill = [](TableViewCell& row, int index) {
            row.text("txtName").setString("青云弟子 " + std::to_string(10000 + index));
            row.text("txtPower").setString(100000 + index * 7);
            row.onClick("btnUse", [] {});
        };
        _list =
            &TableViewMore::create({.parent = &_root, .cell = &_root.get("row"), .dataCB = fill, .playAnim = false});
        _list->setMax(rows);
        _root.setVisible(false);
    }

    // The mean cost of a frame on the way down from the middle of the list and back.
    double sweep(Canvas& canvas) {
        _root.setVisible(true);
        _list->jumpToPercentVertical(50);
        // Steps back 40 * 100 / 2 = 2000 points, so that the sweep is centred on the middle: 4000
        // points one way, then the same back.
        scrollBy(-kPointsPerFrame * kFramesOneWay / 2);
        const double total = cpuMilliseconds([&] {
            for (int frame = 0; frame < 2 * kFramesOneWay; ++frame) {
                scrollBy(frame < kFramesOneWay ? kPointsPerFrame : -kPointsPerFrame);
                stage().step(1.F / 60);
                canvas.begin({.view = {0, 0, 720, 1280}, .pixels = {720, 1280}});
                stage().render(canvas);
                canvas.end();
                stage().endFrame();
            }
        });
        _root.setVisible(false);
        return total / (2 * kFramesOneWay);
    }

private:
    void scrollBy(float points) { _list->setContentOffset(_list->getContentOffset() + Vec2(0, points)); }

    Widget& _root;
    TableViewMore* _list;
};

void scrollingRows(benchmark::State& state) {
    Services services;
    Canvas canvas(std::make_unique<CountingRenderer>());
    // Must come before the lists, whose constructor loads this layout by name.
    layouts().define("bench", kLayout);
    ScrollingList few(50);
    ScrollingList many(5000);
    std::vector<double> ofFew;
    std::vector<double> ofMany;
    for (auto _ : state) {
        // The two take turns, so that a slow spell of the machine weighs on both medians.
        ofFew.push_back(few.sweep(canvas));
        ofMany.push_back(many.sweep(canvas));
    }
    // Medians of 0.55 ms and 0.5 ms would give 1.1, within the budget.
    reportFigure(state, "list_5000_to_50_rows", percentile(ofMany, 50) / percentile(ofFew, 50), "x", 1.2);
}
BENCHMARK(scrollingRows)->Iterations(30);

}  // namespace
}  // namespace cloudstep
