#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/canzhang/canzhang_ctrl.h"
#include "game/challenges/canzhang/canzhang_reddots.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_taps.h"

namespace cloudstep {

void installCanZhang() {
    registerCtrl<CanZhangCtrl>("canzhang");
    installCanZhangRedDots();
    addLoad(LoadStep::canzhang, [] { ctrl<CanZhangCtrl>().getLackChapterInfo(); });
    resultUnits().victory.add(GAME_TYPED::DUOCANZHANG, unit_canzhang_win);
    resultUnits().defeat.add(GAME_TYPED::DUOCANZHANG, unit_canzhang_fail);
    for (const GoodsType type : {GoodsType::DAOFA, GoodsType::LACKCHAPTER}) {
        addItemTap(type, [](GoodsId goodsId) { viewMgr().showUI(pop_canzhang_msg, goodsId); });
    }
}

}  // namespace cloudstep
