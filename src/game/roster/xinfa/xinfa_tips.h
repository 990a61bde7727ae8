// The xinfa's floater: one set running or taken off, and the power it brings.
#pragma once

#include "game/base/goods.h"

namespace cloudstep {

// `putOn` is false when the xinfa was taken off.
void xinfaTips(Amount oldPower, Amount newPower, int xinfaType, bool putOn = true);

}  // namespace cloudstep
