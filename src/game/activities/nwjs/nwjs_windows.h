// The nwjs card turns: the window of the four cards and the goods of a chest not yet opened.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_limit_nwjs{"sys_limit_nwjs"};

struct NwjsPreviewArgs {
    GoodsAmounts goodsList;
};
inline constexpr Window<NwjsPreviewArgs> pop_limit_nwjs_preview{"pop_limit_nwjs_preview"};

}  // namespace cloudstep
