// What the battle window needs to know of the game around it.
#pragma once

#include <functional>

#include "game/base/battle_const.h"
#include "game/base/ids.h"

namespace cloudstep {

// The systems that let a battle be skipped: after a few seconds, and at once.
struct SkipSystems {
    SystemId delayed;
    SystemId instant;
};
SkipSystems getSkipSystemId(GAME_TYPED gameType);

// A mode sets its own from install().
struct BattleHudHooks {
    // Whether the ten-formations tower lets its battles be skipped at once.
    std::function<bool()> isOpeNoWaitSkip = [] { return false; };
};
BattleHudHooks& battleHudHooks();

}  // namespace cloudstep
