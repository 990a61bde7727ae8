#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>

#include "game/account/login/update/pack_manager.h"
#include "patchmaker/patch_maker.h"
#include "platform/files.h"
#include "support/game/game.h"
#include "support/game/package.h"

namespace {

// The client's waits for the disk: for one file, and for all that it wrote.
std::atomic<int> gFileWaits = 0;
std::atomic<int> gWholeWaits = 0;
// Whether the release still counted as undone at its wait for all.
std::atomic<bool> gUndoneAtTheWait = false;

template <typename Call>
Call* next(const char* name) {
    return reinterpret_cast<Call*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fdatasync(int file) {
    static const auto real = next<int(int)>("fdatasync");
    ++gFileWaits;
    return real(file);
}

extern "C" int syncfs(int file) {
    static const auto real = next<int(int)>("syncfs");
    ++gWholeWaits;
    gUndoneAtTheWait = cloudstep::PackManager::isNeedUnpack();
    return real(file);
}

namespace cloudstep {
namespace {

// A phone's flash can take milliseconds for each wait, which the script thread would spend at the screen's opening.
TEST(FirstRun, TheReleaseWaitsForTheDiskOnceAndIsMarkedDoneAfterIt) {
    Game game({.prepare = provideWritablePackage, .watchesTheStart = true});
    PatchContent packed;
    for (int number = 0; number < 40; ++number) packed[fmt::format("res/packed/{}.txt", number)] = "packed";
    writeFirstRunPack(files().packageRoot(), packed);
    gFileWaits = 0;
    gWholeWaits = 0;

    game.restart();
    game.expectText("sys_unpack", "正在释放资源，不会消耗流量(16/40)");
    EXPECT_EQ(gFileWaits, 0);
    game.waitFor("sys_update");
    EXPECT_EQ(files().read("res/packed/39.txt"), "packed");
    EXPECT_FALSE(PackManager::isNeedUnpack());
    EXPECT_EQ(gWholeWaits, 1);
    EXPECT_TRUE(gUndoneAtTheWait);
}

}  // namespace
}  // namespace cloudstep
