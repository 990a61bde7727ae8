#include "game/role/guide/guide_model.h"
#include "game/role/guide/guide_windows.h"
#include "game/role/guide/story_windows.h"
#include "game/role/open/open_windows.h"
#include "standin/features/role.h"

#include "tour/tour.h"

namespace cloudstep {

TOUR(guide) {
    standin::Player& player = tour.enter("novice");
    tour.waitFor("sys_fuben/btnChapter1");
    model<GuideModel>().setCurGuideId(1, true);
    tour.stop(pop_guide_layer, "chapter");
    model<GuideModel>().endGuide();
    tour.waitForGone("pop_guide_layer");
    viewMgr().showUI(pop_story_view, {.storyId = 41001});
    tour.wait(3);
    tour.tap("pop_story_view/pnlStory");
    tour.stop(pop_story_view);
    tour.leave(pop_story_view);

    tour.serve([&] { standin::raiseLevelTo(player, 5); });
    tour.stop(pop_system_open, {}, 3);
    tour.leave(pop_system_open);

    tour.tap("win_botton/btnShouYe");
    tour.waitFor("sys_main/txtToast", 60);
    tour.stop("sys_main", "hint");
    tour.visit(pop_xiao_shi);
    viewMgr().showUI(pop_guide_ghost);
    tour.tap("pop_guide_ghost/btnEnter");
    tour.stop(pop_guide_ghost);
    tour.leave(pop_guide_ghost);

    model<GuideModel>().setCurGuideId(47, true);
    tour.stop(pop_guide_layer);
}

}  // namespace cloudstep
