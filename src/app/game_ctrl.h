// The step from a login to the first screen, and what belongs to the whole run: the function flags and the exit.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/base/game_flow.h"

namespace cloudstep {

class GameCtrl : public Ctrl<GameModel>, public GameFlow {
public:
    void initCtrls() override;
    int requestAll(Callback<std::string_view> onAnswered) override;
    void start(Callback<> onFailed) override;

    void setFuncFlagData(std::string flags) override { _dataFuncFlags = std::move(flags); }
    bool isFuncOpen(FUNC_FLAG_TYPES flag) const override;

    void exitGameTipsByKeyback() override;
    void exitGameTips() override;
    void exitGame() override;

private:
    std::string _dataFuncFlags;
};

}  // namespace cloudstep
