#include "game/activities/activity/activity_model.h"
#include "game/activities/recharge/recharge_windows.h"
#include "game/activities/welfare/share_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/first_flush_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "standin/features/recharge.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(recharge) {
    standin::Player& player = tour.enter("veteran");
    // Booked before the shop opens, so its products and vip pages are drawn with the charge
    // already made.
    tour.serve([&] { standin::deliverCharge(player, 8); });
    tour.tap("sys_main/btnChongZhi");
    tour.tap("sys_recharge/pnlRow#2/pnlCell2");
    tour.stop(sys_recharge, "products", 2);
    tour.tap("sys_recharge/btnTop2");
    tour.stop(sys_recharge, "vip");
    tour.tap("sys_recharge/btn1");
    tour.stop(pop_onekeyupgrade_details);
    tour.leave(pop_onekeyupgrade_details);
    tour.leave(sys_recharge);
}

TOUR(welfare) {
    standin::Player& player = tour.enter("veteran");
    tour.serve([&] { standin::deliverCharge(player, 7); });
    tour.tap("sys_main/btnRiCang");
    // The number in a model button picks a page of the hub, which stays open until all the pages
    // have been seen.
    tour.tap("sys_daily_main/model10005");
    tour.stop(sys_daily_main, "vipgift");
    tour.tap("sys_daily_main/pnlGift#1/btn_get");
    tour.stop(pop_vip_tips);
    // The popup lies over the hub and has to go before the next page's button can be tapped.
    tour.leave(pop_vip_tips);
    tour.tap("sys_daily_main/model10006");
    tour.stop(sys_daily_main, "cards");
    tour.tap("sys_daily_main/model10008");
    tour.stop(sys_daily_main, "welfare");
    tour.tap("sys_daily_main/btn2");
    tour.stop(sys_daily_main, "weekly");
    // Goes back from the weekly page, as the daily cells tapped next are on the first one.
    tour.tap("sys_daily_main/btn1");
    tour.tap("sys_daily_main/pnlDailyCell#2/btn_Buy");
    tour.stop(pop_vip_up);
    tour.leave(pop_vip_up);
    tour.tap("sys_daily_main/model10002");
    tour.stop(sys_daily_main, "signin");
    tour.tap("sys_daily_main/model10011");
    tour.stop(sys_daily_main, "banquet");
    tour.tap("sys_daily_main/model10003");
    tour.stop(sys_daily_main, "login");
    tour.tap("sys_daily_main/model10004");
    tour.stop(sys_daily_main, "level");
    // Opened directly and not by a tap, with the number of the banquet page, model10011.
    tour.visit(pop_yanxi_buchi_tips, {.actId = 10011});
    // The buttons tapped from here on are on the main screen, so the hub is left first.
    tour.leave(sys_daily_main);
    tour.tap("sys_main/btnShenMiShop");
    tour.stop(sys_smsd);
    tour.tap("sys_smsd/btnTab2");
    tour.stop(sys_smsd, "login");
    tour.leave(sys_smsd);
    tour.tap("sys_main/btnQianDao");
    tour.stop(pop_newday_qiandao);
    tour.tap("pop_newday_qiandao/btnDay7");
    tour.stop(pop_qiandao_goods);
    tour.leave(pop_qiandao_goods);
}

// The share page is a phone's: here the hub is told it runs on one.
TOUR(share) {
    tour.enter("veteran");
    // Replaced before the hub is opened, so that its list of pages, which holds model10012 only on
    // such a phone, is made with this answer.
    model<ActivityModel>().listing.isIos = [] { return true; };
    tour.tap("sys_main/btnRiCang");
    tour.tap("sys_daily_main/model10012");
    tour.stop(sys_daily_main, "share");
    // The popup is handed one row of the share act, so row 1400003 has to exist in that act's
    // config.
    const ActivityConfRow* row = model<ActivityModel>().getActConfigById(kShareAct).row(1400003);
    tour.visit(pop_daily_share, {.cfg = *row});
}

TOUR(server_welfare) {
    tour.enter("veteran");
    tour.tap("sys_main/btnRiCang");
    tour.tap("sys_daily_main/model10007");
    tour.stop(sys_daily_main, "server_welfare");
    tour.tap("sys_daily_main/btnBuy");
    tour.stop(pop_yibenwanli_buy_tips);
    tour.leave(pop_yibenwanli_buy_tips);
    tour.tap("sys_daily_main/btnWelfare");
    tour.stop(pop_quanmingfuli);
    tour.leave(pop_quanmingfuli);
}

TOUR(first_flush) {
    standin::Player& player = tour.enter("veteran");
    tour.tap("sys_main/btnShouChong");
    // This stop has to come before any charge is delivered, or the unpaid state could not be seen.
    tour.stop(sys_daily_first_flush, "unpaid");
    tour.tap("sys_daily_first_flush/btnMenu3");
    tour.stop(sys_daily_first_flush, "showcase");
    tour.tap("sys_daily_first_flush/btnMenu1");
    // The charge arrives while the window is open and back on its first page. The button there
    // then leads to the choice of goods in pop_first_flush.
    tour.serve([&] { standin::deliverCharge(player, 1); });
    tour.tap("sys_daily_first_flush/btnRechargeOrPick");
    tour.tap("pop_first_flush/pnlGoodsCellB2");
    tour.stop(pop_first_flush);
    tour.leave(pop_first_flush);
    tour.tap("sys_daily_first_flush/btnChoice");
    tour.stop(pop_libao_detail);
    tour.leave(pop_libao_detail);
    tour.tap("sys_daily_first_flush/btnMenu5");
    tour.stop(sys_daily_first_flush, "days");
    tour.leave(sys_daily_first_flush);
    // The second offer is reached by its own button on the main screen, so the first window is
    // left and another charge booked before btnErCi is tapped.
    tour.serve([&] { standin::deliverCharge(player, 2); });
    tour.tap("sys_main/btnErCi");
    tour.stop(sys_daily_second_flush);
    tour.tap("sys_daily_second_flush/btnMenu2");
    tour.stop(sys_daily_second_flush, "showcase");
}

}  // namespace cloudstep
