#include <gtest/gtest.h>

#include "game/base/windows/story_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/hub/guide/guide_model.h"
#include "game/roster/elites/elites_ctrl.h"
#include "game/roster/elites/elites_model.h"
#include "game/roster/elites/elites_windows.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/sjjy.h"
#include "standin/features/bag.h"
#include "standin/features/trackpoint.h"
#include "standin/server.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

class ElitesJourney : public testing::Test {
protected:
    void openElites() {
        game.tap("sys_main/btnHaoJie");
        game.waitFor("sys_permeating_elite/pnlRow");
    }

    std::string tabCaption(int position) {
        return dynamic_cast<Button&>(game.waitFor(fmt::format("sys_permeating_elite/imgBtn{}", position)))
            .getTitleText();
    }

    // Halfway through a stretch of the guide, with no finger on the screen.
    void openElitesMidGuide() {
        // The step is set before the window opens, since a first visit either ends the step it
        // finds or leaves it standing.
        model<GuideModel>().setCurGuideId(kStepBetweenTaps);
        openElites();
        game.wait(0.3);
    }

    // Looks at the four tab places once and does not wait. A caller that expects a badge to appear
    // wraps this in waitUntil; one that expects none must have paused beforehand.
    bool anyTabBadge() {
        for (int position = 1; position <= 4; ++position) {
            if (game.isShown(fmt::format("sys_permeating_elite/imgBtn{}/redDot", position))) return true;
        }
        return false;
    }

    // The first claim is expected to carry this step to 45 or beyond, so a test that needs it
    // again sets it back.
    static constexpr int kStepBetweenTaps = 43;
    static constexpr int kFirstTabPoint = 3012;
    Game game;
    // Declared after game because members are initialised in order of declaration and the login
    // needs a finished Game.
    standin::Player& player = game.enter("veteran");
};

TEST_F(ElitesJourney, ClaimingTheLastTimedRewardSendsItsTabToTheEnd) {
    openElites();
    EXPECT_EQ(tabCaption(1), "限时集结") << "the timed tab leads while it has a reward to claim";
    // isShown looks once, so the pause comes first: without it the check would pass before a row
    // had time to open.
    game.wait(1.2);
    EXPECT_FALSE(game.isShown("sys_permeating_elite/btnCell")) << "before the first claim no row opens by itself";
    game.tap("sys_permeating_elite/pnlRow#1/txtTitle");
    // Read before the claim, so that exactly 300 more afterwards also rules out a second payment.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_permeating_elite/btnCell", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_SJJY::getRewards), 1U) << "a double tap claims once";
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao + 300);
    viewMgr().closePopView();
    EXPECT_EQ(tabCaption(1), "限时集结");

    game.tap("sys_permeating_elite/pnlRow#2/txtTitle");
    game.tap("sys_permeating_elite/btnCell");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    // With the second claim nothing is left to collect: the tab goes from place 1 to place 4, and
    // another takes the lead.
    EXPECT_EQ(tabCaption(1), "仙门英杰");
    EXPECT_EQ(tabCaption(4), "限时集结");
    EXPECT_TRUE(game.isShown("sys_permeating_elite/imgChoosed")) << "the claimed tab stays chosen in its new place";
}

// The claim that moves the timed tab to the end moves its list with it, and every list opens its own rows' details,
// where a list that had changed places opened those of the list at its old place.
TEST_F(ElitesJourney, ListsMovedByAClaimOpenTheDetailsOfTheirOwnRows) {
    openElites();
    // Place 4 is visited before the move, so its list has already been shown there when the claim
    // changes the order.
    game.tap("sys_permeating_elite/imgBtn4");
    game.expectText("sys_permeating_elite/pnlRow#1/txtTitle", "太初之光");
    game.tap("sys_permeating_elite/imgBtn1");
    game.expectText("sys_permeating_elite/moreClone/txtCaption", "月皎皎");
    game.tap("sys_permeating_elite/btnCell");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    game.tap("sys_permeating_elite/pnlRow#2/txtTitle");
    game.tap("sys_permeating_elite/btnCell");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    ASSERT_EQ(tabCaption(4), "限时集结");
    game.expectText("sys_permeating_elite/moreClone/txtCaption", "月皎皎");

    game.tap("sys_permeating_elite/imgBtn1");
    game.expectText("sys_permeating_elite/moreClone/txtCaption", "凌霜华");
    game.tap("sys_permeating_elite/pnlRow#3/txtTitle");
    game.expectText("sys_permeating_elite/moreClone/txtDesc", "三人同出一门");
    game.tap("sys_permeating_elite/imgBtn4");
    game.expectText("sys_permeating_elite/moreClone/txtCaption", "月皎皎");
}

