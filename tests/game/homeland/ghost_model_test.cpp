/*
 * Drives GhostModel through a day of the ghost event with a clock set by hand. A test sets the
 * time, loads a server reply and then reads the state; the order matters because the active flag
 * is settled when the reply is loaded, while the catching window is compared with the clock at the
 * moment of asking. Later tests send pushes and fight results and follow their effect on the ghost
 * list, the reward totals and the homeland held by XuanJingModel.
 */
#include "game/homeland/ghost/ghost_model.h"

#include <gtest/gtest.h>

#include "game/homeland/xuanjing/xuanjing_model.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The table's day: the preview from 19:30 to 20:00, then an hour of catching.
constexpr std::int64_t kPreview = 19 * 3600 + 30 * 60;
constexpr std::int64_t kOpen = 20 * 3600;
constexpr std::int64_t kCatching = 3600;

// Each test gets its own Services, hence fresh models. The manual clock is provided in the
// constructor, before a test first asks for a model or the server time.
class GhostRules : public testing::Test {
protected:
    GhostRules() { _services.provide<Clock, ManualClock>(); }

    GhostModel& ghosts() { return model<GhostModel>(); }
    std::int64_t midnight() const { return serverTime().getDayTime(0, 0, 0); }
    // Moves the clock by the difference to the wanted time, so it can also step back within the
    // day, as from 20:00 to 19:31. The reference cast throws if the clock in place is not the
    // manual one.
    void setNow(std::int64_t secondsOfDay) {
        auto& clock = dynamic_cast<ManualClock&>(service<Clock>());
        clock.advance(static_cast<double>(midnight() + secondsOfDay - serverTime().getTime()));
    }
    // Takes the reply by value because edit() changes the ghost list before the model sees it.
    void load(M_ZhuoGui::GhostData data) {
        data.ghosts.edit();
        ghosts().setGhostData(data);
    }

private:
    Services _services;
};

TEST_F(GhostRules, TimesOfDayCountMissingPiecesAsNothing) {
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"20:00:00", 72000}, {"20:00", 72000},        {"7", 25200},
        {"19:30:15", 70215}, {"20:xx", std::nullopt}, {"1:2:3:4", std::nullopt}};
    // Pieces are hours, minutes and seconds from the left: "7" is 7 * 3600 = 25200, and "19:30:15"
    // is 68400 + 1800 + 15 = 70215. A piece that is no number or a fourth piece makes the whole
    // text invalid.
    for (const auto& [text, seconds] : cases) EXPECT_EQ(parseTimeOfDay(text), seconds) << text;
    EXPECT_EQ(GhostModel::getNoOpenDes(), "19:30:00-20:00");
}

TEST_F(GhostRules, WithoutAnEndTheEventIsActiveFromThePreviewUpToTheOpeningOnly) {
    const std::pair<std::int64_t, bool> cases[] = {
        {kPreview - 1, false}, {kPreview, true}, {kOpen - 1, true}, {kOpen, false}};
    for (const auto& [at, active] : cases) {
        setNow(at);
        load({});
        EXPECT_EQ(ghosts().getIsOpen(), active) << at;
        EXPECT_EQ(ghosts().isGhostPreview(), active) << at;
        EXPECT_EQ(ghosts().getBuffId(), 2) << "a reply without a buff";
    }
    setNow(kPreview + 60);
    // Despite its name, isOpen set to true in the reply marks the day as over. The time lies
    // inside the preview, so nothing but this flag can turn the event off.
    load({.isOpen = true});
    EXPECT_FALSE(ghosts().getIsOpen()) << "an over day is not active, preview or not";
}

TEST_F(GhostRules, TheCatchingWindowHoldsBothEndsAndAPastEndKeepsTheFlag) {
    // The end is 21:00 and catching lasts an hour, so the window is 20:00 to 21:00 with both ends
    // included.
    const std::int64_t end = midnight() + kOpen + kCatching;
    setNow(kOpen + kCatching + 5);
    // The clock reads 21:00:05. A past end leaves the active flag as it was, which is false on a
    // new model; the same reply at the end of this test leaves it true.
    load({.eTime = end});
    EXPECT_FALSE(ghosts().getIsOpen()) << "an end already past keeps the first load's false";
    setNow(kOpen);
    load({.eTime = end});
    EXPECT_TRUE(ghosts().isOpenGhost()) << "at E - B";
    EXPECT_EQ(ghosts().getGhostState(), GhostConst::Stated::Stated3);
    setNow(kOpen + kCatching);
    EXPECT_TRUE(ghosts().isOpenGhost()) << "at E";
    // No reply is loaded between this step and the check of the state, so the active flag set at
    // 20:00 still stands although the window has closed.
    setNow(kOpen + kCatching + 1);
    EXPECT_FALSE(ghosts().isOpenGhost());
    EXPECT_EQ(ghosts().getGhostState(), GhostConst::Stated::Stated2) << "still active";
    load({.eTime = end});
    EXPECT_TRUE(ghosts().getIsOpen()) << "a later past end keeps the true it had";
}

