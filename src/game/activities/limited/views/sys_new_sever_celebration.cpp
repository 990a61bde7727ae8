// The new-server celebration: a frame of pages, each with a tab that asks for another; it has no controls of its own
// but the way back.
#include <set>

#include "game/activities/limited/god_road_new.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/limited/seven_day_new.h"
#include "runtime/server_time.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSevenDayPage = 1;
constexpr int kGodRoadPage = 2;

class SysNewSeverCelebration : public View<int> {
    void initWidget() override {
        // Both pages read their days, titles and chests from their own tables, whatever the server configures. The
        // seven days are there only while they run.
        const std::optional<std::int64_t> end = model<ActivityModel>().getActConfigById(kSevenDayNew).eTime;
        if (end && *end > serverTime().getTime()) {
            createUnitView(unit_sevenday_new, widget("pnlPage1"),
                           {.title = localRowsOfType(kSevenDayNew, 1), .treasure = localRowsOfType(kSevenDayNew, 2)});
            _pages.insert(kSevenDayPage);
        }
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
        const std::string_view unit = page == kSevenDayPage ? unit_sevenday_new.name : unit_god_road_new.name;
        if (ViewBase* shown = getUnitView(unit)) shown->updateData(CelebrationRedDot{});
    }

    std::set<int> _pages;  // The pages made, by number.
};

}  // namespace

VIEW_CLASS(sys_new_sever_celebration, SysNewSeverCelebration, {.desc = "开服庆典", .wtype = VC::SYSTEM})

}  // namespace cloudstep
