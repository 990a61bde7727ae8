/*
 * Plugs equipment into the game: its main buttons, daily plays, bag relay, controller and the tap
 * on a chip.
 */
#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/item/item_taps.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "game/inventory/equip/equip_tips.h"
#include "game/stores/open/main_buttons.h"
#include "ui/view_mgr.h"

namespace cloudstep {
void installEquip() {
    // This button and the next open the same window from different strips; only this one has a
    // shownUntil condition.
    addMainButton({.key = "ZhuangBei",
                   .window = "sys_equip_main",
                   .text = "装备",
                   .strip = MainStrip::features,
                   .rank = 30,
                   .shownUntil = "YangCheng"});
    addMainButton(
        {.key = "ZhuangBei2", .window = "sys_equip_main", .text = "装备", .strip = MainStrip::cultivation, .rank = 10});
    aidePlays().add(AideType::ZBJinglian, dailyTaskPlay({415001, 415002}));
    aidePlays().add(AideType::ZBQianghua, dailyTaskPlay({405001, 405002}));
    // Call this once only: each call adds another subscriber, and every equipment event would then
    // fire twice.
    EquipModel::relayBagChanges();
    registerCtrl<EquipCtrl>("equip");
    addItemTap(GoodsType::EQUIP_CHIP, [](GoodsId chip) { viewMgr().showUI(pop_chip_path, {.goodsId = chip}); });
}

}  // namespace cloudstep