// A disciple drawn in the middle of a session moves its rows on at once, and still counts once it is given up.
TEST_F(ElitesJourney, ANewEliteDiscipleMovesItsRowOnAtOnceAndKeepsCountingWhenGivenUp) {
    openElites();
    // Asks the model on each call, so one helper serves before and after a change. A reward the
    // model does not hold reads as -1, which is below 100 and leaves its row a candidate.
    const auto progressOf = [](int rewardId) {
        const M_SJJY::Reward* reward = model<ElitesModel>().rewardOf(rewardId);
        return reward ? *reward->progress : -1;
    };
    const SjjyRewardRow* behind = nullptr;
    GoodsId missing;
    for (const SjjyRewardRow& row : config<SjjyRewardRow>()) {
        // The break below leaves just the inner loop; testing behind here keeps the first match
        // from being replaced by a later row.
        if (behind || progressOf(row.id) >= 100) continue;
        for (const GoodsId goodsId : row.combine.front()) {
            if (!model<ElitesModel>().checkDiscipleInfoByGoodsId(goodsId)) {
                behind = &row;
                missing = goodsId;
                break;
            }
        }
    }
    ASSERT_TRUE(behind) << "the veteran lacks some elite";
    const std::int64_t before = progressOf(behind->id);
    ItemId gained;
    // The id of the new item is kept, because taking it away later goes by item and not by goods
    // id.
    game.serve([&] { gained = *standin::grantItem(player, missing).itemId; });
    game.wait(0.3);
    EXPECT_GT(progressOf(behind->id), before) << "the row moved on without a new login";
    EXPECT_TRUE(std::ranges::count(model<ElitesModel>().getDiscipleInfo(), missing));

    game.serve([&] { standin::takeItem(player, gained); });
    const std::int64_t reached = progressOf(behind->id);
    // Asking the server again makes the comparison rest on a fresh reply, not on progress the
    // client had kept.
    ctrl<ElitesCtrl>().getCombineInfo();
    game.awaitReplies();
    EXPECT_EQ(progressOf(behind->id), reached) << "a disciple once held still counts";
}

TEST_F(ElitesJourney, ARowNotYetCompleteShowsHowFarItHasComeAndTheServerRefusesAClaim) {
    openElites();
    game.tap("sys_permeating_elite/imgBtn2");
    game.wait(1.2);
    game.expectText("sys_permeating_elite/pnlList", "%");
    // The refusal is set up before the request it is meant for. The claim then goes straight
    // through the controller, with no button of the window involved.
    game.server().refuse(M_SJJY::getRewards, SJJYError::hadFinish);
    ctrl<ElitesCtrl>().getRewards(101);
    game.expectToast("奖励已经领取过了");
}

