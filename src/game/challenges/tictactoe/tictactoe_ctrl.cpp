/*
 * Links the server's side of the board duel to TictactoeModel: pushes and replies are written into
 * the model, and its events then tell the windows. A game begins when onEnterReply stores it, and
 * most later handlers do nothing unless the model holds one. An attack goes from reqBattle to
 * onBattleReply, which records it, updates the board and either reports back at once or plays the
 * battle. After a played battle afterBattle reopens the board, and the result too if the duel
 * ended meanwhile. onOver saves the outcome before it clears the game.
 */
#include "game/challenges/tictactoe/tictactoe_ctrl.h"

#include <utility>

#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "pb/pvp.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace TictactoeConst;

constexpr int kMatchingWait = 5;
// Any other ret in a battle reply is handled as a loss.
constexpr std::int64_t kWon = 2;

auto quiet() {
    return [](ErrorCode) {};
}

}  // namespace

void TictactoeCtrl::init() {
    TictactoeModel& board = getModel();
    addEvent(M_Pvp::onMatch, [&board] {
        // The end of the wait is stored before the event and the window, so both can already read
        // it: at server time 1000 it is 1005.
        variables().setUserVar("ticMatchingWait", serverTime().getTime() + kMatchingWait);
        board.EVENT_MATCHED.fire();
        viewMgr().showUI(pop_tic_matching);
    });
    addEvent(M_Pvp::onEnter, [&board](const M_Pvp::Enter& enter) {
        if (enter.value.has()) board.EVENT_OPPONENT_ENTERED.fire();
    });
    // The game's pushes change nothing unless a game is held.
    addEvent(M_Pvp::onBegin, [&board](const M_Pvp::Begin& begin) {
        if (!board.inGame()) return;
        board.setBeginData(begin);
        board.EVENT_ROUND_BEGIN.fire();
        board.UPDATE_LATTICE.fire();
    });
    addEvent(M_Pvp::onOccupyChessBrd, [&board](const M_Pvp::Lattice& lattice) {
        if (!board.inGame()) return;
        const int pos = static_cast<int>(*lattice.pos);
        // Cells count from 1 to 9; a push for 0 or 10 is dropped before it reaches the model.
        if (pos < 1 || pos > kCells) return;
        board.upLatticeHp(pos, 0);
        board.doChessbrd(pos, lattice);
        board.UPDATE_LATTICE.fire();
    });
    addEvent(M_Pvp::onHpUpdate, [&board](const M_Pvp::HpUpdate& update) {
        if (!board.inGame()) return;
        board.upLatticeHp(static_cast<int>(*update.pos), *update.leftHp);
    });
    addEvent(M_Pvp::onStatus, [&board](const M_Pvp::Status& status) {
        if (board.inGame()) board.onStatus(status);
    });
    addEvent(M_Pvp::onOver, [this](const M_Pvp::Over& over) { onOver(over); });
    addSettlement(GAME_TYPED::TIC, {.onRealEnd = guard([this] { afterBattle(); })});
}

bool TictactoeCtrl::quickMode() {
    // With nothing stored the value falls back to 1, so quick mode is on until it is switched off.
    return variables().getUserVar("ticquick").asInt(1) == 1;
}

void TictactoeCtrl::jzqMatch() {
    requestQuietly(
        M_Pvp::jzqMatch, [] { log4net.debug("board duel matching"); }, quiet());
}

void TictactoeCtrl::jzqCannelMatch() {
    requestQuietly(M_Pvp::jzqCannelMatch, ignore, quiet());
}

void TictactoeCtrl::jzqEnter() {
    // Marks that an entry is awaited. The reply or loseEntry clears it, so an error that arrives
    // after the entry was already lost is shown but does not clear the model again.
    _entering = true;
    request(
        M_Pvp::jzqEnter, [this](const M_Pvp::Game& game) { onEnterReply(game, false); },
        [this](ErrorCode code) {
            showErrorMsg(code);
            if (_entering) loseEntry();
        });
}

void TictactoeCtrl::loseEntry() {
    _entering = false;
    variables().setUserVar("ticMatchingWait", 0);
    // The model is cleared before the event, so its listeners find no game left.
    getModel().clearData();
    getModel().EVENT_ENTRY_LOST.fire();
}

