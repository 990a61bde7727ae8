#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "net/sproto.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace cloudstep {
namespace {

constexpr size_t kZeroPackGroupSize = 8;
constexpr unsigned kLiteralMark = 0xff;
constexpr size_t kLongestRun = 256;
constexpr int kDenseEnoughForRun = 6;

// How many bits each mask has: std::popcount is a call where the baseline processor has no instruction for it.
constexpr std::array<std::uint8_t, 256> kBitsOf = [] {
    std::array<std::uint8_t, 256> bits{};
    for (unsigned mask = 0; mask < 256; ++mask) bits[mask] = static_cast<std::uint8_t>(std::popcount(mask));
    return bits;
}();

std::uint64_t loadGroup(const char* at) {
    std::uint64_t group;
    std::memcpy(&group, at, kZeroPackGroupSize);
    return group;
}

// The eight bytes at `at`, or those before `end` padded with zeros. Near the end the last eight bytes of the buffer
// that starts at `begin` are shifted into place: copying the few left into memory and loading them as a whole would
// stall the load.
std::uint64_t groupAt(const char* at, const char* end, const char* begin) {
    const auto left = static_cast<size_t>(end - at);
    if (left >= kZeroPackGroupSize) return loadGroup(at);
    if (left == 0) return 0;
    if (end - begin >= static_cast<std::ptrdiff_t>(kZeroPackGroupSize))
        return loadGroup(end - kZeroPackGroupSize) >> (8 * (kZeroPackGroupSize - left));
    std::uint64_t group = 0;
    for (int shift = 0; at != end; ++at, shift += 8) group |= std::uint64_t{static_cast<unsigned char>(*at)} << shift;
    return group;
}

// Bit n is set when byte n is not zero.
unsigned maskOf(std::uint64_t group) {
    constexpr std::uint64_t lowBits = 0x7f7f7f7f7f7f7f7f;
    const std::uint64_t highBitOfEachByte = (((group & lowBits) + lowBits) | group) & ~lowBits;
    constexpr std::uint64_t gatherIntoTopByte = 0x0002040810204081;
    return static_cast<unsigned>(highBitOfEachByte * gatherIntoTopByte >> 56);
}

// Writes the literal run that starts at `at` and moves `at` past it.
char* packRun(const char*& at, const char* end, const char* begin, char* out) {
    char* count = out++;
    size_t groups = 0;
    for (; at < end && groups < kLongestRun; ++groups) {
        const std::uint64_t group = groupAt(at, end, begin);
        if (kBitsOf[maskOf(group)] < kDenseEnoughForRun) break;
        std::memcpy(out, &group, kZeroPackGroupSize);
        out += kZeroPackGroupSize;
        at += std::min<size_t>(end - at, kZeroPackGroupSize);
    }
    *count = static_cast<char>(groups - 1);
    return out;
}

char* resizedZeroPack(std::string& out, size_t size) {
    out.resize(size);
    return out.data();
}

// The unpacked body as it grows, never past kLongestBody. Each loop that unpacks keeps one of its own, so that the
// bytes it writes are not taken to change where it writes them.
class Unpacked {
public:
    Unpacked(std::string& out, size_t packedSize)
        : _out(out), _data(out.data()), _room(std::min(out.size(), kLongestBody)), _packedSize(packedSize) {}

    // The place of `more` bytes, or null past kLongestBody.
    char* grow(size_t more) {
        if (_size + more > _room) [[unlikely]] {
            if (_size + more > kLongestBody) return nullptr;
            _data = resizedZeroPack(_out, std::min(std::max((_size + more) * 2, _packedSize * 2), kLongestBody));
            _room = _out.size();
        }
        _size += more;
        return _data + _size - more;
    }

    // A literal run after its mark: false when the packed bytes end before it does or it would unpack too far.
    bool run(const char*& at, const char* end) {
        if (at == end) return false;
        const size_t runSize = (static_cast<unsigned char>(*at++) + 1) * kZeroPackGroupSize;
        if (static_cast<size_t>(end - at) < runSize) return false;
        char* to = grow(runSize);
        if (!to) return false;
        std::memcpy(to, at, runSize);
        at += runSize;
        return true;
    }

