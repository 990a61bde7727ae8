/*
 * Hooks the fragment raids into the rest of the game in one call: the entrances, the controller,
 * the red dots, the load of the player's fragments, the result panels and the taps on items.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/canzhang/canzhang_ctrl.h"
#include "game/challenges/canzhang/canzhang_reddots.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/common/item/item_taps.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installCanZhang() {
    addMainButton(
        {.key = "CanZhang", .window = "sys_canzhang", .text = "夺残篇", .strip = MainStrip::features, .rank = 150});
    trialsHubRows().add({.number = 2,
                         .window = std::string(sys_canzhang.name),
                         .desc = "夺取残篇，合成稀有道法",
                         .title = "lunjian-0074",
                         .label = "lunjian-0042",
                         .background = "6536",
                         .effect = 5165});
    registerCtrl<CanZhangCtrl>("canzhang");
    installCanZhangRedDots();
    // The controller is looked up when the load runs, not when it is registered here.
    addLoad({.name = "canzhang", .rank = 260}, [] { ctrl<CanZhangCtrl>().getLackChapterInfo(); });
    // Keyed by the game type that CanZhangCtrl::challenge starts its battles with, so a rob gets
    // these panels.
    resultUnits().victory.add(GAME_TYPED::DUOCANZHANG, unit_canzhang_win);
    resultUnits().defeat.add(GAME_TYPED::DUOCANZHANG, unit_canzhang_fail);
    // A daofa and a fragment open the same window, which therefore has to accept either kind of
    // id.
    for (const GoodsType type : {GoodsType::DAOFA, GoodsType::LACKCHAPTER}) {
        addItemTap(type, [](GoodsId goodsId) { viewMgr().showUI(pop_canzhang_msg, goodsId); });
    }
}

}  // namespace cloudstep
