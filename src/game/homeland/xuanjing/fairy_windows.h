// The fairy lotus's windows that the homeland opens.
#pragma once

#include <cstdint>

#include "pb/homeland.h"
#include "ui/window.h"

namespace cloudstep {

// A slot's training ended: the slot as it was, and the experience earned.
struct FairySuccessArgs {
    M_Homeland::TrainSlot idxData;
    std::int64_t exp = 0;
};
inline constexpr Window<FairySuccessArgs> pop_fairy_success{"pop_fairy_success"};

// Lotuses were fed to a disciple: which, and the experience they added.
struct YunyuRewardArgs {
    ItemId discItemId;
    std::int64_t addExp = 0;
};
inline constexpr Window<YunyuRewardArgs> pop_yunyu_reward{"pop_yunyu_reward"};

}  // namespace cloudstep
