// What the palace screen hands each of its monster slots.
#pragma once

#include "pb/zwg.h"

namespace cloudstep {

struct ZwgSlotUpdate {
    M_ZWG::Monster entry;
    int slot = 1;
};

}  // namespace cloudstep
