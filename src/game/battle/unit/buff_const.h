// The kinds of buff show and of buff effect.
#pragma once

#include <array>

namespace cloudstep {

enum class BUFF_SHOW_TYPE { TARGET = 1, TARGET_TO_USER, USER_TO_TARGET, DING_SHEN, LOCK_ZHENQI, FILL_ZHENQI, CAI_SHEN };
enum class BUFF_EFF_TYPE { ONCE = 1, LOOP };

// Effects that hold lettering, and so are never mirrored.
inline constexpr std::array IGNORE_FLIP{5046, 5047};

}  // namespace cloudstep
