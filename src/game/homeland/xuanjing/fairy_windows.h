// The fairy lotus's windows that the homeland opens.
#pragma once

#include <cstdint>

#include "pb/homeland.h"
#include "pb/transmigrat.h"
#include "ui/window.h"

namespace cloudstep {

// A slot's training ended: the slot as it was, and the experience earned.
struct FairySuccessArgs {
    M_Homeland::TrainSlot idxData;
    double exp = 0;  // As the lotus reckoned it, not rounded.
};
inline constexpr Window<FairySuccessArgs> pop_fairy_success{"pop_fairy_success"};

// Lotuses were fed to a disciple: which, and the experience they added.
struct YunyuRewardArgs {
    ItemId discItemId;
    std::int64_t addExp = 0;
};
inline constexpr Window<YunyuRewardArgs> pop_yunyu_reward{"pop_yunyu_reward"};

// A transmigration finished: what came back, and the goods id the disciple became.
struct GodSuccessArgs {
    M_Transmigrat::Finish data;
    GoodsId goodsId;
};
inline constexpr Window<GodSuccessArgs> pop_god_success{"pop_god_success"};

// A divine fate step: the level before it, and the disciple.
struct NineSuccessArgs {
    int level = 0;
    ItemId itemId;
};
inline constexpr Window<NineSuccessArgs> pop_nine_success{"pop_nine_success"};

}  // namespace cloudstep
