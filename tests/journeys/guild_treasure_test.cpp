#include <gtest/gtest.h>

#include "game/social/guild_treasure/guild_treasure_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/godtreasure.h"
#include "pb/god_treasure.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/two_clients.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Starts from the main screen. Once the first slot is drawn the list has arrived, which callers
// that read the model afterwards depend on.
void openTreasures(Game& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys8");
    game.waitFor("pop_mibao_main/pnlSlot1");
}

// Looks at the treasures, then wins the first level: the find is told after the result windows.
void findOne(Game& game) {
    // Both windows are closed again because the campaign is entered from the main screen. The
    // function ends with the find's notice open, and callers leave it through its button.
    openTreasures(game);
    game.tap("pop_mibao_main/btnClose");
    game.tap("sys_guild_info/btnClose");
    openChapter(game, 1);
    openLevel(game, 1);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    waitPastStories(game, "pop_find_mibao_tips");
}

// The find comes third, behind two treasures that already exist. It has three holes: the finder
// takes one and two invited members the others, and only then can it be opened.
TEST(GuildTreasureJourney, ATreasureFoundInTheCampaignIsFilledByInvitedMembersBrokenAndOpened) {
    Game game;
    game.enter("veteran");
    findOne(game);
    EXPECT_TRUE(game.shows("pop_find_mibao_tips/txtDesc", "你在征战时发现了一处仙翁秘宝"));
    game.tap("pop_find_mibao_tips/btnGo");
    game.waitFor("pop_mibao_main/pnlSlot3");
    game.expectText("pop_mibao_main/pnlSlot3/txtName", "三才秘宝");
    game.expectText("pop_mibao_main/pnlSlot3/txtCount", "(0/3)");
    EXPECT_TRUE(game.isShown("pop_mibao_main/pnlSlot3/imgMark")) << "the finder's mark";
    game.expectText("pop_mibao_main/pnlSlot1/txtCount", "(1/4)");

    game.tap("pop_mibao_main/pnlSlot3");
    game.expectText("pop_mibao_open/txtFinder", model<RoleModel>().getName());
    game.expectText("pop_mibao_open/btnSurvey", "勘  查");
    // Taps the hole twice. The player must still end up in it once, with the survey button turned
    // into the one for leaving.
    game.tap("pop_mibao_open/pnlSancai/pnlHole1", 2);
    game.expectToast("加入宝藏成功");
    game.expectText("pop_mibao_open/btnSurvey", "离  开");
    game.expectText("pop_mibao_open/pnlSancai/pnlHole1/txtName", model<RoleModel>().getName());

    // Two rounds fill the holes the finder left, 1 + 2 = 3. Waiting for the replies at the end of
    // a round lets the new member be seated before the next invitation.
    for (int invited = 0; invited < 2; ++invited) {
        game.tap("pop_mibao_open/btnInvite");
        game.tap("pop_guild_invitation/pnlRow#1/btnInvite");
        // The invited row may be found with or without an index, so either path showing the stamp
        // is accepted.
        EXPECT_TRUE(game.isShown("pop_guild_invitation/pnlRow#1/imgInvited") ||
                    game.isShown("pop_guild_invitation/pnlRow/imgInvited"))
            << "the stamp shows";
        game.tap("pop_guild_invitation/btnClose");
        game.awaitReplies();
    }
    game.waitFor("pop_mibao_open/btnOpen");
    EXPECT_TRUE(game.isShown("pop_mibao_open/txtCanOpen"));
    EXPECT_FALSE(game.isShown("pop_mibao_open/btnInvite"));

    // A refused break plays the animation but leaves the formation whole.
    game.server().refuse(M_GodTreasure::reqBreak, GodTreasureError::notEnoughNum);
    game.tap("pop_mibao_open/btnOpen");
    game.expectToast("秘宝人数不足");
    game.waitFor("pop_mibao_open/btnOpen");
    game.wait(2);
    game.tap("pop_mibao_open/btnOpen");
    game.waitFor("pop_mibao_open/pnlSancai/pnlHole1/txtState");
    game.expectText("pop_mibao_open/pnlSancai/pnlHole1/txtState", "点击宝藏");
    EXPECT_FALSE(game.isShown("pop_mibao_open/btnOpen"));
    game.waitFor("pop_mibao_open/pnlSancai/pnlHole2/item");
    game.expectText("pop_mibao_open/pnlSancai/pnlHole2/txtState", "X50000");

    // Opening the formation and taking a reward are separate calls: reqBreak went out with the
    // button, breakTreasure goes out with this first hole. A player gets one hole, so the tap on
    // hole 2 ends in a toast and the count stays at 1.
    game.tap("pop_mibao_open/pnlSancai/pnlHole1/pnlCell");
    game.waitFor("pop_tips_goods");
    game.tapOutside();
    game.waitForGone("pop_tips_goods");
    game.waitFor("pop_mibao_open/pnlSancai/pnlHole1/item");
    game.tap("pop_mibao_open/pnlSancai/pnlHole2/pnlCell");
    game.expectToast("该处秘宝的奖励您已领取");
    EXPECT_EQ(game.server().count(M_GodTreasure::breakTreasure), 1u) << "a second opening sends nothing";
}

