/*
 * Turns purchase counts and stage numbers into positions on a scale from 0 to 1, with no state of
 * its own.
 */
#include "game/activities/groupbuy/groupbuy_rules.h"

#include <algorithm>

namespace cloudstep {

double groupBuyFill(const std::vector<GroupBuyStage>& stages, std::int64_t bought) {
    const auto shares = static_cast<double>(std::min<std::size_t>(stages.size(), 5));
    if (shares == 0) return 0;
    double fill = 0;
    std::int64_t reached = 0;
    for (const GroupBuyStage& stage : stages) {
        // A stage at 0 purchases is the starting point and earns no share. Stages at 10 and 30
        // with 20 bought give 0.5 for the first and half of 0.5 for the second, 0.75 in all.
        if (stage.buys == 0) continue;
        if (stage.buys <= bought) {
            fill += 1 / shares;
            reached = stage.buys;
            continue;
        }
        fill += static_cast<double>(bought - reached) / static_cast<double>(stage.buys - reached) / shares;
        break;
    }
    return std::clamp(fill, 0.0, 1.0);
}

double groupBuyMark(int index, int count) {
    // Stage 3 stands at 0.4 of six, but at 0.6 of five.
    if (count == 6) return static_cast<double>(index - 1) / 5;
    return count <= 0 ? 0 : std::clamp(static_cast<double>(index) / count, 0.0, 1.0);
}

}  // namespace cloudstep
