/*
 * Walks the shop hall tab by tab, with the windows that a purchase opens, then builds a page that
 * no tab leads to and shows the remaining windows directly.
 */
#include "game/base/windows/shop_windows.h"
#include "game/base/windows/xiahun_windows.h"
#include "tour/tour.h"
#include "ui/view.h"

namespace cloudstep {

TOUR(shop) {
    tour.enter("veteran");
    tour.tap("win_botton/btnJishi");
    tour.tap("sys_shop_hall/btn2");
    tour.tap("sys_shop_hall/btnRefresh");
    tour.tap("sys_shop_hall/pnlItem#1/btnExchange");
    // The goods tip is closed before the stop, so that the hall's picture is taken without it.
    tour.waitFor("pop_tips_goods_list");
    tour.leave("pop_tips_goods_list");
    tour.stop(sys_shop_hall, "souls", 2);
    tour.tap("sys_shop_hall/pnlItem#6/btnExchange");
    tour.stop(pop_xia_tips);
    tour.leave(pop_xia_tips);
    tour.visit(pop_xiahun_once);

    tour.tap("sys_shop_hall/btn4");
    tour.stop(sys_shop_hall, "jade");
    tour.tap("sys_shop_hall/btn3");
    tour.stop(sys_shop_hall, "mall");
    tour.visit(pop_good_buy, {.goodsId = GoodsId(112001)});
    tour.visit(pop_noenough_tips);

    // No screen holds this page by itself.
    ViewBase& hall = *viewMgr().findUI(sys_shop_hall);
    // The hall must still be open here, as the pointer found is used at once. Its table is hidden
    // to leave the room to the page put into FileNode_2.
    hall.widget("pnl_tbView").setVisible(false);
    hall.createUnitView(unit_shop_spiderman, hall.widget("FileNode_2"));
    tour.stop(sys_shop_hall, "entries");
    tour.visit(sys_spiderman_one);
    tour.visit(sys_spiderman_ten);
    viewMgr().showUI(sys_spiderman_bonus, {});
    tour.tap("sys_spiderman_bonus/pnlSlot2");
    tour.stop(sys_spiderman_bonus);
}

}  // namespace cloudstep
