// MD5 digests, as the account service's signatures and the patch lists use them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloudstep {

// 32 lower-case hex digits.
std::string md5Hex(std::string_view bytes);
// Nothing when the file cannot be read.
std::optional<std::string> md5OfFile(std::string_view path);

}  // namespace cloudstep
