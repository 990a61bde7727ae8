// The god-name windows.
#pragma once

#include "pb/role.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_xianming{"sys_xianming"};
struct XianmingSuccessArgs {
    M_Role::roleDetailInfo roleDetailInfo;  // holding the new rank
};
inline constexpr Window<XianmingSuccessArgs> pop_xianming_success{"pop_xianming_success"};

}  // namespace cloudstep
