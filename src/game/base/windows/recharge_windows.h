// The recharge store.
#pragma once

#include <string>

#include "ui/window.h"

namespace cloudstep {

struct RechargeArgs {
    std::string fromUI;  // Where the player came from; orders carry it.
    bool isClick = false;
};
inline constexpr Window<RechargeArgs> sys_recharge{"sys_recharge"};
// An update: the player came by the role card's recharge button.
struct RechargeIsClick {};

}  // namespace cloudstep
