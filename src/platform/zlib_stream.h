// zlib streams, in which patches carry their compressed files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloudstep {

std::string deflateBytes(std::string_view bytes);
// Also reads a gzip wrapper. Nothing for a broken stream, or one that holds more than `limit` bytes.
std::optional<std::string> inflateBytes(std::string_view stream, size_t limit);
// How many bytes the stream holds, counted without keeping them: nothing for a broken stream, and a count past `limit`
// for one that holds more, where the counting stops.
std::optional<size_t> inflatedSize(std::string_view stream, size_t limit);

}  // namespace cloudstep
