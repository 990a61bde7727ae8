// What the features ask of the game's flow, which stands above them all: entering the game, leaving it, and the
// switches that the account service sends. The flow installs itself (`setGameFlow`); it is a fault to ask before.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/lifetime.h"
#include "runtime/model_base.h"

namespace cloudstep {

// Each is a position, from 1, in the account service's string of "0" and "1".
enum class FUNC_FLAG_TYPES { no_recharge = 1, recharge_rebates, ios_majia_check };

class GameModel : public ModelBase {
public:
    // The player has changed or left the account; the root scene reboots.
    Event<> EVENT_RELOGIN;
};

class GameFlow {
public:
    virtual ~GameFlow() = default;

    // Creates every registered controller, so that no push is missed.
    virtual void initCtrls() = 0;
    // Sends the load requests and gives their number; `onAnswered` hears of each reply by its message's name.
    virtual int requestAll(Callback<std::string_view> onAnswered) = 0;
    // Fetches the role once more and runs the enter hooks.
    virtual void start(Callback<> onFailed) = 0;

    virtual void setFuncFlagData(std::string flags) = 0;
    virtual bool isFuncOpen(FUNC_FLAG_TYPES flag) const = 0;
    // False where the publisher has switched purchases off.
    bool canRecharge() const { return !isFuncOpen(FUNC_FLAG_TYPES::no_recharge); }

    virtual void exitGameTipsByKeyback() = 0;
    virtual void exitGameTips() = 0;
    virtual void exitGame() = 0;
};

GameFlow& gameFlow();
void setGameFlow(std::function<GameFlow&()> find);

}  // namespace cloudstep
