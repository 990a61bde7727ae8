// What another player wrote, made safe for rich text. Every window that puts a name, a chat line, a declaration or a
// title from the server into markup goes through here, so that no player can plant images, links or tags in
// another's screen.
#pragma once

#include <string>
#include <string_view>

namespace cloudstep {

// Shown as written: angle brackets and backslashes lose their meaning.
std::string escapeText(std::string_view text);

// Markup that a peer may send (a horn line, a team's title): only <font> runs, without links, and the chat's
// emotions stay; every other tag is dropped and its text is shown plain.
std::string peerMarkup(std::string_view markup);

// A picture named from outside: a relative path under res/ that climbs nowhere.
bool isSafeResPath(std::string_view path);

}  // namespace cloudstep
