/*
 * Turns progress between two neighbouring needs into a fraction: 150 between 100 and 300 gives
 * 0.25.
 */
#include "game/common/chest_bar.h"

#include <algorithm>

namespace cloudstep {

double chestStretchFill(std::int64_t progress, std::int64_t previousNeed, std::int64_t need) {
    if (progress >= need) return 1;
    // Keeps a zero or negative width out of the division below.
    if (need <= previousNeed) return 0;
    return std::clamp(static_cast<double>(progress - previousNeed) / static_cast<double>(need - previousNeed), 0.0,
                      1.0);
}

}  // namespace cloudstep
