// The soul shop's page in the market hall, and its popups.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> unit_xiahun{"unit_xiahun"};

struct XiaTipsArgs {
    GoodsAmount info;
    int index = 0;  // The entry's slot, from 1.
    GoodsAmount needNum;
};
inline constexpr Window<XiaTipsArgs> pop_xia_tips{"pop_xia_tips"};

inline constexpr Window<> pop_xiahun_once{"pop_xiahun_once"};

}  // namespace cloudstep
