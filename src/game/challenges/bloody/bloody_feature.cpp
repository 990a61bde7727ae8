/*
 * Hooks the tower into the rest of the game at start-up: its entrances, controller, loading step,
 * victory unit, red dots and the name and guide callbacks that other features call. The callbacks
 * look up the model or the tables when called, so they follow the current state.
 */
#include <algorithm>

#include "game/base/enter_game.h"
#include "game/base/guide.h"
#include "game/base/shop/shop_const.h"
#include "game/base/tower_names.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/bloody/bloody_ctrl.h"
#include "game/challenges/bloody/bloody_reddots.h"
#include "game/challenges/bloody/bloody_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

void installBloody() {
    addMainButton({.key = "ShiJueZhen",
                   .window = "sys_bloody_main",
                   .text = "十绝阵",
                   .strip = MainStrip::features,
                   .rank = 170});
    trialsHubRows().add({.number = 3,
                         .window = std::string(sys_bloody_main.name),
                         .desc = "闯十绝阵，合成稀有装备",
                         .title = "lunjian-0075",
                         .label = "lunjian-0041",
                         .background = "6537",
                         .effect = 5166});
    registerCtrl<BloodyCtrl>("bloody");
    // Outside the end of the tower this reply only refreshes the model, so loading opens no tower
    // screen.
    addLoad({.name = "bloody", .rank = 230}, [] { ctrl<BloodyCtrl>().getData(); });
    resultUnits().victory.add(GAME_TYPED::BLOODY, unit_bloody_win);
    installBloodyRedDots();
    TowerNames& names = service<TowerNames>();
    // Computes the id from the chapter's first level and does not check that the stage exists.
    names.ofLevelNum = [](int chapter, int levelNum) {
        return BloodyModel::getChapterName(BloodyModel::getLevelIdByNum(chapter, levelNum));
    };
    names.ofStage = [](int chapter, int stageIdx) {
        // Searches the table instead; an unknown stage becomes id 0, and getChapterName gives the
        // default name when no row has that id.
        return BloodyModel::getChapterName(BloodyModel::getLevelId(stageIdx, chapter).value_or(0));
    };
    service<GuideHosts>().hasBloodyStageData = [] { return model<BloodyModel>().getStageDate() != nullptr; };
}

}  // namespace cloudstep
