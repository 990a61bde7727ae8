// What the player record asks of those above it: `service<RoleHooks>()`. Each fills in its own from install().
#pragma once

#include <cstdint>
#include <functional>

#include "pb/goods.h"
#include "pb/wxsl.h"

namespace cloudstep {

struct RoleHooks {
    // The bag: the lead disciple's record.
    std::function<const Item*()> getLeaderData = [] { return nullptr; };
    // The login: the server that the player has entered.
    std::function<std::int64_t()> getServerId = [] { return std::int64_t{0}; };
    // The openings: the level has changed, and its events have gone out.
    std::function<void()> onLevelChanged = [] {};
    // The trial: a fight has been scored; keep its result for the result window and play it.
    std::function<void(const M_WXSL::TrialResult&)> playTrial = [](const M_WXSL::TrialResult&) {};
};

}  // namespace cloudstep