void TictactoeCtrl::getOffLineInfo() {
    // Passing keep as true skips the _entering check, since no entry was asked for, and an empty
    // reply then leaves everything as it is.
    requestQuietly(M_Pvp::getOffLineInfo, [this](const M_Pvp::Game& game) { onEnterReply(game, true); });
}

void TictactoeCtrl::onEnterReply(const M_Pvp::Game& game, bool keep) {
    if (!keep) {
        // The entry was given up meanwhile: its game is no longer shown.
        if (!std::exchange(_entering, false)) return;
        // An empty reply: the found game is gone from the server.
        if (game.playerInfo->empty()) return loseEntry();
    }
    // An empty reply: no game runs on the server.
    if (game.playerInfo->empty()) return;
    getModel().setJzqInfo(game);
    getModel().EVENT_READY.fire(keep);
}

void TictactoeCtrl::reqOccupy(const M_Pvp::Move& occupyData, const TicDesign& designData) {
    // The move and design are captured by value because the reply comes after the caller has
    // returned. The game may have ended by then, hence the inGame check.
    request(M_Pvp::occupy, occupyData, [this, occupyData, designData] {
        TictactoeModel& board = getModel();
        if (!board.inGame()) return;
        const std::optional<ItemId> item = board.getItemIdBylineupIndex(*occupyData.lineupIndex);
        // The model's item for the lineup index wins; the one from designData serves only when the
        // model has none.
        board.createLineupData(designData.index, item.value_or(designData.discItemId));
        board.setLatticeUiInfo(static_cast<int>(*occupyData.pos), designData.latticeType);
        board.EVENT_OCCUPIED.fire();
    });
}

void TictactoeCtrl::reqBattle(const M_Pvp::Move& move, Callback<TicQuickBattle> onQuick) {
    request(M_Pvp::battle, move,
            [this, move, onQuick](const M_Pvp::BattleReply& reply) { onBattleReply(move, reply, onQuick); });
}

void TictactoeCtrl::onBattleReply(const M_Pvp::Move& move, const M_Pvp::BattleReply& reply,
                                  const Callback<TicQuickBattle>& onQuick) {
    TictactoeModel& board = getModel();
    if (!board.inGame()) return;
    // The record is shared, so the name and confId filled in further down also reach whoever kept
    // the pointer when it was inserted.
    auto battle = std::make_shared<TicBattle>(TicBattle{.reply = reply, .occupyData = move});
    board.insertReport(battle);
    board.EVENT_ATTACKED.fire();
    const int pos = static_cast<int>(*move.pos);
    // The defender's cell is copied and its name read before the win branch puts the attacker on
    // this position.
    M_Pvp::Lattice cell = board.getLatticeLineupInfo(pos);
    // Without a defender the handling stops here: the report and the attack event stand, but no
    // result is saved, nothing is played and onQuick is not called.
    if (!cell.confId.has() || cell.confId->value() == 0) return;
    battle->name = board.getPosRoleName(pos);
    battle->confId = TictactoeModel::getDiscipleConfId(*cell.confId);
    const bool won = *reply.ret == kWon;
    // afterBattle takes the record back out of this slot once the battle is over.
    model<ResultModel>().setSaveData({.ret = static_cast<int>(won ? BATTLE_RESULT::WIN : BATTLE_RESULT::LOSE),
                                      .payload = std::shared_ptr<const TicBattle>(battle)});
    board.setSlotBattle(battle);
    const std::optional<ItemId> attacker = board.getItemIdBylineupIndex(*move.lineupIndex);
    if (won) {
        if (attacker) board.createLineupData(pos, *attacker);
    } else {
        // On a loss the defender stays: its cell is written back marked as attacked, the attacker
        // is set as failed, and the report gets the defender's remaining share of health.
        cell.isAttack = 1;
        board.doChessbrd(pos, cell);
        if (attacker) board.setDiscipleFail(*attacker);
        board.setFailReport(pos, static_cast<int>(*reply.leftHpRatio));
    }
    // Quick mode skips the battle and hands the caller the won cell, or nullopt after a loss.
    if (quickMode()) return onQuick({.wonCell = won ? std::optional<int>(pos) : std::nullopt});
    // If another battle is already on screen, this one is not started and only the board is
    // updated.
    if (!ctrl<BattleCtrl>().getIsInBatter()) play(battle);
    board.UPDATE_LATTICE.fire();
}

