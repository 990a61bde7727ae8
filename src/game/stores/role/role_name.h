// The name that a role bears, to the player and to others alike.
#pragma once

#include <string>
#include <string_view>

#include "pb/role.h"

namespace cloudstep {

// The names that a role bears until it sets one, by its sex (1 male, any other female).
inline constexpr std::string_view kDefaultMaleName = "神秘仙君";
inline constexpr std::string_view kDefaultFemaleName = "神秘仙子";

// A default name is borne by every nameless role of a sex, so it tells no role apart: none may take it as its own.
inline bool isDefaultRoleName(std::string_view name) {
    return name == kDefaultMaleName || name == kDefaultFemaleName;
}

// The name that the role set, or nothing while it has set none.
inline std::string_view ownRoleName(const M_Role::roleDetailInfo& detail) {
    if (detail.changeNameCount > 0 && !detail.nickname.empty()) return *detail.nickname;
    return {};
}

// The one it set, or until it sets one the default name of its sex.
inline std::string roleNameOf(const M_Role::roleDetailInfo& detail, int sex) {
    if (const std::string_view own = ownRoleName(detail); !own.empty()) return std::string(own);
    return std::string(sex == 1 ? kDefaultMaleName : kDefaultFemaleName);
}

}  // namespace cloudstep
