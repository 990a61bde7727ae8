/*
 * Walks the sea treasure window and what its buttons open, closing each window before the next
 * button beneath it is tapped.
 */
#include "game/activities/sea/sea_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(sea) {
    tour.enter("veteran");
    tour.tap("sys_main/btnDongHai");
    tour.stop(sys_sea_treasure);
    tour.tap("sys_sea_treasure/btnTab2");
    // The variant becomes part of the picture's file name, so this one does not overwrite that of
    // the first tab.
    tour.stop(sys_sea_treasure, "yesterday");
    tour.tap("sys_sea_treasure/btnMore");
    tour.stop(pop_sea_rank);
    tour.tap("pop_sea_rank/btnClose");
    tour.tap("sys_sea_treasure/btnRankReward");
    tour.stop(pop_track_rank);
    tour.tap("pop_track_rank/btnTab3");
    tour.stop(pop_track_rank, "total");
    tour.tap("pop_track_rank/btnClose");
    tour.tap("sys_sea_treasure/btnClueReward");
    tour.stop(pop_track_reward);
    tour.tap("pop_track_reward/btnClose");
    tour.tap("sys_sea_treasure/btnGetClue");
    tour.stop(pop_sea_get_track);
    tour.tap("pop_sea_get_track/btnClose");
    tour.leave(sys_sea_treasure);
}

}  // namespace cloudstep
