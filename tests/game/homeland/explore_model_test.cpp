/*
 * Checks the explore board's arithmetic and the model that holds its events and gains. The board
 * tests call free functions for places, countdowns and flight positions. The model tests feed
 * server replies into TanSuoModel through its setters and read the outcome back from its getters
 * or from subscribed events. Whether a reply came from a one-key run or a single throw is passed
 * along with it and decides which state it leaves behind.
 */
#include "game/homeland/explore/explore_model.h"

#include <gtest/gtest.h>

#include "game/homeland/explore/explore_board.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own Services and
// manual clock. The member exists before the constructor body runs, so the clock is in place
// before a test first asks for the model.
class ExploreRules : public testing::Test {
protected:
    ExploreRules() { _services.provide<Clock, ManualClock>(); }

    TanSuoModel& tansuo() { return model<TanSuoModel>(); }

    // Kind 2 is one the model accepts; tests that need another kind pass it.
    static ExploreEvent event(std::int64_t id, std::int64_t type = 2) {
        return {.eventId = id, .eventType = type, .expireTime = 1000};
    }
    static Goods goods(int id, Amount count) { return {.goodsId = GoodsId(id), .count = count}; }

private:
    Services _services;
};

TEST(ExploreBoard, StepCountsStandOnThreePagesOfNineCellsThatWrap) {
    // Steps count from 1, so one is taken off before dividing: step 28 gives 27, which is three
    // full pages and so page 1, cell 1 again. Step 27 gives 26, which is still page 3, cell 9.
    const std::pair<std::int64_t, BoardPlace> cases[] = {
        {3, {1, 3}}, {9, {1, 9}}, {10, {2, 1}}, {18, {2, 9}}, {19, {3, 1}}, {27, {3, 9}}, {28, {1, 1}}, {54, {3, 9}},
    };
    for (const auto& [step, place] : cases) EXPECT_EQ(boardPlaceOf(step), place) << step;
    EXPECT_EQ(nextPage(3), 1);
    EXPECT_EQ(previousPage(1), 3);
}

TEST(ExploreBoard, TheRestoreCountdownShowsWhatIsLeftOfTheInterval) {
    // The arguments are now, the last grant and the interval: 3600 - (1001 - 1000) = 3599 seconds,
    // or 00:59:59. In the last case 8000 seconds have passed, and the rest is held at zero instead
    // of going negative.
    EXPECT_EQ(restoreCountdown(1001, 1000, 3600), "00:59:59");
    EXPECT_EQ(restoreCountdown(1001, 1000, 7200), "01:59:59");
    EXPECT_EQ(restoreCountdown(1000, 1000, 3600), "") << "no time has passed";
    EXPECT_EQ(restoreCountdown(1000, 0, 3600), "") << "no grant yet counts as now";
    EXPECT_EQ(restoreCountdown(9000, 1000, 3600), "00:00:00") << "overdue while the grant is on its way";
}

TEST(ExploreBoard, FlownGoodsStandACellWidthAndTwentyApartCentredInTheirRow) {
    // Cells 80 wide and 100 high: the row steps by the width, whatever the height.
    EXPECT_DOUBLE_EQ(flightCellX(1, 3, 80, 400), 100);
    // The step is 80 + 20 = 100 and the middle of the row is 400 / 2 = 200. The second of three
    // stands there and its neighbours 100 to either side; a single one takes the middle.
    EXPECT_DOUBLE_EQ(flightCellX(2, 3, 80, 400), 200);
    EXPECT_DOUBLE_EQ(flightCellX(3, 3, 80, 400), 300);
    EXPECT_DOUBLE_EQ(flightCellX(1, 1, 80, 400), 200);
}

TEST_F(ExploreRules, EventsNotViewedComeFirstThenTheHigherIdAndUnknownKindsAreLeftOut) {
    M_Explore::Info info;
    // The event of kind 12 has the highest id and would lead the list if unknown kinds were kept.
    info.meetEvents = std::vector<ExploreEvent>{event(5), event(7), event(3), event(9, 12)};
    tansuo().setAllLst(info);
    // Marks event 5 as viewed, which moves it behind 3 despite its higher id and turns its red
    // mark off.
    tansuo().setEventLstRed(5);
    std::vector<std::int64_t> ids;
    for (const ExploreEvent& one : tansuo().getEventLst()) ids.push_back(*one.eventId);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{7, 3, 5}));
    EXPECT_FALSE(tansuo().getRedMap(5));
    EXPECT_TRUE(tansuo().getRedMap(7));
}

