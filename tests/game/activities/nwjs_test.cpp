/*
 * Checks how nwjs task states become card states, and how progress becomes a fill marker, a
 * percentage and a countdown line.
 */
#include <gmock/gmock.h>

#include "game/activities/nwjs/nwjs_rules.h"

namespace cloudstep {
namespace {

ActivitySubState task(int subId, std::int64_t num, std::int64_t target, bool complete, std::vector<std::int64_t> extra,
                      bool finish = false) {
    return {.subId = subId,
            .finish = finish,
            .complete = complete,
            .progress = M_Activity::Progress{.num = num, .targetNum = target},
            .extraData = std::move(extra)};
}

TEST(NwjsRules, ACardsStateFollowsItsTaskRowAndTheSecondSetFillsTheSameCards) {
    // Progress of 3 out of 5 wins over the complete flag and the extra data.
    EXPECT_EQ(nwjsCardState(task(1, 3, 5, true, {2})), State::Unable);
    EXPECT_EQ(nwjsCardState(task(1, 5, 5, true, {})), State::Able);
    // With full progress, extra data makes the card Finished, and the finish flag then makes it
    // Charged.
    EXPECT_EQ(nwjsCardState(task(1, 5, 5, true, {2})), State::Finished);
    EXPECT_EQ(nwjsCardState(task(1, 5, 5, true, {2}, true)), State::Charged);

    ActivityState state{.actId = kNvwa};
    state.subList.edit()[6] = task(6, 9, 9, true, {});
    const auto cards = nwjsCards(&state);
    // Sub-id 6 is of the second set and lands on the second card; the first card has no state and
    // stays Unable.
    EXPECT_EQ(cards[1].subId, 6);
    EXPECT_EQ(cards[1].state, State::Able);
    EXPECT_EQ(cards[0].state, State::Unable);
}

TEST(NwjsRules, TheFillMarkerIsWholeAndClampedAndADivisorOfNothingLeavesItEmpty) {
    EXPECT_EQ(nwjsFillMarker(1, 1, 8), 2);
    EXPECT_EQ(nwjsFillMarker(4, 1, 8), 8);
    // 3 over 2, doubled, is 3. In the next case 9 would give 18 and is held at 8.
    EXPECT_EQ(nwjsFillMarker(3, 2, 8), 3);
    EXPECT_EQ(nwjsFillMarker(9, 1, 8), 8);
    EXPECT_FALSE(nwjsFillMarker(0, 1, 8));
    EXPECT_FALSE(nwjsFillMarker(2, 0, 8));
    EXPECT_FALSE(nwjsFillMarker(2, -1, 8));
    // A target of zero gives 0 percent instead of a division by it.
    EXPECT_EQ(nwjsTaskPercent(3, 0), 0);
    EXPECT_EQ(nwjsTaskPercent(3, 6), 50);
    EXPECT_EQ(nwjsClock(86400 + 2 * 3600 + 3 * 60 + 4), "活动截止时间: 1天02时03分04秒");
    EXPECT_EQ(nwjsClock(2 * 3600 + 3 * 60 + 4), "活动截止时间: 02时03分04秒");
}

}  // namespace
}  // namespace cloudstep
