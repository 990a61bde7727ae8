/*
 * Covers the realm model and the rules that light the lines between island points. The model tests
 * feed it answers and pushes, count the events it fires, and read back what it kept; empty records
 * must neither replace data nor fire anything. Chest rewards and the grid replay also depend on
 * other models, the role's level and the saved fight result, so those tests set them first. The
 * path tests work on lists of points alone and need no services.
 */
#include "game/challenges/penglai/island_paths.h"
#include "game/challenges/penglai/penglaixianyu_model.h"

#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/battle/result_model.h"
#include "game/stores/role/role_model.h"
#include "platform/lifetime.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// A new fixture is built for each test, and several tests rely on that: they begin by checking
// that the model holds no data yet.
class RealmRules : public testing::Test {
protected:
    PenglaixianyuModel& realm() { return model<PenglaixianyuModel>(); }

private:
    Services _services;
};

TEST_F(RealmRules, ARankFindsTheRewardOfTheRangeThatHoldsIt) {
    struct Case {
        std::int64_t place;
        std::optional<Amount> experience;
    };
    // The ends of a range belong to it: 20 still earns the 5700 of place 15, and 21 is the first
    // place of the next range. Place 0 and places past 5000 lie in no range and give no reward,
    // not an empty one.
    for (const Case& c : {Case{1, 10000}, Case{15, 5700}, Case{20, 5700}, Case{21, 5500}, Case{5000, 4500},
                          Case{5001, std::nullopt}, Case{0, std::nullopt}}) {
        const std::optional<GoodsAmounts> reward = PenglaixianyuModel::getRewardByRankPosition(c.place);
        // Asserted and not just expected, since the reward is read below and a mismatch would
        // leave nothing to read.
        ASSERT_EQ(reward.has_value(), c.experience.has_value()) << c.place;
        if (reward) {
            EXPECT_EQ(reward->front().amount, *c.experience) << c.place;
        }
    }
}

TEST_F(RealmRules, EmptyPalaceDataIsPassedOverAndAPushTellsOnlyThePalace) {
    int gates = 0;
    int pushes = 0;
    // Declared after the counters, so it is destroyed before them; the callbacks hold references
    // to both.
    Owner listener;
    realm().EVENT_UPDATE_CURRGATE.subscribe(listener.guard([&] { ++gates; }));
    realm().EVENT_UPDATE_ONSYNCBYG.subscribe(listener.guard([&](const M_QingLongGuan::PalaceData&) { ++pushes; }));
    EXPECT_EQ(realm().getData_biYouGong(), nullptr) << "nothing before the first palace data";
    // Both ways in are tried with an empty record, the push and the plain setter. Neither may
    // create data, or readers that test for null would take the palace as loaded.
    realm().onSynData_biYouGong({});
    realm().setData_biYouGong({});
    EXPECT_EQ(realm().getData_biYouGong(), nullptr);
    EXPECT_EQ(gates + pushes, 0);
    // The same kind of record fires a different event by its way in: a push tells the palace
    // listeners alone, while the setter announces the current gate.
    realm().onSynData_biYouGong({.state = 2});
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(gates, 0);
    realm().setData_biYouGong({.state = 3});
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(realm().getData_biYouGong()->state.orElse(0), 3);
}

TEST_F(RealmRules, AGridChestHoldsTheDropOfTheLevelTheRealmWasMadeAtAndNothingAboveEveryCap) {
    struct Case {
        int level;
        int cellType;
        std::optional<Amount> experience;
    };
    // The levels sit on both sides of a cap: 50 still belongs to the first range and 51 to the
    // next. Level 200 is the last with a chest, and cell type 1 holds none at any rate for level
    // 30.
    for (const Case& c : {Case{30, 5, 60}, Case{50, 5, 60}, Case{51, 5, 90}, Case{51, 6, 300}, Case{200, 6, 400},
                          Case{201, 6, std::nullopt}, Case{30, 1, std::nullopt}}) {
        // Each case needs services of its own, because the realm takes the level when it is made.
        // The role's level therefore has to be set before the realm model is first asked for.
        Services services;
        model<RoleModel>().setLv(c.level);
        const std::optional<GoodsAmounts> chest = model<PenglaixianyuModel>().getBoxAward(c.cellType);
        // The level drops after the realm exists, and the chest must stay as it was; reading the
        // current level here would change the reward in the middle of a run.
        model<RoleModel>().setLv(1);
        EXPECT_EQ(model<PenglaixianyuModel>().getBoxAward(c.cellType), chest) << "the level when it was made";
        ASSERT_EQ(chest.has_value(), c.experience.has_value()) << c.level << " " << c.cellType;
        if (chest) {
            EXPECT_EQ(chest->front().goodsId, ResType::YUELI);
            EXPECT_EQ(chest->front().amount, *c.experience) << c.level << " " << c.cellType;
        }
    }
}

TEST_F(RealmRules, TheGridReplayIsToldTheFightKeptInTheResultSlotAndNothingElse) {
    std::vector<std::int64_t> told;
    Owner listener;
    realm().EVENT_UPDATE_UPDATEBGJGD.subscribe(
        listener.guard([&](const GridFightOver& fight) { told.push_back(fight.fubenData.boxCount.orElse(0)); }));
    // The result slot is shared by several kinds of fight, so the kind of payload decides whether
    // the replay is told. The foreign fight goes first, while the list is still empty, to show
    // that it adds nothing.
    model<ResultModel>().setSaveData({.ret = 2, .payload = M_Ebi::Challenge{.ret = 2}});
    realm().updateUIBGJDG();
    EXPECT_TRUE(told.empty()) << "an island fight in the slot is not the grid's";
    model<ResultModel>().setSaveData({.ret = 2, .payload = M_BaiGuDong::Challenge{.ret = 2, .boxCount = 3}});
    realm().updateUIBGJDG();
    EXPECT_EQ(told, std::vector<std::int64_t>{3});
}

