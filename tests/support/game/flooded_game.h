// The game, with something done before each of its frames, as others flood the player while he plays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "support/game/game.h"

namespace cloudstep {

// A line of that many characters that differ from line to line, as people's do, which no compression makes much
// shorter: what the link carries is what they said.
inline std::string lineOf(int said, int characters = 50) {
    std::string line = fmt::format("{}：", said);
    std::uint32_t state = static_cast<std::uint32_t>(said) * 2654435761u + 12345u;
    for (int n = 0; n < characters; ++n) {
        state = state * 1664525u + 1013904223u;
        const char32_t character = U'\u4e00' + (state >> 8) % 0x5000;
        line += static_cast<char>(0xE0 | (character >> 12));
        line += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        line += static_cast<char>(0x80 | (character & 0x3F));
    }
    return line;
}

class FloodedGame : public Game {
public:
    void step() override {
        if (beforeEachFrame) beforeEachFrame();
        Game::step();
    }
    std::function<void()> beforeEachFrame;
};

}  // namespace cloudstep
