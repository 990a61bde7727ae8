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

constexpr size_t kGroupSize = 8;
constexpr unsigned kLiteralMark = 0xff;
constexpr size_t kLongestRun = 256;
constexpr int kDenseEnoughForRun = 6;

// How many bits each mask has: std::popcount is a call where the baseline processor has no instruction for it.
constexpr std::array<std::uint8_t, 256> kBitsOf = [] {
    std::array<std::uint8_t, 256> bits{};
    for (unsigned mask = 0; mask < 256; ++mask) bits[mask] = static_cast<std::uint8_t>(std::popcount(mask));
    return bits;
}();

// The eight bytes at `at`, or those before `end` padded with zeros. Copying a short tail into memory and loading it
// as a whole would stall the load, so it is gathered in a register.
std::uint64_t groupAt(const char* at, const char* end) {
    std::uint64_t group = 0;
    if (end - at >= static_cast<std::ptrdiff_t>(kGroupSize)) {
        std::memcpy(&group, at, kGroupSize);
    } else {
        for (int shift = 0; at != end; ++at, shift += 8)
            group |= std::uint64_t{static_cast<unsigned char>(*at)} << shift;
    }
    return group;
}

// The group at that offset, padded with zeros.
std::uint64_t groupAt(std::string_view bytes, size_t offset) {
    return groupAt(bytes.data() + offset, bytes.data() + bytes.size());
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
        if (kBitsOf[maskOf(group)] < kDenseEnoughForRun) break;
        std::memcpy(out, &group, kGroupSize);
        out += kGroupSize;
    }
    *count = static_cast<char>(groups - 1);
    return out;
}

// The unpacked body: it grows as the groups come, never past kLongestBody.
class Unpacked {
public:
    Unpacked(std::string& out, size_t packedSize)
        : _out(out), _data(out.data()), _room(std::min(out.size(), kLongestBody)), _packedSize(packedSize) {}

    // The place of `more` bytes, or null past kLongestBody.
    char* grow(size_t more) {
        if (_size + more > _room && !makeRoom(more)) return nullptr;
        _size += more;
        return _data + _size - more;
    }
    void finish() { _out.resize(_size); }

private:
    bool makeRoom(size_t more) {
        if (_size + more > kLongestBody) return false;
        _out.resize(std::min(std::max((_size + more) * 2, _packedSize * 2), kLongestBody));
        _data = _out.data();
        _room = _out.size();
        return true;
    }

    std::string& _out;
    char* _data;
    size_t _room;
    size_t _packedSize;
    size_t _size = 0;
};

// A literal run after its mark: false when the packed bytes end before it does or it would unpack too far.
bool unpackRun(const char*& at, const char* end, Unpacked& out) {
    if (at == end) return false;
    const size_t runSize = (static_cast<unsigned char>(*at++) + 1) * kGroupSize;
    if (static_cast<size_t>(end - at) < runSize) return false;
    char* to = out.grow(runSize);
    if (!to) return false;
    std::memcpy(to, at, runSize);
    at += runSize;
    return true;
}

char* packBytewise(std::string_view plain, char* at) {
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
    return at;
}

bool unpackBytewise(std::string_view packed, Unpacked& out) {
    const char* at = packed.data();
    const char* const end = at + packed.size();
    while (at != end) {
        const unsigned mask = static_cast<unsigned char>(*at++);
        if (mask == kLiteralMark) {
            if (!unpackRun(at, end, out)) return false;
            continue;
        }
        std::uint64_t group = 0;
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            if (at == end) return false;
            group |= std::uint64_t{static_cast<unsigned char>(*at++)} << (8 * std::countr_zero(rest));
        }
        char* to = out.grow(kGroupSize);
        if (!to) return false;
        std::memcpy(to, &group, kGroupSize);
    }
    return true;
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
        for (unsigned place = 0; place < kGroupSize; ++place) {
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

// Writes eight bytes from `at`, of which the group's kept ones are kept.
[[gnu::target("ssse3,popcnt")]] char* packShuffled(std::string_view plain, char* at) {
    for (size_t offset = 0; offset < plain.size();) {
        const std::uint64_t group = groupAt(plain, offset);
        const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(group));
        const unsigned mask = ~_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) & 0xff;
        *at++ = static_cast<char>(mask);
        if (mask == kLiteralMark) {
            at = packRun(plain, offset, at);
            continue;
        }
        const __m128i kept = _mm_shuffle_epi8(bytes, _mm_cvtsi64_si128(static_cast<long long>(kShuffles.gather[mask])));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(at), kept);
        at += __builtin_popcount(mask);
        offset += kGroupSize;
    }
    return at;
}

// Where each group begins hangs on the mask before it, so the mask's bits are counted by an instruction rather than
// looked up in memory.
[[gnu::target("ssse3,popcnt")]] bool unpackShuffled(std::string_view packed, Unpacked& out) {
    const char* at = packed.data();
    const char* const end = at + packed.size();
    while (at != end) {
        const unsigned mask = static_cast<unsigned char>(*at++);
        if (mask == kLiteralMark) {
            if (!unpackRun(at, end, out)) return false;
            continue;
        }
        const size_t bits = __builtin_popcount(mask);
        if (static_cast<size_t>(end - at) < bits) return false;
        const std::uint64_t kept = groupAt(at, end);
        at += bits;
        char* to = out.grow(kGroupSize);
        if (!to) return false;
        const __m128i group = _mm_shuffle_epi8(_mm_cvtsi64_si128(static_cast<long long>(kept)),
                                               _mm_cvtsi64_si128(static_cast<long long>(kShuffles.spread[mask])));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), group);
    }
    return true;
}

#endif

char* packGroups(std::string_view plain, char* at) {
#if defined(__x86_64__)
    if (kCanShuffle) return packShuffled(plain, at);
#endif
    return packBytewise(plain, at);
}

bool unpackGroups(std::string_view packed, Unpacked& out) {
#if defined(__x86_64__)
    if (kCanShuffle) return unpackShuffled(packed, out);
#endif
    return unpackBytewise(packed, out);
}

}  // namespace

void zeroPack(std::string_view plain, std::string& out) {
    // A group takes ten bytes at most (a run's mark and count, then the group); a shuffled group writes eight bytes
    // past its mark whatever it keeps.
    out.resize((plain.size() / kGroupSize + 1) * (kGroupSize + 2) + kGroupSize);
    out.resize(packGroups(plain, out.data()) - out.data());
}

// Each byte of zeros stands for eight, so the packed size alone does not bound what it unpacks to.
bool zeroUnpack(std::string_view packed, std::string& out) {
    Unpacked unpacked(out, packed.size());
    if (!unpackGroups(packed, unpacked)) return false;
    unpacked.finish();
    return true;
}

}  // namespace cloudstep
