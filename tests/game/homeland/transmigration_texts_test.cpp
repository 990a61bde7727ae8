/*
 * Pins the label texts of a transmigration: a rest in seconds becomes minutes and seconds, and
 * each level becomes words or a number with its unit.
 */
#include <gtest/gtest.h>

#include "game/homeland/wish/transmigration_texts.h"

namespace cloudstep {
namespace {

TEST(TransmigrationTexts, MinutesAreNeverWrappedAndCultivationReadsInWords) {
    // 3725 is 62 * 60 + 5, so 62:05.
    EXPECT_EQ(changeTimeText(3725), "剩余时间  62:05");
    EXPECT_EQ(changeTimeText(59), "剩余时间  00:59");
    EXPECT_EQ(changeTimeText(-3), "剩余时间  00:00");
    EXPECT_EQ(soulText(0), "未炼魂");
    EXPECT_EQ(soulText(3), "3重");
    EXPECT_EQ(quenchText(2), "2级");
    EXPECT_EQ(recastText(0), "未重铸");
    EXPECT_EQ(pillText(false), "未服丹");
    EXPECT_EQ(breakText(0), "未进阶");
    EXPECT_EQ(meridianText(0), "未冲穴");
    EXPECT_EQ(meridianText(7), "七重");
    EXPECT_EQ(meridianText(12), "七重");
}

}  // namespace
}  // namespace cloudstep
