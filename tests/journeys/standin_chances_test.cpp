#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/services.h"
#include "standin/server.h"

namespace cloudstep {
namespace {

// The veteran's seeds draw chances of their own (its caravan's events among them): however many a feature adds, the
// fights and draws played afterwards come out as on a server where no role was made.
TEST(StandinChances, WhatANewRoleIsGivenLeavesTheChancesOfPlayAsTheyWere) {
    Services services;
    services.provide<Clock, ManualClock>();
    standin::Server untouched;
    standin::Server seeded;
    seeded.player("veteran");
    seeded.player("newcomer");
    const auto draws = [](standin::Server& server) {
        return server.run([] { return std::vector{rng().next(), rng().next(), rng().next()}; });
    };
    EXPECT_EQ(draws(seeded), draws(untouched));
}

}  // namespace
}  // namespace cloudstep
