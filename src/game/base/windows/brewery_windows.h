// The windows of the brewery.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct DrinkArgs {
    LineupPlace index{1};
};
inline constexpr Window<DrinkArgs> sys_niangjiu_drink{"sys_niangjiu_drink"};
// To it: that kind of disciple is to drink ("select").
struct DrinkerSelected {
    GoodsId goodsId;
};

}  // namespace cloudstep
