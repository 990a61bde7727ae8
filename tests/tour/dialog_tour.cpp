/*
 * Opens the plain dialogs one after another with sample texts, with no player entered. The texts
 * vary in length, and one carries font markup, to show how the layouts cope.
 */
#include "game/base/windows/dialog_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(dialog) {
    tour.visit(pop_one_btn, {.desc = "活动已结束"});
    tour.visit(pop_two_btn,
               {.desc = "是否花费<font color=#c4452f>50元宝</font>重置本关的挑战次数？重置之后，今日还可以再挑战十次。",
                .isClose = true,
                .desc2 = "今日还可重置3次"});
    tour.visit(pop_three_btn, {.desc = "背包已满，请先整理背包"});
    tour.visit(pop_exit_game, {.desc = "确定退出游戏?"});
    tour.visit(pop_update_notice, {.desc = "下载失败，请检查网络后重试", .btnShowType = DialogButtons::Two});
    // Two custom labels go with DialogButtons::Two; the update notice above uses the same type
    // without labels.
    tour.visit(
        pop_reconnect,
        {.desc = "网络连接失败,请检查网络后重试", .btnStr = {"离 开", "重 试"}, .btnShowType = DialogButtons::Two});
}

}  // namespace cloudstep
