#include <gtest/gtest.h>

#include "game/inventory/bag/bag_model.h"
#include "game/role/reddot/reddot_ctrl.h"
#include "game/roster/lineup/lineup_ctrl.h"
#include "game/roster/lineup/lineup_reddots.h"
#include "pb/trackpoint.h"
#include "standin/features/bag.h"
#include "standin/features/trackpoint.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr int kTaskButton = 1010;

TEST(RedDots, AParentStaysLitUntilItsLastReasonGoes) {
    Services services;
    RedDotModel& dots = redDots();
    dots.retainRedDotId(RedDotIdCfg::TASK);
    dots.retainRedDotId(RedDotIdCfg::TASK);
    dots.retainRedDotId(RedDotIdCfg::ACHIEVE);
    EXPECT_EQ(dots.node(kTaskButton).count(), 2);
    dots.cleanRedDotId(RedDotIdCfg::TASK);
    EXPECT_EQ(dots.node(kTaskButton).count(), 1);
    dots.cleanRedDotId(RedDotIdCfg::ACHIEVE);
    EXPECT_FALSE(dots.isLit(kTaskButton));

    dots.retainRedDotId(kTaskButton);
    dots.retainRedDotId(RedDotIdCfg::TASK);
    dots.cleanRedDotId(RedDotIdCfg::TASK);
    EXPECT_EQ(dots.node(kTaskButton).count(), 1);
}

TEST(RedDots, ATextIdIgnoresTheParentOfItsRow) {
    Services services;
    RedDot& dot = redDots().createStartTable(std::to_string(RedDotIdCfg::TASK));
    dot.parent = RedDotIdCfg::Journey;
    dot.retain();
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::Journey));
    EXPECT_FALSE(redDots().isLit(kTaskButton));
    EXPECT_NE(dot.getRedDotConf(), nullptr);
}

TEST(RedDots, AWeaponInTheBagLightsTheLineupUntilItIsWorn) {
    constexpr GoodsId weapon{212001};
    Game game;
    standin::Player& player = game.enter("novice");
    const auto weaponDot = [] { return redDots().node(RedDotIdCfg::Lineup_Equip[0]).isPositionLit(1); };
    const ItemId itemId = game.server().run([&] { return *standin::grantItem(player, weapon).itemId; });
    ASSERT_TRUE(game.waitUntil(weaponDot));
    EXPECT_TRUE(redDots().isLit(positionRedDot(1)));
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::Lineup));

    ctrl<LineupCtrl>().replaceEquip({.itemId = itemId, .idx = GridId(1), .equipIdx = 1});
    EXPECT_TRUE(game.waitUntil([&] { return !weaponDot(); }));
}

TEST(RedDots, AFilledFateSlotGoesDark) {
    Game game;
    game.enter("novice");
    redDots().retainRedDotId(RedDotIdCfg::Lineup_YF.back());
    lineupRd();
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::Lineup_YF.back()));
}

TEST(RedDots, TheServerLightsATitleAndHearsThatItWasSeen) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.server().run([&] { standin::lightTrackPoint(player, RedDotIdCfg::Title); });
    ASSERT_TRUE(game.waitUntil([] { return redDots().isLit(RedDotIdCfg::Title); }));
    ctrl<RedDotCtrl>().switchView("sys_title");
    ctrl<RedDotCtrl>().switchView("sys_title");
    game.awaitReplies();
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::Title));
    EXPECT_EQ(game.server().count(M_TrackPoint::reqDelPoint), 1u);
}

TEST(RedDots, TheServerMarksWhatCanBeComposedOrRecycledOnTheBagsTabs) {
    struct Bag {
        std::string screen;
        BagType pieces;
        int recycleDot;
    };
    Game game;
    standin::Player& player = game.enter("veteran");
    for (const Bag& bag : {Bag{"sys_disciple", BagType::SOUL, DiscipleRedDotCfg.back()},
                           Bag{"sys_equip_main", BagType::EQUIP_CHIP, EquipRedDotCfg.back()},
                           Bag{"sys_exclusive_equip", BagType::EXCLUSIVE_EQUIP_CHIP, EquipExRedDotCfg.back()}}) {
        SCOPED_TRACE(bag.screen);
        viewMgr().showUI(bag.screen);
        game.waitFor(bag.screen + "/imgBtn2/redDot");
        game.serve([&] {
            for (const Item* pile : standin::itemsIn(player, bag.pieces)) {
                standin::takeItem(player, pile->itemId, pile->count);
            }
            standin::lightTrackPoint(player, bag.recycleDot);
        });
        game.waitForGone(bag.screen + "/imgBtn2/redDot");
        game.waitFor(bag.screen + "/imgBtn3/redDot");
        game.tap(bag.screen + "/imgBtn3");
        game.waitForGone(bag.screen + "/imgBtn3/redDot");
    }

    viewMgr().showUI("sys_daofa_main");
    game.serve([&] { standin::lightTrackPoint(player, DaoFaDotCfg.back()); });
    game.waitFor("sys_daofa_main/imgBtn2/redDot");
    game.tap("sys_daofa_main/imgBtn2");
    game.waitForGone("sys_daofa_main/imgBtn2/redDot");
}

TEST(RedDots, ABurstOfChangesRunsTheRulesOnceOverAllItsGoods) {
    constexpr GoodsId material{101003};
    Game game;
    game.enter("veteran");
    game.wait(1);
    Owner test;
    std::vector<size_t> runs;
    redDotRules().onGoods(GoodsType::CONSUME,
                          test.guard([&](const RedDotRules::GoodsIds& goods) { runs.push_back(goods.size()); }));
    for (const bool monitoring : {true, false}) {
        if (!monitoring) redDots().stopMonitor();
        ctrl<RedDotCtrl>().requestReset(std::vector{material});
        game.wait(0.3);
        ctrl<RedDotCtrl>().requestReset(std::vector{material});
        game.wait(1);
    }
    EXPECT_EQ(runs, std::vector<size_t>{2});
}

}  // namespace
}  // namespace cloudstep
