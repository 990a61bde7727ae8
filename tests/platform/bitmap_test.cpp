// The picture reader keeps the work of a decode within bounds, as it keeps the pixels.
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>

#include "platform/fault.h"

namespace cloudstep {
namespace {

std::string segment(std::uint8_t marker, const std::string& body) {
    const size_t length = body.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           body;
}

// Entropy-coded bits, padded with ones and with a zero after each 0xFF byte.
class Bits {
public:
    void put(std::uint32_t bits, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            _byte = static_cast<std::uint8_t>(_byte << 1 | (bits >> bit & 1));
            if (++_filled == 8) flushByte();
        }
    }
    std::string done() {
        while (_filled != 0) put(1, 1);
        return std::move(_out);
    }

private:
    void flushByte() {
        _out += static_cast<char>(_byte);
        if (_byte == 0xFF) _out += '\0';
        _byte = 0;
        _filled = 0;
    }
    std::string _out;
    std::uint8_t _byte = 0;
    int _filled = 0;
};

// A grey progressive JPEG of one scan of the first coefficients and `scans` of the others, every one of them naught:
// a few bytes a scan, however large the picture.
std::string progressiveJpeg(int side, int scans) {
    const auto high = [](int value) { return static_cast<char>(value >> 8); };
    std::string jpeg = "\xFF\xD8";
    jpeg += segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));
    jpeg += segment(0xC2, {8, high(side), static_cast<char>(side), high(side), static_cast<char>(side), 1, 1, 0x11, 0});
    // One code of one bit for each table: no difference for the first coefficient, and for the others a run of
    // 2^14 and up to 2^14 - 1 more blocks with none.
    const std::string oneCode = std::string(1, '\1') + std::string(15, '\0');
    jpeg += segment(0xC4, std::string(1, '\x00') + oneCode + '\x00');
    jpeg += segment(0xC4, std::string(1, '\x10') + oneCode + '\xE0');
    const int blocks = (side / 8) * (side / 8);
    jpeg += segment(0xDA, {1, 1, 0, 0, 0, 0});
    Bits first;
    for (int block = 0; block < blocks; ++block) first.put(0, 1);
    jpeg += first.done();
    Bits runs;
    for (int left = blocks; left > 0; left -= 32767) runs.put(0x7FFF, 15);
    const std::string others = runs.done();
    for (int scan = 0; scan < scans; ++scan) jpeg += segment(0xDA, {1, 1, 0, 1, 63, 0}) + others;
    return jpeg + "\xFF\xD9";
}

// What decoding says within `limit`, or a failure that ends the test if it is still decoding.
std::string decodedWithin(std::chrono::milliseconds limit, const std::string& jpeg) {
    auto decoding = std::async(std::launch::async, [&] {
        try {
            const Bitmap picture = decodeImage(jpeg);
            return fmt::format("{}x{}", picture.width, picture.height);
        } catch (const Fault& fault) {
            return std::string(fault.what());
        }
    });
    if (decoding.wait_for(limit) == std::future_status::ready) return decoding.get();
    ADD_FAILURE() << "still decoding after " << limit.count() << " ms";
    std::_Exit(EXIT_FAILURE);
}

TEST(Bitmap, AJpegWhoseScansWouldKeepTheDecoderBusyIsRefusedInShortTime) {
    // As a picture of few scans, it is read.
    EXPECT_EQ(decodedWithin(std::chrono::seconds(5), progressiveJpeg(64, 2)), "64x64");
    EXPECT_EQ(decodedWithin(std::chrono::seconds(5), progressiveJpeg(2048, 15)), "2048x2048");
    // Of the most pixels and under two hundred kilobytes, each scan a pass over all its blocks.
    const std::string slow = progressiveJpeg(4096, 3000);
    ASSERT_LT(slow.size(), 200'000U);
    EXPECT_NE(decodedWithin(std::chrono::seconds(1), slow).find("16 times is refused"), std::string::npos);
    // And a small one as soon as its scans pass over it as often.
    EXPECT_NE(decodedWithin(std::chrono::seconds(1), progressiveJpeg(256, 16)).find("16 times is refused"),
              std::string::npos);
}

}  // namespace
}  // namespace cloudstep
