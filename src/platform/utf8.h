// UTF-8 helpers. All accept invalid input, in which a bad sequence counts as one U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Reads the code point at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t next(std::string_view text, std::size_t& offset);
void append(std::string& text, char32_t codePoint);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
bool isValid(std::string_view text);
std::string sanitize(std::string_view text);

// In code points.
std::size_t length(std::string_view text);
// `count` code points from number `first`, which counts from 0.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);
std::vector<std::string> characters(std::string_view text);

}  // namespace cloudstep::utf8
