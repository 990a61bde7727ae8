// The picture reader keeps the work of a decode within bounds, as it keeps the pixels.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

// The library's header needs these first.
#include <jpeglib.h>
#include <cstddef>
#include <cstdio>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stop_token>
#include <thread>

#include "platform/fault.h"
#include "support/unit/slow_jpegs.h"

namespace cloudstep {
namespace {

// What decoding says within `limit`, or a failure that ends the test if it is still decoding.
std::string decodedWithin(std::chrono::milliseconds limit, const std::string& jpeg, std::stop_token stop = {}) {
    auto decoding = std::async(std::launch::async, [&] {
        try {
            const Bitmap picture = decodeImage(jpeg, stop);
            return fmt::format("{}x{}", picture.width, picture.height);
        } catch (const Fault& fault) {
            return std::string(fault.what());
        }
    });
    if (decoding.wait_for(limit) == std::future_status::ready) return decoding.get();
    ADD_FAILURE() << "still decoding after " << limit.count() << " ms";
    std::_Exit(EXIT_FAILURE);
}

struct Coding {
    bool arithmetic = false;
    // Of one colour, each of its channels at these levels, where the picture is not a pattern: three for red, green and
    // blue, four for inks, kept inverted as the Adobe marker that the library writes with them says.
    std::vector<unsigned char> flat;
    // Scans of one coefficient each, of the components in turn: each scan's component and coefficient.
    std::vector<std::pair<int, int>> scans;
};

// A colour picture of `side` pixels square, written by the JPEG library itself.
std::string writtenJpeg(int side, const Coding& coding) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* written = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &written, &size);
    info.image_width = info.image_height = side;
    const bool inks = coding.flat.size() == 4;
    info.input_components = inks ? 4 : 3;
    info.in_color_space = inks ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    info.arith_code = coding.arithmetic ? TRUE : FALSE;
    std::vector<jpeg_scan_info> script;
    for (const auto& [component, coefficient] : coding.scans) {
        script.push_back({.comps_in_scan = 1, .component_index = {component}, .Ss = coefficient, .Se = coefficient});
    }
    if (!script.empty()) {
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(side * info.input_components);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < side && !coding.flat.empty(); ++x) {
            std::copy(coding.flat.begin(), coding.flat.end(), row.begin() + x * info.input_components);
        }
        for (int x = 0; x < side && coding.flat.empty(); ++x) {
            row[x * 3] = static_cast<unsigned char>(x ^ y);
            row[x * 3 + 1] = static_cast<unsigned char>(x * y >> 4);
            row[x * 3 + 2] = static_cast<unsigned char>((x + y) * 7);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(written), size);
    std::free(written);
    return jpeg;
}

TEST(Bitmap, AJpegIsReadUnlessItsDecoderReachesMoreScansThanAPictureHasUseForWhateverLiesBetweenItsMarkers) {
    using std::chrono::seconds;
    // As a picture of few scans, it is read.
    EXPECT_EQ(decodedWithin(seconds(5), progressiveJpeg(64, 2)), "64x64");
    EXPECT_EQ(decodedWithin(seconds(5), progressiveJpeg(2048, 15)), "2048x2048");
    // A legal script that sends each coefficient in a scan of its own: the three first ones, then the luma's others.
    Coding single;
    for (int component = 0; component < 3; ++component) single.scans.emplace_back(component, 0);
    for (int coefficient = 1; coefficient < 64; ++coefficient) single.scans.emplace_back(0, coefficient);
    EXPECT_EQ(decodedWithin(seconds(10), writtenJpeg(2048, single)), "2048x2048");
    // Arithmetic coding, which takes a while at the most pixels, but no more than the picture's own work.
    EXPECT_EQ(decodedWithin(seconds(30), writtenJpeg(4096, {.arithmetic = true})), "4096x4096");

    // Of the most pixels and under two hundred kilobytes, each scan a pass over all its blocks: with nothing between
    // the scans, with a stray byte that the decoder skips after the table that follows the first, and behind a
    // comment and a stray byte.
    const std::string comment = jpegSegment(0xFE, "made by hand");
    for (const auto& [scans, between] : {std::pair(30'000, std::string()), std::pair(30'000, std::string(1, '\0')),
                                         std::pair(3'000, comment + '\0')}) {
        const std::string slow = progressiveJpeg(4096, scans, between);
        ASSERT_LT(slow.size(), 2'000'000U);
        EXPECT_NE(decodedWithin(seconds(3), slow).find("more than 500 scans is refused"), std::string::npos)
            << scans << " scans behind " << between.size() << " bytes";
    }
}

TEST(Bitmap, AJpegIsReadInItsColours) {
    const auto near = [](const Coding& coding, Pixel expected) {
        const Pixel shown = decodeImage(writtenJpeg(16, coding)).at(8, 8);
        const auto close = [](int a, int b) { return std::abs(a - b) <= 4; };
        EXPECT_TRUE(close(shown.r, expected.r) && close(shown.g, expected.g) && close(shown.b, expected.b) &&
                    shown.a == 255)
            << fmt::format("{} {} {} {}", shown.r, shown.g, shown.b, shown.a);
    };
    near({.flat = {200, 120, 40}}, {200, 120, 40, 255});
    near({.flat = {200, 200, 200}}, {200, 200, 200, 255});
    // Magenta ink, no black; then cyan ink at half, with half black.
    near({.flat = {255, 0, 255, 255}}, {255, 0, 255, 255});
    near({.flat = {128, 255, 255, 128}}, {64, 128, 128, 255});
}

TEST(Bitmap, AJpegStopsDecodingSoonOnceAskedTo) {
    const std::string jpeg = progressiveJpeg(4096, 480);
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_NE(decodedWithin(std::chrono::seconds(1), jpeg, stopped.get_token()).find("stopped"), std::string::npos);
    std::stop_source later;
    std::jthread asking([&later] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        later.request_stop();
    });
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_NE(decodedWithin(std::chrono::seconds(3), jpeg, later.get_token()).find("stopped"), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(300));
}

}  // namespace
}  // namespace cloudstep
