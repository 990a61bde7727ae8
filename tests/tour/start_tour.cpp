/*
 * Shows what a player meets before the game, the notice, an update and the unpacking, then enters
 * and presses back for the windows that hold him.
 */
#include "game/account/login/notice/notice_windows.h"
#include "game/account/login/update/update_mgr.h"
#include "game/account/login/update/update_windows.h"
#include "game/base/windows/detainment_windows.h"
#include "patchmaker/patch_maker.h"
#include "platform/files.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(start) {
    tour.visit(sys_notice);

    viewMgr().showUI(sys_update);
    updateMgr().START_DOWNLOAD.fire({.allSize = 12 << 20});
    // The events are fired by hand: 5,000,000 of 12 << 20, which is 12,582,912, leaves the
    // download at about 40 %.
    updateMgr().DOWNLOAD_FILE.fire({.curSize = 5'000'000, .allSize = 12 << 20});
    tour.stop(sys_update);

    PatchContent packed;
    for (int number = 0; number < 100; ++number) packed[fmt::format("res/packed/{}.txt", number)] = "packed";
    // Written before the restart, so that the client finds the pack as it starts.
    writeFirstRunPack(files().packageRoot(), packed);
    tour.restart();
    tour.stop(sys_unpack, {}, 0.1);

    tour.enter("veteran");
    tour.pressBack();
    tour.stop(pop_detainment_main);
    tour.tap("pop_detainment_main/btnMissed");
    tour.stop(pop_detainment_task);
}

}  // namespace cloudstep
