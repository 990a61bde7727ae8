/*
 * Two tours of the star grid: one from the lineup through the grid's pages, the other from the
 * main screen through search, bag and shop. In the first, the frame window is worked tab by tab,
 * and items are fed to it before the later tabs are seen. Both rely on the veteran owning the
 * items that are picked by name or number.
 */
#include "game/base/windows/god_grid_windows.h"
#include "game/base/windows/reward_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(god_grid) {
    tour.enter("veteran");
    tour.tap("win_botton/btnZhenRong");
    tour.tap("sys_lineup/btnR8");
    tour.stop(sys_god_grid_main);
    tour.tap("sys_god_grid_main/pnlGodGridItem3/pnlAll");
    tour.stop(sys_god_grid_main, "third");
    tour.tap("sys_god_grid_main/btnBuZhen");
    tour.stop(pop_god_grid_embattle);
    // Closes the formation popup, so that the attribute button beneath it can be tapped.
    tour.tap("pop_god_grid_embattle/btnQD");
    tour.tap("sys_god_grid_main/btnAttribute");
    tour.stop(sys_god_grid_info);
    tour.tap("sys_god_grid_info/btnGoto1");
    tour.stop(sys_god_grid_frame);
    tour.tap("sys_god_grid_frame/pnlGoods1");
    tour.tap("sys_god_grid_frame/pnlGoods2");
    // The exp that the last item brought, rising from the bar.
    tour.stop(sys_god_grid_frame, "gain", 0.2);
    // The same window again after the exp text has had time to rise, so this stop shows the
    // settled bar where the one before shows the motion.
    tour.stop(sys_god_grid_frame, "fed", 1.5);
    tour.tap("sys_god_grid_frame/btn_keyRefine");
    tour.stop(pop_once_god_tupo);
    tour.leave(pop_once_god_tupo);
    tour.tap("sys_god_grid_frame/nodeTopBar/imgBtn2");
    tour.stop(sys_god_grid_frame, "step");
    tour.tap("sys_god_grid_frame/nodeTopBar/imgBtn3");
    // Picked by the item's name, so it does not depend on its place in the list.
    tour.tap("sys_god_grid_frame/pnlGood@回春星元");
    tour.stop(sys_god_grid_frame, "inlay");
    tour.tap("sys_god_grid_frame/nodeTopBar/imgBtn4");
    tour.tap("sys_god_grid_frame/pnlGoods1@寒霜星元");
    tour.stop(sys_god_grid_frame, "devour");
}

TOUR(star_elements) {
    tour.enter("veteran");
    tour.tap("sys_main/btnXingGe");
    // A longer delay than most stops here; the search page is entered straight from the main
    // screen.
    tour.stop(sys_god_grid_main, "search", 2.5);
    tour.tap("sys_god_grid_main/btnBaoGuo");
    tour.stop(sys_godgrid_bag);
    tour.tap("sys_godgrid_bag/btn_type5");
    tour.tap("sys_godgrid_bag/pnlCell#1/btnMore");
    tour.stop(sys_godgrid_bag, "more");
    tour.tap("sys_godgrid_bag/btnClose");
    tour.tap("sys_god_grid_main/pnlCenter");
    tour.stop(sys_search_xianyuan);
    tour.tap("sys_search_xianyuan/btnSearchTen");
    // The ten finds are given a delay of 3 before they are seen, and the list must be left before
    // the shop button is tapped.
    tour.stop(pop_tips_goods_list, "search", 3);
    tour.leave(pop_tips_goods_list);
    tour.tap("sys_search_xianyuan/btnShop");
    tour.stop(sys_godgrid_shop);
    tour.tap("sys_godgrid_shop/btnItem3");
    tour.stop(sys_godgrid_shop, "r");
}

}  // namespace cloudstep