TEST_F(ElitesJourney, AHeldDisciplesModelStandsOnceLoadedAndAGuideGetsATargetOnTheSecondRow) {
    openElites();
    auto& figure = dynamic_cast<DiscipleFigure&>(game.waitFor("sys_permeating_elite/pnlRow#1/model1"));
    // The figure's node exists before its armature does, so finding the node is not enough.
    game.waitUntil([&] { return figure.armature() != nullptr; });
    EXPECT_FALSE(game.isShown("sys_permeating_elite/pnlRow#2/pnlGuideTag")) << "no guide, no target";

    // Rows drawn while a guide's story is told: no badges, and a panel for the finger on the second.
    viewMgr().showUI(pop_story_view, {.storyId = 30110});
    game.waitFor("pop_story_view");
    // The rows were drawn before the story opened. Firing the update has them drawn again under
    // the story, which is when the second row gets its tag.
    model<ElitesModel>().UPDATE_UPDATEUI.fire();
    game.waitUntil([] { return viewMgr().findShowUI(pop_story_view) != nullptr; });
    const Node* target = game.find("sys_permeating_elite/pnlRow#2/pnlGuideTag");
    EXPECT_NE(target, nullptr);
    EXPECT_EQ(game.find("sys_permeating_elite/pnlRow#1/pnlGuideTag"), nullptr);
    EXPECT_EQ(game.find("sys_permeating_elite/pnlRow#1/imgDot"), nullptr);
    viewMgr().closeUI(pop_story_view);
    model<ElitesModel>().UPDATE_UPDATEUI.fire();
    game.waitForGone("sys_permeating_elite/pnlRow#2/pnlGuideTag");
}

TEST_F(ElitesJourney, MidGuideAFirstVisitWithNoBadgeOnTheMainButtonEndsTheStep) {
    EXPECT_FALSE(game.isShown("sys_main/btnHaoJie/redDot"));
    openElitesMidGuide();
    EXPECT_EQ(model<GuideModel>().getCurGuideId(), GuideConst::kNoGuide) << "the step has nothing left to point at";
    EXPECT_FALSE(game.isShown("sys_permeating_elite/pnlRow#2/imgDot")) << "no row badge while a guide runs";
}

TEST_F(ElitesJourney, MidGuideAFirstVisitKeepsTheStepWhileTheMainButtonWearsItsBadgeAndShowsNoTabBadge) {
    game.serve([&] { standin::lightTrackPoint(player, kFirstTabPoint); });
    // The badge is awaited before the window opens, as a visit made too early would count as one
    // without a badge and end the step.
    game.waitFor("sys_main/btnHaoJie/redDot");
    openElitesMidGuide();
    EXPECT_EQ(model<GuideModel>().getCurGuideId(), kStepBetweenTaps);
    EXPECT_FALSE(anyTabBadge()) << "tab badges stay off on a first visit";

    // Once the guide has moved on, a visit after the first claim wears the tab's badge again.
    model<GuideModel>().endGuide();
    game.tap("sys_permeating_elite/pnlRow#1/txtTitle");
    game.tap("sys_permeating_elite/btnCell");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    // The window is closed and opened anew because the badge is expected on a later visit, not on
    // the one where the claim was made.
    viewMgr().closeUI(sys_permeating_elite);
    game.waitForGone("sys_permeating_elite");
    openElites();
    EXPECT_TRUE(game.waitUntil([this] { return anyTabBadge(); }));
}

TEST_F(ElitesJourney, TheFirstClaimFromLevelElevenMovesTheGuideTwoStepsOn) {
    game.serve([&] { standin::lightTrackPoint(player, kFirstTabPoint); });
    game.waitFor("sys_main/btnHaoJie/redDot");
    openElitesMidGuide();
    // Confirms that the visit itself kept the step at 43, so the rise to 45 or more can be put
    // down to the claim.
    ASSERT_EQ(model<GuideModel>().getCurGuideId(), kStepBetweenTaps);
    game.tap("sys_permeating_elite/pnlRow#1/txtTitle");
    game.tap("sys_permeating_elite/btnCell");
    EXPECT_GE(model<GuideModel>().getCurGuideId(), kStepBetweenTaps + 2) << "moved two steps on, then as its rows go";
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();

    // Only the first claim moves it.
    model<GuideModel>().setCurGuideId(kStepBetweenTaps);
    game.tap("sys_permeating_elite/pnlRow#1/txtTitle");
    if (game.canTap("sys_permeating_elite/btnCell")) game.tap("sys_permeating_elite/btnCell");
    EXPECT_EQ(model<GuideModel>().getCurGuideId(), kStepBetweenTaps);
}

}  // namespace
}  // namespace cloudstep