TEST_F(GhostRules, TheRoundIsNotOverWhileTheEndLiesAhead) {
    setNow(kOpen + 10);
    // The reply already says the day is over, yet the round goes on until its end passes or
    // setOnOverData clears the end time.
    load({.eTime = midnight() + kOpen + kCatching, .isOpen = true});
    EXPECT_FALSE(ghosts().isRoundEnd());
    ghosts().setOnOverData();
    EXPECT_TRUE(ghosts().isRoundEnd());
    EXPECT_EQ(ghosts().getGhostEndTim(), 0);
    EXPECT_EQ(ghosts().getGhostState(), GhostConst::Stated::Stated1);
}

TEST_F(GhostRules, AClearedPushDrivesItsGhostOffAndReachesTheShownHomeland) {
    setNow(kOpen + 10);
    M_ZhuoGui::GhostData day{.eTime = midnight() + kOpen + kCatching};
    day.ghosts.push_back({.idx = 4, .roleId = RoleId(77), .flag = 1});
    day.ghosts.push_back({.idx = 5, .roleId = RoleId(78), .flag = 1});
    load(day);
    M_Homeland::ZhuoGuiData there{.idx = 4, .flag = 1};
    there.monsters.push_back({.index = 1, .monsterGroup = 8601, .isDead = false});
    const M_Homeland::HomelandData visited{.ZhuoGuiData = there};
    // The visited homeland carries ghost 4, which is also in the day's list, and that lets
    // getXuanGhostData find it. Without a visit there would be no shown homeland for the push to
    // reach.
    model<XuanJingModel>().enterVisit({.roleId = RoleId(77)}, visited);
    ASSERT_TRUE(ghosts().getXuanGhostData());
    EXPECT_EQ(ghosts().getXuanGhostData()->idx, 4);
    EXPECT_EQ(ghosts().getEnemy(1).size(), 3U) << "seats 1, 3 and 7, packed";
    EXPECT_TRUE(ghosts().getEnemy(9).empty());

    // The push itself still says flag 1; the empty monster list is what turns ghost 4 to flag 2.
    // edit() is called so that the push carries a list, though an empty one.
    M_Homeland::ZhuoGuiData pushed{.idx = 4, .flag = 1};
    pushed.monsters.edit();
    ghosts().setUpdateDataRefresh(pushed);
    EXPECT_EQ(ghosts().getGhostIdData(4)->flag, 2) << "an empty list counts as cleared";
    EXPECT_EQ(ghosts().getGhostIdData(5)->flag, 1);
    EXPECT_FALSE(ghosts().getXuanGhostData());
    EXPECT_TRUE(model<XuanJingModel>().getMonsterData()->empty());
}

TEST_F(GhostRules, AWonFightAddsItsRewardsToTheTotalsAndALostOneChangesNothing) {
    const GoodsId x{161001};
    const GoodsId y{161002};
    setNow(kOpen + 10);
    M_ZhuoGui::GhostData day{.eTime = midnight() + kOpen + kCatching};
    day.totalGoods.push_back({.goodsId = x, .count = 2});
    day.ghosts.push_back({.idx = 1, .roleId = RoleId(77), .flag = 1});
    load(day);
    // The rewards are put aside before the result arrives. They outlast the lost fight (ret 1) and
    // are added on the won one (ret 2): x becomes 2 + 3 = 5, and y, new to the totals, starts at
    // 1.
    ghosts().setSaveData({{x, 3}, {y, 1}});
    ghosts().setResultData({.ret = 1}, {.idx = 1});
    EXPECT_EQ(ghosts().getTotalGoods(), (GoodsAmounts{{x, 2}}));
    EXPECT_EQ(ghosts().getGhostIdData(1)->flag, 1);
    ghosts().setResultData({.ret = 2}, {.idx = 1});
    EXPECT_EQ(ghosts().getTotalGoods(), (GoodsAmounts{{x, 5}, {y, 1}}));
    EXPECT_EQ(ghosts().getGhostIdData(1)->flag, 2);
}

TEST_F(GhostRules, TheSpectrumHoldsTwelveOrderedGoodsAQualityAndItsRewardsRiseByQuality) {
    EXPECT_TRUE(ghosts().getGhostGood(5).empty()) << "before the first load";
    EXPECT_EQ(ghosts().getTitleGoodNum(5), 0);
    // The goods per quality are filled in by a load, even of an empty reply.
    load({});
    for (const int quality : GhostConst::kTabQualities) {
        const auto goods = ghosts().getGhostGood(quality);
        ASSERT_EQ(goods.size(), 12U) << quality;
        EXPECT_TRUE(std::ranges::is_sorted(goods, {}, &GoodsRow::sort));
    }
    const std::vector<SpectrumReward> rewards = GhostModel::getActivityReward(4);
    ASSERT_EQ(rewards.size(), 7U);
    EXPECT_TRUE(std::ranges::is_sorted(rewards, {}, &SpectrumReward::quality));
}

}  // namespace
}  // namespace cloudstep
