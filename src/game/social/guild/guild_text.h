// What one alliance wrote of itself, as others are shown it: never more than its field holds, never markup beyond
// a peer's font runs and emotions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cloudstep {

// The longest texts that the alliance's own editors let through, in characters.
inline constexpr size_t kGuildNameCharacters = 5;
inline constexpr size_t kGuildNoticeCharacters = 24;
inline constexpr size_t kGuildDeclarationCharacters = 24;
inline constexpr size_t kGuildMailCharacters = 40;
inline constexpr size_t kGuildRecruitCharacters = 40;

// A declaration as rich text: font runs within the chat's sizes and emotions, no picture, link or other tag.
std::string declarationMarkup(std::string_view markup);
// An alliance's name or notice as plain text, cut to its field.
std::string guildNameText(std::string_view name);
std::string guildNoticeText(std::string_view notice);
std::string guildDeclarationText(std::string_view declaration);

}  // namespace cloudstep
