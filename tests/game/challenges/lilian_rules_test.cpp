/*
 * Checks three rules of the trials hub: which pictures and icon position show a debate's balance,
 * how far a guide step scrolls the list, and which rows the hub accepts. The first two are plain
 * functions of their arguments, while TrialsHubRows collects rows one at a time.
 */
#include "game/challenges/lilian/lilian_rules.h"

#include <gtest/gtest.h>

#include "game/challenges/lilian/lilian_rows.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

std::vector<HubEntry> listed(std::initializer_list<int> numbers) {
    std::vector<HubEntry> entries;
    for (const int number : numbers) entries.push_back({.number = number});
    return entries;
}

TEST(TrialsHub, TheDebatesBalanceIsEvenFrom45To55AndTiltsBeyond) {
    const struct {
        std::optional<int> camp;
        int left;
        std::string_view right;
        std::string_view leftSide;
        float x;
    } cases[] = {{std::nullopt, 80, "tianxiald_0013", "tianxiald_0013", 355},
                 {1, 44, "tianxiald_0012", "tianxiald_0014", 250},
                 {1, 45, "tianxiald_0013", "tianxiald_0013", 360},
                 {2, 55, "tianxiald_0013", "tianxiald_0013", 360},
                 {2, 56, "tianxiald_0014", "tianxiald_0012", 485}};
    for (const auto& c : cases) {
        const DebateBalance balance = debateBalance(c.camp, c.left);
        EXPECT_EQ(balance.right, c.right) << c.left;
        EXPECT_EQ(balance.left, c.leftSide) << c.left;
        EXPECT_EQ(balance.iconX, c.x) << c.left;
    }
}

TEST(TrialsHub, AGuideStepScrollsOnlyToARowBelowTheThird) {
    const std::vector<HubEntry> eight = listed({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(guideScrollPercent("btnLilian2", eight));
    EXPECT_FALSE(guideScrollPercent("btnLilian3", eight));
    // The percentage is the row's place, counted from one, over the number of rows: 4 / 8 = 50.
    EXPECT_EQ(guideScrollPercent("btnLilian4", eight), 50.0F);
    // Not listed: its own number stands for its place, and the list goes no further than its end.
    EXPECT_EQ(guideScrollPercent("btnLilian6", listed({2, 1, 3, 5, 7, 8, 4, 9})), 75.0F);
    // 6 / 4 would be 150, so it is capped at 100.
    EXPECT_EQ(guideScrollPercent("btnLilian6", listed({2, 1, 3, 5})), 100.0F);
    // Place matters, not number: button 1 stands fourth of four here, so it scrolls.
    EXPECT_EQ(guideScrollPercent("btnLilian1", listed({2, 3, 4, 1})), 100.0F);
    for (const std::string_view odd : {"btnLilian", "btnLilian4x", "btnOther4", ""}) {
        EXPECT_FALSE(guideScrollPercent(odd, eight)) << odd;
    }
}

TEST(TrialsHub, ASecondRowOfOneNumberIsLeftOut) {
    Services services;
    TrialsHubRows rows;
    rows.add({.number = 3, .window = "sys_bloody_main"});
    rows.add({.number = 3, .window = "sys_other"});
    // A row numbered 0 is refused too, which is why a single row remains.
    rows.add({.number = 0, .window = "sys_none"});
    ASSERT_EQ(rows.rows().size(), 1U);
    EXPECT_EQ(rows.find(3)->window, "sys_bloody_main");
}

}  // namespace
}  // namespace cloudstep
