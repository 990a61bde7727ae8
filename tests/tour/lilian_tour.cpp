/*
 * Follows the debate from joining a camp through its tasks to claiming a reward, then shows the
 * list of challenges on two other days. Progress and day data are changed on the server's side
 * through serve, while the windows are worked by taps. For each of the other days the answer is
 * replaced first and the windows are opened again after it.
 */
#include "engine/widgets/list_view.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/challenges/lilian/lilian_windows.h"
#include "game/challenges/lundao/lundao_windows.h"
#include "pb/txld.h"
#include "standin/feature.h"
#include "standin/features/task.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(lilian) {
    standin::Player& player = tour.enter("veteran");
    tour.tap("win_botton/btnLiLian");
    tour.stop(sys_lilian, {}, 1.5);
    tour.tap("sys_lilian/btnLilian8/btnAdd1");
    tour.stop(pop_two_btn, "join the debate", 1);
    tour.tap("pop_two_btn/btnRight");
    tour.waitFor("sys_lilian/btnLilian8/btnTask1");
    tour.stop(sys_lilian, "joined", 1.5);
    tour.tap("sys_lilian/btnLilian8/btnTask1");
    tour.stop(sys_lundao_main, {}, 1.5);
    // Counts the task for the player that enter returned, while the debate window stays open, so
    // the next stop shows the change arriving there.
    tour.serve([&player] { standin::countTask(player, "levelUpDisciple"); });
    tour.stop(sys_lundao_main, "tasks done", 1);
    tour.tap("sys_lundao_main/btnGetReward");
    tour.stop(pop_tips_goods_list, "yesterday", 1);
    tour.leave(pop_tips_goods_list);
    tour.stop(sys_lundao_main, "claimed", 1);

    // Other days, when one camp has fallen behind: the divide between the camps follows the shares.
    for (const auto& [share, camp, name] :
         {std::tuple{3100, 1, "the own camp behind"}, {7400, 2, "the own camp behind on the right"}}) {
        tour.serve([share, camp] {
            // The values are copied into the handler, as it is still called after this turn of the
            // loop has handed it over.
            standin::on(M_TXLD::getData, [share, camp](standin::Player&) {
                // The share is that of the left camp: a low 3100 puts camp 1 behind, while camp 2,
                // on the right, is behind when the left has a high 7400.
                return M_TXLD::DayData{.leftRatio = share,
                                       .TaskList = std::vector<M_TXLD::Task>{},
                                       .roleCamps = camp,
                                       .leftTaskIds = {{101, 102, 103}},
                                       .rightTaskIds = {{201, 202, 203}},
                                       .imageId = 1};
            });
        });
        tour.leave(sys_lundao_main.name);
        tour.leave(sys_lilian.name);
        // Without this wait the lookups below could find the old window, drawn from the day
        // before.
        tour.waitForGone("sys_lilian");
        tour.tap("win_botton/btnLiLian");
        tour.waitFor("sys_lilian/btnLilian8/imgPerson1");
        // The cast to a reference throws if the widget is no list, so a changed layout breaks the
        // walk here. The jump brings the end of the list into view for the picture.
        dynamic_cast<ListView&>(tour.waitFor("sys_lilian/listView")).jumpToBottom();
        tour.stop(sys_lilian, name, 1.5);
    }
}

}  // namespace cloudstep
