/*
 * Checks the preview of system openings that getXjOpenPreview builds from the player's level and
 * the level at the last visit. It returns the table rows in level order, the set of function ids
 * opened since that visit, and the place of the first of them.
 */
#include <gtest/gtest.h>

#include "game/homeland/xuanjing/xuanjing_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

TEST(OpenPreview, ListsUpToTheNextLevelAndMarksWhatOpenedSinceTheLastVisit) {
    Services services;
    // The listed openings include levels 20 and 22 (the homeland and its Guanyin hall) and none between.
    const XuanJingModel::OpenPreview atTwenty = XuanJingModel::getXjOpenPreview(20, 20);
    ASSERT_FALSE(atTwenty.rows.empty());
    EXPECT_EQ(*atTwenty.rows.back()->openLv, 22) << "the list stops with the rows of the next level";
    for (size_t place = 1; place < atTwenty.rows.size(); ++place) {
        EXPECT_LE(*atTwenty.rows[place - 1]->openLv, *atTwenty.rows[place]->openLv) << "ordered by level";
    }
    for (const SystemOpenRow* row : atTwenty.rows) {
        const bool fresh = atTwenty.fresh.contains(*row->functionId);
        EXPECT_EQ(fresh, *row->openLv == 20) << row->name << ": a visit at this very level marks only its rows";
    }
    ASSERT_TRUE(atTwenty.firstFresh);
    // firstFresh counts from 1, hence the subtraction before it is used as an index.
    EXPECT_EQ(*atTwenty.rows[*atTwenty.firstFresh - 1]->openLv, 20);

    // The visit at level 9 is itself excluded and the present level included, so fresh covers 10
    // to 20. The rows of level 22 are listed but not yet open.
    const XuanJingModel::OpenPreview since = XuanJingModel::getXjOpenPreview(20, 9);
    for (const SystemOpenRow* row : since.rows) {
        EXPECT_EQ(since.fresh.contains(*row->functionId), *row->openLv > 9 && *row->openLv <= 20) << row->name;
    }
    const XuanJingModel::OpenPreview above = XuanJingModel::getXjOpenPreview(999, 999);
    for (const SystemOpenRow* row : above.rows) EXPECT_LE(*row->openLv, 999);
    EXPECT_FALSE(above.firstFresh) << "nothing opens at a level no row has";
}

}  // namespace
}  // namespace cloudstep
