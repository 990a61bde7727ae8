#include "game/activities/groupbuy/groupbuy_windows.h"
#include "game/activities/limited/limited_windows.h"
#include "game/base/windows/activity_windows.h"
#include "standin/features/activity.h"
#include "standin/features/limited.h"
#include "standin/features/role.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(activities) {
    // The player is kept because two later steps change its state on the server: the end of a
    // limited activity and the coming of the seventh day.
    standin::Player& player = tour.enter("veteran");
    tour.tap("sys_main/btnRiCang");
    tour.stop(sys_daily_main);
    // The number of an entry comes back in the name of its page: model10010 brings up page10010,
    // whose widgets the next taps use.
    tour.tap("sys_daily_main/model10010");
    tour.stop(sys_daily_main, "god_road");
    tour.tap("sys_daily_main/page10010/pnlTiao#4/btn_Buy");
    tour.stop(pop_godroad_confirm);
    // The confirmation is closed, not accepted, and it has to go before the page beneath it can be
    // tapped again.
    tour.tap("pop_godroad_confirm/btnClose");
    tour.tap("sys_daily_main/page10010/btnRight");
    tour.stop(sys_daily_main, "god_road_locked");
    tour.tap("sys_daily_main/model10014");
    tour.stop(sys_daily_main, "recovery");
    tour.tap("sys_daily_main/page10014/btnItem2");
    tour.stop(sys_daily_main, "recovery_before");
    tour.tap("sys_daily_main/page10014/pnlCell#1/btnGet");
    tour.stop(pop_buy_activity_good, "recovery");
    tour.tap("pop_buy_activity_good/btnCance");
    // The next tap is on the main screen, so the daily window has to be left first. The same holds
    // for each window opened from sys_main below.
    tour.leave(sys_daily_main);
    tour.tap("sys_main/btnLuoJia");
    tour.stop(sys_yoga_mountain);
    tour.tap("sys_yoga_mountain/btnReward");
    tour.stop(pop_yoga_reward);
    tour.tap("pop_yoga_reward/btnSure");
    tour.leave(sys_yoga_mountain);
    tour.tap("sys_main/btnXianShi");
    tour.stop(sys_limit_main);
    // From here on a tap on another entry changes the page inside sys_limit_main. The window stays
    // open until the last of its stops, and only the labels differ.
    tour.tap("sys_limit_main/model20020");
    tour.stop(sys_limit_main, "login_two");
    tour.tap("sys_limit_main/model20021");
    tour.stop(sys_limit_main, "login_choice");
    tour.tap("sys_limit_main/page20021/pnlTiao2#1/btn_get");
    // The box is ticked before the stop, so that the window is seen with a choice made.
    tour.tap("pop_login_choice/checkBox2");
    tour.stop(pop_login_choice);
    tour.tap("pop_login_choice/btnClose");
    tour.tap("sys_limit_main/model20011");
    tour.stop(sys_limit_main, "recharge_total");
    tour.tap("sys_limit_main/model20024");
    tour.stop(sys_limit_main, "recharge_vip");
    tour.tap("sys_limit_main/model20025");
    tour.stop(sys_limit_main, "recharge_equipment");
    tour.tap("sys_limit_main/model20017");
    tour.stop(sys_limit_main, "recharge_daofa");
    tour.tap("sys_limit_main/model20016");
    tour.stop(sys_limit_main, "recharge_exclusive");
    tour.tap("sys_limit_main/model20001");
    tour.stop(sys_limit_main, "power_race");
    // The second tab belongs to the same page, so the path keeps page20001 and the stop needs a
    // label of its own.
    tour.tap("sys_limit_main/page20001/btnTab2");
    tour.stop(sys_limit_main, "power_race_thresholds");
    tour.tap("sys_limit_main/page20001/btnRank");
    tour.stop(pop_openserver_rank);
    tour.tap("pop_openserver_rank/btnClose");
    tour.tap("sys_limit_main/model20005");
    tour.stop(sys_limit_main, "star_race");
    tour.tap("sys_limit_main/page20005/btnTab2");
    tour.stop(sys_limit_main, "star_race_goals");
    tour.tap("sys_limit_main/page20005/btnRank");
    tour.stop(pop_ten_rank);
    // This button turns the open ranking to another day and opens no new window, hence the second
    // stop at pop_ten_rank.
    tour.tap("pop_ten_rank/btnRank");
    tour.stop(pop_ten_rank, "yesterday");
    tour.tap("pop_ten_rank/btnClose");
    tour.tap("sys_limit_main/model20002");
    tour.stop(sys_limit_main, "daily_recharge");
    tour.tap("sys_limit_main/model20018");
    tour.stop(sys_limit_main, "daily_recharge_two");
    tour.tap("sys_limit_main/model20012");
    tour.stop(sys_limit_main, "single_recharge");
    tour.tap("sys_limit_main/model20023");
    tour.stop(sys_limit_main, "rebate");
    tour.tap("sys_limit_main/model20006");
    tour.stop(sys_limit_main, "campaign_counts");
    tour.tap("sys_limit_main/model20008");
    tour.stop(sys_limit_main, "divine_counts");
    // The page is opened once more so that it is on screen when its activity ends. This has to
    // stay behind the login_choice steps, which need activity 20021 still running.
    tour.tap("sys_limit_main/model20021");
    tour.serve([&] { standin::endLimited(player, 20021); });
    tour.stop(sys_limit_main, "login_ended");
    tour.leave(sys_limit_main);
    tour.tap("sys_main/btnQiTian");
    tour.stop(sys_sevenday);
    tour.tap("sys_sevenday/btn2");
    tour.stop(sys_sevenday, "tasks");
    tour.tap("sys_sevenday/btn4");
    tour.stop(sys_sevenday, "discount");
    // The chest shows a panel inside sys_sevenday, not a window of its own. So the stop still
    // names sys_sevenday, and the panel goes by its own button before the next tap.
    tour.tap("sys_sevenday/btnChest3");
    tour.stop(sys_sevenday, "chest");
    tour.tap("sys_sevenday/btnPanelClose");
    tour.tap("sys_sevenday/btnShowcase");
    tour.stop(sys_sevenday, "showcase");
    tour.tap("sys_sevenday/btnPanelClose");
    tour.leave(sys_sevenday);
    tour.tap("sys_main/btnQingDian");
    tour.stop(sys_month_celebration);
    tour.tap("sys_month_celebration/btn4");
    tour.stop(sys_month_celebration, "sale");
    tour.tap("sys_month_celebration/pnlEntry#1/btnGet");
    tour.stop(sys_month_celebration, "buy");
    tour.tap("sys_month_celebration/btnPanelClose");
    tour.leave(sys_month_celebration);
    tour.tap("sys_main/btnXianShZheKou");
    tour.stop(sys_limit_discount);
    tour.tap("sys_limit_discount/btnHelp");
    tour.stop(pop_limit_discount_introduce);
    tour.tap("pop_limit_discount_introduce/btnClose");
    tour.tap("sys_limit_discount/topBar/imgBtn2");
    tour.stop(sys_limit_discount, "no_bonus");
    tour.leave(sys_limit_discount);
    tour.tap("sys_main/btnCelebration");
    // The celebration opens on its seven days, which is why this first stop has a label; the stop
    // without one comes after btnTag2 has changed the page.
    tour.stop(sys_new_sever_celebration, "seven_days");
    tour.tap("sys_new_sever_celebration/btnChest3");
    tour.stop(sys_new_sever_celebration, "seven_days_chest");
    tour.tap("sys_new_sever_celebration/btnPanelClose");
    tour.tap("sys_new_sever_celebration/btnShowcase");
    tour.stop(sys_new_sever_celebration, "seven_days_preview");
    tour.tap("sys_new_sever_celebration/btnPanelClose");
    // The server brings day 7 while the window is open. It must come before the tap on btnDay7, as
    // the steps after it claim a row and open a choice of that day.
    tour.serve([&] { standin::sevenNewDayCome(player, 7); });
    tour.tap("sys_new_sever_celebration/btnDay7");
    tour.stop(sys_new_sever_celebration, "seven_days_last");
    // The row is found by the text it shows and not by its place, so reordered rows do no harm,
    // but a changed wording breaks the step.
    tour.tap("sys_new_sever_celebration/pnlRow@服务器7天内登录/btnGet");
    tour.tap("sys_new_sever_celebration/checkBox3");
    tour.stop(sys_new_sever_celebration, "seven_days_choice");
    tour.tap("sys_new_sever_celebration/btnPanelClose");
    tour.tap("sys_new_sever_celebration/pnlPage1/btnTag2");
    tour.stop(sys_new_sever_celebration);
    tour.tap("sys_new_sever_celebration/treasure_4");
    tour.stop(sys_new_sever_celebration, "box");
    tour.tap("sys_new_sever_celebration/pnlRewar/btnClose");
    // Two moves to the right come before itemLv_6 is tapped; with one fewer the tour would be on
    // another page.
    tour.tap("sys_new_sever_celebration/btnRight");
    tour.tap("sys_new_sever_celebration/btnRight");
    tour.tap("sys_new_sever_celebration/itemLv_6");
    tour.stop(sys_new_sever_celebration, "locked");
    tour.leave(sys_new_sever_celebration);
    tour.tap("sys_main/btnDaoFaLB");
    tour.stop(sys_daofa_bigpacks);
    tour.tap("sys_daofa_bigpacks/btn2");
    tour.stop(sys_daofa_bigpacks, "on_sale");
    tour.leave(sys_daofa_bigpacks);
    tour.tap("sys_main/btnFuWenLB");
    tour.stop(sys_runes_bigpacks);
    tour.leave(sys_runes_bigpacks);
    tour.tap("sys_main/btnDiscipleLB");
    tour.stop(sys_disciple_bigpacks);
    tour.tap("sys_disciple_bigpacks/btn3");
    tour.stop(sys_disciple_bigpacks, "below_amount");
    tour.leave(sys_disciple_bigpacks);
    tour.tap("sys_main/btnEquipLB");
    tour.stop(sys_equip_bigpacks);
    tour.leave(sys_equip_bigpacks);
    // Three prices and buyedTime 1 show the window with one purchase already made.
    tour.visit(pop_buy_activity_good,
               {.goodsId = GoodsId(109003), .goodMount = 2, .priceList = {50, 80, 120}, .buyedTime = 1});
    // No goodsId here: the title, the name and the quality are given outright, which is the
    // window's other way of being filled.
    tour.visit(pop_buy_activity_good,
               {.title = "资源找回",
                .selfTimes = 3,
                .priceList = {20},
                .buyedTime = 1,
                .goodsName = "征途扫荡",
                .quality = 3,
                .getType = "当前可找回:"},
               "named");
    // The shop is a plain number here and the cost is a list of goods, one entry of 100.
    tour.visit(pop_bloody_good_buy,
               {.shopId = 1000, .goodsId = 100001, .consume = {{GoodsId(100027), 100}}, .buyLimit = 5});
    // The same field takes an activity's shop as a pair of actId and subId, and the cost is a bare
    // price of 612 instead of a list.
    tour.visit(
        pop_bloody_good_buy,
        {.shopId = BloodyActivityShop{.actId = 20010, .subId = 1}, .goodsId = 111004, .price = 612, .buyLimit = 3},
        "activity");
}

}  // namespace cloudstep
