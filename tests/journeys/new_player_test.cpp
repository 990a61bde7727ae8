/*
 * Plays a newcomer's tutorial to its last step in two ways, by a script read from a file and by a
 * short script that hands over to followGuide. Both end by checking the guide's step in the client
 * and the gender that the server keeps for the account.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/game/tutorial.h"
#include "ui/drive/script.h"

namespace cloudstep {
namespace {

// A script that cannot be read fails the test as well, since value() is taken from the result of
// the read.
TEST(NewPlayer, FromTheFirstStartToTheEndOfTheFirstChapter) {
    GameOptions options = withTutorial();
    options.watchesTheStart = true;
    Game game(options);
    const std::string path = "tests/journeys/new_player.script";
    EXPECT_TRUE(Script(path, files().read(path).value()).play(game));
    EXPECT_EQ(currentGuideStep(), kLastTutorialStep);
    EXPECT_EQ(game.server().player("newcomer").gender(), 2);
}

// The road of the script as a hurried player takes it, from an account name with an emoji to the tasks.
TEST(NewPlayer, DoubleTapsFromTheLoginScreenOnKeepTheGuide) {
    // The options are complete before Game is made from them.
    GameOptions options = withTutorial();
    options.watchesTheStart = true;
    Game game(options);
    const std::string start = R"(
        wait sys_notice 30
        tap sys_notice/btnKnow 2
        type sys_login/editAccount 云游🐉客
        type sys_login/editPassword secret
        tap sys_login/btnAccessGame 2
        tap sys_login/btnAccessServe 2
        wait sys_xuzhang_pre/imgHelp 180
        tap sys_xuzhang_pre/imgHelp 2
        tap pop_xuzhang_role/imgFeMaleD 2
        tap pop_xuzhang_role/imgChoice 2
        quit)";
    EXPECT_TRUE(Script("the start", start).play(game));
    // The script stops at its quit with the role chosen, and the guide's own steps lead on from
    // there.
    followGuide(game, {.taps = 2, .pause = 0.3});
    EXPECT_EQ(currentGuideStep(), kLastTutorialStep);
    // The server is asked by the very name typed above, so the emoji must have arrived there
    // whole.
    EXPECT_EQ(game.server().player("云游🐉客").gender(), 2);
}

}  // namespace
}  // namespace cloudstep
