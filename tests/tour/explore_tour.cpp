#include "game/base/windows/result_windows.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "standin/features/explore.h"
#include "support/game/campaign_steps.h"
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
    tour.tap("sys_tansuo_incident/pnlChooseBtn#2");
    tour.stop(sys_tansuo_incident, "fertile land", 1);
    tour.tap("sys_tansuo_incident/btnBack");
    tour.waitFor("sys_tansuo/btnTanSuo");
    tour.tap("sys_tansuo/btnTanSuo");
    tour.wait(1.2);
    // The walk is seen 1.2 after the tap and with a last argument of 0, because it is a passing
    // state: the harvest button is waited for only after this stop.
    tour.stop(sys_tansuo, "walking", 0);
    // Waits until the button can be tapped, not merely until it exists, since the tap on the next
    // line needs it to answer. The limit is 20.
    tour.waitUntil([&tour] { return tour.canTap("sys_tansuo/btnShouHuo"); }, 20);
    tour.tap("sys_tansuo/btnShouHuo");
    tour.stop(pop_tansuo_award_day, "gains", 1);
    tour.tap("pop_tansuo_award_day/btnItem2");
    tour.stop(pop_tansuo_award_day, "log", 1);
    // The award popup has to go first, because the next tap is on the explore screen beneath it.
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

