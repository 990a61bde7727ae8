/*
 * Tours the trading windows in the homeland. The first tour follows a caravan run to its end, then
 * the player's own exchange, then a friend's. The second follows a treasure hunt, which the same
 * btnShiEr button opens once the needed goods have been granted. Both edit the player's data
 * through serve and wait for widgets to appear, since states here change over time.
 */
#include "game/homeland/exchange/exchange_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "standin/features/bag.h"
#include "standin/features/trade_run.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(exchange) {
    standin::Player& player = tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnShiEr");
    tour.waitFor("sys_exchange_main/unit_paoshang/btnLog");
    tour.wait(1);
    tour.stop(sys_exchange_main.name, "run");
    tour.tap("sys_exchange_main/unit_paoshang/btnLog");
    tour.wait(0.5);
    tour.stop(pop_paoshang_log.name);
    tour.leave(pop_paoshang_log);
    tour.visit(pop_paoshang_good, {.id = 2, .goodsId = GoodsId(101070)});
    tour.leave(pop_paoshang_good);
    tour.tap("sys_exchange_main/unit_paoshang/btnSearch");
    tour.stop(pop_expedition_treasure_sign.name);
    tour.leave(pop_expedition_treasure_sign);
    // The caravan come home, and the run cooling down once its goods are in.
    tour.serve([&player] { standin::moveRunEnd(player, standin::now() + 1); });
    tour.waitFor("sys_exchange_main/unit_paoshang/pnlState3", 5);
    tour.stop(sys_exchange_main.name, "run home");
    tour.tap("sys_exchange_main/unit_paoshang/btnUnload");
    // The rewards cover the window, so they are dismissed before the cooling state is looked for.
    dismissRewards(tour, "pop_tips_goods_list");
    tour.waitFor("sys_exchange_main/unit_paoshang/pnlState1");
    tour.stop(sys_exchange_main.name, "run cooling");
    // The first look at the own exchange is interrupted: a story, then the offline report, then a
    // second story. Each has to be cleared in this order before the page can be reached.
    tour.tap("sys_exchange_main/nodeTopBar/imgBtn2");
    tour.waitFor("pop_story_view/btnSkipStory");
    tour.tap("pop_story_view/btnSkipStory");
    tour.waitFor("pop_offline_report");
    tour.wait(0.5);
    tour.stop(pop_offline_report.name);
    tour.tapOutside();
    tour.waitFor("pop_story_view/btnSkipStory");
    tour.tap("pop_story_view/btnSkipStory");
    tour.waitForGone("pop_story_view");
    tour.wait(0.5);
    tour.stop(sys_exchange_main.name, "own");
    tour.tap("sys_exchange_main/unit_exchange/listLog");
    tour.wait(0.5);
    tour.stop(pop_exchange_log.name);
    tour.leave(pop_exchange_log);
    // Putting goods on sale runs through a picker, the shelf and a confirmation. The sale is
    // cancelled at the last step, so nothing is sold.
    tour.tap("sys_exchange_main/unit_exchange/pnlSellCell2");
    tour.waitFor("sys_exchange_main/unit_goods_select/btnType4");
    tour.tap("sys_exchange_main/unit_goods_select/btnType4");
    tour.wait(0.3);
    tour.stop(sys_exchange_main.name, "picker");
    tour.tap("sys_exchange_main/unit_goods_select/pnlItem1@紫芝/pnlTap");
    tour.waitFor("pop_exchange_shelf/btnDefinite");
    tour.stop(pop_exchange_shelf.name);
    tour.tap("pop_exchange_shelf/btnDefinite");
    tour.waitFor("pop_exchange_tip/btnDefinite");
    tour.stop(pop_exchange_tip.name, "sale");
    tour.tap("pop_exchange_tip/btnCancel");
    tour.leave(pop_exchange_shelf);
    tour.tap("sys_exchange_main/btnClose");
    tour.waitForGone("sys_exchange_main/unit_goods_select");
    tour.leave(sys_exchange_main);
    // The visit starts from sys_xuanjing, so the exchange window is left first. btnShiEr then
    // opens the friend's exchange in place of the player's own.
    visitFromSidebar(tour, "太虚子");
    tour.tap("sys_xuanjing/btnShiEr");
    tour.waitFor("sys_exchange_main/unit_exchange/pnlSellCell1/pnlGoods");
    tour.wait(0.5);
    tour.stop(sys_exchange_main.name, "friend");
    // The sides are reversed at a friend's: a cell where the friend is buying opens the window
    // labelled "sell", and a cell where the friend is selling opens "buy" further down.
    tour.tap("sys_exchange_main/unit_exchange/pnlBuyingCell1/pnlGoods");
    tour.waitFor("pop_exchange_goods/btnDefinite");
    tour.stop(pop_exchange_goods.name, "sell");
    tour.tap("pop_exchange_goods/btnDefinite");
    tour.waitFor("pop_exchange_tip/btnDefinite");
    tour.stop(pop_exchange_tip.name, "friend");
    // Cancelled as before, which leaves the goods window open beneath to be closed separately.
    tour.tap("pop_exchange_tip/btnCancel");
    tour.leave(pop_exchange_goods);
    tour.tap("sys_exchange_main/unit_exchange/pnlSellCell1/pnlGoods");
    tour.waitFor("pop_exchange_goods/btnDefinite");
    tour.stop(pop_exchange_goods.name, "buy");
    tour.leave(pop_exchange_goods);
    tour.leave(sys_exchange_main);
    tour.leave(sys_xuanjing);
}

TOUR(treasure) {
    standin::Player& player = tour.enter("veteran");
    // Granted before btnShiEr is tapped: with this item the button leads to
    // sys_expedition_treasure_main, where the other tour reached sys_exchange_main.
    tour.serve([&] { standin::grant(player, {{GoodsId(101071), 1}}); });
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.tap("sys_xuanjing/btnShiEr");
    tour.waitFor("sys_expedition_treasure_main/pnlCell1/pnlItem");
    tour.wait(1);
    tour.stop(sys_expedition_treasure_main.name);
    tour.tap("sys_expedition_treasure_main/pnlCell13/pnlItem");
    tour.wait(0.6);
    tour.stop(sys_expedition_treasure_main.name, "strip");
    tour.tap("sys_expedition_treasure_main/btnPerview");
    tour.stop(pop_expedition_treasure_boxpreview.name, {}, 0.5);
    tour.leave(pop_expedition_treasure_boxpreview);
    tour.tap("sys_expedition_treasure_main/btnTanbao");
    // Captured in mid-throw; the rewards come only afterwards and are awaited next.
    tour.stop(sys_expedition_treasure_main.name, "throw", 0.5);
    tour.waitFor("pop_tips_goods_list", 5);
    dismissRewards(tour, "pop_tips_goods_list");
    tour.tap("sys_expedition_treasure_main/btnToday");
    // The preview window from btnPerview again, now opened by btnToday, so a label tells the two
    // stops apart.
    tour.stop(pop_expedition_treasure_boxpreview.name, "today", 0.5);
    tour.leave(pop_expedition_treasure_boxpreview);
    tour.leave(sys_expedition_treasure_main);
}

}  // namespace cloudstep
