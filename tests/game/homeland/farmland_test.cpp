/*
 * Checks the farm's growth and time rules and the FarmLandModel that applies them to the
 * homeland's plots. Plots are loaded through XuanJingModel, and the farm model then reports on
 * them, so showFarms has to run before the farm getters are asked. Harvest replies, failures and
 * unsent requests count down one shared run, which hands out its outcome when the count reaches
 * zero. Visits and friend lists are covered at the end. Stage tests use a manual clock, so time
 * moves only when the test moves it.
 */
#include <gmock/gmock.h>

#include "game/homeland/farmland/farmland_model.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "platform/clock.h"
#include "runtime/server_time.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using FarmLandConst::STAGE;

constexpr std::int64_t kNow = 1'800'000'000;

FarmLandModel& farmland() {
    return model<FarmLandModel>();
}

// An open plot with the same seed each time; only its number and its two times, in seconds, matter
// to the tests.
Plot growing(std::int64_t idx, std::int64_t start, std::int64_t mature) {
    return {.idx = idx, .open = true, .seedId = GoodsId(131001), .startTime = start, .matureTime = mature};
}

// Sets the clock to kNow and then replaces the whole homeland, so a second call in the same test
// leaves nothing of the first plots.
void showFarms(std::vector<Plot> farms) {
    serverTime().setSystemTime(kNow * 1000);
    model<XuanJingModel>().setData({.basicData = M_Homeland::BasicData{.level = 3},
                                    .farmlands = M_Homeland::Farmlands{.farms = std::move(farms)}});
}

// The reply returns the plot with seed id 0, which stands for an emptied plot. Without a thief id
// the reply names no thief.
M_Homeland::Harvest harvestOf(std::int64_t idx, Amount count, std::optional<std::int64_t> thiefId = {}) {
    M_Homeland::Harvest reply{.farmland = Plot{.idx = idx, .open = true, .seedId = GoodsId(0)},
                              .harvest = std::vector<Goods>{{.goodsId = GoodsId(132001), .count = count}}};
    if (thiefId) reply.thief = M_Homeland::Thief{.thiefId = *thiefId, .quality = 3, .posId = 1};
    return reply;
}

TEST(Farmland, GrowthIsClampedAndAZeroSpanHasGrown) {
    const Plot plot = growing(1, 1000, 1100);
    struct Case {
        std::int64_t now;
        int percent;
    };
    // Times before the start and after ripening are included because the ratio has to stay between
    // 0 and 1.
    for (const Case c :
         {Case{900, 0}, Case{1000, 0}, Case{1032, 32}, Case{1033, 33}, Case{1100, 100}, Case{5000, 100}}) {
        EXPECT_EQ(growthPercent(plot, c.now), c.percent) << c.now;
        EXPECT_GE(growthRatio(plot, c.now), 0.0);
        EXPECT_LE(growthRatio(plot, c.now), 1.0);
    }
    // Asked before the start and still complete: the empty span is settled before anything is
    // divided by it, or this would be a division by zero.
    EXPECT_EQ(growthPercent(growing(1, 1000, 1000), 900), 100) << "a zero span is complete";
    EXPECT_EQ(growthRatio(growing(1, 1000, 900), 950), 1.0) << "so is a span that runs backwards";
}

TEST(Farmland, AMomentBetweenTwoTicksIsSeenByTheLaterOne) {
    Plot plot = growing(1, 1000, 1300);
    plot.nextEventTime = 1150;
    // The arguments are the last tick and the present one. A moment counts if it lies after the
    // first and not after the second: ripening at 1300 falls between 1295 and 1302.
    EXPECT_TRUE(passesMoment(plot, 1295, 1302)) << "ripening passed while the tick was late";
    EXPECT_TRUE(passesMoment(plot, 1140, 1160)) << "the care event fell due";
    // Growth goes from 30 % to just under 37 % here, so the plant changes its stage.
    EXPECT_TRUE(passesMoment(plot, 1090, 1110)) << "the plant passed a third of its growth";
    EXPECT_FALSE(passesMoment(plot, 1110, 1140));
    EXPECT_FALSE(passesMoment(plot, 1302, 1303)) << "once ripe, nothing more falls due";
    // Two ticks at the same time span nothing, so the ripening at 1300 is not reported again.
    EXPECT_FALSE(passesMoment(plot, 1300, 1300));
    EXPECT_FALSE(passesMoment(Plot{.idx = 2}, 0, 5000)) << "an empty plot has no moments";
}

