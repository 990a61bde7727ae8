/*
 * Checks the ranking path's geometry: pathPlaces lays out the places for a width and a spacing,
 * and pathOffset turns a vertical scroll into the view's offset along them.
 */
#include "game/challenges/experience/experience_path.h"

#include <gtest/gtest.h>

namespace cloudstep {
namespace {

TEST(RankingPath, TheViewRisesStraightToTheEleventhPlaceAndThenSlidesTowardTheTwelfth) {
    const auto places = pathPlaces(1440, 100);
    EXPECT_EQ(places[0], (Vec2{360, 0}));
    EXPECT_EQ(places[10], (Vec2{360, 1000}));
    EXPECT_EQ(places[11], (Vec2{1080, 1500}));
    EXPECT_EQ(pathOffset(0, places), (Vec2{0, 0}));
    EXPECT_EQ(pathOffset(-999, places), (Vec2{0, -999}));
    // The slope from the eleventh place to the twelfth is 500 / 720.
    const Vec2 beyond = pathOffset(-1100, places);
    // Works out to -1100 / 0.694 = -1584, and / 2.2 = -720.
    EXPECT_FLOAT_EQ(beyond.x, -1100 / (500.0F / 720.0F) / 2.2F);
    EXPECT_EQ(beyond.y, -1100);
}

}  // namespace
}  // namespace cloudstep
