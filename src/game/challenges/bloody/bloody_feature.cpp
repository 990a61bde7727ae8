#include <algorithm>

#include "game/base/enter_game.h"
#include "game/base/guide.h"
#include "game/base/shop/shop_const.h"
#include "game/base/tower_names.h"
#include "game/base/windows/result_windows.h"
#include "game/challenges/bloody/bloody_ctrl.h"
#include "game/challenges/bloody/bloody_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The shop's reward tab, and the shop button of the tower's screens, are lit while a reward of a stage reached waits.
void shopRewardRd(int shopType) {
    if (shopType != ShopTyped::XUEZHAN_AWARD) return;
    const ShopEntries entries = model<ShopModel>().getShopInfosByType(shopType, false);
    const bool waiting = std::ranges::any_of(entries, [](const M_RoleShop::Entry& entry) {
        return entry.canBuy.orElse(false) && (!entry.leftCount.has() || *entry.leftCount > 0);
    });
    redDots().setRedDot(redDots().idOf(sys_bloody_equip, "btnItem4"), waiting);
    redDots().sendUpEvent();
}

}  // namespace

void installBloody() {
    trialsHubRows().add({.number = 3,
                         .window = std::string(sys_bloody_main.name),
                         .desc = "闯十绝阵，合成稀有装备",
                         .title = "lunjian-0075",
                         .label = "lunjian-0041",
                         .background = "6537",
                         .effect = 5166});
    registerCtrl<BloodyCtrl>("bloody");
    addLoad(LoadStep::bloody, [] { ctrl<BloodyCtrl>().getData(); });
    resultUnits().victory.add(GAME_TYPED::BLOODY, unit_bloody_win);
    redDotRules().watch([] {
        model<ShopModel>().EVENT_UPDATE_SHIJUE.subscribe([](int shopType) { shopRewardRd(shopType); });
        model<ShopModel>().EVENT_UPDATE_LUNJIAN.subscribe([](int shopType) { shopRewardRd(shopType); });
    });
    TowerNames& names = service<TowerNames>();
    names.ofLevelNum = [](int chapter, int levelNum) {
        return BloodyModel::getChapterName(BloodyModel::getLevelIdByNum(chapter, levelNum));
    };
    names.ofStage = [](int chapter, int stageIdx) {
        return BloodyModel::getChapterName(BloodyModel::getLevelId(stageIdx, chapter).value_or(0));
    };
    service<GuideHosts>().hasBloodyStageData = [] { return model<BloodyModel>().getStageDate() != nullptr; };
}

}  // namespace cloudstep