TEST(Farmland, TimesReadAsThePlayerExpects) {
    // The seed's time is given in minutes, while the countdowns below take seconds.
    EXPECT_EQ(seedGrowText(45), "45分钟");
    EXPECT_EQ(seedGrowText(120), "2小时");
    EXPECT_EQ(seedGrowText(150), "2小时30分钟");
    EXPECT_EQ(countdownText(3725), "01:02:05");
    EXPECT_EQ(countdownText(100 * 3600), "100:00:00");
    EXPECT_EQ(countdownText(100 * 3600 + 5 * 60 + 7), "100:05:07");
    EXPECT_EQ(countdownText(-4), "00:00:00");

    constexpr std::int64_t mature = 100'000;
    // The arguments are the old ripening time, the new one, the present time and the friendship
    // gained. A present time of 0 leaves enough time to go that the whole difference is shown.
    EXPECT_EQ(helpTipText(mature, mature - 45 * 60, 0, 10), "植物成熟缩短时间45分,增加情谊值10");
    EXPECT_EQ(helpTipText(mature, mature - 3900, 0, 10), "植物成熟缩短时间1时5分,增加情谊值10");
    EXPECT_EQ(helpTipText(mature, mature - 45000, 0, 10), "植物成熟缩短时间12时30分,增加情谊值10");
    // The help would save 7200 seconds, but only 1200 were left, so 20 minutes are shown.
    EXPECT_EQ(helpTipText(mature, mature - 7200, mature - 1200, 10), "植物成熟缩短时间20分,增加情谊值10")
        << "no more than the time that was left";
}

TEST(Farmland, StagesAndOrderOfTheFarms) {
    Services services;
    services.provide<Clock, ManualClock>();
    Plot picked = growing(3, kNow - 7200, kNow - 1);
    // Three pickers use up what this seed allows, so isStealFriend is true even for a role that is
    // not among them.
    picked.pickedRoles = std::vector<RoleId>{RoleId(7), RoleId(8), RoleId(9)};
    showFarms({growing(1, kNow - 32, kNow + 68), growing(2, kNow - 100, kNow), picked,
               Plot{.idx = 4, .seedId = GoodsId(0)}, Plot{.idx = 5, .seedId = GoodsId(0)}});
    // Exactly 32 of 100 seconds have passed, which is not yet enough for the second stage.
    EXPECT_EQ(farmland().getStage(1), STAGE::Stage1) << "32 %";
    EXPECT_TRUE(farmland().getMature(2)) << "ripe at its very second";
    EXPECT_EQ(farmland().getStage(2), STAGE::Stage2) << "while the stage still says growing";
    EXPECT_EQ(farmland().getStage(3), STAGE::Stage3);
    EXPECT_FALSE(farmland().getStage(4));
    // Plots 1 to 3 are open and planted, so 4 is the next number for both reclaiming and planting.
    EXPECT_EQ(farmland().getReclaimNum(), 4);
    EXPECT_EQ(farmland().getPlantNum(), 4);
    EXPECT_TRUE(farmland().isStealFriend(3, RoleId(1))) << "three picks of a seed that allows three";
    EXPECT_FALSE(farmland().isStealFriend(1, RoleId(1)));
    EXPECT_TRUE(farmland().isHaveMatureSelf());

    std::vector<Plot> full;
    for (int idx = 1; idx <= 8; ++idx) full.push_back(growing(idx, kNow, kNow + 60));
    showFarms(full);
    // With all eight planted the plant number stays at 8, while the reclaim number runs on to 9,
    // past the last plot.
    EXPECT_EQ(farmland().getPlantNum(), 8);
    EXPECT_EQ(farmland().getReclaimNum(), 9);
    EXPECT_FALSE(farmland().isHaveFarmAble());
}

// The farm reads the server's clock in whole seconds rounded up: a plot grows into its second stage as soon as its
// 97th second of 300 has begun, and is ripe all through its last second; the clock that other rules read still
// rounds down.
TEST(Farmland, StageAndRipenessCountASecondBegunAsWhole) {
    Services services;
    // Provided before showFarms sets the server time, so that the time moves only with advance().
    ManualClock& clock = services.provide<Clock, ManualClock>();
    showFarms({growing(1, kNow, kNow + 300)});
    struct Case {
        double after;
        STAGE stage;
        bool ripe;
    };
    double passed = 0;
    for (const Case c :
         {Case{0, STAGE::Stage1, false}, Case{96, STAGE::Stage1, false}, Case{96.4, STAGE::Stage2, false},
          Case{99, STAGE::Stage2, false}, Case{299, STAGE::Stage2, false}, Case{299.5, STAGE::Stage2, true},
          Case{300, STAGE::Stage2, true}, Case{300.5, STAGE::Stage3, true}}) {
        // advance() takes a distance and the table holds times since planting, so the part already
        // passed is taken off.
        clock.advance(c.after - passed);
        passed = c.after;
        const std::string when = fmt::format("{} s after planting", c.after);
        EXPECT_EQ(static_cast<int>(farmland().getStage(1).value()), static_cast<int>(c.stage)) << when;
        EXPECT_EQ(farmland().getMature(1), c.ripe) << when;
        // The cast cuts the fraction off: at 299.5 the general clock still reads 299 while the
        // farm already counts 300.
        EXPECT_EQ(serverTime().getTime(), kNow + static_cast<std::int64_t>(c.after)) << when;
    }
}

