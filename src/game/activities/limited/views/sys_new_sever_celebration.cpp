// The new-server celebration: a frame of pages, each with a tab that asks for another; it has no controls of its own
// but the way back.
#include <set>

#include "game/activities/limited/god_road_new.h"
#include "game/activities/limited/limited_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGodRoadPage = 2;

class SysNewSeverCelebration : public View<int> {
    void initWidget() override {
        // The god road reads its titles and boxes from its own table, whatever the server configures.
        createUnitView(unit_god_road_new, widget("pnlPage2"),
                       {.title = roadRowsOfType(1), .treasure = roadRowsOfType(2), .withSevenDay = _pages.contains(1)});
        _pages.insert(kGodRoadPage);
        const int asked = args() == 0 ? 1 : args();
        selectPageByIndex(_pages.contains(asked) ? asked : kGodRoadPage);
    }

    void initEventFunc() override {
        onUpdate<CelebrationSelectPage>(
            [this](const CelebrationSelectPage& select) { selectPageByIndex(select.page); });
    }

    void selectPageByIndex(int page) {
        if (!_pages.contains(page)) return;
        for (int holder = 1; holder <= 2; ++holder) widget(fmt::format("pnlPage{}", holder)).setVisible(holder == page);
    }

    std::set<int> _pages;  // The pages made, by number.
};

}  // namespace

VIEW_CLASS(sys_new_sever_celebration, SysNewSeverCelebration, {.desc = "开服庆典", .wtype = VC::SYSTEM})

}  // namespace cloudstep
