#include "game/hub/task/task_windows.h"
#include "game/social/mail/mail_windows.h"
#include "standin/features/bag.h"
#include "standin/features/mail.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(tasks) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] { standin::countTask(player, "clearStage", 5); });
    tour.tap("sys_main/btnRenWu");
    tour.stop(sys_task_main, "fresh");
    // Each reward raises a goods tip, which is closed before the next button is tapped.
    for (int task = 0; task < 2; ++task) {
        tour.tap("sys_task_main/btn_get");
        tour.waitFor("pop_tips_goods_list");
        viewMgr().closePopView();
    }
    tour.stop(sys_task_main);
    tour.tap("sys_task_main/btn_box4");
    tour.stop(pop_task_reward);
    tour.leave(pop_task_reward);
    tour.tap("sys_task_main/imgBtn2");
    tour.stop(sys_task_main, "achievements");
    tour.leave(sys_task_main);

    tour.serve([&] {
        // Five letters, whose YUANBAO grows from 20 to 100, 300 in all, beside 5000 SILBER in
        // each.
        for (Amount day = 1; day <= 5; ++day) {
            standin::sendReward(player, "登录奖励", "上仙连日勤修，特奉上薄礼一份。",
                                {{ResType::YUANBAO, 20 * day}, {ResType::SILBER, 5000}});
        }
    });
    tour.tap("sys_main/btnLingJiang");
    tour.stop(pop_reward);
    tour.leave(pop_reward);
    tour.visit(pop_get_reward);
}

TOUR(tasks_young) {
    standin::Player& player = tour.enter("novice");
    tour.serve([&] { standin::raiseLevelTo(player, 6); });
    // Reaching level 6 opens this window by itself, and it must be closed before the visit.
    tour.waitFor("pop_system_open");
    viewMgr().closePopView();
    // Without the variant the picture would take the file name of the veteran's.
    tour.visit(sys_task_main, {}, "young");
}

}  // namespace cloudstep
