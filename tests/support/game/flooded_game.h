// The game, with something done before each of its frames, as others flood the player while he plays.
#pragma once

#include <functional>

#include "support/game/game.h"

namespace cloudstep {

class FloodedGame : public Game {
public:
    void step() override {
        if (beforeEachFrame) beforeEachFrame();
        Game::step();
    }
    std::function<void()> beforeEachFrame;
};

}  // namespace cloudstep
