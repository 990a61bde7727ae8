/*
 * Checks when the red dots of limited activities are lit. Each case puts a state into the activity
 * model, tells the red-dot model that the activity changed, and reads one badge back. The rules
 * differ by activity: some follow the rows' own flags, others work from the numbers in the state's
 * extra data.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using SubStates = std::map<std::int64_t, ActivitySubState>;

class LimitedDots : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        game.wait(1);
    }

    // Replaces the role's whole state of a limited activity and offers the change to both dispatchers.
    bool lights(int actId, int dot, SubStates subs, std::vector<std::int64_t> extra = {}) {
        ActivityState state{.actId = actId, .subList = std::move(subs)};
        // An empty list leaves extraData unset, which is how a case describes a state that came
        // without it.
        if (!extra.empty()) state.extraData = std::move(extra);
        model<ActivityModel>().updateLimitState(1, {{actId, state}});
        // The events come after the model is updated because the dots are worked out from what it
        // holds. Sending both spares each case from knowing which dispatcher handles its activity.
        redDots().activityEvent(actId);
        redDots().limitEvent(actId);
        return redDots().isLit(dot);
    }

    // A row whose condition is met; finish says that its reward has been taken as well.
    static ActivitySubState met(int subId, bool finish = false) {
        return {.subId = subId, .finish = finish, .complete = true};
    }

    Game game;
};

TEST_F(LimitedDots, APageOfRowsIsLitByAMetRowReadInOrderUpToTheFirstWithoutAState) {
    EXPECT_TRUE(lights(20006, RedDotIdCfg::ZTFL, {{1, met(1, true)}, {2, met(2)}}));
    EXPECT_FALSE(lights(20006, RedDotIdCfg::ZTFL, {{1, met(1, true)}, {2, met(2, true)}}));
    // Sub-id 3 has no state, so the met row 4 is never read.
    EXPECT_FALSE(lights(20006, RedDotIdCfg::ZTFL, {{1, met(1, true)}, {2, met(2, true)}, {4, met(4)}}));
    EXPECT_FALSE(lights(20006, RedDotIdCfg::ZTFL, {{1, {.subId = 1, .finish = false, .complete = false}}}));
    // Each rebate keeps its own badge.
    EXPECT_TRUE(lights(20023, RedDotIdCfg::REBATE, {{1, met(1)}}));
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::FANLI));
}

TEST_F(LimitedDots, ALoginDayLightsOnceReachedWhetherOrNotItHasAStateUntilTaken) {
    // The single extra number is how many login days have been reached.
    EXPECT_FALSE(lights(20009, RedDotIdCfg::DLSL, {}, {0}));
    EXPECT_TRUE(lights(20009, RedDotIdCfg::DLSL, {}, {1}));
    EXPECT_FALSE(lights(20009, RedDotIdCfg::DLSL, {{1, met(1, true)}}, {1}));
    // Day 2 is lit by being reached and untaken, although its state does not say it is complete.
    EXPECT_TRUE(lights(20009, RedDotIdCfg::DLSL, {{1, met(1, true)}, {2, {.subId = 2, .finish = false}}}, {2}));
}

TEST_F(LimitedDots, TheDailyRechargeIsLitByTodaysAmountOrByTheDaysRecharged) {
    struct Case {
        std::string_view name;
        SubStates subs;
        std::vector<std::int64_t> extra;  // day, days recharged, today's recharge
        bool lit;
    };
    // The day's reward has the day as its sub-id, held at 7, and needs 6 paid today. The reward
    // for days recharged has 1000 plus their number, so two days look at 1002. A single recharged
    // day lights nothing by itself, as the second and fourth cases show.
    const Case cases[]{
        {"today's amount paid", {{8, met(8, true)}}, {2, 0, 6}, true},
        {"today's reward taken", {{2, met(2, true)}}, {2, 1, 6}, false},
        {"not paid enough", {{8, met(8, true)}}, {2, 0, 5}, false},
        {"the ninth day counts as the seventh", {{7, met(7, true)}}, {9, 1, 6}, false},
        {"two days recharged", {{3, met(3, true)}}, {3, 2, 0}, true},
        {"two days' reward taken", {{3, met(3, true)}, {1002, met(1002, true)}}, {3, 2, 0}, false},
        {"nothing taken yet", {}, {3, 2, 6}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(lights(20002, RedDotIdCfg::CAC, c.subs, c.extra), c.lit) << c.name;
    // Without extra data nothing is known.
    EXPECT_FALSE(lights(20002, RedDotIdCfg::CAC, {{8, met(8, true)}}));
}

TEST_F(LimitedDots, ASingleRechargeCountsTheTimesEarnedOnlyUpToItsLimit) {
    // The times earned travel in the first extra number and the times taken in joinTimes.
    const auto earned = [](std::int64_t times, std::int64_t taken) {
        return ActivitySubState{.subId = 1, .joinTimes = taken, .extraData = std::vector<std::int64_t>{times}};
    };
    model<ActivityModel>().updateActsConf(
        {{20012, {.bTime = 1, .eTime = 2, .data = "return {[1] = {subId = 1, limitTimes = 2, recharge = 6}}"}}});
    // Three earned count as two under the row's limitTimes, and with one taken one claim is left.
    EXPECT_TRUE(lights(20012, RedDotIdCfg::DCFL, {{1, earned(3, 1)}}, {0}));
    // The state as the server sent it is left as it was.
    EXPECT_EQ(model<ActivityModel>().getLimitDataById(20012)->subList->at(1).extraData[0], 3);
    // The third time earned lies past the limit, so two taken leave nothing although 3 is more
    // than 2.
    EXPECT_FALSE(lights(20012, RedDotIdCfg::DCFL, {{1, earned(3, 2)}}, {0}));
    EXPECT_FALSE(lights(20012, RedDotIdCfg::DCFL, {{1, earned(1, 1)}}, {0}));
}

TEST_F(LimitedDots, AnIdThatNoRuleKnowsLightsNothing) {
    // Counts are compared rather than lit flags, so a dot that was already lit and got counted
    // once more would show too.
    std::map<std::string, int> before;
    for (const auto& [key, dot] : redDots().getRedDotLst()) before[key] = dot->count();
    for (const int actId : {20036, 20037, 10013, 123456}) {
        redDots().activityEvent(actId);
        redDots().limitEvent(actId);
    }
    // A dot that first appeared after the snapshot is compared with 0, since the map creates its
    // missing entry.
    for (const auto& [key, dot] : redDots().getRedDotLst()) EXPECT_EQ(dot->count(), before[key]) << key;
}

}  // namespace
}  // namespace cloudstep
