/*
 * Shows the shared widgets and popups that belong to no single feature. A gallery view is filled
 * with sample data first, then helpers open rewards, purchases, floaters, paintings and sources
 * one group after another. The gallery stays in use throughout: the floaters are captured over it,
 * and the last helper hides its contents to make room for its own panels.
 */
#include "game/base/res_type.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_windows.h"
#include "game/common/item/rune_cell.h"
#include "game/common/painting/painting_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/common/widgets/attr_line.h"
#include "game/common/widgets/cost_line.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "game/common/widgets/star_row.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/equip/equip_tips.h"
#include "game/stores/open/open_config.h"
#include "support/game/gallery.h"
#include "tour/tour.h"

namespace cloudstep {
namespace {

// Goods shared by the gallery and the popups below, so one change here alters several stops at
// once.
constexpr GoodsId kPotion{112001};
constexpr GoodsId kChest{117002};
constexpr GoodsId kDisciple{350025};
constexpr GoodsId kRune{600013};

// Looks up each child by name and type, so the names here must match the gallery's layout. It has
// to run before the first stop at sys_gallery.
void fillGallery(ViewBase& gallery) {
    gallery.child<TabBar>("tabs").setTabs({"道  具", "装  备", "碎  片"}, {});
    // Graying comes after setTabs, once the three buttons exist to be addressed.
    gallery.child<TabBar>("tabs").setBtnGrays(true, 3);
    // Labels and keys are matched by position, 道友 with 11 through 专属 with 15, so both lists must
    // keep the same length.
    gallery.child<TabBar>("keyed").setBtnStr({"道友", "装备", "道法", "符纹", "专属"}, {11, 12, 13, 14, 15});
    gallery.child<ItemCell>("cell").show({kPotion, 15000});
    gallery.child<ItemCell>("cell").addEffect();
    auto& equip = gallery.child<ItemCell>("equip");
    equip.updateData({.goodsId = GoodsId{212001}, .amount = 1, .star = 3});
    equip.setLv(48);
    equip.setRefineLv("十二");
    gallery.child<ItemCell>("soul").show({GoodsId{450025}, 30});
    gallery.child<RuneCell>("rune").updateData({.goodsId = kRune, .level = 6});
    gallery.child<HeadCell>("head").showRole();
    gallery.child<DiscipleFigure>("figure").showGoods(kDisciple);
    gallery.child<StarRow>("stars").setStars(3);
    // Both lists carry the same attribute ids in the same order, the second with the higher
    // values: 101 goes from 1200 to 1320.
    gallery.child<AttrList>("attrs").setAttrs({{101, 1200}, {102, 86}, {104, 9800}},
                                              {{101, 1320}, {102, 95}, {104, 10780}});
    gallery.child<RewardRow>("rewards").setGoods({{ResType::YUANBAO, 200}, {kPotion, 3}, {kDisciple, 1}, {kRune, 2}});
    gallery.child<CostLine>("cost").setCosts({{ResType::SILBER, 12500}, {kPotion, 999}});
}

void visitRewards(Tour& tour) {
    tour.visit(pop_tips_goods, {.goodsId = ResType::YUANBAO, .amount = 200});
    const GoodsAmounts two{{ResType::SILBER, 250000}, {kPotion, 3}};
    tour.visit(pop_tips_goods_list, {.goodsList = two});
    RewardList many{{kDisciple, 1}, {kRune, 1}, {kChest, 2, true}};
    // The remainder gives varied amounts that are still repeatable: 100001 gives 91, 100008 gives
    // 1 and 112001 gives 63. None of these ids is a multiple of 97, so no amount is zero. With the
    // three entries above, the list holds ten.
    for (const int id : {100001, 100002, 100004, 100008, 101009, 101010, 112001})
        many.push_back({GoodsId{id}, id % 97});
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = many, .extraGoods = {{kPotion, 1, false, true}, {kChest, 1}}});
    tour.stop(pop_tips_goods_list, "many", 5);
    tour.leave(pop_tips_goods_list);
    tour.visit(pop_tips_goods_list_sigle_title);
}

