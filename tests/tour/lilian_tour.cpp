#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/challenges/lilian/lilian_windows.h"
#include "game/challenges/lundao/lundao_windows.h"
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
    tour.serve([&player] { standin::countTask(player, "levelUpDisciple"); });
    tour.stop(sys_lundao_main, "tasks done", 1);
    tour.tap("sys_lundao_main/btnGetReward");
    tour.stop(pop_tips_goods_list, "yesterday", 1);
    tour.leave(pop_tips_goods_list);
    tour.stop(sys_lundao_main, "claimed", 1);
}

}  // namespace cloudstep
