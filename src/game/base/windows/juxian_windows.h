// The mercenary hall's dispatch slot, which every building screen embeds: the disciple stationed there, whether it is
// tired, and a tap that clears the fatigue or opens the building's dispatch.
#pragma once

#include "ui/window.h"

namespace cloudstep {

struct DispatchSlotArgs {
    // 1 farmland, 2 brewery, 3 pill pavilion, 4 Guanyin hall, 5 fairy lotus, 6 trade run.
    int speciality = 0;
};
inline constexpr Window<DispatchSlotArgs> unit_juxian_dispatch{"unit_juxian_dispatch"};

}  // namespace cloudstep
