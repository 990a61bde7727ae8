/*
 * Checks the tower model by feeding it hand-built server records and reading back what its getters
 * derive from them. dayAt and fightAt build the records; setOnGetData, setOnStarBattle and
 * setOnStarData put them into the model, and the getters then answer from that stored state, so a
 * setter has to run before the reads that depend on it. The fixture also gives the user variables
 * a store key, since a fight's stars may be written there. Star counting and stage numbering are
 * static and need no record.
 */
#include "game/challenges/bloody/bloody_model.h"

#include <gtest/gtest.h>

#include "platform/services.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

// The default day holds ten stars to spend, the number from which the star checks below start.
M_ShiJueZhen::TodayData dayAt(int levelId, int state = BloodyConst::STATE2) {
    return {.state = state, .stageData = M_ShiJueZhen::StageData{.curLvId = levelId}, .leftStars = 10};
}

// A missing dead or hp leaves the field unset rather than zero, so a test can tell an absent value
// from a sent one.
M_ShiJueZhen::Fight fightAt(int levelId, std::optional<int> dead, std::optional<int> hp) {
    M_ShiJueZhen::Fight fight{.todayData = dayAt(levelId), .ret = 2};
    if (dead) fight.dead = *dead;
    if (hp) fight.leftHPRatio = *hp;
    return fight;
}

class TowerRules : public testing::Test {
protected:
    // _services is a member, so it is already built when this constructor body calls variables().
    TowerRules() { variables().setUserStoreKey("tower"); }
    BloodyModel& tower() { return model<BloodyModel>(); }

private:
    Services _services;
};

TEST_F(TowerRules, StarsCountTheFightersKeptAndTheHitPointsAboveSixty) {
    struct Case {
        std::optional<int> dead, hp;
        int stars;
    };
    // One star is the lowest result here, with one more for losing no fighter and one more for hit
    // points above 60. So 0 dead at 60 gives 2, 0 dead at 61 gives 3, and 1 dead at 60 gives 1.
    // With both fields unset the result is 2, the same as no losses without the hit point star.
    for (const Case& c : {Case{{}, {}, 2}, Case{0, 60, 2}, Case{0, 61, 3}, Case{1, 80, 2}, Case{1, 60, 1}}) {
        EXPECT_EQ(BloodyModel::starsOf(fightAt(1001, c.dead, c.hp)), c.stars)
            << c.dead.value_or(-1) << " " << c.hp.value_or(-1);
    }
}

TEST_F(TowerRules, AThreeStarFightRestoresTheSkipStarsOnlyAtTheFirstTwoStages) {
    // This has to come first, while the variable is still unset: the same stage 1007 leaves the
    // value alone once 2 is stored, and stage 1002 then raises it to 3.
    tower().setOnStarBattle(fightAt(1007, 0, 90));
    EXPECT_EQ(variables().getUserVar("bloodyStars").asInt(0), 3) << "unset, the stars are written";
    variables().setUserVar("bloodyStars", 2);
    tower().setOnStarBattle(fightAt(1007, 0, 90));
    EXPECT_EQ(variables().getUserVar("bloodyStars").asInt(0), 2);
    tower().setOnStarBattle(fightAt(1002, 0, 90));
    EXPECT_EQ(variables().getUserVar("bloodyStars").asInt(0), 3);
}

TEST_F(TowerRules, StagesNumberAcrossChaptersAndGroupInFives) {
    // The first chapter counts 15 stages, so the third stage of the second is 15 + 3 = 18. An id
    // without a stage gives 0.
    EXPECT_EQ(BloodyModel::getLevelGlobalNum(2003), 18);
    EXPECT_EQ(BloodyModel::getLevelGlobalNum(9999), 0);
    EXPECT_EQ(BloodyModel::getLevelIdByNum(2, 1), 2001);
    // A group starts at the last stage whose number in its chapter is one more than a multiple of
    // five: 1005 still belongs to 1001, while 1006 opens the next group.
    for (const auto& [level, start] :
         std::vector<std::pair<int, int>>{{1001, 1001}, {1005, 1001}, {1006, 1006}, {1010, 1006}, {2011, 2011}}) {
        tower().setOnStarBattle(fightAt(level, 0, 90));
        EXPECT_EQ(tower().getStartLvId(), start) << level;
    }
    EXPECT_EQ(tower().getLoadList().size(), 5u);
}

TEST_F(TowerRules, ABoughtBuffAddsToItsAttributeAndSpendsItsStars) {
    M_ShiJueZhen::Data data{.todayData = dayAt(1004)};
    data.todayData.edit().optionalAttrs =
        std::vector<M_ShiJueZhen::BuffOption>{{.attrType = 201, .value = 5, .stars = 3}};
    data.todayData.edit().attrBonus = std::vector<M_ShiJueZhen::Bonus>{{.attrType = 201, .value = 10}};
    tower().setOnGetData(data);
    // The choice counts from one, so 1 takes the single option offered. Its 5 joins the 10 already
    // held for attribute 201, making 15 in the same entry instead of a second one, and its price
    // of 3 leaves 7 of the 10 stars.
    EXPECT_EQ(tower().setOnChoseBuff(1), "sys_bloody_guard");
    EXPECT_EQ(tower().getAttrValue(201), 15);
    EXPECT_EQ(tower().getAttrBonus().size(), 1u);
    EXPECT_EQ(tower().getLeftStars(), 7);
    EXPECT_FALSE(tower().setOnChoseBuff(1)) << "an option that is no longer there is passed over";
}

