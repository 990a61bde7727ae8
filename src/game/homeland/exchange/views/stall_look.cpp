/*
 * Shortens a text by UTF-8 characters instead of bytes: the start of each character is collected
 * first, so the cut falls between two characters.
 */
#include "game/homeland/exchange/views/stall_look.h"

#include <string>

namespace cloudstep {
namespace {

constexpr size_t kStallLookWhole = 42;

// Where each character of UTF-8 text begins.
std::vector<size_t> characterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
    }
    return starts;
}

}  // namespace

std::string shortDescription(std::string_view text) {
    const std::vector<size_t> starts = characterStarts(text);
    if (starts.size() <= kStallLookWhole) return std::string(text);
    // With 43 characters, starts[41] is where the 42nd begins, which leaves 41.
    return std::string(text.substr(0, starts[kStallLookWhole - 1])) + "...";
}

}  // namespace cloudstep
