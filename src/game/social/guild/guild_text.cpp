/*
 * Cuts text written by other players to the header's character limits; a declaration comes either
 * as markup for rich labels or as plain text for ordinary ones.
 */
#include "game/social/guild/guild_text.h"

#include "ui/components/peer_text.h"

namespace cloudstep {

std::string declarationMarkup(std::string_view markup) {
    return peerMarkup(markup, kGuildDeclarationCharacters);
}

std::string guildNameText(std::string_view name) {
    return fitText(name, kGuildNameCharacters);
}

std::string guildNoticeText(std::string_view notice) {
    return fitText(notice, kGuildNoticeCharacters);
}

std::string guildDeclarationText(std::string_view declaration) {
    return fitText(declaration, kGuildDeclarationCharacters);
}

}  // namespace cloudstep
