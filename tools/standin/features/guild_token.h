// The alliances' tokens, for the features and tests that make a member take one.
#pragma once

#include <cstdint>

namespace cloudstep::standin {

// A made-up member of the alliance takes the first token held by another alliance of that server that no hall
// guards, and every member in the game hears of it; nothing when there is none or the alliance has no made-up member.
void memberLoots(std::int64_t serverId, std::int64_t guildId);

}  // namespace cloudstep::standin
