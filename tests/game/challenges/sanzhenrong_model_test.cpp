/*
 * Plays top battle matches through their model and checks the stage and score lookups around them.
 * A match has a fixed order: setEnemy opens it, setResult delivers the outcome, takeStep is asked
 * once per battle, and finishMatch returns the final score and ends it. Results name the left side
 * first, and the player may stand on either side, so the builders below can mirror a match. The
 * score data arrive separately and are merged field by field.
 */
#include "game/challenges/topbattle/sanzhenrong_model.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr RoleId kSelf{7};
constexpr std::int64_t kOther = 9;

// The two numbers are the points of the left and the right side in that order, whichever side the
// player is on.
M_ThreeLineup::Step step(std::int64_t left, std::int64_t right, bool fought = true) {
    M_ThreeLineup::Step entry{.result = std::vector<std::int64_t>{left, right}};
    if (fought) entry.report = M_Fight::BattleRecord{.report = "{}"};
    return entry;
}

// Ids and score changes are swapped together, so the player gains 28 on either side. The steps are
// not swapped: on the right, the player's points are the second number of each.
M_ThreeLineup::Result result(bool selfOnLeft, std::vector<M_ThreeLineup::Step> steps) {
    const std::int64_t self = kSelf.value();
    return {.roleIds = selfOnLeft ? std::vector<std::int64_t>{self, kOther} : std::vector<std::int64_t>{kOther, self},
            .getScore = selfOnLeft ? std::vector<std::int64_t>{28, -10} : std::vector<std::int64_t>{-10, 28},
            .resultList = std::move(steps)};
}

class TopBattleRules : public testing::Test {
protected:
    SanzhenrongModel& szr() { return model<SanzhenrongModel>(); }

    // The enemy has to be set first, as a result without an open match is refused. The assertion
    // leaves only this helper when it fails, not the test that called it.
    void open(const M_ThreeLineup::Result& match) {
        szr().setEnemy({});
        ASSERT_TRUE(szr().setResult(match));
    }

private:
    Services _services;
};

TEST_F(TopBattleRules, AScoreBelongsToTheLastStageItReachesAndTheTopStageHoldsEveryScoreBeyond) {
    // A stage starts exactly at its score: 99 is stage 1 and 100 is stage 2. Scores below zero
    // stay in the first stage and those past the last start stay in 13, which has no next stage.
    const struct {
        Amount score;
        int stage;
    } cases[] = {{-5, 1}, {0, 1}, {99, 1}, {100, 2}, {499, 5}, {500, 6}, {2000, 13}, {99999, 13}};
    for (const auto& [score, stage] : cases) {
        EXPECT_EQ(SanzhenrongModel::getStageDateByScore(score)->id, stage) << score;
    }
    EXPECT_EQ(SanzhenrongModel::nextStage(*SanzhenrongModel::getStageDateByScore(99999)), nullptr);
}

TEST_F(TopBattleRules, TheBadgeCountsFiveDownToOneAndStartsAgain) {
    // The cases fit 5 - (stage - 1) % 5: stage 4 gives 5 - 3 = 2, and stage 6 gives 5 - 0 = 5
    // again.
    const std::pair<int, int> cases[] = {{1, 5}, {4, 2}, {5, 1}, {6, 5}, {10, 1}, {11, 5}};
    for (const auto& [stage, shown] : cases) EXPECT_EQ(SanzhenrongModel::badgeNumber(stage), shown) << stage;
    EXPECT_EQ(SanzhenrongModel::getStageImgTitleByQuality(1), "");
    EXPECT_EQ(SanzhenrongModel::getStageImgTitleByQuality(2), "res/csbimages/sanzhenrong/6238_name.png");
    EXPECT_EQ(SanzhenrongModel::getArtLabByQuality(6), "res/csbimages/font/dfdj_0047.png");
}

