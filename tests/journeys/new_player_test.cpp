#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/game/tutorial.h"
#include "ui/drive/script.h"

namespace cloudstep {
namespace {

TEST(NewPlayer, FromTheFirstStartToTheEndOfTheFirstChapter) {
    GameOptions options = withTutorial();
    options.watchesTheStart = true;
    Game game(options);
    const std::string path = "tests/journeys/new_player.script";
    EXPECT_TRUE(Script(path, files().read(path).value()).play(game));
    EXPECT_EQ(currentGuideStep(), kLastTutorialStep);
    EXPECT_EQ(game.server().player("newcomer").gender(), 2);
}

}  // namespace
}  // namespace cloudstep