namespace cloudstep {

// Each kind's page, met at once, and the robbers fight's victory.
TOUR(explore_events) {
    standin::Player& player = tour.enter("veteran");
    // Five events for five choice buttons: the steps below open #1 to #5 in turn, so a kind added,
    // dropped or moved here shifts the numbers they tap.
    for (const int kind : {4, 8, 3, 7, 1})
        tour.server().run([&player, kind] { standin::meetExploreEvent(player, kind); });
    // Comes after the events are placed and before the explore screen opens, so that the request
    // finds them on the server.
    ctrl<TanSuoCtrl>().reqExploreInfo();
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/btnTanSuo");
    tour.wait(1.5);
    tour.tap("sys_xuanjing/btnTanSuo");
    tour.tap("sys_tansuo/pnlChooseBtn#1");
    tour.stop(sys_tansuo_incident, "robbers", 1);
    tour.tap("sys_tansuo_incident/pnlChooseBtn#2");
    tour.stop(sys_tansuo_incident, "spring", 1);
    // The same button is tapped twice. The first tap brings goods, which must be tapped away
    // before the button can be reached again; the second brings the consumption popup, which is
    // left without going further.
    tour.tap("sys_tansuo_incident/btnSao");
    tour.waitFor("pop_tips_goods");
    tapAway(tour, "pop_tips_goods");
    tour.tap("sys_tansuo_incident/btnSao");
    tour.stop(pop_quanshui_consume_tips, {}, 1);
    tour.leave(pop_quanshui_consume_tips);
    tour.tap("sys_tansuo_incident/pnlChooseBtn#3");
    tour.stop(sys_tansuo_incident, "visitor", 1);
    tour.tap("sys_tansuo_incident/pnlChooseBtn#4");
    tour.stop(sys_tansuo_incident, "drinking", 1);
    tour.tap("sys_tansuo_incident/pnlChooseBtn#5");
    tour.stop(sys_tansuo_incident, "guess", 1);
    tour.tap("sys_tansuo_incident/btnChoose2");
    tour.stop(pop_cairen_sure, {}, 1);
    tour.tap("pop_cairen_sure/btnSure");
    // The guess is caught in between: 1.6 after the answer is confirmed the page is seen with no
    // further delay, and one more second passes before the goods list is tapped away.
    tour.wait(1.6);
    tour.stop(sys_tansuo_incident, "guessed", 0);
    tour.wait(1);
    tapAway(tour, "pop_tips_goods_list");
    // Back to the fourth event, whose page was seen above but whose finger game was not yet
    // played.
    tour.tap("sys_tansuo_incident/pnlChooseBtn#4");
    tour.tap("sys_tansuo_incident/btnHuaQuan");
    tour.stop(pop_jiu_caiquan, {}, 1);
    tour.tap("pop_jiu_caiquan/pnl3/btn");
    // Short on purpose: the stop is for the flip itself, and the popup closes by its own doing,
    // which the wait for its absence relies on.
    tour.wait(0.45);
    tour.stop(pop_jiu_caiquan, "flipping", 0);
    tour.waitForGone("pop_jiu_caiquan", 10);
    // A win or a loss shows what it paid.
    if (tour.isShown("pop_tips_goods")) tapAway(tour, "pop_tips_goods");
    // The fight is left for last, since it leads out of the explore page into the battle and its
    // result.
    tour.tap("sys_tansuo_incident/pnlChooseBtn#1");
    tour.wait(0.6);
    tour.tap("sys_tansuo_incident/btnChallenge");
    tour.waitFor("sys_battle");
    skipBattle(tour);
    // The wait is for a text inside the victory popup, with a limit of 60, so the stop does not
    // come before that text is there.
    tour.waitFor("pop_fuben_win/lblTips2", 60);
    tour.stop(pop_fuben_win, "robbers", 4);
    tapAway(tour, pop_fuben_win);
}

// Follows a divination whose course depends on the coins. The steps up to the second throw are
// fixed; after it, each window is looked for before it is used, so one tour fits the different
// outcomes. The last popup is opened directly and not earned.
TOUR(explore_divination) {
    standin::Player& player = tour.enter("veteran");
    tour.server().run([&player] { standin::meetExploreEvent(player, 5); });
    ctrl<TanSuoCtrl>().reqExploreInfo();
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/btnTanSuo");
    tour.wait(1.5);
    tour.tap("sys_xuanjing/btnTanSuo");
    tour.tap("sys_tansuo/pnlChooseBtn#1");
    tour.stop(sys_tansuo_incident, "divination", 1);
    tour.tap("sys_tansuo_incident/btnYang");
    tour.waitFor("pop_bugua_result/txtTip2");
    tour.stop(pop_bugua_result, {}, 1);
    tapAway(tour, "pop_bugua_result");
    // The first result must be gone before the second throw, or the checks after that throw could
    // see the old popup.
    tour.waitForGone("pop_bugua_result");
    tour.wait(0.5);
    tour.tap("sys_tansuo_incident/btnYing");
    // Depending on the coins, the stake popup may come up by itself here, and it would cover the
    // button that the next check looks for.
    if (tour.isShown("pop_bugua_reward")) {
        tour.stop(pop_bugua_reward, "stake", 1);
        tour.leave(pop_bugua_reward);
    }
    // Stopping is possible only when its button is on the page; otherwise this stop is passed over
    // and the tour goes on.
    if (tour.isShown("sys_tansuo_incident/btnSatisfy")) {
        tour.tap("sys_tansuo_incident/btnSatisfy");
        tour.stop(pop_bugua_reward, "stop", 1);
        tour.leave(pop_bugua_reward);
    }
    // The coins fall as the server says: whatever they said above, the stake's confirmation is seen.
    if (!tour.isShown("sys_tansuo_incident")) return;
    // A result may still be up from the second throw. It is tapped away if so, and the wait then
    // holds until none is left under the confirmation.
    if (tour.isShown("pop_bugua_result")) tapAway(tour, "pop_bugua_result");
    tour.waitForGone("pop_bugua_result");
    // The popup is handed its arguments here, and its callback is empty, so confirming it would
    // change nothing.
    tour.visit(pop_bugua_reward, {.btnType = 3, .count = 2, .id = 5, .func = [] {}}, "confirmation");
    tour.leave(pop_bugua_reward);
}

}  // namespace cloudstep

namespace cloudstep {

TOUR(explore_forging) {
    standin::Player& player = tour.enter("veteran");
    // The id is taken inside the server call and returned as a plain number, so nothing of the
    // server's event is kept outside it. The dereference requires the new event to have an id.
    const std::int64_t id = tour.server().run([&player] { return *standin::meetExploreEvent(player, 9).eventId; });
    ctrl<TanSuoCtrl>().reqExploreInfo();
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/btnTanSuo");
    tour.wait(1.5);
    tour.tap("sys_xuanjing/btnTanSuo");
    tour.tap("sys_tansuo/pnlChooseBtn#1");
    tour.stop(sys_tansuo_incident, "forging", 1);
    tour.tap("sys_tansuo_incident/btnZhuZao");
    tour.waitFor("pop_tips_goods", 5);
    tapAway(tour, "pop_tips_goods");
    // Seen after the goods popup is gone, so that the page shows its state after the forging.
    tour.stop(sys_tansuo_incident, "forged", 1);
    // Opened directly with the id saved at the start, which ties the price to the event that was
    // just forged.
    tour.visit(pop_zhuzao_need, {.id = id}, "price");
}

}  // namespace cloudstep
