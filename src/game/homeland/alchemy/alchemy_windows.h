// The pill pavilion's windows.
#pragma once

#include <functional>
#include <vector>

#include "game/base/goods.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_alchemy{"sys_alchemy"};

struct ChooseDrugArgs {
    int index = 1;  // the furnace slot to fill
};
inline constexpr Window<ChooseDrugArgs> sys_alchemy_choose_drug{"sys_alchemy_choose_drug"};

struct BowlPreviewArgs {
    int index = 1;  // the slag bowl, unless goods are given
    std::vector<GoodsAmount> goodsList;
};
inline constexpr Window<BowlPreviewArgs> pop_alchemy_bowl_preview{"pop_alchemy_bowl_preview"};

struct DanfangArgs {
    Callback<> cbk;  // after each recipe composed
};
inline constexpr Window<DanfangArgs> pop_alchemy_danfang{"pop_alchemy_danfang"};

struct DanfangGoodsArgs {
    GoodsId goodsId;
};
inline constexpr Window<DanfangGoodsArgs> pop_danfang_compose{"pop_danfang_compose"};
inline constexpr Window<DanfangGoodsArgs> pop_danfang_track_des{"pop_danfang_track_des"};

}  // namespace cloudstep
