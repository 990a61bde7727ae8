/*
 * Exercises the travel model: chapter records with their state, the saved plan for sending all
 * chapters at once, the travel logs and the goods they bring. Records arrive as a full info or as
 * a push, and logs arrive separately per chapter, so the model has to cope with either one
 * missing. The state of a chapter decides whether its log counts towards the goods to claim.
 * Chapters, ways and levels that no configured row has are left out wherever they arrive.
 */
#include "game/challenges/xiuxing/xiuxing_model.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace cloudstep {
namespace {

// The qualities matter for the order of merged goods, which is by falling quality and then by
// rising id.
constexpr GoodsId kBoneMarrow{101003};  // quality 3
constexpr GoodsId kAscension{101001};   // quality 4
constexpr GoodsId kRefining{111003};    // quality 4
constexpr GoodsId kQi{109001};          // quality 2

// Without beaten levels the field stays absent instead of holding an empty list, so the tests also
// cover records that never had it.
M_Travel::Record record(int chapterId, std::int64_t state, std::vector<std::int64_t> beaten = {}) {
    M_Travel::Record made{.chapterId = chapterId, .state = state};
    if (!beaten.empty()) made.gameLevel = beaten;
    return made;
}

M_Travel::LogLine line(std::int64_t time, GoodsId goodsId, Amount count) {
    return {.time = time, .textId = 1, .goodsList = std::vector<Goods>{{.goodsId = goodsId, .count = count}}};
}

M_Travel::ChapterLog log(int chapterId, std::vector<M_Travel::LogLine> lines) {
    return {.chapterId = chapterId, .goodsId = GoodsId(330001), .textList = std::move(lines)};
}

class TravelRules : public testing::Test {
protected:
    XiuXingModel& travel() { return model<XiuXingModel>(); }