TEST_F(ExploreRules, GainsMergeByGoodsAReloadWithoutGainsKeepsThemAndTheClearEmptiesThem) {
    M_Explore::Explored reply;
    reply.list = std::vector<M_Explore::Outcome>{{.normalReward = std::vector{goods(100001, 50)}},
                                                 {.normalReward = std::vector{goods(100001, 50), goods(132001, 2)}}};
    tansuo().setExplored(reply, true);
    ASSERT_EQ(tansuo().getDayReward().size(), 2U);
    // Both outcomes bring 100001, so their 50 + 50 become one entry, and 132001 makes the second.
    EXPECT_EQ(tansuo().getDayReward()[0].amount, 100);
    tansuo().setAllLst({});
    EXPECT_EQ(tansuo().getDayReward().size(), 2U) << "an empty presentGains keeps the gains";
    tansuo().clearDayReward();
    EXPECT_TRUE(tansuo().getDayReward().empty());
}

TEST_F(ExploreRules, AOneKeyReplySetsNoWalkFlagAndASingleThrowSetsThoseOfWhatItFound) {
    M_Explore::Explored oneKey;
    oneKey.list = std::vector<M_Explore::Outcome>{{.newEvent = event(4)}};
    // The flag true marks a one-key reply. The event it found sets no walk flag, but the reply is
    // kept for getOneTansuoData.
    tansuo().setExplored(oneKey, true);
    const RoadEventState none = tansuo().getRoadEventState();
    EXPECT_FALSE(none.event || none.specialReward || none.thief || none.normalReward);
    ASSERT_TRUE(tansuo().getOneTansuoData());

    M_Explore::Explored empty;
    // One outcome with nothing in it: the throw still counts as a normal reward, while no goods
    // are queued for showing.
    empty.list = std::vector<M_Explore::Outcome>{{}};
    empty.thiefs = std::vector<M_Homeland::Thief>{{.thiefId = 1}};
    EXPECT_TRUE(tansuo().setExplored(empty, false)) << "its thieves are handed over at once";
    const RoadEventState flags = tansuo().getRoadEventState();
    EXPECT_TRUE(flags.normalReward) << "also with an empty reward list";
    EXPECT_TRUE(flags.thief);
    EXPECT_FALSE(flags.event);
    EXPECT_TRUE(tansuo().getNewNeedShowGoods().empty());
}

TEST_F(ExploreRules, ARemovalOfAnUnknownIdFiresOnlyTheIdAndAResultOfAnotherEventIsNotHanded) {
    int removed = 0;
    int ids = 0;
    Owner listener;
    tansuo().EVENT_LUYU_DELE.subscribe(listener.guard([&removed] { ++removed; }));
    tansuo().EVENT_DEL_ID.subscribe(listener.guard([&ids](std::int64_t) { ++ids; }));
    tansuo().addEventLst(event(1));
    // No event 8 is held, so the list does not change and EVENT_LUYU_DELE stays silent.
    // EVENT_DEL_ID fires all the same, so its subscribers must cope with an id that was not in the
    // list.
    tansuo().delEventLst(8);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(ids, 1);
    tansuo().setChooseEventId(1);
    // The result is stored with its event id and handed out only while that event is the chosen
    // one.
    tansuo().setCaiQuanData({.eventId = 1, .ret = 2});
    EXPECT_TRUE(tansuo().getCaiQuanData());
    tansuo().setChooseEventId(2);
    EXPECT_FALSE(tansuo().getCaiQuanData());
}

TEST_F(ExploreRules, TheOneKeySummaryAddsUpGoodsAndCountsEventsByKind) {
    M_Explore::Explored reply;
    reply.list = std::vector<M_Explore::Outcome>{
        {.newEvent = event(1, 6), .normalReward = std::vector{goods(100001, 5)}},
        {.newEvent = event(2, 6),
         .normalReward = std::vector{goods(100001, 3)},
         .specialReward = std::vector{goods(100045, 1)}},
        {.newEvent = event(3, 2),
         .normalReward = std::vector{goods(100001, 2)},
         .specialReward = std::vector{goods(100045, 1)}},
    };
    // Goods add up over all outcomes, 5 + 3 + 2 = 10. Events are grouped by kind, with the first
    // of a kind standing for its group: event 1 represents both events of kind 6.
    const OneKeySummary summary = summarise(reply);
    ASSERT_EQ(summary.normal.size(), 1U);
    EXPECT_EQ(summary.normal[0].amount, 10);
    ASSERT_EQ(summary.special.size(), 1U);
    ASSERT_EQ(summary.events.size(), 2U);
    EXPECT_EQ(*summary.events[0].first.eventId, 1);
    EXPECT_EQ(summary.events[0].count, 2);
    EXPECT_EQ(summary.events[1].count, 1);
}

}  // namespace
}  // namespace cloudstep
