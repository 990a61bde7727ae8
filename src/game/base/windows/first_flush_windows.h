// The choice of one disciple that a recharge pack offers, and the list of those on offer.
#pragma once

#include <optional>
#include <vector>

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct FirstFlushChoiceArgs {
    int actId = 0;
    std::vector<GoodsId> disciple;
    std::optional<int> subId;  // The row that the choice belongs to, where the activity has several.
};
inline constexpr Window<FirstFlushChoiceArgs> pop_first_flush{"pop_first_flush"};

struct PackDetailArgs {
    std::vector<GoodsId> goods;
};
inline constexpr Window<PackDetailArgs> pop_libao_detail{"pop_libao_detail"};

}  // namespace cloudstep
