#include <algorithm>
#include <bit>
#include <cstring>

#include "net/sproto.h"

namespace cloudstep {
namespace {

constexpr size_t kGroupSize = 8;
constexpr unsigned kLiteralMark = 0xff;
constexpr size_t kLongestRun = 256;
constexpr int kDenseEnoughForRun = 6;

// The group at that offset, padded with zeros.
std::uint64_t groupAt(std::string_view bytes, size_t offset) {
    std::uint64_t group = 0;
    if (bytes.size() - offset >= kGroupSize) {
        std::memcpy(&group, bytes.data() + offset, kGroupSize);
    } else {
        std::memcpy(&group, bytes.data() + offset, bytes.size() - offset);
    }
    return group;
}

// Bit n is set when byte n is not zero.
unsigned maskOf(std::uint64_t group) {
    constexpr std::uint64_t lowBits = 0x7f7f7f7f7f7f7f7f;
    const std::uint64_t highBitOfEachByte = (((group & lowBits) + lowBits) | group) & ~lowBits;
    constexpr std::uint64_t gatherIntoTopByte = 0x0002040810204081;
    return static_cast<unsigned>(highBitOfEachByte * gatherIntoTopByte >> 56);
}

// Writes the literal run that starts at `offset` and moves `offset` past it.
char* packRun(std::string_view plain, size_t& offset, char* out) {
    char* count = out++;
    size_t groups = 0;
    for (; offset < plain.size() && groups < kLongestRun; offset += kGroupSize, ++groups) {
        const std::uint64_t group = groupAt(plain, offset);
        if (std::popcount(maskOf(group)) < kDenseEnoughForRun) break;
        std::memcpy(out, &group, kGroupSize);
        out += kGroupSize;
    }
    *count = static_cast<char>(groups - 1);
    return out;
}

}  // namespace

void zeroPack(std::string_view plain, std::string& out) {
    out.resize((plain.size() / kGroupSize + 1) * (kGroupSize + 2));
    char* at = out.data();
    for (size_t offset = 0; offset < plain.size();) {
        const std::uint64_t group = groupAt(plain, offset);
        const unsigned mask = maskOf(group);
        *at++ = static_cast<char>(mask);
        if (mask == kLiteralMark) {
            at = packRun(plain, offset, at);
            continue;
        }
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            *at++ = static_cast<char>(group >> (8 * std::countr_zero(rest)));
        }
        offset += kGroupSize;
    }
    out.resize(at - out.data());
}

// Each byte of zeros stands for eight, so the packed size alone does not bound what it unpacks to.
bool zeroUnpack(std::string_view packed, std::string& out) {
    size_t size = 0;
    const auto grow = [&](size_t more) -> char* {
        size += more;
        if (size > kLongestBody) return nullptr;
        if (size > out.size()) out.resize(std::min(std::max(size * 2, packed.size() * 2), kLongestBody));
        return out.data() + size - more;
    };
    const char* at = packed.data();
    const char* const end = at + packed.size();
    while (at != end) {
        const unsigned mask = static_cast<unsigned char>(*at++);
        if (mask == kLiteralMark) {
            if (at == end) return false;
            const size_t runSize = (static_cast<unsigned char>(*at++) + 1) * kGroupSize;
            if (static_cast<size_t>(end - at) < runSize) return false;
            char* to = grow(runSize);
            if (!to) return false;
            std::memcpy(to, at, runSize);
            at += runSize;
            continue;
        }
        std::uint64_t group = 0;
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            if (at == end) return false;
            group |= std::uint64_t{static_cast<unsigned char>(*at++)} << (8 * std::countr_zero(rest));
        }
        char* to = grow(kGroupSize);
        if (!to) return false;
        std::memcpy(to, &group, kGroupSize);
    }
    out.resize(size);
    return true;
}

}  // namespace cloudstep