TEST(Farmland, AHarvestRunGathersEveryReplyAndEndsWhenAllAreCounted) {
    Services services;
    showFarms({growing(1, 0, 1), growing(2, 0, 1), growing(3, 0, 1)});
    // Starts a run of three harvests. Until all three are answered the calls below return nothing,
    // so a caller shows the result once and not after each reply.
    farmland().setOnkeyNum(3);
    EXPECT_FALSE(farmland().setHarvestData(harvestOf(1, 2, 11)));
    EXPECT_FALSE(farmland().setHarvestData(harvestOf(2, 2)));
    std::optional<HarvestOutcome> outcome = farmland().setHarvestData(harvestOf(3, 2, 12));
    ASSERT_TRUE(outcome);
    // 2 + 2 + 2 = 6, merged into one entry because all replies bring the same goods.
    EXPECT_EQ(outcome->harvest, (GoodsAmounts{{GoodsId(132001), 6}}));
    ASSERT_EQ(outcome->thieves.size(), 2u) << "the thieves of every reply, not the last one's";
    EXPECT_FALSE(*farmland().getIndexFarm(3)->seedId) << "each reply replaced its farm";

    // A new run starts from empty totals, so the 6 and the two thieves of the last one must not
    // show up in it.
    farmland().setOnkeyNum(3);
    EXPECT_FALSE(farmland().setHarvestData(harvestOf(1, 2)));
    EXPECT_FALSE(farmland().setHarvestFailed());
    outcome = farmland().setHarvestFailed();
    ASSERT_TRUE(outcome) << "refused harvests count down too";
    EXPECT_EQ(outcome->harvest, (GoodsAmounts{{GoodsId(132001), 2}})) << "and what was gained is still shown";
    EXPECT_TRUE(outcome->thieves.empty()) << "nothing of the earlier run comes back";

    farmland().setOnkeyNum(4);
    EXPECT_FALSE(farmland().setHarvestData(harvestOf(1, 5)));
    // One of four has been answered, so dropping three brings the count to zero and ends the run
    // just as a last reply would.
    outcome = farmland().dropUnsent(3);
    ASSERT_TRUE(outcome) << "harvests the closed screen never sent leave the count";
    EXPECT_EQ(outcome->harvest, (GoodsAmounts{{GoodsId(132001), 5}}));
    EXPECT_FALSE(farmland().dropUnsent(1)) << "no run, nothing to show";
}

TEST(Farmland, APushAboutTheOwnFieldsWaitsOutAVisit) {
    Services services;
    showFarms({growing(1, 0, 1)});
    Owner owner;
    int told = 0;
    farmland().EVENT_PLANT_SUCCESS.subscribe(owner.guard([&] { ++told; }));
    model<XuanJingModel>().enterVisit({.roleId = RoleId(5)}, {.basicData = M_Homeland::BasicData{.level = 2}});
    // The push names a plot of the player's own while a friend's homeland is loaded. Applying it
    // would put that plot among the friend's, so it is left out and no event is fired.
    farmland().updatfamsData(Plot{.idx = 1, .seedId = GoodsId(0)});
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(farmland().getIndexFarm(1)) << "the friend's homeland has no farm 1";
    model<XuanJingModel>().leaveVisit(VisitEnd::returnButton);
    // The player's own plots are loaded again after the visit; the same push then finds farm 1,
    // empties it and fires the event.
    model<XuanJingModel>().setData({.basicData = M_Homeland::BasicData{.level = 3},
                                    .farmlands = M_Homeland::Farmlands{.farms = std::vector{growing(1, 0, 1)}}});
    farmland().updatfamsData(Plot{.idx = 1, .seedId = GoodsId(0)});
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(*farmland().getIndexFarm(1)->seedId);
}

TEST(Farmland, FriendsAreGroupedAndThoseTooLowToVisitLeftOut) {
    Services services;
    const auto friendOf = [](std::int64_t id, int level, int online, bool invited, bool busy = false) {
        return FarmFriend{
            .roleId = RoleId(id), .level = level, .onlineStatus = online, .invited = invited, .boolParam = busy};
    };
    // Friend 3 is at level 10 and does not appear in either list below.
    farmland().setHelpFarmFriendList(
        {.friendList = std::vector{friendOf(1, 40, 0, true), friendOf(2, 40, 1, true), friendOf(3, 10, 1, false),
                                   friendOf(4, 40, 1, false), friendOf(5, 40, 1, false, true)}});
    const auto ids = [](const std::vector<FarmFriendEntry>& rows) {
        std::vector<std::int64_t> out;
        for (const FarmFriendEntry& row : rows) out.push_back(row.entry.roleId->value());
        return out;
    };
    // Online and not yet invited comes first (4, 5), then online and invited (2), then offline
    // (1). The list asked for with true also leaves out 5, the busy one.
    EXPECT_THAT(ids(farmland().getFriendList(false)), testing::ElementsAre(4, 5, 2, 1));
    EXPECT_THAT(ids(farmland().getFriendList(true)), testing::ElementsAre(4, 2, 1));
    farmland().setInviteHelpFarm(RoleId(4));
    // The front row is still friend 4. Sorting again would put 5 first, as it is not invited, so
    // the mark changes the row without moving it.
    EXPECT_TRUE(farmland().getFriendList(false).front().entry.invited.orElse(false));
}

}  // namespace
}  // namespace cloudstep
