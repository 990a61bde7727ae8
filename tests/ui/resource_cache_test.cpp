/*
 * Runs the resource and cache managers on a small set of made-up tables, an atlas and a skin, with
 * time moved by hand. Requests are answered at once when there is nothing to wait for and
 * otherwise in later frames, so each test notes its callbacks as letters in a log and reads their
 * order. Releases, sets of images and skeletons, kept images and failed reads are followed the
 * same way, frame by frame.
 */
#include "ui/resource_cache.h"

#include <gtest/gtest.h>

#include "engine/render/image_cache.h"
#include "engine/scene/stage.h"
#include "engine/skin/skin.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "runtime/config.h"
#include "runtime/device.h"
#include "support/unit/descriptors.h"
#include "support/unit/faults.h"
#include "ui/cache_mgr.h"
#include "ui/components/spine_cache.h"

namespace cloudstep {
namespace {

using Kind = ResourceCache::Kind;

class Resources : public testing::Test {
protected:
    Resources() {
        files().addSearchPath(files().dataDir());
        // The first frame has 8x4 pixels in the sheet but a full size of 10x6, which neither the
        // sheet's rect nor the skin's 16x16 could give by chance.
        files().write("res/atlas/test.json", R"({"image": "t/sheet.png", "frames": {
            "packed_1.png": {"rect": [0, 0, 8, 4], "size": [10, 6]}, "packed_2.png": {"rect": [8, 0, 8, 4]}}})");
        files().write("res/db/resMapConfig.json", R"({"spine": {"model": {"1": ["t/model.png"]},
            "heti": {"2": ["t/heti.png"], "2_bg": ["t/back.png"]}}})");
        dbMgr().replaceTable("cache_strategy_config", R"([{"id": "main", "spine": [1, 2, 3]},
            {"id": "keep", "spine": [1], "images": ["t/a.png", "t/b.png", "t/a.png", "nowhere.png"]}])");
        // The skin draws pictures under t/ at 16x16, so the tests need no files for them.
        skin().addFile("test", "t/{name}.png 16x16 rect");
        cacheMgr();
    }

    void run(double seconds) {
        // Frames last a hundredth of a second, so run(0.1) is ten of them. Timers go before the
        // images' update, as a timer may ask for a picture.
        for (int frame = 0; frame < seconds * 100; ++frame) {
            clock.advance(0.01);
            timer().tick();
            images().update();
        }
    }
    Callback<> note(char mark) {
        return owner.guard([this, mark] { log += mark; });
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    Owner owner;
    std::string log;
};

TEST_F(Resources, ARequestWaitsOnlyForImagesThatNobodyAskedForBefore) {
    // The missing picture doesn't hold the request up. The third request is answered at once
    // although t/a.png is still loading, because it was asked for before, and so is the skeleton
    // 3, which has no entry in the map. The request made inside the first callback comes last,
    // hence "01abc".
    resourceCache().preLoadRes(Kind::Images, {"t/a.png", "packed_1.png", "nowhere.png"}, owner.guard([this] {
        log += 'a';
        resourceCache().preLoadRes(Kind::Images, {"t/c.png"}, note('c'));
    }));
    resourceCache().preLoadRes(Kind::Images, {"t/b.png"}, note('b'));
    resourceCache().preLoadRes(Kind::Images, {"t/a.png"}, note('0'));
    resourceCache().preLoadRes(Kind::Spine, {"3"}, note('1'));
    EXPECT_EQ(log, "01");
    run(0.1);
    EXPECT_EQ(log, "01abc");
    EXPECT_TRUE(images().isLoaded("t/sheet.png"));
}

TEST_F(Resources, AReleaseIsSpreadOverTimeAndEndsWithTheAtlases) {
    const ResourceCache::Names names{"t/a.png", "packed_1.png", "t/b.png"};
    resourceCache().preLoadRes(Kind::Images, names);
    run(0.1);
    EXPECT_EQ(images().frame("packed_1.png")->size, Size(10, 6));

    // The first name goes at once and the rest in turn: t/b.png between 0.55 and 0.65 seconds, and
    // the packed frame, whose whole sheet must go, only after that.
    resourceCache().releaseRes(Kind::Images, names);
    EXPECT_FALSE(images().isLoaded("t/a.png"));
    run(0.55);
    EXPECT_TRUE(images().isLoaded("t/b.png"));
    run(0.1);
    EXPECT_FALSE(images().isLoaded("t/b.png"));
    EXPECT_TRUE(images().isLoaded("packed_1.png"));
    run(0.1);
    EXPECT_FALSE(images().isLoaded("packed_1.png"));

    resourceCache().preLoadRes(Kind::Images, names, note('x'));
    // Once released, the names count as never asked for, so this request has to wait again.
    EXPECT_EQ(log, "");
}

