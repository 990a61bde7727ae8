/*
 * Hooks the lineup into the game: its controllers, the bag's question about worn equipment, the
 * red dots, the request for the grids on loading and the tap on a disciple item.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/item/item_taps.h"
#include "game/roster/lineup/lineup_reddots.h"
#include "game/roster/lineup/lineup_tips.h"
#include "game/stores/bag/bag_hooks.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/lineup/worn_gear.h"
#include "ui/view_mgr.h"

namespace cloudstep {
void installLineup() {
    registerCtrl<LineupCtrl>("lineup");
    registerCtrl("lineupTips", [] { watchLineupTips(); });
    // Worn means that a search over the wearers finds one for that very item id.
    service<BagHooks>().isWornEquip = [](ItemId itemId) { return findWearer(Gear::equip, itemId).has_value(); };
    installLineupRedDots();
    addLoad({.name = "lineup", .rank = 60}, [] { ctrl<LineupCtrl>().reqLineupGrids(); });
    addItemTap(GoodsType::DISCIPLE, [](GoodsId goodsId) { viewMgr().showUI(pop_lineup_tips, {.goodsId = goodsId}); });
}

}  // namespace cloudstep
