/*
 * Walks the draws: a single one played through by taps, the preview of its bonuses, then a draw of
 * ten shown from a list made here, and the windows left over. Many stops carry exact seconds,
 * because they picture a moment within an animation.
 */
#include "game/base/windows/shop_windows.h"
#include "game/base/windows/sougod_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(sougod) {
    tour.enter("veteran");
    tour.tap("win_botton/btnJishi");
    tour.stop(sys_shop_hall, "draws");
    tour.tap("sys_shop_hall/souGod2");
    tour.stop(sys_sougod_lottery_ten);
    tour.tap("sys_sougod_lottery_ten/btnSouOne");
    tour.tap("sys_sougod_lottery_ten/imgDark2");
    tour.wait(1.6);
    tour.tap("sys_sougod_lottery_ten/btnRadom");
    // The three waits add up on one running animation: pictures at about 0.9, 2.8 and 3.7 s after
    // the tap. A longer look at one phase shifts those after it.
    tour.stop(sys_sougod_lottery_ten, "picking", 0.9);
    tour.stop(sys_sougod_lottery_ten, "card", 1.9);
    tour.stop(sys_sougod_lottery_ten, "result", 0.9);
    tour.stop(pop_sougod_get_one);
    tour.tap("pop_sougod_get_one/pnlClose");

    tour.tap("sys_sougod_lottery_ten/btnPreviewGift");
    tour.tap("sys_sougod_bonus/pnlSlot3/itemView");
    tour.stop(sys_sougod_bonus);
    ViewBase& preview = *viewMgr().findUI(sys_sougod_bonus);
    // No screen holds this row by itself.
    preview.widget("pnlTable").removeAllChildren();
    // The table is emptied first, so the unit made here is its one row, filled by hand.
    preview.createUnitView(unit_sougod_bonus_cell, preview.widget("pnlTable")).updateData(SougodBonusRow{1});
    tour.stop(sys_sougod_bonus, "sample");
    tour.leave(sys_sougod_bonus);
    tour.leave(sys_sougod_lottery_ten);
    tour.stop(sys_shop_hall, "drawn");
    tour.visit(sys_sougod_lottery_one);

    std::vector<GoodsId> drawn;
    // Ten ids, of which 330001 and 330002 come twice, so the result also has to show duplicates.
    for (const int id : {330001, 320001, 330003, 350002, 330002, 340001, 330001, 360003, 310001, 330002})
        drawn.emplace_back(id);
    viewMgr().showUI(pop_sougod_get_ten, {.list = drawn, .searchType = SOUGODID::TEN});
    tour.stop(pop_sougod_get_ten, "turning", 4);
    tour.stop(pop_sougod_person);
    // pop_sougod_person is tapped shut three times before the ten can be pictured at the end;
    // another list may need another count.
    for (int rare = 0; rare < 3; ++rare) tour.tap("pop_sougod_person/pnlClose");
    tour.stop(pop_sougod_get_ten, "", 2.5);
    tour.leave(pop_sougod_get_ten);

    tour.visit(sys_sougod_one);
    tour.visit(sys_sougod_ten);
    viewMgr().showUI(sys_sougod_ten);
    tour.tap("sys_sougod_ten/btnGoTen");
    tour.tap("sys_sougod_ten/btnRandom");
    tour.stop(sys_sougod_ten, "picking", 4.4);
    tour.leave(sys_sougod_ten);
    viewMgr().showUI(pop_sougod_hexagram, {.index = 3});
    tour.stop(pop_sougod_hexagram, "", 0.6);
}

}  // namespace cloudstep