    bool finish() {
        _out.resize(_size);
        return true;
    }

private:
    std::string& _out;
    char* _data;
    size_t _room;
    size_t _packedSize;
    size_t _size = 0;
};

char* packBytewise(std::string_view plain, char* out) {
    const char* at = plain.data();
    const char* const end = at + plain.size();
    while (at < end) {
        const std::uint64_t group = groupAt(at, end, plain.data());
        const unsigned mask = maskOf(group);
        *out++ = static_cast<char>(mask);
        if (mask == kLiteralMark) {
            out = packRun(at, end, plain.data(), out);
            continue;
        }
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            *out++ = static_cast<char>(group >> (8 * std::countr_zero(rest)));
        }
        at += std::min<size_t>(end - at, kZeroPackGroupSize);
    }
    return out;
}

bool unpackBytewise(std::string_view packed, std::string& body) {
    Unpacked out(body, packed.size());
    const char* at = packed.data();
    const char* const end = at + packed.size();
    while (at != end) {
        const unsigned mask = static_cast<unsigned char>(*at++);
        if (mask == kLiteralMark) {
            if (!out.run(at, end)) return false;
            continue;
        }
        std::uint64_t group = 0;
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            if (at == end) return false;
            group |= std::uint64_t{static_cast<unsigned char>(*at++)} << (8 * std::countr_zero(rest));
        }
        char* to = out.grow(kZeroPackGroupSize);
        if (!to) return false;
        std::memcpy(to, &group, kZeroPackGroupSize);
    }
    return out.finish();
}

#if defined(__x86_64__)

// Where a processor can shuffle the bytes of a register by a table, a group of any mask is packed or unpacked in one
// step. Byte n of `gather[mask]` says which byte of the group is the n-th one kept; byte n of `spread[mask]` says
// which kept byte goes back to place n. 0x80 gives a zero.
struct Shuffles {
    std::array<std::uint64_t, 256> gather{};
    std::array<std::uint64_t, 256> spread{};
};

constexpr Shuffles kShuffles = [] {
    Shuffles shuffles;
    for (unsigned mask = 0; mask < 256; ++mask) {
        std::uint64_t gather = ~std::uint64_t{0} / 0xff * 0x80, spread = gather;
        unsigned kept = 0;
        for (unsigned place = 0; place < kZeroPackGroupSize; ++place) {
            if ((mask >> place & 1) == 0) continue;
            gather = (gather & ~(std::uint64_t{0xff} << (8 * kept))) | std::uint64_t{place} << (8 * kept);
            spread = (spread & ~(std::uint64_t{0xff} << (8 * place))) | std::uint64_t{kept} << (8 * place);
            ++kept;
        }
        shuffles.gather[mask] = gather;
        shuffles.spread[mask] = spread;
    }
    return shuffles;
}();

const bool kCanShuffle = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
}();

// Packs a group that is not a run's first, writing eight bytes from `out`, of which the kept ones are kept.
[[gnu::target("ssse3,popcnt")]] char* packShuffled(__m128i group, unsigned mask, char* out) {
    *out++ = static_cast<char>(mask);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(group, _mm_cvtsi64_si128(static_cast<long long>(kShuffles.gather[mask]))));
    return out + __builtin_popcount(mask);
}

// True when a byte of `masks` is a run's mark.
constexpr bool startsRun(std::uint32_t masks) {
    const std::uint32_t dense = ~masks;
    return ((dense - 0x01010101) & ~dense & 0x80808080) != 0;
}