TEST_F(RealmRules, IslandDataIsEmptyUntilItArrivesAndAnEmptyPushChangesNothing) {
    int announced = 0;
    Owner listener;
    realm().EVENT_UPDATE_CURRGATE.subscribe(listener.guard([&] { ++announced; }));
    EXPECT_FALSE(realm().getDataCurrGateJAD().chapter.has()) << "an empty record, not nothing";
    // Unlike the palace data, the island data can be read before anything came; a reader has to
    // look at its fields to know whether it has arrived.
    realm().onSynInfoJAD({});
    EXPECT_EQ(announced, 0);
    realm().onSynInfoJAD({.chapter = 2, .surplusCount = 3});
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(realm().getDataCurrGateJAD().chapter.orElse(0), 2);

    // The clear reward is kept apart from the island record and stays readable until it is cleared
    // explicitly.
    realm().setTongGuanReward(
        {.evaluateLevel = 4, .evaluateRewards = {Goods{.goodsId = ResType::YUELI, .count = 800}}});
    ASSERT_TRUE(realm().getTongGuanReward());
    EXPECT_EQ(realm().getTongGuanReward()->evaluateLevel, 4);
    realm().clearTongGuanReward();
    EXPECT_FALSE(realm().getTongGuanReward());
}

namespace paths {

using island::LitLine;
using enum PenglaixianyuConst::JinAoDao::Direction;

// Shorthand for the two flags of one point, so that a test names only the points it cares about.
struct Spot {
    int number;
    bool defeated;
    bool reachable;
};

// Builds the full set of points, numbered from 1, and then sets the flags of the named ones; the
// others keep both flags unset. A number has to lie between 1 and island::kPoints, since it is
// used as an index without a check.
std::vector<M_Ebi::Point> pointsOf(std::initializer_list<Spot> spots) {
    std::vector<M_Ebi::Point> points;
    for (int number = 1; number <= island::kPoints; ++number) points.push_back({.pointId = number});
    for (const Spot& spot : spots) {
        points[static_cast<std::size_t>(spot.number - 1)].isDefeat = spot.defeated;
        points[static_cast<std::size_t>(spot.number - 1)].canChanenge = spot.reachable;
    }
    return points;
}

// Compares whole lines and ignores their order, so the tests don't depend on the sequence in which
// lines are produced.
bool has(const std::vector<LitLine>& lines, const LitLine& line) {
    return std::ranges::find(lines, line) != lines.end();
}

TEST(IslandPaths, TheLitLinesFollowWhatTheChapterHasReached) {
    // A beaten point lights its line only when the point at the other end can be fought: 1 points
    // up to 4 here, and below, with 4 still closed, no line is lit at all.
    const auto reached = pointsOf({{1, true, true}, {4, false, true}});
    EXPECT_TRUE(has(island::staticLines(island::Points(reached)), {.point = 1, .direction = UP}));
    const auto notYet = pointsOf({{1, true, true}});
    EXPECT_TRUE(island::staticLines(island::Points(notYet)).empty());

    // The same link can be lit from the far end: 7 is beaten and 4 is open, so the line runs down
    // from 7. Once 4 is beaten as well, 7 no longer draws it downwards.
    const auto backward = pointsOf({{7, true, true}, {4, false, true}});
    EXPECT_TRUE(has(island::staticLines(island::Points(backward)), {.point = 7, .direction = DOWN}));
    const auto beatenBelow = pointsOf({{7, true, true}, {4, true, true}});
    EXPECT_FALSE(has(island::staticLines(island::Points(beatenBelow)), {.point = 7, .direction = DOWN}));
}

TEST(IslandPaths, TheBossBeatenDrawsItsLinksAndGrowsTheLinesDownToTheOpenCorners) {
    // Point 10 is beaten, 8 is beaten below it, and the corners 7 and 9 are open but not beaten.
    // This one position yields both the lines that stand and the lines that grow.
    const island::Points points(pointsOf({{10, true, true}, {7, false, true}, {9, false, true}, {8, true, true}}));
    const std::vector<LitLine> drawn = island::staticLines(points);
    for (const LitLine line :
         {LitLine{.point = 8, .direction = UP}, LitLine{.diagonal = "imgLine_7"}, LitLine{.diagonal = "imgLine_8"}}) {
        EXPECT_TRUE(has(drawn, line)) << line.point << line.diagonal;
    }
    // The growing lines depend on the point passed in: with 10 they are the two diagonals 9 and
    // 10, and without a point nothing grows, though the flags are the same.
    const std::vector<LitLine> growing = island::growingLines(points, 10);
    EXPECT_TRUE(has(growing, {.diagonal = "imgLine_9"}));
    EXPECT_TRUE(has(growing, {.diagonal = "imgLine_10"}));
    EXPECT_TRUE(island::growingLines(points, std::nullopt).empty());
}

TEST(IslandPaths, APointThatNoRowHasIsLeftOut) {
    // The extra record claims to be beaten and reachable, yet the lookup must give null and report
    // it as not beaten, so an unknown number can't light a line.
    std::vector<M_Ebi::Point> points = pointsOf({});
    points.push_back({.pointId = 11, .isDefeat = true, .canChanenge = true});
    const island::Points byNumber(points);
    EXPECT_EQ(byNumber.at(11), nullptr);
    EXPECT_FALSE(byNumber.defeated(11));
}

}  // namespace paths

}  // namespace
}  // namespace cloudstep
