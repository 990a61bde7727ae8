/*
 * Checks how the model turns held fragments and pending results into the table of daofas, and when
 * it announces a change. setLst replaces the state without firing EVENT_UPDATE, while
 * updateCanZhang applies a push and reduceRmdLst drops a pending result, both of which can fire
 * it. The fixture counts these events, so the tests can check the news apart from the data. The
 * re-random prices are static and depend only on step and quality.
 */
#include "game/challenges/canzhang/canzhang_model.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr GoodsId kWind{510301};     // three fragments, quality 3
constexpr GoodsId kThunder{510401};  // four, quality 4
constexpr GoodsId kFire{510501};     // five, quality 5
constexpr GoodsId kIce{510502};      // four, of a random group

M_LackChapter::Held held(std::int64_t fragment, Amount count) {
    return {.goodsId = GoodsId(fragment), .count = count};
}

// Keeps the table's order, so comparing the result checks the sorting as well as the contents.
std::vector<GoodsId> daofasOf(const std::vector<FragmentRow>& table) {
    std::vector<GoodsId> daofas;
    for (const FragmentRow& row : table) daofas.push_back(row.daofaId);
    return daofas;
}

class FragmentRules : public testing::Test {
protected:
    CanZhangModel& raids() { return model<CanZhangModel>(); }
    int updates() const { return _updates; }

    FragmentRules() {
        raids().EVENT_UPDATE.subscribe(_listener.guard([this] { ++_updates; }));
    }

private:
    Services _services;
    Owner _listener;
    int _updates = 0;
};

TEST_F(FragmentRules, TheStartingDaofasStandEmptyByQualityAndOthersJoinWithTheirFragments) {
    raids().setLst({});
    // The three starting daofas are listed even with nothing held, highest quality first: 5, 4, 3.
    // kIce is absent until one of its fragments is held.
    EXPECT_EQ(daofasOf(raids().getTab()), (std::vector{kFire, kThunder, kWind}));
    for (const FragmentRow& row : raids().getTab()) EXPECT_FALSE(row.isFull);

    raids().setLst({.lackChapterList = std::vector{held(5105021, 1), held(5105022, 1), held(5105023, 1),
                                                   held(5105024, 1), held(5104011, 2)}});
    const std::vector<FragmentRow>& table = raids().getTab();
    ASSERT_EQ(daofasOf(table), (std::vector{kIce, kFire, kThunder, kWind})) << "a full set comes first";
    EXPECT_TRUE(table[0].isFull);
    // Row 2 is kThunder, and lst.at(1) is the slot of its fragment 5104011, held twice.
    EXPECT_EQ(table[2].lst.at(1).count, 2);
    // A fragment's id may be asked about as well as a daofa's. With just 5104011 held, the first
    // gap in the set is 5104012.
    EXPECT_EQ(raids().isFullDaoFa(GoodsId(5104013)).missing, GoodsId(5104012));
    EXPECT_TRUE(raids().isFullDaoFa(kIce).full);
}

TEST_F(FragmentRules, APendingDaofaTakesTheFragmentsOfTheOneCompoundedAndGoesWhenTaken) {
    // kIce has a held fragment and would have its own row, but a pending result that names it as
    // quondamId replaces that row with one for kFire, at the top of the table.
    raids().setLst({.lackChapterList = std::vector{held(5105021, 1)},
                    .RandomList = std::vector<M_LackChapter::Pending>{
                        {.goodsId = kFire, .quondamId = kIce, .flagId = 7, .confId = 1}}});
    const FragmentRow& first = raids().getTab().front();
    EXPECT_TRUE(first.isPending());
    EXPECT_EQ(first.daofaId, kFire);
    EXPECT_EQ(std::ranges::count_if(raids().getTab(), [](const FragmentRow& row) { return row.daofaId == kIce; }), 0);

    raids().reduceRmdLst(7);
    // The table is read again here because the reference first may not survive the change made by
    // reduceRmdLst.
    EXPECT_FALSE(raids().getTab().front().isPending());
    EXPECT_EQ(updates(), 1);
}

TEST_F(FragmentRules, PushesCountOnlyNewFragmentsAsNewsAndRemoveOnlyWhatFellBelow) {
    raids().setLst({.lackChapterList = std::vector{held(5104011, 2)}});
    // With flag false the pushed count replaces the held one: 2 becomes 3, not 5.
    raids().updateCanZhang({.flag = false, .lackChapterList = std::vector{held(5104011, 3)}});
    EXPECT_EQ(updates(), 0) << "a count that changed is no news";
    raids().updateCanZhang({.flag = false, .lackChapterList = std::vector{held(5104012, 1)}});
    EXPECT_EQ(updates(), 1);

    // With flag true the pushed count is a threshold: a fragment is removed when fewer are held
    // than the push names. Holding 3 against 3 keeps it, and 3 against 4 removes it.
    raids().updateCanZhang({.flag = true, .lackChapterList = std::vector{held(5104011, 3)}});
    EXPECT_EQ(raids().heldOf(GoodsId(5104011)), 3) << "an equal count stays";
    raids().updateCanZhang({.flag = true, .lackChapterList = std::vector{held(5104011, 4)}});
    EXPECT_FALSE(raids().heldOf(GoodsId(5104011)));
    EXPECT_EQ(updates(), 3);
    // A fragment of a random group's daofa leaves without news: the pending list announces it.
    raids().updateCanZhang({.flag = true, .lackChapterList = std::vector{held(5105021, 5)}});
    EXPECT_EQ(updates(), 3);
}

TEST_F(FragmentRules, AReRandomIsPricedByItsStepAndTheDaofasQualityCappedAtFive) {
    EXPECT_EQ(CanZhangModel::getMaxRerandomNum(), 3);
    EXPECT_EQ(CanZhangModel::rerandomCost(2, kFire).amount, 200);
    EXPECT_EQ(CanZhangModel::rerandomCost(9, kFire).amount, 400) << "beyond the steps, the last";
    EXPECT_EQ(CanZhangModel::rerandomCost(1, GoodsId(510601)).amount, 100) << "quality 6 reads as 5";
    EXPECT_TRUE(CanZhangModel::isRerandomDf(kIce));
    EXPECT_FALSE(CanZhangModel::isRerandomDf(kThunder));
}

}  // namespace
}  // namespace cloudstep
