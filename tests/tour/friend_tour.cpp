/*
 * Walks the friend screen tab by tab, with the popups that hang from each. From a friend's icon it
 * goes down through message, lineup and fate windows, and leaves them in the reverse order, since
 * each lies over the one before.
 */
#include "game/social/friend/friend_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(friends) {
    tour.enter("veteran");
    tour.tap("sys_main/btnGengDuo");
    tour.tap("sys_main/btnHaoYou");
    tour.stop(sys_friend, "friends");
    // Two boxes show the two states of one popup: the second can be claimed, the fourth is still
    // locked. Neither is claimed, so the state stays as it was.
    tour.tap("sys_friend/btn_box2");
    tour.stop(pop_friend_task_reward, "claimable");
    tour.leave(pop_friend_task_reward);
    tour.tap("sys_friend/btn_box4");
    tour.stop(pop_friend_task_reward, "locked");
    tour.leave(pop_friend_task_reward);
    tour.tap("sys_friend/pnlFriend/imgIcon");
    tour.stop(pop_friend_msg);
    tour.tap("pop_friend_msg/btnChaKan");
    tour.stop(pop_friend_lineup);
    tour.tap("pop_friend_lineup/btnR1");
    tour.stop(pop_friend_lineup, "runes");
    tour.tap("pop_friend_lineup/pnlHead3");
    tour.stop(pop_friend_lineup, "third");
    tour.tap("pop_friend_lineup/btnR3");
    tour.stop(pop_friend_yuanfen);
    tour.tap("pop_friend_yuanfen/btnSwitch");
    tour.stop(pop_friend_yuanfen, "list");
    tour.leave(pop_friend_yuanfen);
    tour.leave(pop_friend_lineup);
    tour.leave(pop_friend_msg);
    tour.tap("sys_friend/imgBtn2");
    tour.stop(sys_friend, "applications");
    tour.tap("sys_friend/imgBtn3");
    tour.stop(sys_friend, "lingqi");
    tour.tap("sys_friend/imgBtn4");
    tour.stop(sys_friend, "blacklist");
    // Returns to the first tab before the search for new friends is opened.
    tour.tap("sys_friend/imgBtn1");
    tour.tap("sys_friend/btnTianJiaHaoYou");
    // The name has to be typed before the stop, and the add button of the popup is tapped with it
    // in place.
    tour.type("pop_friend_find/imgInput", "南宫听雪");
    tour.stop(pop_friend_find);
    tour.tap("pop_friend_find/btnAdd");
    tour.stop(pop_friend_msg_add);
    tour.leave(pop_friend_msg_add);
    tour.leave(pop_friend_find);
    tour.tap("sys_friend/btnXiTongTuiJian");
    tour.stop(pop_friend_referrals);
    tour.leave(pop_friend_referrals);
    tour.leave(sys_friend);
}

}  // namespace cloudstep
