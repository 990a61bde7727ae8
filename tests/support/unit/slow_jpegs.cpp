#include "support/unit/slow_jpegs.h"

#include <cstdint>

namespace cloudstep {
namespace {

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

}  // namespace

std::string jpegSegment(unsigned char marker, const std::string& body) {
    const size_t length = body.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)}
        .append(body);
}

std::string progressiveJpeg(int side, int scans, std::string_view between) {
    const auto high = [](int value) { return static_cast<char>(value >> 8); };
    std::string jpeg = "\xFF\xD8";
    jpeg += jpegSegment(0xDB, std::string(1, '\0') + std::string(64, '\1'));
    jpeg +=
        jpegSegment(0xC2, {8, high(side), static_cast<char>(side), high(side), static_cast<char>(side), 1, 1, 0x11, 0});
    // One code of one bit for each table: no difference for the first coefficient, and for the others a run of
    // 2^14 and up to 2^14 - 1 more blocks with none.
    const std::string oneCode = std::string(1, '\1') + std::string(15, '\0');
    jpeg += jpegSegment(0xC4, std::string(1, '\x00') + oneCode + '\x00');
    const int blocks = (side / 8) * (side / 8);
    jpeg += jpegSegment(0xDA, {1, 1, 0, 0, 0, 0});
    Bits first;
    for (int block = 0; block < blocks; ++block) first.put(0, 1);
    jpeg += first.done();
    jpeg += jpegSegment(0xC4, std::string(1, '\x10') + oneCode + '\xE0');
    jpeg += between;
    Bits runs;
    for (int left = blocks; left > 0; left -= 32767) runs.put(0x7FFF, 15);
    const std::string others = runs.done();
    for (int scan = 0; scan < scans; ++scan) jpeg += jpegSegment(0xDA, {1, 1, 0, 1, 63, 0}) + others;
    return jpeg + "\xFF\xD9";
}

}  // namespace cloudstep
