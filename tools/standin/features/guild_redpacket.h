// The alliance red packets, for the features and tests that make a member send one.
#pragma once

#include <cstdint>

namespace cloudstep::standin {

// A made-up member of the alliance sends a packet of that kind, and every member in the game hears of it. Returns
// the packet's id, or 0 when the alliance has no made-up member.
std::int64_t memberSendsRedPacket(std::int64_t guildId, int confId = 1);

}  // namespace cloudstep::standin
