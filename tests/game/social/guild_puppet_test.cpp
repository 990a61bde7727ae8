/*
 * Checks the puppet event's clock, stage bars, countdown text, button, rankings and log lines. The
 * clock turns a second of the day into a phase and a remaining time, and that remaining time then
 * feeds both the stage bars and the text. Times are passed in as arguments, so no test waits or
 * reads the real time. The model tests push data in through the update calls and read it back
 * through the getters, including the getters' answers before any data has come.
 */
#include <gtest/gtest.h>

#include "game/social/guild_puppet/guild_puppet_model.h"
#include "platform/services.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

// The event opens at 16:00 for three stages of 240 s.
class Puppet : public testing::Test {
protected:
    // Counted in seconds from midnight, the unit the clock and the button take. 16 * 3600 is
    // 57600, and the tests add offsets to it.
    static constexpr std::int64_t kOpen = 16 * 3600;
    Services _services;
};

TEST_F(Puppet, TheRunningPhaseRunsThroughItsSecondOfNoneLeftAndTheStagesFollowTheTimeLeft) {
    EXPECT_EQ(puppetClockAt(kOpen - 1).phase, PuppetPhase::waiting);
    EXPECT_EQ(puppetClockAt(kOpen).phase, PuppetPhase::running);
    EXPECT_EQ(puppetClockAt(kOpen).remaining, 720);
    EXPECT_EQ(puppetClockAt(kOpen + 719).remaining, 1);
    EXPECT_EQ(puppetClockAt(kOpen + 720).phase, PuppetPhase::running) << "none left is the phase's last second";
    EXPECT_EQ(puppetClockAt(kOpen + 720).remaining, 0);
    EXPECT_EQ(puppetClockAt(kOpen + 721).phase, PuppetPhase::ended);
    struct Case {
        std::int64_t remaining;
        int stage;
        std::array<float, 3> percent;
    };
    // Each bar drains over its own 240 s, the first one first. With 620 s left, stage 1 has 620 -
    // 480 = 140 s to go, or 58.33 %. With 420 left, stage 2 has 180 of 240, or 75 %. At exactly
    // 480 or 240 the next stage has already begun with a full bar.
    for (const Case& c : std::vector<Case>{{720, 1, {100, 100, 100}},
                                           {620, 1, {140.F / 240 * 100, 100, 100}},
                                           {481, 1, {1.F / 240 * 100, 100, 100}},
                                           {480, 2, {0, 100, 100}},
                                           {420, 2, {0, 75, 100}},
                                           {300, 2, {0, 25, 100}},
                                           {240, 3, {0, 0, 100}},
                                           {0, 3, {0, 0, 0}}}) {
        const StageBars bars = stageBars(c.remaining);
        EXPECT_EQ(bars.stage, c.stage) << c.remaining;
        // The percentages are floats from divisions, so they are compared within 0.01 and not for
        // equality.
        for (size_t bar = 0; bar < 3; ++bar) EXPECT_NEAR(bars.percent[bar], c.percent[bar], 0.01) << c.remaining;
    }
}

TEST_F(Puppet, ACountdownOfAnHourOrMoreShowsItsHours) {
    EXPECT_EQ(puppetTimeText(3599), "59:59");
    EXPECT_EQ(puppetTimeText(3600), "01:00:00");
    EXPECT_EQ(puppetTimeText(3900), "01:05:00");
    EXPECT_EQ(puppetTimeText(-5), "00:00");
}

TEST_F(Puppet, ARunOfMoreThanAnHourIsNotOverOnTheHour) {
    // Three stages of 2400 s last 7200 s, from 16:00 to 18:00. One hour in, exactly 3600 s remain,
    // whose minutes and seconds are both zero, so a check that looked at those two alone would
    // take the run for finished.
    dbMgr().replaceTable("klsz_conf", R"([{"id": -1, "showTime": "15:30", "closeTime": "18:00", "openTime": "16:00",
        "endTime": "18:00", "stage1": 2400, "stage2": 2400, "stage3": 2400}])");
    const PuppetClock atAnHour = puppetClockAt(kOpen + 7200 - 3600);
    EXPECT_EQ(atAnHour.phase, PuppetPhase::running);
    EXPECT_EQ(puppetTimeText(atAnHour.remaining), "01:00:00");
    EXPECT_EQ(puppetClockAt(kOpen + 7201).phase, PuppetPhase::ended);
}

