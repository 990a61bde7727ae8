/*
 * Shows the great hall of the homeland twice, first the player's own and then a friend's, where a
 * visit leads to a question. The friend's homeland has to be on screen before the hall button is
 * tapped again, since the same button serves both.
 */
#include "game/homeland/hall/hall_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(hall) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnDaDian");
    tour.waitFor("sys_dadian/roleNode_1");
    tour.wait(2);
    tour.stop(sys_dadian, "own");
    tour.leave(sys_dadian);
    tour.tap("sys_xuanjing/btnHaoYou");
    tour.wait(1);
    tour.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    tour.waitFor("sys_xuanjing/pnlFriendUI");
    tour.wait(1);
    tour.tap("sys_xuanjing/btnDaDian");
    tour.waitFor("sys_dadian/imgVisit");
    tour.stop(sys_dadian, "friend");
    tour.tap("sys_dadian/imgVisit");
    tour.stop(pop_dadian_question);
    tour.leave(pop_dadian_question);
    tour.leave(sys_dadian);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
