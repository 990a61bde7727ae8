/*
 * Turns the server's state of the share activity and its configuration into sorted rows for the
 * page. A row's stage follows from `complete`, `finish` and the presence of `joinTimes`.
 */
#include "game/activities/welfare/share_rules.h"

#include <algorithm>
#include <tuple>

#include "runtime/log.h"

namespace cloudstep {

bool isShared(const ActivitySubState& sub) {
    return sub.joinTimes.has();
}

ShareStage shareStage(const ActivitySubState& sub) {
    // An unmet condition wins over the other two fields, so they are looked at only for a met
    // milestone.
    if (!sub.complete) return ShareStage::locked;
    if (sub.finish) return ShareStage::claimed;
    return isShared(sub) ? ShareStage::toClaim : ShareStage::toShare;
}

std::vector<ShareLine> shareLines(const ActConfView& conf, const ActivityState& state) {
    struct Keyed {
        std::tuple<bool, bool, bool, std::int64_t> key;
        ShareLine line;
    };
    std::vector<Keyed> keyed;
    for (const auto& [subId, sub] : *state.subList) {
        const ActivityConfRow* row = subId > 0 ? conf.row(static_cast<int>(subId)) : nullptr;
        if (!row) {
            logw("the share milestone {} has no configuration row", subId);
            continue;
        }
        // False sorts before true, so each field is phrased to be false for the rows wanted on
        // top: a shared, unclaimed and met milestone 3 has the key (false, false, false, 3).
        keyed.push_back({{!isShared(sub), *sub.finish, !*sub.complete, subId}, {*row, shareStage(sub)}});
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::key);
    std::vector<ShareLine> lines;
    for (Keyed& entry : keyed) lines.push_back(std::move(entry.line));
    return lines;
}

}  // namespace cloudstep
