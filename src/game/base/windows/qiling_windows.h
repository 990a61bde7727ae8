// The screen of the qiling challenges and its popups.
#pragma once

#include <optional>

#include "pb/qiling.h"
#include "ui/window.h"

namespace cloudstep {

struct QilingArgs {
    std::optional<M_QiLing::QilingData> qilingData;  // By default what the model holds.
};
inline constexpr Window<QilingArgs> sys_exclusive_qiling{"sys_exclusive_qiling"};

struct QilingChallenge {
    int ID = 0;         // Its row of ql_challenge_conf.
    ItemId discItemId;  // The disciple, when it stands in a lineup grid.
};
inline constexpr Window<QilingChallenge> pop_exclusive_qiling_changle{"pop_exclusive_qiling_changle"};

struct QilingBox {
    int id = 0;               // Its row of ql_reward_conf.
    bool isFinish = false;    // The score has reached it.
    bool isComplete = false;  // It has been claimed.
};
inline constexpr Window<QilingBox> pop_exclusive_qiling_reward{"pop_exclusive_qiling_reward"};

}  // namespace cloudstep
