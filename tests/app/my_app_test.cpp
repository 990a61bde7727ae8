/*
 * Runs the whole application inside a Game and checks its start, reboots, memory warnings and
 * scripted play. Tests mostly open a window through viewMgr(), act on it by its path and then look
 * at the client's or a service's state; waitFor lets the start reach a named window first.
 */
#include "app/my_app.h"

#include <gmock/gmock.h>

#include "app/client.h"
#include "app/game_scene.h"
#include "game/base/desktop_start.h"
#include "game/base/windows/dialog_windows.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "runtime/device.h"
#include "support/game/game.h"
#include "ui/drive/script.h"

// Declared by hand; the sanitizer runtime that the tests are linked with has to supply it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace cloudstep {
namespace {

TEST(MyApp, AHundredRebootsLeakNothing) {
    Game game;
    const auto rebootTimes = [&](int times) {
        for (int round = 0; round < times; ++round) {
            viewMgr().showUI(pop_one_btn, {.cb1 = [] { app().reboot(); }});
            viewMgr().showTip("再会");
            game.tap("pop_one_btn/btnMiddle");
        }
        return __sanitizer_get_current_allocated_bytes();
    };
    // The first 20 rounds fill caches and pools, so that only steady growth counts. The limit of
    // 16 KiB over the next 100 rounds comes to less than 164 bytes a reboot.
    const size_t warm = rebootTimes(20);
    EXPECT_LT(rebootTimes(100), warm + 16 * 1024);
    // The first boot and the 20 + 100 reboots.
    EXPECT_EQ(game.client().bootCount(), 121);
}

TEST(MyApp, ADesktopBuildForAToolStartsInItAndAPhoneBuildAsUsual) {
    // The editor writes beside its tables, here a copy of them in the data folder.
    const auto copyTables = [](Services&) {
        files().write(files().dataDir() + "res/db/battleConfig.json", "{}");
        files().addSearchPath(files().dataDir());
    };
    {
        // The same setting as for the desktop build below, so only the platform makes the
        // difference. The inner scope ends this game before the next one starts.
        Game phone({.device = {.platform = Platform::Android}, .settings = {"BATTLE_EDIT=true"}});
        phone.waitFor("sys_login");
    }
    Game game({.device = {.platform = Platform::Windows, .frameWidth = 1280, .frameHeight = 720},
               .settings = {"BATTLE_EDIT=true"},
               .prepare = copyTables});
    game.waitFor("sys_battle_edit_main");
    addDesktopStart(DesktopTool::battlePlayer, [] { viewMgr().showUI(pop_one_btn, {.desc = "技能播放器"}); });
    EXPECT_TRUE(startDesktopTool(DesktopTool::battlePlayer));
    game.expectText("pop_one_btn", "技能播放器");
}

TEST(MyApp, TheScreensOfTheStartAreDrawnWholeUntilTheLoginIsUp) {
    Game game({.watchesTheStart = true});
    game.waitFor("sys_update");
    EXPECT_TRUE(service<StartScreens>().coming);
    game.waitFor("sys_login");
    EXPECT_FALSE(service<StartScreens>().coming);
    // A restart goes through the start screens again, so the flag must come back.
    game.client().restart();
    EXPECT_TRUE(service<StartScreens>().coming);
}

TEST(MyApp, OnlyARealMemoryWarningMarksThePhone) {
    Game game;
    MyApp& application = game.client().application();
    // Level 20 is recorded but neither marks the phone nor counts as a warning; level 15 does
    // both, which is looked at after a wait.
    application.onMemoryWarning(20);
    EXPECT_FALSE(device().lowMemPhone);
    EXPECT_EQ(application.memWarnLevel(), 20);
    application.onMemoryWarning(15);
    game.wait(1);
    EXPECT_TRUE(device().lowMemPhone);
    EXPECT_EQ(application.memWarnTimes(), 1);
}

TEST(Script, PlaysItsStepsAndNamesTheLineThatFails) {
    Game game;
    const auto failsWith = [](std::string text) { return testing::ThrowsMessage<Fault>(testing::HasSubstr(text)); };
    viewMgr().showUI(pop_two_btn, {.desc = "要 走 吗"});
    EXPECT_TRUE(
        Script("s", "# leave\nexpect pop_two_btn \"要 走\"\ntap pop_two_btn/btnRight\nwait 0.1\nquit").play(game));
    EXPECT_THAT([&] { Script("s", "\ntap pop_two_btn/btnRight").play(game); }, failsWith("s:2: pop_two_btn"));
    // An unknown step is refused when the script is made, before anything is played.
    EXPECT_THAT([] { Script("s", "wait 1\nleap far"); }, failsWith("s:2: \"leap\" is not a step"));
}

}  // namespace
}  // namespace cloudstep
