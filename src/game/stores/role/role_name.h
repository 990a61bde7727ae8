// The name that a role bears, to the player and to others alike.
#pragma once

#include <string>

#include "pb/role.h"

namespace cloudstep {

// The one it set, or until it sets one the default name of its sex (1 male, any other female).
inline std::string roleNameOf(const M_Role::roleDetailInfo& detail, int sex) {
    if (detail.changeNameCount > 0 && !detail.nickname.empty()) return detail.nickname;
    return sex == 1 ? "神秘仙君" : "神秘仙子";
}

}  // namespace cloudstep
