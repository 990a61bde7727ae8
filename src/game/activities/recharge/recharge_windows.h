// The windows that only the recharge opens.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

// A function that a VIP level unlocks, by its row of the systems.
struct VipFunctionArgs {
    SystemId systemId;
};
inline constexpr Window<VipFunctionArgs> pop_onekeyupgrade_details{"pop_onekeyupgrade_details"};

}  // namespace cloudstep