void visitPurchases(Tour& tour) {
    // One counter serves both windows that sell by number type; the cast is needed because the id
    // is written as a plain integer.
    const auto counter = static_cast<NumberType>(303);
    tour.visit(pop_number_buy_thief, {.numberId = counter});
    tour.visit(pop_challenge_buy, {.numberType = counter});
    tour.visit(pop_common_good_buy, {.goodsId = kChest, .amount = 2, .price = 180});
    tour.visit(pop_common_choose_buy, {.goodsId = kPotion, .priceGoods = ResType::SILBER, .price = 5000});
}

// Takes over the gallery's body, so it must follow every stop that still needs the sample widgets.
void visitSources(Tour& tour, ViewBase& gallery) {
    tour.visit(pop_item_approach, {.goodsId = GoodsId{109001}});
    // The old widgets are hidden before the two panels are added. In the other order the loop
    // would hide the new panels as well.
    for (Widget* shown : gallery.widget("screenBody").getWidgets()) shown->setVisible(false);
    Widget& body = gallery.widget("screenBody");
    gallery.createUnitView(unit_jump_view, body.add<Panel>(Size{560, 366}), {.goodsId = kDisciple});
    gallery.createUnitView(unit_path_model_cell, body.add<Panel>(Size{560, 112}), {.function = FunctionId{19}});
    tour.stop(sys_gallery, "sources");
}

void visitFloaters(Tour& tour) {
    auto& tips = ctrl<TipsCtrl>();
    // These figures agree with the power tip further down: 70710 - 69430 = 1280, the fightPoint
    // given here.
    tips.getModel().setLst({.wxds_streLevel = 3, .fightPoint = 1280, .changeAttrs = {{Attr{101, 64}, Attr{204, 150}}}});
    // The level rises by 14 in 10 trueTimes, with crits of both kinds counted.
    equipStreTips({.level = 10}, {.level = 24, .trueTimes = 10, .critCount = 2, .critCount2 = 1});
    tour.stop(sys_gallery, "floater");
    equipStreTips({}, {.critCount = 1}, true);
    tour.wait(0.5);
    tips.powerTips(69430, 70710);
    tour.stop(sys_gallery, "power", 0.55);
    // Clears the tips so that they do not linger into the windows visited next.
    tips.cleanTipsView();
}

void visitPaintings(Tour& tour) {
    // Going by name lets one loop handle both windows.
    for (const std::string_view painting : {pop_join_single_painting.name, pop_join_double_painting.name}) {
        viewMgr().showUI(painting);
        tour.stop(painting, {}, 3);
        tour.leave(painting);
    }
}

}  // namespace

// Runs the helpers in a fixed order. Floaters come while the gallery is still intact, and sources
// come last because they hide its widgets.
TOUR(common) {
    tour.enter("veteran");
    ViewBase& gallery = showGallery();
    fillGallery(gallery);
    tour.stop(sys_gallery);
    // The top and bottom bars are told which window is open, as the gallery itself is neither of
    // the windows they are set for. The top bar is then switched to the bag after its stop.
    viewMgr().updateData(win_top, HandelOpenUI{"sys_main"});
    viewMgr().updateData(win_botton, HandelOpenUI{"sys_main"});
    tour.stop(win_top, "main");
    viewMgr().updateData(win_top, HandelOpenUI{"sys_bag_view"});

    tour.tap("sys_gallery/cell");
    tour.stop(pop_item_des_tip);
    tour.leave(pop_item_des_tip);
    // Takes whichever row comes first in the table, so the table must have at least one row.
    tour.visit(pop_game_tips, {.systemId = config<GameTipsRow>().begin()->systemId});
    visitRewards(tour);
    visitPurchases(tour);
    visitFloaters(tour);
    visitPaintings(tour);
    visitSources(tour, gallery);
}

}  // namespace cloudstep
