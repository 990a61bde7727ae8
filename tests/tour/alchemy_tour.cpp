/*
 * Two tours of the pill pavilion and its recipes. The first fills the furnace with three herbs,
 * opens it, looks at the previews and follows one cycle to its rewards. The second opens an atlas
 * and a recipe from the storehouse. Both leave their windows from the top down.
 */
#include "game/homeland/alchemy/alchemy_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "standin/features/juxian.h"
#include "tour/tour.h"

namespace cloudstep {

// The pill pavilion: the furnace at rest and mid-cycle, the herb picker, the previews, the recipes and the rewards.
TOUR(alchemy) {
    // The disciple is stationed before the player enters, so the player is fetched from the server
    // by name. The stop at the rewards, near the end, counts on it.
    tour.serve([&tour] { standin::stationCopy(tour.server().player("veteran"), 3, GoodsId(340011)); });
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("sys_xuanjing/pnlUI");
    // The scene is moved sideways to bring the furnace's button into reach, then given half a
    // second to come to rest.
    tour.drag("sys_xuanjing/vwScene", {-500, 0});
    tour.wait(0.5);
    tour.tap("sys_xuanjing/btnLianDan");
    tour.stop(sys_alchemy, "closed furnace");
    tour.tap("sys_alchemy/pnlChoose1");
    tour.stop(sys_alchemy_choose_drug);
    tour.tap("sys_alchemy_choose_drug/pnlCell@灵谷/btnChoose");
    // The picker covers the furnace, so it must be gone before the next place is tapped.
    tour.waitForGone("sys_alchemy_choose_drug");
    tour.tap("sys_alchemy/pnlChoose2");
    tour.tap("sys_alchemy_choose_drug/pnlCell@紫芝/btnChoose");
    tour.waitForGone("sys_alchemy_choose_drug");
    tour.tap("sys_alchemy/pnlChoose3");
    tour.stop(sys_alchemy_choose_drug, "two chosen");
    tour.tap("sys_alchemy_choose_drug/pnlCell@朱果/btnChoose");
    tour.waitForGone("sys_alchemy_choose_drug");
    tour.stop(sys_alchemy, "herbs chosen");
    // This opens the furnace, with two seconds for the change. The previews and the cycle below
    // are taken from the open furnace.
    tour.tap("sys_alchemy/btnEightDiagram");
    tour.wait(2);
    tour.stop(sys_alchemy, "open furnace");
    tour.tap("sys_alchemy/btnItem1");
    tour.stop(pop_alchemy_bowl_preview, "plate");
    tour.leave(pop_alchemy_bowl_preview);
    tour.tap("sys_alchemy/btnBowl1");
    tour.stop(pop_alchemy_bowl_preview, "bowl");
    tour.leave(pop_alchemy_bowl_preview);
    tour.tap("sys_alchemy/btnLianDan");
    // One cycle is caught twice, about 2 seconds after the tap and about 8, before the wait for
    // its rewards begins.
    tour.wait(2);
    tour.stop(sys_alchemy, "reels", 0);
    tour.wait(6);
    tour.stop(sys_alchemy, "plate stops", 0);
    tour.waitFor("pop_tips_goods_list", 40);
    tour.wait(1.5);
    tour.stop("pop_tips_goods_list", "alchemy with a dispatched disciple");
    // The rewards have no button to close them here; a tap outside does it.
    tour.tapOutside();
    tour.waitForGone("pop_tips_goods_list");
    tour.tap("sys_alchemy/btnDanfang");
    tour.stop(pop_alchemy_danfang);
    tour.leave(pop_alchemy_danfang);
    tour.leave(sys_alchemy);
    tour.leave(sys_xuanjing);
}

// The recipe atlas and a clue, from the homeland's storehouse.
TOUR(alchemy_atlas) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.tap("sys_xuanjing/pnlCangKu");
    // The atlas lies in the first group of goods and the recipe in the second, and each opens a
    // window of its own.
    tour.tap("pop_xuanjing_storehouse/pnlContent/pnlGoods1@聚灵丹图谱/pnlGoodsItem");
    tour.stop(pop_danfang_compose, "one clue of three");
    tour.leave(pop_danfang_compose);
    tour.tap("pop_xuanjing_storehouse/pnlContent/pnlGoods2@聚灵丹方/pnlGoodsItem");
    tour.stop(pop_danfang_track_des);
    tour.leave(pop_danfang_track_des);
    tour.leave(pop_xuanjing_storehouse);
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
