/*
 * Plugs the disciple feature into the client in one call: a main button, a daily play, the relay
 * of bag patches to DiscipleModel's events, the screen controller, and the details popup for a
 * tapped soul.
 */
#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/common/item/item_taps.h"
#include "game/roster/disciple/disciple_ctrl.h"
#include "game/roster/disciple/disciple_pages.h"
#include "game/stores/open/main_buttons.h"
#include "ui/view_mgr.h"

namespace cloudstep {
void installDisciple() {
    addMainButton(
        {.key = "ShenJiang", .window = "sys_disciple", .text = "道友", .strip = MainStrip::features, .rank = 60});
    aidePlays().add(AideType::Peiyang, dailyTaskPlay({402001, 402002}));
    DiscipleModel::relayBagChanges();
    registerCtrl<DiscipleCtrl>("disciple");
    addItemTap(GoodsType::DISCIPLE_SOUL, [](GoodsId id) { viewMgr().showUI(pop_soul_details, {.goodsId = id}); });
}

}  // namespace cloudstep
