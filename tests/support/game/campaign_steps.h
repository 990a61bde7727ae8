// The taps that take a test through the campaign's maps, battles and result windows.
#pragma once

#include <string_view>

#include "support/game/game.h"

namespace cloudstep {

// Waits for the target, closing any dialogue and level-up popup that comes first.
void waitPastStories(Game& game, std::string_view target);
// From the chapter map, or from wherever the bottom bar shows. Both count from 1.
void openChapter(Game& game, int chapter);
void openLevel(Game& game, int level);
// Cuts the running battle short.
void skipBattle(Game& game);
// The same, ending it in a defeat whatever the server's outcome, for the windows of a lost fight.
void skipBattleLost(Game& game);
void tapUntilGone(Game& game, std::string_view window);
// The same, after waiting past stories for the window.
void tapAway(Game& game, std::string_view window);
// From the stage map and back to it.
void winLevel(Game& game, int level);

}  // namespace cloudstep
