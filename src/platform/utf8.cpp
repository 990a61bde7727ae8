/*
 * Walks and builds UTF-8 one code point at a time. Reading rests on next(), which moves forward by
 * at least one byte even over bad input, so the loops over an offset end. Writing rests on
 * append(), which puts U+FFFD in place of what cannot be encoded.
 */
#include "platform/utf8.h"

#include <utf8.h>

#include <iterator>

namespace cloudstep::utf8 {

char32_t next(std::string_view text, std::size_t& offset) {
    const char* start = text.data() + offset;
    const char* end = text.data() + text.size();
    const char* at = start;
    std::uint32_t codePoint = 0;
    // The library's public reader throws, which hostile text would make slow.
    if (::utf8::internal::validate_next(at, end, codePoint) != ::utf8::internal::UTF8_OK) {
        codePoint = kReplacement;
        // Skips the bad byte and the trail bytes after it: E2 82 41 gives one U+FFFD, moves the
        // offset by 2 and leaves the 41 to be read as "A".
        at = start + 1;
        while (at != end && ::utf8::internal::is_trail(*at)) ++at;
    }
    offset += static_cast<std::size_t>(at - start);
    return codePoint;
}

void append(std::string& text, char32_t codePoint) {
    // Surrogates, D800 to DFFF, are no characters of their own, and the unchecked append would
    // write them as they are.
    const bool valid = codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    ::utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(text));
}

std::u32string decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += next(text, offset);
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) append(text, codePoint);
    return text;
}

bool isValid(std::string_view text) {
    return ::utf8::is_valid(text.begin(), text.end());
}

std::string sanitize(std::string_view text) {
    return isValid(text) ? std::string(text) : encode(decode(text));
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); next(text, offset)) ++count;
    return count;
}

// Cuts the original bytes, so a bad sequence is counted as one but copied unchanged. A `first`
// past the end gives an empty string.
std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    std::size_t start = 0;
    for (; first > 0 && start < text.size(); --first) next(text, start);
    std::size_t end = start;
    for (; count > 0 && end < text.size(); --count) next(text, end);
    return std::string(text.substr(start, end - start));
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> pieces;
    for (const char32_t codePoint : decode(text)) append(pieces.emplace_back(), codePoint);
    return pieces;
}

}  // namespace cloudstep::utf8