TEST_F(TopBattleRules, AMatchAtTwoToNothingEndsWithoutItsThirdBattle) {
    // The third battle is in the list, but after two wins it can't change the outcome, so asking
    // for it yields the final and its point is never counted.
    open(result(true, {step(1, 0), step(1, 0), step(0, 1)}));
    EXPECT_EQ(szr().takeStep(1, kSelf).step.ret, 2);
    EXPECT_EQ(szr().takeStep(2, kSelf).step.ret, 2);
    EXPECT_EQ(szr().takeStep(3, kSelf).kind, SzrStepPlan::Kind::final);
    const SzrFinal final = szr().finishMatch();
    EXPECT_TRUE(final.won());
    EXPECT_EQ(final.score.mine, 2);
    EXPECT_EQ(final.scoreChange, 28);
    EXPECT_EQ(szr().getSZRCurBattleScore().mine, 0) << "cleared once shown";
    EXPECT_FALSE(szr().getSZREmBattleData());
}

TEST_F(TopBattleRules, TheRightSideReadsItsOwnPointsAndATieIsALoss) {
    // From the right the player has 0:1, then 1:2, then 2:2. A tied battle counts as lost but
    // still gives each side its point, and two losses at 1:2 don't end the match early.
    open(result(false, {step(1, 0), step(1, 1), step(0, 1)}));
    EXPECT_EQ(szr().takeStep(1, kSelf).step.ret, 1);
    EXPECT_EQ(szr().takeStep(2, kSelf).step.ret, 1) << "a tie counts as lost";
    const SzrStepPlan third = szr().takeStep(3, kSelf);
    EXPECT_EQ(third.kind, SzrStepPlan::Kind::noMembers) << "no group of the player's was built here";
    EXPECT_EQ(third.step.ret, 2);
    EXPECT_EQ(szr().getSZRCurBattleScore().mine, 2);
    EXPECT_EQ(szr().getSZRCurBattleScore().enemy, 2);
    // The change is read from the player's side of the record and not worked out from the outcome,
    // so it is 28 although the match below counts as not won.
    EXPECT_EQ(szr().getSZRTotalIntegral(), 28);
    EXPECT_FALSE(szr().finishMatch().won());
}

TEST_F(TopBattleRules, AResultThatNoOpenMatchWaitsForChangesNothing) {
    EXPECT_FALSE(szr().setResult(result(true, {step(1, 0)})));
    EXPECT_EQ(szr().takeStep(1, kSelf).kind, SzrStepPlan::Kind::none);
    // Opened now, the match accepts one result. A second one is refused while it runs, and any
    // later one after finishMatch.
    open(result(true, {step(1, 0), step(1, 0)}));
    EXPECT_FALSE(szr().setResult(result(false, {step(0, 1)}))) << "only the first result counts";
    szr().finishMatch();
    EXPECT_FALSE(szr().setResult(result(true, {step(1, 0)}))) << "the match has ended";
}

TEST_F(TopBattleRules, TheScoreDataTakeOnlyWhatIsSent) {
    int fired = 0;
    const Owner owner;
    szr().EVENT_REWARD.subscribe(owner.guard([&] { ++fired; }));
    EXPECT_FALSE(szr().takeData({}));
    EXPECT_EQ(fired, 0);
    // Fields that are absent leave the kept values alone: the second record changes the score and
    // keeps the daily flag and both section rewards. The two filled records and the empty push
    // make two events in all.
    szr().takeData({.score = 620, .gotDaily = true, .sectionRewards = std::vector<std::int64_t>{1, 2}});
    szr().takeData({.score = 640});
    EXPECT_EQ(szr().getSZRScore(), 640);
    EXPECT_TRUE(szr().isGotDailyReware()) << "false is never sent to clear it";
    EXPECT_EQ(szr().getSZRRewardedData().size(), 2u);
    szr().onSynData({});
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(szr().getSZRStageData()->id, 6);
}

}  // namespace
}  // namespace cloudstep
