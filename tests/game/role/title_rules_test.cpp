/*
 * Checks the title rules and the handbook model on small hand-made data. The title tests share one
 * fixture list that is out of order and lacks most ids, with one expired title and one never
 * gained.
 */
#include "game/role/title/title_rules.h"

#include <gmock/gmock.h>

#include "game/role/handbook/sanjiepu_model.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

class TitleRules : public testing::Test {
protected:
    Services services;
    const Titles titles{{.titleId = 5, .level = 1, .gainedFlag = true},
                        {.titleId = 3},
                        {.titleId = 1, .level = 3, .gainedFlag = true, .overdueFlag = true},
                        {.titleId = 4, .level = 1, .gainedFlag = true},
                        {.titleId = 2, .level = 2, .gainedFlag = true}};
};

TEST_F(TitleRules, APartialListStillShowsEveryTitleOnce) {
    // Gained titles still in force come first by id (2, 4, 5). The expired 1, the ungained 3 and
    // the ids missing from the list follow.
    EXPECT_THAT(titleGrid(titles), ElementsAre(2, 4, 5, 1, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    EXPECT_THAT(titleGrid({{.titleId = 15, .gainedFlag = true}}),
                ElementsAre(15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
}

TEST_F(TitleRules, AnExpiredTitleCountsOnlyAsAnothersPartner) {
    const TitleTotals totals = titleTotals(titles);
    // Expired title 1 adds none of its own 30, but title 2's 20% bonus on it gives 30 * 2000 /
    // 10000 = 6, so 46 in all. Multiplying first matters: 2000 / 10000 alone is 0 in integers.
    EXPECT_EQ(totals.priority, 20 + 10 + 10 + 30 * 2000 / 10000);
    EXPECT_EQ(totals.attack, 60);
    EXPECT_EQ(totals.hp, 200);
    EXPECT_THAT(wearableTitles(titles), ElementsAre(2, 5));
    EXPECT_EQ(titleBonusText(*titleLevelRow(2, 2)), "对初入仙途称号先手值加成20%");
    // 93784 is 86400 + 2 * 3600 + 3 * 60 + 4.
    EXPECT_EQ(titlePeriodText(93784), "1天2时3分4秒");
}

TEST(Handbook, APushAddsAndAReplyReplaces) {
    Services services;
    SanjiepuModel& handbook = model<SanjiepuModel>();
    const std::vector twice{GoodsId(7), GoodsId(7)};
    handbook.setOnSynData({.runeList = twice});
    handbook.setOnSynData({.discList = twice});
    // The repeated id is kept once, and the later push of discList alone leaves the runes as they
    // were.
    EXPECT_THAT(handbook.getFuwenData(), ElementsAre(GoodsId(7)));
    handbook.setSanjiepuData({.discList = std::vector{GoodsId(8)}});
    EXPECT_THAT(handbook.getDaoyoupuData(), ElementsAre(GoodsId(8)));
    EXPECT_TRUE(handbook.getFuwenData().empty());
}

}  // namespace
}  // namespace cloudstep
