// How the legends keep their chapters and levels from replies and pushes.
#include <gtest/gtest.h>

#include "game/campaign/legend/legend_model.h"

namespace cloudstep {
namespace {

TEST(LegendRules, ChaptersComeSortedAndPushesKeepTheLevelsAtTheirPlaces) {
    Services services;
    LegendModel& legends = model<LegendModel>();
    EXPECT_TRUE(legends.getChaptersInfo().empty());
    legends.setChaptersInfo({.list = {{.chapterId = 2000}, {.chapterId = 1000, .isPass = true}}});
    EXPECT_EQ(legends.getChaptersInfo().front().chapterId, 1000);

    std::vector<LegendUpdate> heard;
    Owner screen;
    legends.EVENT_UPDATE_LEGEND.subscribe(screen.guard([&](const LegendUpdate& update) { heard.push_back(update); }));
    // A level of a chapter whose levels were never fetched sits at its place, with a gap before it.
    legends.onSynData({.chapters = M_UprightGod::Chapter{.chapterId = 2000},
                       .levels = M_UprightGod::Level{.levelId = 2002, .isPass = true}});
    ASSERT_NE(legends.getLevelByChapter(2000), nullptr);
    EXPECT_EQ(legends.getLevelByChapter(2000)->count(2), 1U);
    EXPECT_EQ(legends.getLevelByChapter(2000)->count(1), 0U);
    EXPECT_TRUE(heard.back().isNewLevel);
    // Heard again, it is no new level.
    legends.onSynData({.chapters = M_UprightGod::Chapter{.chapterId = 2000, .isPass = true},
                       .levels = M_UprightGod::Level{.levelId = 2002, .isPass = true}});
    EXPECT_FALSE(heard.back().isNewLevel);
    EXPECT_TRUE(legends.chapterOf(2000)->isPass);
    // A chapter the list lacks is not added, yet its level is kept; a push without a chapter changes nothing.
    legends.onSynData(
        {.chapters = M_UprightGod::Chapter{.chapterId = 3000}, .levels = M_UprightGod::Level{.levelId = 3001}});
    EXPECT_EQ(legends.getChaptersInfo().size(), 2U);
    EXPECT_NE(legends.getLevelByChapter(3000), nullptr);
    const size_t heardBefore = heard.size();
    legends.onSynData({});
    EXPECT_EQ(heard.size(), heardBefore);

    legends.upDataTakeTreasure(1000);
    EXPECT_TRUE(legends.chapterOf(1000)->rewardFlag);
    EXPECT_TRUE(heard.back().onlyTreasure);
}

}  // namespace
}  // namespace cloudstep