TEST_F(Puppet, TheButtonFollowsTheServersWordAndElseTheShowingHours) {
    const std::int64_t show = 15 * 3600 + 30 * 60;
    const std::int64_t close = 16 * 3600 + 30 * 60;
    // Without word from the server the hours decide, and both the first and the last second count
    // as showing. A value from the server overrides them both ways: 1 shows the button at 01:00,
    // and 2 hides it at 15:31.
    EXPECT_FALSE(PuppetModel::isHaveKuiLeiAt(std::nullopt, show - 1));
    EXPECT_TRUE(PuppetModel::isHaveKuiLeiAt(std::nullopt, show));
    EXPECT_TRUE(PuppetModel::isHaveKuiLeiAt(std::nullopt, close));
    EXPECT_FALSE(PuppetModel::isHaveKuiLeiAt(std::nullopt, close + 1));
    EXPECT_FALSE(PuppetModel::isHaveKuiLeiAt(2, show + 60)) << "closed by the server inside the hours";
    EXPECT_TRUE(PuppetModel::isHaveKuiLeiAt(1, 3600)) << "open by the server outside them";
}

TEST_F(Puppet, TheOwnRowLeavesThePlayersAndTheAlliancesPointsNeedItsRow) {
    PuppetModel puppet;
    PuppetGamers gamers;
    gamers.list.push_back({.roleId = RoleId(5)});
    gamers.list.push_back({.roleId = RoleId(7)});
    // The second argument names the player, whose row is taken out of the stored list, so of roles
    // 5 and 7 only 5 remains.
    puppet.updateLootGamers(gamers, RoleId(7));
    ASSERT_EQ(puppet.getLootGamers()->list->size(), 1u);
    EXPECT_EQ(puppet.getLootGamers()->list->front().roleId, RoleId(5));

    EXPECT_EQ(puppet.getGuildRank(), 0) << "before any data";
    // getGuildRank returns points, not a place: it reads the sortKey of the row at place
    // myGuildRank, counted from 1. Place 3 in a list of two has no row and gives 0, and place 2
    // gives 500.
    PuppetData data{.myGuildRank = 3};
    data.guildRankList.push_back({.sortKey = 900});
    data.guildRankList.push_back({.sortKey = 500});
    puppet.updatePuppetData(data);
    EXPECT_EQ(puppet.getGuildRank(), 0) << "a place beyond the list";
    data.myGuildRank = 2;
    puppet.updatePuppetData(data);
    EXPECT_EQ(puppet.getGuildRank(), 500);
    EXPECT_EQ(puppet.getMySor(), 0);
}

TEST_F(Puppet, ALogLineEscapesTheNamesAndReadsQualitiesAsTextOrNumber) {
    // The fields go in pairs of name and quality, followed by the points. The first name carries a
    // tag, which must not come through as markup, and the second quality is no number, so it falls
    // back to 1 and its white.
    const PuppetLog record{.data = {"<img src=x>", "4", "邪灵", "x", "250"}};
    const std::string line = logLine(record);
    EXPECT_EQ(line.find("<img"), std::string::npos);
    EXPECT_NE(line.find("#FE3EFC"), std::string::npos) << "quality 4 for the challenger";
    EXPECT_NE(line.find("#FFFFFF"), std::string::npos) << "an unreadable quality reads 1";
    EXPECT_NE(line.find(">250<"), std::string::npos);
    EXPECT_EQ(hourMinuteOf("at 20:55:10"), (std::pair<int, int>{20, 55}));
}

}  // namespace
}  // namespace cloudstep
