// The alliance tokens' windows: the token hall with its four halls, the alliance's tokens, the defender chooser, the
// looting screen with a token's details, the loot records, and the loot's part of the result windows.
#pragma once

#include <cstdint>
#include <optional>

#include "game/social/guild_token/guild_token_model.h"
#include "ui/window.h"

namespace cloudstep {

// A slot of a hall.
struct TokenSlot {
    std::int64_t branch = 0;
    std::int64_t idx = 0;
};

// Without a slot it lists the alliance's tokens; with one it chooses the token for that slot.
struct TokenListArgs {
    std::optional<TokenSlot> slot;
};

struct SelectMemberArgs {
    std::int64_t branch = 0;
    std::int64_t idx = 0;
    std::optional<std::int64_t> lingfuId;
    std::vector<LingfuSlot> loadList;
};

struct TokenDetailsArgs {
    RobEntry entry;
};

inline constexpr Window<> sys_guild_token{"sys_guild_token"};
inline constexpr Window<TokenListArgs> sys_guild_token_list{"sys_guild_token_list"};
inline constexpr Window<SelectMemberArgs> pop_select_member{"pop_select_member"};
inline constexpr Window<> sys_guild_token_rob{"sys_guild_token_rob"};
inline constexpr Window<TokenDetailsArgs> pop_token_details{"pop_token_details"};
inline constexpr Window<> pop_token_records{"pop_token_records"};
inline constexpr Window<> unit_lingfu_win{"unit_lingfu_win"};

}  // namespace cloudstep
