/*
 * Packs bytes into a zlib stream and unpacks them under a size limit. Both readers share one
 * block-wise loop and differ only in whether they keep the blocks, so a stream can be measured
 * without holding its content.
 */
#include "platform/zlib_stream.h"

#include <zlib.h>

#include "platform/fault.h"

namespace cloudstep {

std::string deflateBytes(std::string_view bytes) {
    // The bound covers the worst case. compress() takes `size` as the room there is and leaves the
    // length used, to which the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        fail("cannot compress {} bytes", bytes.size());
    }
    stream.resize(size);
    return stream;
}

namespace {

// Hands the stream's bytes to `take` a block at a time, until it ends or more than `limit` came out. Nothing for a
// broken stream; otherwise how many came out.
template <typename Take>
std::optional<size_t> inflateInto(std::string_view stream, size_t limit, Take&& take) {
    constexpr int detectWrapper = 32;
    z_stream state{};
    if (inflateInit2(&state, MAX_WBITS + detectWrapper) != Z_OK) return std::nullopt;
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    size_t count = 0;
    int status = Z_OK;
    // Stops after the block that passes the limit: with 20000, a stream of 50000 bytes ends at
    // 32768. One of exactly `limit` bytes still reaches its end.
    while (status == Z_OK && count <= limit) {
        char block[16384];
        state.next_out = reinterpret_cast<Bytef*>(block);
        state.avail_out = sizeof block;
        status = inflate(&state, Z_NO_FLUSH);
        take(std::string_view(block, sizeof block - state.avail_out));
        count += sizeof block - state.avail_out;
    }
    inflateEnd(&state);
    // A stream cut short stops without Z_STREAM_END and counts as broken, unless the limit was
    // passed first.
    if (status != Z_STREAM_END && count <= limit) return std::nullopt;
    return count;
}

}  // namespace

std::optional<std::string> inflateBytes(std::string_view stream, size_t limit) {
    std::string bytes;
    const std::optional<size_t> size = inflateInto(stream, limit, [&bytes](std::string_view block) { bytes += block; });
    // By now `bytes` holds at most one block more than `limit`.
    if (!size || *size > limit) return std::nullopt;
    return bytes;
}

std::optional<size_t> inflatedSize(std::string_view stream, size_t limit) {
    return inflateInto(stream, limit, [](std::string_view) {});
}

}  // namespace cloudstep
