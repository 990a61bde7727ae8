/*
 * Sends the legend requests for chapters, levels, the chapter treasure and fights, and passes the
 * replies to the model. A fight has two halves joined by ResultModel: startBattle() saves the
 * reply's result there and starts the battle from its report, and afterBattle() reads it back when
 * the settlement ends. init() has to run first, since it registers both the server's pushes and
 * that last step.
 */
#include "game/campaign/legend/legend_ctrl.h"

#include "game/base/windows/shop_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "pb/errors/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void LegendCtrl::init() {
    addEvent(M_UprightGod::onSynData, [this](const M_UprightGod::Sync& push) { getModel().onSynData(push); });
    addSettlement(GAME_TYPED::LEGEND, {.onRealEnd = guard([this] { afterBattle(); })});
}

void LegendCtrl::getChaptersInfo() {
    request(M_UprightGod::reqChapters,
            [this](const M_UprightGod::Chapters& reply) { getModel().setChaptersInfo(reply); });
}

void LegendCtrl::getLevelByChapter(int chapterId, int index) {
    request(M_UprightGod::reqLevelByChapter, chapterId, [this, chapterId, index](const M_UprightGod::Levels& reply) {
        getModel().setLevelByChapter(reply, chapterId, index);
    });
}

void LegendCtrl::takeTreasure(int chapterId, Callback<> cbk) {
    request(M_UprightGod::takeLevelTreasure, chapterId, [this, chapterId, cbk] {
        // The callback runs before the model marks the treasure as taken, so it still finds the
        // old state there.
        cbk();
        getModel().upDataTakeTreasure(chapterId);
    });
}

void LegendCtrl::startBattle(int index) {
    if (battleGuard().getIsInBatter()) return;
    // Raised before the request goes out, so a second tap while the reply is on its way returns at
    // the check above.
    battleGuard().seInBatter(true);
    model<ResultModel>().saveOldRoleInfo();
    const auto play = [](const M_UprightGod::BattleReply& reply) {
        model<ResultModel>().setSaveData(
            {.ret = reply.ret,
             .rewards = toAmounts(reply.rewards),
             .normalRewards = toAmounts(reply.normalRewars),
             .payload = LegendResult{toAmounts(reply.normalRewars), toAmounts(reply.dropRewards)}});
        ctrl<BattleCtrl>().setIsBattleStar(true);
        ctrl<BattleCtrl>().startBattle(reply.report, GAME_TYPED::LEGEND);
    };
    request(M_UprightGod::startBattle, index, play, [](ErrorCode code) {
        refuseBattle(code);
        if (code == GameError::energyNotEnough) offerStamina();
    });
}

// Returns true only if a stamina item from the bag was put to use. With none in the bag, or when
// using it fails, the purchase window opens and the result is false.
bool LegendCtrl::offerStamina() {
    const GoodsId potion = model<BagModel>().findVitalityGoodsIdInBag();
    if (potion && ctrl<BagCtrl>().useBatchItems(potion)) return true;
    viewMgr().showUI(pop_good_buy, {.goodsId = model<BagModel>().getVitalityBuyGoodsId()});
    return false;
}

// A won level shows on the legend screen once its results, and the reward of a first win, have been seen.
void LegendCtrl::afterBattle() {
    const BattleResult& result = model<ResultModel>().getSaveData();
    if (!model<ResultModel>().isWon()) return;
    // With a reward to show, the new level is not announced here; only a win without one does so
    // directly.
    if (!result.rewards.empty()) {
        viewMgr().showUI(pop_hero_reward, {.rewards = result.rewards});
    } else {
        getModel().showNewLevel();
    }
}

}  // namespace cloudstep
