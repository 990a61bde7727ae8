/*
 * Exercises the developer windows without entering as a player; they are opened straight through
 * the view manager.
 */
#include "game/base/windows/devtools_windows.h"
#include "platform/files.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(devtools) {
    viewMgr().showUI(sys_test_performance);
    tour.tap("sys_test_performance/btnTest2");
    tour.expectText("sys_test_performance", "preload:20 loaded:20");
    tour.stop(sys_test_performance);

    viewMgr().showUI(pop_system_performance);
    // Typing 60 and adding once must give a total of 60, so the check also relies on the count
    // starting from zero.
    tour.type("pop_system_performance/editCount", "60");
    tour.tap("pop_system_performance/cbDifferent");
    tour.tap("pop_system_performance/btnAdd");
    tour.expectText("pop_system_performance", "当前总数：60");
    tour.stop(pop_system_performance);
    tour.leave(pop_system_performance);
    viewMgr().closePermanentView(pop_system_status);

    // The search path and the configuration are put in place before the window that checks
    // resource paths opens.
    files().addSearchPath(files().dataDir());
    files().write("tools/ResScaner/imageConf.json",
                  R"({"map": {"fxyl_0009.png": ["theme/star.png", "theme/lock.png"]}})");
    tour.visit(pop_res_path_check);
}

}  // namespace cloudstep