// Four or two groups at a time while none of them starts a run.
[[gnu::target("ssse3,popcnt")]] char* packShuffled(std::string_view plain, char* out) {
    const char* at = plain.data();
    const char* const end = at + plain.size();
    const __m128i zeros = _mm_setzero_si128();
    while (at < end) {
        if (end - at >= static_cast<std::ptrdiff_t>(4 * kZeroPackGroupSize)) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 2 * kZeroPackGroupSize));
            const auto masks = ~(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, zeros))) |
                                 static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, zeros))) << 16);
            if (!startsRun(masks)) {
                out = packShuffled(low, masks & 0xff, out);
                out = packShuffled(_mm_srli_si128(low, kZeroPackGroupSize), masks >> 8 & 0xff, out);
                out = packShuffled(high, masks >> 16 & 0xff, out);
                out = packShuffled(_mm_srli_si128(high, kZeroPackGroupSize), masks >> 24, out);
                at += 4 * kZeroPackGroupSize;
                continue;
            }
        }
        if (end - at >= static_cast<std::ptrdiff_t>(2 * kZeroPackGroupSize)) {
            const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const unsigned masks = ~_mm_movemask_epi8(_mm_cmpeq_epi8(pair, zeros)) & 0xffff;
            const unsigned first = masks & 0xff, second = masks >> 8;
            if (first != kLiteralMark && second != kLiteralMark) {
                out = packShuffled(pair, first, out);
                out = packShuffled(_mm_srli_si128(pair, kZeroPackGroupSize), second, out);
                at += 2 * kZeroPackGroupSize;
                continue;
            }
        }
        const __m128i group = _mm_cvtsi64_si128(static_cast<long long>(groupAt(at, end, plain.data())));
        const unsigned mask = ~_mm_movemask_epi8(_mm_cmpeq_epi8(group, zeros)) & 0xff;
        if (mask == kLiteralMark) {
            *out++ = static_cast<char>(mask);
            out = packRun(at, end, plain.data(), out);
            continue;
        }
        out = packShuffled(group, mask, out);
        at += std::min<size_t>(end - at, kZeroPackGroupSize);
    }
    return out;
}

[[gnu::target("ssse3,popcnt")]] __m128i spreadShuffled(std::uint64_t kept, unsigned mask) {
    return _mm_shuffle_epi8(_mm_cvtsi64_si128(static_cast<long long>(kept)),
                            _mm_cvtsi64_si128(static_cast<long long>(kShuffles.spread[mask])));
}

// Where each group begins hangs on the mask before it, so the mask's bits are counted by an instruction rather than
// looked up in memory. Two groups at a time while the bytes left hold any two that are not runs.
[[gnu::target("ssse3,popcnt")]] bool unpackShuffled(std::string_view packed, std::string& body) {
    Unpacked out(body, packed.size());
    const char* at = packed.data();
    const char* const end = at + packed.size();
    while (at != end) {
        if (end - at >= static_cast<std::ptrdiff_t>(2 * kZeroPackGroupSize + 2)) {
            const unsigned first = static_cast<unsigned char>(at[0]);
            const size_t firstBits = __builtin_popcount(first);
            const unsigned second = static_cast<unsigned char>(at[1 + firstBits]);
            if (first != kLiteralMark && second != kLiteralMark) {
                char* to = out.grow(2 * kZeroPackGroupSize);
                if (!to) return false;
                const __m128i pair = _mm_unpacklo_epi64(spreadShuffled(loadGroup(at + 1), first),
                                                        spreadShuffled(loadGroup(at + 2 + firstBits), second));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to), pair);
                at += 2 + firstBits + __builtin_popcount(second);
                continue;
            }
        }
        const unsigned mask = static_cast<unsigned char>(*at++);
        if (mask == kLiteralMark) {
            if (!out.run(at, end)) return false;
            continue;
        }
        const size_t bits = __builtin_popcount(mask);
        if (static_cast<size_t>(end - at) < bits) return false;
        const std::uint64_t kept = groupAt(at, end, packed.data());
        at += bits;
        char* to = out.grow(kZeroPackGroupSize);
        if (!to) return false;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), spreadShuffled(kept, mask));
    }
    return out.finish();
}

#endif

}  // namespace

void zeroPack(std::string_view plain, std::string& out) {
    // A group takes ten bytes at most (a run's mark and count, then the group); a shuffled group writes eight bytes
    // past its mark whatever it keeps.
    out.resize((plain.size() / kZeroPackGroupSize + 1) * (kZeroPackGroupSize + 2) + kZeroPackGroupSize);
#if defined(__x86_64__)
    if (kCanShuffle) return out.resize(packShuffled(plain, out.data()) - out.data());
#endif
    out.resize(packBytewise(plain, out.data()) - out.data());
}

// Each byte of zeros stands for eight, so the packed size alone does not bound what it unpacks to.
bool zeroUnpack(std::string_view packed, std::string& out) {
#if defined(__x86_64__)
    if (kCanShuffle) return unpackShuffled(packed, out);
#endif
    return unpackBytewise(packed, out);
}

}  // namespace cloudstep
