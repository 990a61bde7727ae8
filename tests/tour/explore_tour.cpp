#include "game/homeland/explore/explore_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(explore) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/btnTanSuo");
    tour.wait(1.5);
    tour.tap("sys_xuanjing/btnTanSuo");
    tour.stop(sys_tansuo, {}, 1);
    tour.tap("sys_tansuo/btnTanSuo");
    tour.waitFor("sys_tansuo_incident/vwPage", 20);
    tour.stop(sys_tansuo_incident, "merchant", 1);
    tour.tap("sys_tansuo_incident/pnlChooseBtn#3");
    tour.stop(sys_tansuo_incident, "fertile land", 1);
    tour.tap("sys_tansuo_incident/btnBack");
    tour.waitFor("sys_tansuo/btnTanSuo");
    tour.tap("sys_tansuo/btnTanSuo");
    tour.wait(1.2);
    tour.stop(sys_tansuo, "walking", 0);
    tour.waitUntil([&tour] { return tour.canTap("sys_tansuo/btnShouHuo"); }, 20);
    tour.tap("sys_tansuo/btnShouHuo");
    tour.stop(pop_tansuo_award_day, "gains", 1);
    tour.tap("pop_tansuo_award_day/btnItem2");
    tour.stop(pop_tansuo_award_day, "log", 1);
    tour.leave(pop_tansuo_award_day);
    tour.tap("sys_tansuo/btnAdd");
    tour.stop(pop_tansuo_buy, {}, 1);
    tour.leave(pop_tansuo_buy);
    tour.wait(2);
    tour.tap("sys_tansuo/btnYiJianTanSuo");
    tour.waitFor("pop_tansuo_award/btnQueDing", 20);
    tour.stop(pop_tansuo_award, {}, 1);
    tour.leave(pop_tansuo_award);
}

}  // namespace cloudstep
