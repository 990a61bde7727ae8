// What another player wrote, made safe for rich text. Every window that puts a name, a chat line, a declaration or a
// title from the server into markup goes through here, so that no player can plant images, links or tags in
// another's screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cloudstep {

// The font sizes that a peer's runs may take: those of the chat's own lines.
inline constexpr int kPeerFontSizeMin = 20;
inline constexpr int kPeerFontSizeMax = 24;

// Shown as written: angle brackets and backslashes lose their meaning.
std::string escapeText(std::string_view text);

// A peer's text cut to what its field holds, in characters, with "…" where it was cut; a bad UTF-8 sequence reads
// as one U+FFFD.
std::string fitText(std::string_view text, size_t mostCharacters);

// Markup that a peer may send (a horn line, a team's title): only <font> runs, without links and within the chat's
// font sizes, and the chat's emotions stay; every other tag is dropped and its text is shown plain. Past
// `mostCharacters` shown characters, an emotion counting as one, the rest is cut as fitText() cuts.
std::string peerMarkup(std::string_view markup, size_t mostCharacters = std::string_view::npos);

// A picture named from outside: a relative path under res/ that climbs nowhere.
bool isSafeResPath(std::string_view path);

}  // namespace cloudstep
