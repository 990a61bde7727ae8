// The runes' floater: a rune fed, and the level it gained.
#pragma once

#include "game/common/tips/tips_ctrl.h"

namespace cloudstep {

void runesUpgradeTips(const FeedResult& result);

}  // namespace cloudstep
