// The god treasure's windows: the eight slots of the alliance's treasures, one treasure's holes, the members to
// invite, and the prompt after the campaign fight that found one.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/window.h"

namespace cloudstep {

struct MibaoMainArgs {
    // Runs once, after the first list that comes after opening.
    std::function<void()> cbk;
};

struct MibaoOpenArgs {
    std::int64_t id = 0;
};

struct GuildInvitationArgs {
    std::int64_t treasureId = 0;
};

inline constexpr Window<MibaoMainArgs> pop_mibao_main{"pop_mibao_main"};
inline constexpr Window<MibaoOpenArgs> pop_mibao_open{"pop_mibao_open"};
inline constexpr Window<GuildInvitationArgs> pop_guild_invitation{"pop_guild_invitation"};
inline constexpr Window<> pop_find_mibao_tips{"pop_find_mibao_tips"};

}  // namespace cloudstep
