#include "platform/zlib_stream.h"

#define ZLIB_CONST
#include <zlib.h>

#include "platform/fault.h"

namespace cloudstep {

std::string deflateBytes(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        fail("cannot compress {} bytes", bytes.size());
    }
    stream.resize(size);
    return stream;
}

std::optional<std::string> inflateBytes(std::string_view stream, size_t limit) {
    constexpr int detectWrapper = 32;
    z_stream state{};
    if (inflateInit2(&state, MAX_WBITS + detectWrapper) != Z_OK) return std::nullopt;
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());

    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK && bytes.size() <= limit) {
        char block[16384];
        state.next_out = reinterpret_cast<Bytef*>(block);
        state.avail_out = sizeof block;
        status = inflate(&state, Z_NO_FLUSH);
        bytes.append(block, sizeof block - state.avail_out);
    }
    inflateEnd(&state);
    if (status != Z_STREAM_END || bytes.size() > limit) return std::nullopt;
    return bytes;
}

}  // namespace cloudstep