TEST_F(Resources, ASetLoadsImagesAndThenSkeletonsAndCallsBackOnce) {
    cacheMgr().preloadRes("main", note('m'));
    cacheMgr().preloadRes("unknown", note('u'));
    EXPECT_FALSE(spineCache().isReady("res/anim/model/1/1.json"));
    run(0.1);
    // The unknown set has nothing to load and is answered first, though it was asked for second.
    EXPECT_EQ(log, "um");
    // The set lists only the number 2; the picture and skeleton of 2_bg come along with it.
    EXPECT_TRUE(images().isLoaded("t/back.png"));
    EXPECT_TRUE(spineCache().isReady("res/anim/model/1/1.json"));
    EXPECT_TRUE(spineCache().isReady("res/anim/heti/2_bg/2_bg.json"));
}

TEST_F(Resources, KeptImagesSurviveAClearingAndAreLockedOnce) {
    Node& layer = stage().add();
    cacheMgr().startLockKeepInfo(layer);
    cacheMgr().startLockKeepInfo(layer);
    run(1);
    images().removeUnusedTextures();
    // Both calls name the same pictures, so the second must add no further children. The children
    // keep the textures in use through the clearing above.
    EXPECT_EQ(layer.getChildrenCount(), 3);
    EXPECT_TRUE(images().isLoaded("t/b.png"));
}

// A table names pictures as a layout does: one beyond the resources is never read, whatever the path.
TEST_F(Resources, AKeptImageOutsideTheResourcesIsNeverRead) {
    const std::string secret = files().dataDir() + "secret.png";
    ASSERT_TRUE(files().write(secret, encodePng(Bitmap(8, 8))));
    // With this search path "../secret.png" does lead to the file, so it stays unread because it
    // is refused and not because it can't be found.
    files().addSearchPath(files().dataDir() + "res/");
    dbMgr().replaceTable("cache_strategy_config",
                         fmt::format(R"([{{"id": "keep", "images": ["{}", "../secret.png", "t/b.png"]}}])", secret));
    Node& layer = stage().add();
    cacheMgr().startLockKeepInfo(layer);
    run(1);
    EXPECT_EQ(layer.getChildrenCount(), 1);
    for (const std::string& path : {secret, std::string("../secret.png")})
        EXPECT_FALSE(images().isLoaded(path)) << path;
}

// A picture that an update brought in place of the skin's is its own once the descriptors that it could not be read
// for want of are back: neither a frame asked for meanwhile nor one loaded ahead keeps the skin's.
TEST_F(Resources, APictureNotReadForWantOfDescriptorsIsReadOnceTheyAreBack) {
    // The files are 3x2 and the skin's drawings 16x16, so the size tells which of the two a frame
    // came from.
    for (const std::string path : {"t/asked.png", "t/ahead.png"}) files().write(path, encodePng(Bitmap(3, 2)));
    const ExpectedFaults faults;
    ASSERT_EQ(whileDescriptorsRunOut([this] {
                  images().frame("t/asked.png");
                  resourceCache().preLoadRes(Kind::Images, {"t/ahead.png"}, note('a'));
                  run(0.1);
              }),
              EMFILE);
    for (const std::string path : {"t/asked.png", "t/ahead.png"}) {
        EXPECT_EQ(images().frame(path)->size, Size(3, 2)) << path;
        EXPECT_TRUE(faults.mention(path + " could not be read"));
    }
}

TEST_F(Resources, APhoneLowOnMemoryLoadsNothing) {
    device().lowMemPhone = true;
    cacheMgr().preloadRes("main", note('m'));
    cacheMgr().startLockKeepInfo(stage());
    // The callback still comes, and at once, so whoever waits for the set can go on without its
    // pictures.
    EXPECT_EQ(log, "m");
    run(1);
    EXPECT_EQ(images().textureCount(), 0);
}

}  // namespace
}  // namespace cloudstep
