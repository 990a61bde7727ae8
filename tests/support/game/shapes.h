// The shapes of screen that a window is played on to see that it lies right on each: a phone, a tall phone and a
// tablet.
//
//     forEachShape([](Game& game) {
//         game.enter("veteran");
//         game.tap("sys_main/btnLianMeng");
//     });
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/game/game.h"

namespace cloudstep {

struct FrameShape {
    int width;
    int height;

    // As a failure names it: "720x1280".
    std::string name() const { return fmt::format("{}x{}", width, height); }
    GameOptions options() const { return {.device = {.frameWidth = width, .frameHeight = height}}; }
};

inline constexpr std::array<FrameShape, 3> kShapes{{{720, 1280}, {1080, 2400}, {1536, 2048}}};

// Plays `play` on each shape, on a game of its own, the shape named in what fails; a fatal failure ends it there.
template <class Play>
void forEachShape(Play play) {
    for (const FrameShape& shape : kShapes) {
        SCOPED_TRACE(shape.name());
        Game game(shape.options());
        play(game);
        if (testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace cloudstep
