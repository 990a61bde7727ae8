// zlib streams, in which patches carry their compressed files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloudstep {

std::string deflateBytes(std::string_view bytes);
// Also reads a gzip wrapper. Nothing for a broken stream, or one that holds more than `limit` bytes.
std::optional<std::string> inflateBytes(std::string_view stream, size_t limit);

}  // namespace cloudstep