    // The position in the list gives the chapter: the first state goes to chapter 1. Each call
    // hands over a whole new info.
    void states(std::vector<std::int64_t> byChapter) {
        M_Travel::Info info;
        int chapterId = 0;
        for (const std::int64_t state : byChapter) info.travelData.edit().push_back(record(++chapterId, state));
        travel().setTravelInfo(info);
    }

private:
    Services _services;
};

TEST_F(TravelRules, ASavedPlanGivesEachNamedChapterItsWayAndHoursAndLeavesTheOthersAsTheyWere) {
    // The arguments are the choice, the flag for the joint plan and the chapter. Way 3 for chapter
    // 4 and time 2 for chapter 4 are set beforehand, and the plan below doesn't name that chapter,
    // so both must survive.
    travel().setSelectWay(3, true, 4);
    travel().setSelectTime(2, true, 4);
    // The plan stores hours, the selection a number: 4 hours become 1, 8 become 2, and 12 as well
    // as 6 become 3. Chapter 99 and way 7 have no row; chapter 6 therefore keeps its default.
    travel().setScheneData({.travelList = std::vector<M_Travel::PlanEntry>{
                                {.chapterId = 1, .itemId = ItemId(11), .time = 4, .travelLv = 2},
                                {.chapterId = 2, .itemId = ItemId(12), .time = 8, .travelLv = 1},
                                {.chapterId = 3, .itemId = ItemId(13), .time = 12, .travelLv = 3},
                                {.chapterId = 5, .itemId = ItemId(15), .time = 6, .travelLv = 1},
                                {.chapterId = 99, .itemId = ItemId(19), .time = 4, .travelLv = 1},
                                {.chapterId = 6, .itemId = ItemId(16), .time = 4, .travelLv = 7}}});
    // Each pair is the way and then the time, for chapters 1 to 6 in turn.
    const std::vector<std::pair<int, int>> expected{{2, 1}, {1, 2}, {3, 3}, {3, 2}, {1, 3}, {1, 1}};
    for (int chapter = 1; chapter <= 6; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_EQ(travel().getSelectWay(true, chapter), expected[chapter - 1].first);
        EXPECT_EQ(travel().getSelectTime(true, chapter), expected[chapter - 1].second);
    }
    EXPECT_EQ(travel().getPlan().size(), 4u) << "an entry of a chapter or a way that no row has is left out";
    EXPECT_EQ(travel().getSchenDiscipleList().at(3), ItemId(13));
    EXPECT_EQ(travel().getSelectWay(false), 1) << "the single travel's choice is apart";
}

TEST_F(TravelRules, ClaimAllIsOfferedWhenSomeChapterIsBackAndNoneBeforeTheFirstLockedOneTravels) {
    using enum XiuXingConst::STATE;
    // The check goes through the chapters in order and stops at the first locked one, Stated1. In
    // the third case the travelling chapters behind it no longer matter; in the fourth the
    // returned chapter 5 stands behind it and doesn't count. The second fails because chapter 2
    // still travels, and the last because none is back.
    const std::vector<std::pair<std::vector<std::int64_t>, bool>> cases{
        {{Stated5, Stated3, Stated1, Stated1, Stated1, Stated1}, true},
        {{Stated5, Stated4, Stated3, Stated1, Stated1, Stated1}, false},
        {{Stated5, Stated1, Stated4, Stated4, Stated4, Stated4}, true},
        {{Stated3, Stated3, Stated2, Stated1, Stated5, Stated1}, false},
        {{Stated3, Stated3, Stated3, Stated3, Stated3, Stated3}, false},
    };
    for (const auto& [byChapter, offered] : cases) {
        states(byChapter);
        EXPECT_EQ(travel().isOenKeyReward(), offered) << testing::PrintToString(byChapter);
    }
}

TEST_F(TravelRules, TheGoodsOfReturnedChaptersMergeByQualityThenIdAndAskingAgainGivesTheSame) {
    using enum XiuXingConst::STATE;
    // Chapters 1, 2 and 4 are back and 3 still travels. Chapter 4 gets no log, and the 50 logged
    // for chapter 3 must not show up in the sum.
    states({Stated5, Stated5, Stated4, Stated5});
    travel().setChapterData(log(1, {line(100, kBoneMarrow, 2), line(200, kQi, 1), line(300, kRefining, 1)}));
    travel().setChapterData(log(2, {line(100, kBoneMarrow, 3), line(150, kAscension, 1)}));
    travel().setChapterData(log(3, {line(100, kBoneMarrow, 50)}));
    const GoodsAmounts expected{{kAscension, 1}, {kRefining, 1}, {kBoneMarrow, 5}, {kQi, 1}};
    EXPECT_EQ(travel().getXiuxingAwards(), expected) << "a travelling chapter and a log not yet come add nothing";
    // Asked twice because the merge adds counts together; if it did so in the stored logs, the
    // second answer would be larger.
    EXPECT_EQ(travel().getXiuxingAwards(), expected);

    // Claiming chapter 1 drops its log, so only chapter 2 remains: its 3 of the 5 merged before,
    // and its single good of quality 4.
    travel().reqRewardSuc(1);
    EXPECT_EQ(travel().logOf(1), nullptr);
    EXPECT_EQ(travel().getXiuxingAwards(), (GoodsAmounts{{kAscension, 1}, {kBoneMarrow, 3}}));
}

TEST_F(TravelRules, TheNextGuardIsTheOneAfterThoseBeatenOrTheFirst) {
    // Chapter 1 has the guards 201 to 203. With all three beaten the answer returns to 201 instead
    // of running past the end.
    const std::vector<std::pair<std::vector<std::int64_t>, int>> cases{
        {{}, 201}, {{201}, 202}, {{201, 202}, 203}, {{201, 202, 203}, 201}};
    for (const auto& [beaten, next] : cases) {
        travel().setTravelInfo({.travelData = std::vector{record(1, XiuXingConst::Stated2, beaten)}});
        EXPECT_EQ(travel().getLevelId(1), next) << beaten.size() << " beaten";
    }
    // The last case left all three levels beaten, so both calls name one that is already there and
    // the count has to stay at 3.
    travel().setOnChallenge(202);
    travel().setOnChallenge(202);
    EXPECT_EQ(travel().recordOf(1)->gameLevel->size(), 3u) << "a level is recorded once";
    EXPECT_TRUE(travel().isPassLevelId(1, 202));
    travel().setOnChallenge(9999);
    EXPECT_EQ(travel().getTravelData().size(), 1u) << "a level that no row has changes nothing";
}

TEST_F(TravelRules, APushBeforeAnyFullInfoMakesItsRecordsAndAskForTheLogsOfReturnedOnes) {
    // The returned list names the chapters whose logs have to be fetched. Only chapter 2 is in it:
    // 3 still travels, and 77 makes no record at all.
    const std::vector<int> returned = travel().setSynData(
        {.travelData = std::vector{record(2, XiuXingConst::Stated5), record(3, XiuXingConst::Stated4),
                                   record(77, XiuXingConst::Stated5)}});
    EXPECT_EQ(returned, std::vector<int>{2}) << "a chapter that no row has is skipped";
    EXPECT_EQ(travel().getState(3), XiuXingConst::Stated4);
    EXPECT_EQ(travel().getState(77), std::nullopt);
    // The chapters sent out include those still travelling, so this list is wider than the one
    // returned above.
    EXPECT_EQ(travel().getSucChapter(), (std::vector<int>{2, 3}));
}

TEST_F(TravelRules, ALogLineIsDueOnceWhenTheClockPassesItEvenWhenTheTickIsLate) {
    // The lines come out of order and are sorted by time on arrival.
    travel().setChapterData(log(1, {line(1000, kQi, 1), line(900, kQi, 1)}));
    EXPECT_EQ(*travel().getTextList(1).front().time, 900) << "by time";
    // The arguments are the chapter, the last tick and the current time. A line is due when its
    // time lies after the last tick and not after now: 1000 is due between 998 and 1003, but not
    // once the last tick was 1000 itself. Comparing with the current second alone would lose lines
    // on a late tick.
    EXPECT_TRUE(travel().isRefreshLog(1, 999, 1000)) << "on its second";
    EXPECT_TRUE(travel().isRefreshLog(1, 998, 1003)) << "a tick that came late, past its second";
    EXPECT_FALSE(travel().isRefreshLog(1, 1000, 1001)) << "and not again";
    EXPECT_FALSE(travel().isRefreshLog(1, 1000, 1000));
    EXPECT_FALSE(travel().isRefreshLog(2, 0, 5000)) << "a chapter without a log";
}

TEST_F(TravelRules, PickedDisciplesAreTakenOutOnceEach) {
    // The same goods may be picked twice, as two entries. Cancelling removes one of them, so the
    // other pick stays.
    travel().setSaveGood(GoodsId(330001));
    travel().setSaveGood(GoodsId(330001));
    travel().cancelGood(GoodsId(330001));
    EXPECT_EQ(travel().pickedGoods(), std::vector{GoodsId(330001)});
    travel().setClearGood();
    EXPECT_TRUE(travel().pickedGoods().empty());
}

TEST_F(TravelRules, AWayWithoutAVipColumnIsOpenAndCostsItsRowPerHour) {
    EXPECT_TRUE(XiuXingModel::getVipOpenDes(1).open);
    // A way without a VIP condition is open and gives no level, so a caller has to test the level
    // before showing it.
    EXPECT_FALSE(XiuXingModel::getVipOpenDes(1).vipLevel);
    EXPECT_EQ(XiuXingModel::getVipOpenDes(2).vipLevel, 3);
    EXPECT_EQ(XiuXingModel::getConsum(3), (GoodsAmount{GoodsId(100002), 3}));
    EXPECT_EQ(XiuXingModel::getDropsGood(1), (std::vector{GoodsId(330001), GoodsId(330002), kBoneMarrow, kQi}));
}

}  // namespace
}  // namespace cloudstep