TEST_F(TowerRules, TheRoutingFollowsTheStateAndYesterdaysRewardOverridesIt) {
    M_ShiJueZhen::Data data{.todayData = dayAt(1004, BloodyConst::STATE3)};
    tower().setOnGetData(data);
    EXPECT_EQ(tower().setStateChange(), "sys_bloody_battle");
    // The record arrived with 10 stars, yet none can be spent once this state has been routed.
    EXPECT_EQ(tower().getLeftStars(), 0);
    data.todayData.edit().state = BloodyConst::STATE4;
    // An unclaimed reward from yesterday sends the player to the battle screen; with got set, the
    // same STATE4 leads to the guard screen.
    data.lastChalData = M_ShiJueZhen::LastChal{.isYesterday = true, .got = false};
    tower().setOnGetData(data);
    EXPECT_EQ(tower().routedScreen(), "sys_bloody_battle");
    data.lastChalData.edit().got = true;
    tower().setOnGetData(data);
    EXPECT_EQ(tower().routedScreen(), "sys_bloody_guard");
}

TEST_F(TowerRules, TheEnemiesLeftAndTheGroupRewardStatusReadAsTheyShould) {
    M_ShiJueZhen::Fight fight = fightAt(1003, 1, 10);
    fight.enemyHp = std::vector<M_ShiJueZhen::EnemyHp>{{.leftHPRate = 30}, {.leftHPRate = 41}};
    tower().setOnStarBattle(fight);
    // The mean of 30 and 41 is 35.5, which reads as 36.
    EXPECT_EQ(tower().getEnemyHp(), 36);
    EXPECT_FALSE(tower().isGetRewardStatus()) << "without a status";
    M_ShiJueZhen::Data data{.todayData = dayAt(1003)};
    data.todayData.edit().stageData.edit().rewardStatus = std::vector<std::int64_t>{};
    tower().setOnGetData(data);
    EXPECT_TRUE(tower().isGetRewardStatus()) << "an empty status counts as claimed";
}

TEST_F(TowerRules, ClaimedChapterRewardsMergeByGoodsAndAreNoLongerOffered) {
    const std::vector<M_ShiJueZhen::ChapterReward> chapters{
        {.rewards =
             std::vector<Goods>{{.goodsId = GoodsId(100001), .count = 5}, {.goodsId = GoodsId(100012), .count = 2}}},
        {.rewards = std::vector<Goods>{{.goodsId = GoodsId(100001), .count = 7}}}};
    tower().setOnStarData({.stageData = M_ShiJueZhen::StageData{.curLvId = 1001}, .chapterRewards = chapters});
    EXPECT_TRUE(tower().IsHaveChapterReward());
    const GoodsAmounts offered = tower().getChapterReward();
    ASSERT_EQ(offered.size(), 2u);
    const GoodsAmounts claimed = tower().setOnGetCHapterReward({.chapterRewards = chapters});
    EXPECT_EQ(claimed.size(), 2u);
    // Goods 100001 appears in both chapters, so 5 + 7 = 12 is given as one entry; 100012 appears
    // once and keeps its 2.
    for (const GoodsAmount& goods : claimed) EXPECT_EQ(goods.amount, goods.goodsId == GoodsId(100001) ? 12 : 2);
    EXPECT_FALSE(tower().IsHaveChapterReward());
}

TEST_F(TowerRules, TheDiscountIsDroppedOnceBoughtAndTheUnlockingFunctionFollowsTheBestStage) {
    M_ShiJueZhen::Data data{.todayData = dayAt(1003)};
    data.todayData.edit().disGoods = M_ShiJueZhen::Discount{.goodsId = GoodsId(101009), .count = 5};
    data.todayData.edit().historyTopLvId = 1004;
    tower().setOnGetData(data);
    int bought = 0;
    // Declared after bought, so it is destroyed first and the callback cannot outlive the counter
    // it refers to.
    Owner listener;
    tower().EVENT_BUY_GOOD.subscribe(listener.guard([&] { ++bought; }));
    ASSERT_TRUE(tower().getDiscount().has_value());
    tower().setOnBuyDiscountGoods();
    EXPECT_FALSE(tower().getDiscount().has_value());
    EXPECT_EQ(bought, 1);
    // Open at the fourth stage: adding, discount; the revives are next, at the fifth.
    EXPECT_TRUE(tower().isOpenFunction(BloodyConst::DISCOUNTID));
    EXPECT_FALSE(tower().isOpenFunction(3));
    EXPECT_TRUE(tower().getNextOpenFuncId(3));
    // The argument is a stage number and the result the function unlocked there; a stage that
    // unlocks none gives nullopt.
    EXPECT_EQ(tower().getFuncId(5), 3);
    EXPECT_EQ(tower().getFuncId(21), std::nullopt);
}

}  // namespace
}  // namespace cloudstep
