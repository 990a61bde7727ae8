// The brewery's windows.
#pragma once

#include <vector>

#include "game/base/ids.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_makebrew{"sys_makebrew"};

struct MakeUseArgs {
    // The brew count chooser: the chosen material and water, and what hears the count.
    std::vector<GoodsId> goodsList;
    Callback<int> callBack;
    // The liquor combine instead.
    bool isCompound = false;
};
inline constexpr Window<MakeUseArgs> pop_make_use{"pop_make_use"};

}  // namespace cloudstep
