// The board duel's traffic: matching, entering and reconnecting, placing and attacking pieces, surrender, the
// attainment record and its claims, and the pushes that move the game on. Everything it learns goes into the model,
// whose events the windows follow.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/goods.h"
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"

namespace cloudstep {

class TictactoeCtrl : public Ctrl<TictactoeModel> {
public:
    void init();

    void jzqMatch();
    void jzqCannelMatch();
    void jzqEnter();
    // Gives up the found game, whose first round has not come in time; a refused or empty entry does the same.
    void loseEntry();
    void getOffLineInfo();
    // Puts the chosen disciple on an empty cell once the server agrees.
    void reqOccupy(const M_Pvp::Move& occupyData, const TicDesign& designData);
    // `onQuick` hears of a battle decided in quick mode, which the board draws in place of playing it.
    void reqBattle(const M_Pvp::Move& move, Callback<TicQuickBattle> onQuick = {});
    void giveup();
    void getJZQData();
    // The player has read the end of the last game.
    void closeResult();
    void reqReward(const M_Pvp::RewardRequest& body, GoodsAmounts shown);
    void reqAchiveReward(int type, GoodsAmounts shown);

    // Plays again the player's battle of that number in this game.
    void replay(int number);
    // Quick mode: the board plays a short animation in place of the full battle.
    static bool quickMode();

private:
    void onEnterReply(const M_Pvp::Game& game, bool keep);
    void onBattleReply(const M_Pvp::Move& move, const M_Pvp::BattleReply& reply,
                       const Callback<TicQuickBattle>& onQuick);
    void onOver(const M_Pvp::Over& over);
    void afterBattle();
    void play(const TicBattlePtr& battle);

    // An entry was sent and neither answered nor given up.
    bool _entering = false;
};

}  // namespace cloudstep
