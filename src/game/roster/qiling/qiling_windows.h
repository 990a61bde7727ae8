// The screen of the qiling challenges.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_exclusive_qiling{"sys_exclusive_qiling"};

// To it: a challenge was fought ("challenge"); a box was claimed ("box").
struct QilingChallenged {};
struct QilingBoxClaimed {};

}  // namespace cloudstep