void TictactoeCtrl::play(const TicBattlePtr& battle) {
    // Fired before the battle starts, so that listening windows can react while the board is still
    // up.
    getModel().EVENT_LEAVE_FOR_BATTLE.fire();
    BattleCtrl& battles = ctrl<BattleCtrl>();
    battles.startBattle(*battle->reply.report, GAME_TYPED::TIC);
    battles.setIsBattleStar(true);
}

// An unknown number or a running battle makes this do nothing. The result slot is written again
// first, as it may hold a different battle by now.
void TictactoeCtrl::replay(int number) {
    const TicBattlePtr battle = getModel().getBattleReport(number);
    if (!battle || ctrl<BattleCtrl>().getIsInBatter()) return;
    const bool won = *battle->reply.ret == kWon;
    model<ResultModel>().setSaveData({.ret = static_cast<int>(won ? BATTLE_RESULT::WIN : BATTLE_RESULT::LOSE),
                                      .payload = std::shared_ptr<const TicBattle>(battle)});
    getModel().setSlotBattle(battle);
    play(battle);
}

void TictactoeCtrl::giveup() {
    // The game is cleared only once the server has accepted; a failed request leaves it running.
    request(M_Pvp::giveup, [this] { getModel().clearData(); });
}

void TictactoeCtrl::getJZQData() {
    requestQuietly(M_Pvp::getJZQData, [this](const M_Pvp::Attainment& reply) { getModel().setAttainmentInfo(reply); });
}

void TictactoeCtrl::closeResult() {
    getModel().clearOverData();
}

namespace {

void showRewardsTictactoeCtrl(const GoodsAmounts& shown) {
    if (shown.empty()) return;
    TipsGoodsListArgs args;
    for (const GoodsAmount& reward : shown)
        args.goodsList.push_back({.goodsId = reward.goodsId, .amount = reward.amount});
    viewMgr().showUI(pop_tips_goods_list, args);
}

}  // namespace

void TictactoeCtrl::reqReward(const M_Pvp::RewardRequest& body, GoodsAmounts shown) {
    // The popup lists the rewards the caller passed in, not the reply's, and only after success.
    // The attainment is fetched again so that the claim shows there.
    request(M_Pvp::reqReward, body, [this, shown] {
        getJZQData();
        showRewardsTictactoeCtrl(shown);
    });
}

void TictactoeCtrl::reqAchiveReward(int type, GoodsAmounts shown) {
    request(M_Pvp::reqAchiveReward, static_cast<std::int64_t>(type), [this, shown] {
        getJZQData();
        showRewardsTictactoeCtrl(shown);
    });
}

void TictactoeCtrl::onOver(const M_Pvp::Over& over) {
    TictactoeModel& board = getModel();
    if (!board.inGame()) return;
    // eheadInfo is copied out of the model here because clearData runs at the end of this method.
    TicOver end{.flag = *over.flag, .eheadInfo = *board.getEheadInfo()};
    end.rewards = toAmounts(*over.rewards);
    board.setOverData(std::move(end));
    const bool playing = ctrl<BattleCtrl>().getIsInBatter();
    if (playing) {
        // The board is away for the battle; after it the board and the result open.
        board.markTicResult();
    } else {
        viewMgr().showUI(sys_tictactoe);
    }
    // The flag tells listeners whether a battle still covers the board, in which case the window
    // was not opened above.
    board.EVENT_OVER.fire(playing);
    board.clearData();
}

void TictactoeCtrl::afterBattle() {
    const BattleResult& slot = model<ResultModel>().getSaveData();
    // The type must match the payload stored by onBattleReply and replay exactly. The result opens
    // only if the slot holds a non-null record with ticResult set; otherwise just the board comes
    // back.
    const auto* battle = slot.as<std::shared_ptr<const TicBattle>>();
    viewMgr().showUI(sys_tictactoe);
    if (battle && *battle && (*battle)->ticResult) viewMgr().showUI(pop_tic_result);
}

}  // namespace cloudstep
