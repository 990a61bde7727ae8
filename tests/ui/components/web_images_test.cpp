// Pictures downloaded for a text are decoded away from the game's thread, both when their download is answered and
// from the copy kept on the device.
#include "ui/components/web_images.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/render/image_cache.h"
#include "platform/files.h"
#include "platform/md5.h"
#include "runtime/logger.h"
#include "support/screen/screen.h"
#include "support/unit/held_web.h"
#include "support/unit/slow_jpegs.h"

namespace cloudstep {
namespace {

using std::chrono::milliseconds;

// Runs `work` here, which must be back within `limit`: past that the test fails, and ends, as this thread is held.
void within(milliseconds limit, const std::function<void()>& work) {
    std::promise<void> back;
    std::thread watch([done = back.get_future(), limit] {
        if (done.wait_for(limit) == std::future_status::ready) return;
        std::fprintf(stderr, "the game's thread is still held after %lld ms\n", static_cast<long long>(limit.count()));
        std::_Exit(EXIT_FAILURE);
    });
    work();
    back.set_value();
    watch.join();
}

struct WebImagesTest : testing::Test {
    WebImagesTest() {
        logger().setConsole([this](LogOutput, std::string_view line) { lines.emplace_back(line); });
    }

    // Frames go on meanwhile, in real time, as the threads that decode take it.
    bool framesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            screen.step();
            ++frames;
            std::this_thread::sleep_for(milliseconds(2));
        }
        return true;
    }

    Callback<const std::string&> onLoaded() {
        return owner.guard([this](const std::string& name) { loaded.push_back(name); });
    }

    bool logged(std::string_view text) const {
        return std::ranges::any_of(lines,
                                   [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    Owner owner;
    Screen screen;
    HeldWeb& web = Services::current().provide<HttpClient, HeldWeb>();
    std::vector<std::string> lines;
    std::vector<std::string> loaded;
    int frames = 0;
    const std::string url = "https://example.invalid/notice.jpg";
    const std::string copy = files().dataDir() + "web_images/" + md5Hex(url);
    // Thirty thousand scans, behind a stray byte that the decoder skips: a minute's work, were it all done.
    const std::string slow = progressiveJpeg(2048, 30'000, std::string(1, '\0'));
    const std::string picture = encodePng(Bitmap(8, 8, {10, 20, 30, 255}));
};

TEST_F(WebImagesTest, ADownloadedPictureIsDecodedAwayFromTheGameThreadAndKeptOnlyOnceItProvesAPicture) {
    service<WebImages>().fetch(url, false, onLoaded());
    ASSERT_EQ(web.urls.size(), 1U);
    within(milliseconds(300), [&] { web.answer({.status = 200, .body = slow}); });
    ASSERT_TRUE(framesUntil([&] { return logged("more than 500 scans is refused"); }));
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(files().exists(copy));

    service<WebImages>().fetch(url, true, onLoaded());
    ASSERT_EQ(web.urls.size(), 2U);
    web.answer({.status = 200, .body = picture});
    EXPECT_TRUE(loaded.empty()) << "not from inside the answer";
    ASSERT_TRUE(framesUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(images().frame(loaded[0])->size, Size(8, 8));
    EXPECT_EQ(files().read(copy), picture);
}

TEST_F(WebImagesTest, TheCopyKeptOnTheDeviceIsDecodedAwayFromTheGameThreadAndFetchedAnewWhenItIsNoPicture) {
    files().write(copy, slow);
    within(milliseconds(300), [&] { service<WebImages>().fetch(url, false, onLoaded()); });
    EXPECT_TRUE(web.urls.empty());
    ASSERT_TRUE(framesUntil([&] { return !web.urls.empty(); }));
    EXPECT_TRUE(logged("more than 500 scans is refused"));
    web.answer({.status = 200, .body = picture});
    ASSERT_TRUE(framesUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(files().read(copy), picture);

    // A second text that shows it takes the picture held, as the copy is.
    service<WebImages>().fetch(url, false, onLoaded());
    ASSERT_TRUE(framesUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(web.urls.size(), 1U);
}

}  // namespace
}  // namespace cloudstep
