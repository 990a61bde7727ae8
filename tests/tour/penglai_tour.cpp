#include "game/base/res_type.h"
#include "game/base/windows/activity_windows.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(penglai) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] { standin::changeResources(player, {{ResType::YUELI, 4200}}); });
    tour.tap("sys_main/btnPengLai");
    tour.stop(sys_penglaixianyu, {}, 1);

    tour.tap("sys_penglaixianyu/btnYueLi");
    tour.stop(sys_penglaixianyu_shop, {}, 1.5);
    tour.tap("sys_penglaixianyu_shop/pnlItem@柳如弦魂魄/btnConvert");
    tour.stop(pop_bloody_good_buy, "penglai", 1);
    tour.tap("pop_bloody_good_buy/btnSure");
    tour.waitFor("pop_tips_goods", 5);
    tapUntilGone(tour, "pop_tips_goods");
    tour.tap("sys_penglaixianyu_shop/btnItem2");
    tour.stop(sys_penglaixianyu_shop, "tasks", 1.5);
    tour.tap("sys_penglaixianyu_shop/btnClose");

    tour.tap("sys_penglaixianyu/btnJiFeng");
    tour.stop(pop_penglai_rank, {}, 1.5);
    tour.tap("pop_penglai_rank/btnSwitch");
    tour.stop(pop_penglai_rank, "rewards", 1.5);
}

}  // namespace cloudstep
