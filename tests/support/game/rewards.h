// Gets past a reward popup as a player does.
#pragma once

#include "support/game/game.h"

namespace cloudstep {

inline void dismissRewards(Game& game, std::string_view popup) {
    game.waitFor(popup);
    game.wait(1.5);
    game.tapOutside();
    game.waitForGone(popup);
}

}  // namespace cloudstep
