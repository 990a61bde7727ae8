/*
 * Sends the tower's requests, passes the replies to BloodyModel and opens the screen the model
 * gives back. A fight leaves through startBattle into the shared BattleCtrl, played or skipped,
 * and returns through two settlement hooks: afterPlayback shows the result, afterBattle moves the
 * run on to its next screen. The battle flag in BattleCtrl is raised before the request, so the
 * paths of startBattle that end without a battle lower it themselves.
 */
#include "game/challenges/bloody/bloody_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/challenges/bloody/bloody_windows.h"
#include "game/inventory/bag/bag_screens.h"
#include "pb/shijuezhen.h"
#include "runtime/log.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kBloodyCtrlSkipSound = 6050;

}  // namespace

void BloodyCtrl::init() {
    service<DiscountOffers>().buyDiscountGoods.subscribe(guard([this] { buyDiscountGoods(); }));
    addSettlement(GAME_TYPED::BLOODY,
                  {.onPlaybackEnd = guard([this] { afterPlayback(); }), .onRealEnd = guard([this] { afterBattle(); })});
}

// Only opens. When setStateChange gives a screen it has already fired EVENT_CLOSE_SCREENS, so the
// old ones are told to close before this one appears. Without a screen nothing changes.
void BloodyCtrl::route(std::optional<std::string_view> screen) {
    if (screen) viewMgr().showUI(*screen);
}

void BloodyCtrl::getData() {
    request(M_ShiJueZhen::getData, [this](const M_ShiJueZhen::Data& reply) { route(getModel().setOnGetData(reply)); });
}

void BloodyCtrl::start() {
    request(M_ShiJueZhen::start, [this](const M_ShiJueZhen::Start& reply) {
        route(getModel().setOnStarData(reply));
        // Checked after the routing, so the reward popup opens later than the tower screen and is
        // not hit by the closing event.
        if (getModel().IsHaveChapterReward()) viewMgr().showUI(pop_bloody_honoraria);
    });
}

void BloodyCtrl::startBattle(int index) {
    BattleCtrl& battle = ctrl<BattleCtrl>();
    if (battle.getIsInBatter()) return;
    battle.seInBatter(true);
    // Taken before the request goes out, so the role's values from before the fight are kept for
    // the result.
    model<ResultModel>().saveOldRoleInfo();
    const auto play = [this](const M_ShiJueZhen::Fight& reply) {
        BloodyModel& tower = getModel();
        // Must come before getWinStars below, which counts the stars from the fight stored here.
        tower.setOnStarBattle(reply);
        tower.setIsOnRevice(false);
        BattleCtrl& battle = ctrl<BattleCtrl>();
        model<ResultModel>().setSaveData({.ret = reply.ret.orElse(0),
                                          .stars = tower.getWinStars(),
                                          .rewards = toAmounts(reply.rewards),
                                          .payload = reply});
        if (!reply.report.has()) {
            logw("bloody: a fight without a report");
            // Without a report neither battle path runs, so the flag is lowered here; left up, it
            // would make the next startBattle return at once.
            battle.seInBatter(false);
            return;
        }
        battle.setIsBattleStar(true);
        const M_Fight::BattleRecord& record = *reply.report;
        // A skipped fight gets its data and game type first and then goes straight to onBattleEnd,
        // with a sound in place of the playback.
        if (tower.getIsSkipBatt()) {
            audio().playSound(kBloodyCtrlSkipSound);
            battle.setStarData({record.report, record.battleData, GAME_TYPED::BLOODY, record.changeAttacker});
            battle.setGameType(GAME_TYPED::BLOODY);
            battle.onBattleEnd();
            return;
        }
        battle.startBattle(record, GAME_TYPED::BLOODY);
    };
    request(M_ShiJueZhen::startBattle, index, play, [](ErrorCode code) {
        ctrl<BattleCtrl>().seInBatter(false);
        showErrorMsg(code);
    });
}

// The reply carries no data, so the index sent is captured and applied to the options the model
// still holds.
void BloodyCtrl::choseBuff(int index) {
    request(M_ShiJueZhen::choseBuff, index, [this, index] { route(getModel().setOnChoseBuff(index)); });
}

// The model may note the end of the tower here. The getData that follows then routes, where it
// would otherwise just refresh.
void BloodyCtrl::getStageReward() {
    request(M_ShiJueZhen::getStageReward, [this](const M_ShiJueZhen::StageReward& reply) {
        getModel().setOnGetStageReward(reply);
        getData();
    });
}

void BloodyCtrl::revive() {
    // Raised before the request, so afterPlayback takes the shared result path while the revive is
    // pending. An error lowers it here; after a success the next fight's reply does.
    getModel().setIsOnRevice(true);
    request(
        M_ShiJueZhen::revive,
        [this] {
            ctrl<BattleCtrl>().seInBatter(false);
            getModel().setOnRevive();
        },
        [this](ErrorCode code) {
            ctrl<BattleCtrl>().seInBatter(false);
            getModel().setIsOnRevice(false);
            showErrorMsg(code);
        });
}

void BloodyCtrl::getLastChalReward() {
    request(M_ShiJueZhen::getLastChalReward, [this](const M_ShiJueZhen::LastChalReward& reply) {
        std::optional<std::string_view> screen;
        const GoodsAmounts goods = getModel().setGetLastChalReward(reply, screen);
        // The tower screen opens first and the goods popup after it, since the routing has the
        // standing tower screens close.
        route(screen);
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods, .imgPath = "res/csbimages/common/tips_0002.png"});
    });
}

void BloodyCtrl::getCHapterReward() {
    request(M_ShiJueZhen::getCHapterReward, [this](const M_ShiJueZhen::ChapterRewards& reply) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = getModel().setOnGetCHapterReward(reply)});
    });
}

void BloodyCtrl::buyDiscountGoods() {
    request(M_ShiJueZhen::buyDiscountGoods, [this] { getModel().setOnBuyDiscountGoods(); });
}

// The tower's own win and defeat popups serve skipped fights; played ones, and a display ended by
// a revive, use the shared result.
void BloodyCtrl::afterPlayback() {
    const BloodyModel& tower = getModel();
    const bool won = model<ResultModel>().isWon();
    if (tower.getIsSkipBatt() && !tower.getIsOnRevice()) {
        viewMgr().showUI(won ? pop_bloody_win.name : pop_bloody_failure.name);
        return;
    }
    settlements().openSharedResult();
}

void BloodyCtrl::afterBattle() {
    const GoodsAmounts& extra = getModel().getSaveExtraReward();
    if (model<ResultModel>().isWon() && !extra.empty()) {
        // The extra goods come first, and the step is handed over as the popup's callback so that
        // the routing waits for it.
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = extra, .cb = guard([this] { afterBattleStep(); })});
        return;
    }
    afterBattleStep();
}

void BloodyCtrl::afterBattleStep() {
    BloodyModel& tower = getModel();
    // Routes before the switch, so the end summary or first-clear popup opens after the closing
    // event and the new screen.
    route(tower.setStateChange());
    switch (tower.onBatterView()) {
        case BloodyModel::AfterBattle::end: viewMgr().showUI(pop_bloody_end); break;
        case BloodyModel::AfterBattle::firstClear:
            viewMgr().showUI(pop_bloody_first_five, {.goodsList = toAmounts(tower.getBattleResult().firstRewards)});
            break;
        case BloodyModel::AfterBattle::none: break;
    }
}

}  // namespace cloudstep
