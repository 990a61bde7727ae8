/*
 * Goes from the lineup into the martial arts window and through its tips, attributes and
 * digestion. The taps build on each other: digestion acts on what the earlier taps chose. Each
 * popup is left before the next tap on the window below.
 */
#include "game/roster/martial/martial_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(martial) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/btnR2");
    tour.stop(sys_martial_arts_cheats, {}, 2);
    tour.tap("sys_martial_arts_cheats/pnlBall1");
    tour.stop(sys_martial_arts_cheats, "tip", 1.2);
    tour.tap("sys_martial_arts_cheats/btnAttribute");
    tour.stop(pop_martial_attribute);
    tour.leave(pop_martial_attribute);
    tour.tap("sys_martial_arts_cheats/btnDigestion");
    tour.stop(pop_digestion_attr_tips);
    tour.leave(pop_digestion_attr_tips);
    // The first tap on this button ended at pop_digestion_attr_tips; this second one leads on to a
    // goods list.
    tour.tap("sys_martial_arts_cheats/btnDigestion");
    tour.stop(sys_martial_arts_cheats, "banner", 1.5);
    tour.leave("pop_tips_goods_list");
    tour.tap("sys_martial_arts_cheats/pnlSection3");
    tour.stop(sys_martial_arts_cheats, "done");
    tour.tap("sys_martial_arts_cheats/pnlSection8");
    tour.stop(sys_martial_arts_cheats, "ahead");
    tour.tap("sys_martial_arts_cheats/pnlSection6");
    // Nodes 0 to 2 each end in pop_digestion_attr_tips, node 3 in pop_quality_up_tips, the only
    // one stopped at.
    for (int node = 0; node < 4; ++node) {
        tour.tap("sys_martial_arts_cheats/btnDigestion");
        tour.wait(1.5);
        if (node == 3) tour.stop(pop_quality_up_tips);
        tour.leave(node < 3 ? "pop_digestion_attr_tips" : "pop_quality_up_tips");
    }
}

}  // namespace cloudstep