// A player can be in one treasure at a time. Joining the one in slot 2 first is what makes the tap
// in slot 1 raise the question.
TEST(GuildTreasureJourney, EnteringASecondTreasureAsksWhichToKeepAndAVanishedOneSaysSo) {
    Game game;
    game.enter("veteran");
    openTreasures(game);
    game.tap("pop_mibao_main/pnlSlot2");
    game.tap("pop_mibao_open/btnSurvey");
    game.expectToast("加入宝藏成功");
    game.tap("pop_mibao_open/btnClose");
    game.tap("pop_mibao_main/pnlSlot1");
    game.tap("pop_mibao_open/pnlSixiang/pnlHole3");
    game.waitFor("pop_two_btn/@更换宝藏");
    game.tap("pop_two_btn/@开新秘宝");
    game.expectToast("加入宝藏成功");
    game.expectText("pop_mibao_open/pnlSixiang/pnlHole3/txtName", model<RoleModel>().getName());

    // An empty detail stands for a treasure that no longer exists. It is installed after the joins
    // above, which need real details to open the window.
    game.server().run([] {
        standin::on(M_GodTreasure::reqTreasureDetail,
                    [](standin::Player&, std::int64_t) { return M_GodTreasure::Detail{}; });
    });
    game.tap("pop_mibao_open/btnClose");
    game.tap("pop_mibao_main/pnlSlot2");
    game.expectToast("上仙来晚一步，秘宝已经消失");
    EXPECT_FALSE(game.isShown("pop_mibao_open"));
}

// A member's invitation drops a bubble whose row leads to the treasure; a treasure opened together drops another
// only for a holder who may still open a hole.
TEST(GuildTreasureJourney, AnInvitationsBubbleLeadsToTheTreasureAndAnOpeningTogetherIsToldToThoseWithTries) {
    Game game;
    const std::int64_t me = game.enter("veteran").roleId();
    openTreasures(game);
    // Needs the list loaded by the step before and at least one treasure in it, since front() is
    // taken unchecked. The same id then serves both pushes, so the bubble leads to a treasure that
    // exists.
    const std::int64_t id = model<TreasureModel>().getTreasureList()->front().id;
    game.tap("pop_mibao_main/btnClose");
    game.serve([&] { standin::findPlayer(me)->push(M_GodTreasure::onFriendInvited, {.id = id}); });
    game.tap("pop_guild_red_pao/pnlPao8");
    game.expectText("pop_receive_invitation/pnlTableView", "盟友邀请您一起开启仙翁秘宝");
    game.tap("pop_receive_invitation/@前  往");
    game.waitFor("pop_mibao_open");
    EXPECT_FALSE(game.isShown("pop_receive_invitation"));
    game.tap("pop_mibao_open/btnClose");
    game.tap("pop_mibao_main/btnClose");

    // The player has opened no hole in this test and so still has a try, which is the condition
    // for this second bubble.
    game.serve([&] { standin::findPlayer(me)->push(M_GodTreasure::synCompBubble, id); });
    game.waitFor("pop_guild_red_pao/pnlPao9");
}

// The finder invites another player of the alliance, whose client is told by a bubble and who takes a hole: the finder
// sees them in it as it happens.
TEST(GuildTreasurePeers, AnInvitedMemberIsToldByABubbleAndTheirHoleShowsThemToTheFinder) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    // Code passed to onPeer runs as the second client, so the same model call yields the other
    // player's name here.
    const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
    findOne(game);
    game.tap("pop_find_mibao_tips/btnGo");
    game.tap("pop_mibao_main/pnlSlot3");
    game.tap("pop_mibao_open/pnlSancai/pnlHole1");
    game.expectToast("加入宝藏成功");

    game.tap("pop_mibao_open/btnInvite");
    game.tap("pop_guild_invitation/pnlRow@" + peerName + "/btnInvite", 2);
    game.waitFor("pop_guild_invitation/pnlRow@" + peerName + "/imgInvited");
    EXPECT_EQ(game.server().count(M_GodTreasure::inviteFriend), 1u) << "a double tap invites once";
    game.tap("pop_guild_invitation/btnClose");
    // Polls the peer's screen, as the push takes time to arrive. It asserts because the steps
    // below make no sense if the invitation was not delivered.
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([&] { return game.isShown("pop_guild_red_pao/pnlPao8"); }); }))
        << "the invited player's bubble";

    // Takes the id from the invitation the server received, so the peer enters exactly the
    // treasure they were invited to. It is captured by value for the call on the other client.
    const std::int64_t id = game.server().received(M_GodTreasure::inviteFriend).back().id;
    game.onPeer([id] { ctrl<TreasureCtrl>().enterTreasure(id); });
    // The finder's window has stayed open and is not refreshed by hand, so the name can appear
    // only through an update from the server. The finder holds hole 1 and the peer lands in hole
    // 2.
    game.expectText("pop_mibao_open/pnlSancai/pnlHole2/txtName", peerName);
    EXPECT_FALSE(game.isShown("pop_mibao_open/btnOpen")) << "one hole of three is still free";
}

}  // namespace
}  // namespace cloudstep
