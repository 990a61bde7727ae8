// The rules of the share page: what each milestone row shows and the order of the rows, apart from any window.
#pragma once

#include <vector>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_model.h"

namespace cloudstep {

inline constexpr int kShareAct = 10012;

enum class ShareStage {
    locked,   // Its condition is not met: the share button shows but takes no touch.
    toShare,  // Met and not shared.
    toClaim,  // Shared and not claimed.
    claimed,
};

// A row counts as shared once its state has `joinTimes`, whatever the value.
bool isShared(const ActivitySubState& sub);
ShareStage shareStage(const ActivitySubState& sub);

struct ShareLine {
    ActivityConfRow cfg;
    ShareStage stage = ShareStage::locked;
};

// Shared rows first, then unclaimed before claimed, then met before unmet, then by sub-id. A state row that no
// configuration row has is left out.
std::vector<ShareLine> shareLines(const ActConfView& conf, const ActivityState& state);

}  // namespace cloudstep
