// The meridians' floater: the attributes that a step has added.
#pragma once

#include <vector>

#include "game/base/goods.h"

namespace cloudstep {

void meridianUpgradeTip(const std::vector<AttrPair>& added);

}  // namespace cloudstep
