/*
 * Opens the player's own window with the services behind its buttons, and the notices that a
 * server may announce. The profile tour goes by taps where a button leads to the window. The
 * announcements tour makes its own records and hands them to the windows, so it needs none from a
 * server.
 */
#include "game/account/login/notice/notice_windows.h"
#include "game/base/windows/profile_windows.h"
#include "game/stores/role/role_windows.h"
#include "runtime/server_time.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(profile) {
    tour.enter("veteran");
    tour.tap("win_top/imgRoleIcon");
    tour.stop(pop_main_msg);
    tour.tap("pop_main_msg/btnOne1");
    tour.tap("pop_tx_change/head3");
    tour.stop(pop_tx_change);
    tour.tap("pop_tx_change/btnTab2");
    tour.stop(pop_tx_change, "frames");
    // The heads and frames are left before the loop, as its taps need pop_main_msg on top.
    tour.leave(pop_tx_change);

    // Each button is paired with the window it opens. The button is a std::string because a
    // literal is joined to it with +, which a string_view does not offer.
    const std::pair<std::string, std::string_view> services[]{{"btnOne2", pop_name_change},
                                                              {"btnDown3", pop_change_sex},
                                                              {"btnDown4", pop_question_feedback},
                                                              {"btnDown6", pop_system_set},
                                                              {"btnDown9", pop_gift_convert}};
    for (const auto& [button, window] : services) {
        tour.tap("pop_main_msg/" + button);
        tour.stop(window, {}, 1.5);
        // Each window is left before the next round, for the next button lies on pop_main_msg
        // beneath it.
        tour.leave(window);
    }
    // The veteran has a name already: only a role that bears the default one is offered to make one.
    viewMgr().showUI(pop_establish_name);
    tour.stop(pop_establish_name, {}, 1.5);
    tour.leave(pop_establish_name);
}

TOUR(announcements) {
    tour.enter("veteran");
    const NoticeRecord service{.type = NoticeType::KEFU,
                               .content = "客服邮箱:help@example.com\n服务时间:每日9点至21点\n玩家交流:道盟频道"};
    NoticeRecord notice{
        .type = NoticeType::SERVER,
        .title = "云海仙宗开山大典",
        .content =
            "诸位上仙：<br/>本区今日开山，每日完成任务即可开启<font color=#B5371F>积分宝箱</font>，愿各位早登九霄。"};
    // This window takes two records, the notice and the service one; the visits below hand over
    // one each.
    tour.visit(pop_notice_main, {notice, service});
    tour.visit(pop_connect_service, {service});
    // The record is used again with only its type changed, so its title and content stay those of
    // the server's notice.
    notice.type = NoticeType::SYSTEM;
    tour.visit(pop_notice_main_system, {notice});
    // A record with nothing filled in is enough to open this window.
    tour.visit(pop_notice_update, {NoticeRecord{}});

    // The end is counted from the server's clock, 1800 ahead, so it lies in the future whenever
    // the tour runs.
    const NoticeRecord maintenance{.type = NoticeType::MAINTAIN,
                                   .title = "例行维护",
                                   .content = "服务器即将维护一小时，请上仙提前下线。",
                                   .endTime = serverTime().getTime() + 1800};
    // Shown as a permanent view, it stays up for the tap on btnMaintain, which opens the full
    // notice.
    viewMgr().showPermanentView(pop_system_maintain, {maintenance});
    tour.stop(pop_system_maintain, {}, 1.5);
    tour.tap("pop_system_maintain/btnMaintain");
    tour.stop(pop_notice_main_maintain);
}

}  // namespace cloudstep
