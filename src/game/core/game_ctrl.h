// The step from a login to the first screen, and what belongs to the whole run: the function flags and the exit.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"

namespace cloudstep {

// Each is a position, from 1, in the account service's string of "0" and "1".
enum class FUNC_FLAG_TYPES { no_recharge = 1, recharge_rebates, ios_majia_check };

class GameModel : public ModelBase {
public:
    // The player has changed or left the account; the root scene reboots.
    Event<> EVENT_RELOGIN;
};

class GameCtrl : public Ctrl<GameModel> {
public:
    // Creates every registered controller, so that no push is missed.
    void initCtrls();
    // Sends the load requests and gives their number; `onAnswered` hears of each reply by its message's name.
    int requestAll(Callback<std::string_view> onAnswered);
    // Fetches the role once more and runs the enter hooks.
    void start(Callback<> onFailed);

    void setFuncFlagData(std::string flags) { _dataFuncFlags = std::move(flags); }
    bool isFuncOpen(FUNC_FLAG_TYPES flag) const;

    // False where the publisher has switched purchases off.
    bool canRecharge() const { return !isFuncOpen(FUNC_FLAG_TYPES::no_recharge); }

    void exitGameTipsByKeyback();
    void exitGameTips();
    void exitGame();

private:
    std::string _dataFuncFlags;
};

}  // namespace cloudstep
