#include <gtest/gtest.h>

#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/social/guild_puppet/guild_puppet_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/game.h"
#include "pb/errors/klsz.h"
#include "pb/klsz.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

// The event runs from 16:00 for 720 s.
void openScreen(Game& game) {
    game.tap("sys_main/btnKuiLei");
    game.waitFor("sys_puppet_main/btn_help");
}

// Ten seconds before the stages' end the boss is challenged.
void fightTheBossAtTheEnd(Game& game) {
    game.clock().setTimeOfDay(16, 11, 50);
    game.enter("veteran");
    openScreen(game);
    game.tap("sys_puppet_main/btn_chlng");
    game.tap("pop_argue_embattle/btnSure");
}

TEST(GuildPuppetJourney, ThePushsBubbleLeadsToTheRunningEventWhoseBossIsFoughtOnceAndThenCoolsDown) {
    Game game;
    game.clock().setTimeOfDay(15, 59, 50);
    game.enter("veteran");
    game.waitFor("pop_guild_red_pao/pnlPao10", 20);
    game.tap("pop_guild_red_pao/pnlPao10");
    game.expectText("pop_receive_invitation/pnlTableView", "上仙，邪灵入侵玩法已开启，快去参与吧");
    game.tap("pop_receive_invitation/@前  往");
    game.waitFor("sys_puppet_main/btn_chlng");
    EXPECT_TRUE(game.shows("sys_puppet_main/lbl_resTime", ":"));
    EXPECT_FALSE(game.isShown("sys_puppet_main/lbl_openTip"));

    game.tap("sys_puppet_main/btn_chlng");
    game.waitFor("pop_argue_embattle/btnSure");
    game.tap("pop_argue_embattle/btnSure", 2);
    game.waitFor("sys_battle");
    EXPECT_EQ(game.server().count(M_KLSZ::challenge), 1u) << "a double tap fights once";
    skipBattle(game);
    game.waitFor("pop_fuben_win/lbl_fight", 10);
    const PuppetResult result = *model<PuppetModel>().getResultData();
    game.expectText("pop_fuben_win/lbl_int", std::to_string(result.point));
    tapAway(game, "pop_fuben_win");
    game.waitFor("sys_puppet_main/lbl_time");
    EXPECT_TRUE(game.isShown("sys_puppet_main/lbl_chlng2"));
    game.tap("sys_puppet_main/btn_chlng");
    game.expectToast("冷却期间不能发起挑战");
    EXPECT_FALSE(game.isShown("pop_argue_embattle"));
    EXPECT_TRUE(game.shows("sys_puppet_main/lbl_myInt", std::to_string(result.point)));
}

// The event's button shows from 15:30 to 16:30, both whole: a player who watches the main screen sees it come at
// 15:30, with no other look at the screen.
TEST(GuildPuppetJourney, TheMainScreensButtonComesAtItsShowTimeWhileThePlayerWatches) {
    Game game;
    game.clock().setTimeOfDay(15, 29, 50);
    game.enter("veteran");
    game.waitFor("sys_main/btnFengShen");
    EXPECT_FALSE(game.isShown("sys_main/btnKuiLei"));
    game.waitFor("sys_main/btnKuiLei", 20);
    EXPECT_EQ(serverTime().getTimeDate().min, 30);
    game.tap("sys_main/btnKuiLei");
    game.waitFor("sys_puppet_main/btn_help");
    EXPECT_TRUE(game.isShown("sys_puppet_main/lbl_openTip")) << "the event opens at 16:00";
}

// And it goes once 16:30 has passed.
TEST(GuildPuppetJourney, TheMainScreensButtonGoesAfterItsCloseTimeWhileThePlayerWatches) {
    Game game;
    game.clock().setTimeOfDay(16, 29, 50);
    game.enter("veteran");
    game.waitFor("sys_main/btnKuiLei");
    game.waitForGone("sys_main/btnKuiLei", 20);
    const Date now = serverTime().getTimeDate();
    const int second = now.hour * 3600 + now.min * 60 + now.sec;
    EXPECT_GE(second, 16 * 3600 + 30 * 60 + 1);
    EXPECT_LE(second, 16 * 3600 + 30 * 60 + 2) << "within the tick after 16:30";
}

// Another alliance's player: the own row is not listed, the own alliance's offers no fight, a protected one waits.
// The alliance's five rewards stay within the frame of the preview.
TEST(GuildPuppetJourney, ThePreviewKeepsTheAlliancesRewardsWithinItsFrame) {
    Game game;
    game.clock().setTimeOfDay(16, 1, 0);
    game.enter("veteran");
    openScreen(game);
    game.tap("sys_puppet_main/btn_preview");
    game.waitFor("pop_puppet_award/ListView_1/cell");
    const Rect frame = game.find("pop_puppet_award/pnl_preview")->getWorldBox();
    const Rect list = game.find("pop_puppet_award/ListView_1")->getWorldBox();
    EXPECT_GE(game.findAll("pop_puppet_award/ListView_1/cell").size(), 5u);
    EXPECT_GE(list.x, frame.x);
    EXPECT_LE(list.x + list.width, frame.x + frame.width);
}

// A full lineup of six stands whole left of its row's button.
TEST(GuildPuppetJourney, EachPlayersLineupStandsClearOfTheRowsButton) {
    Game game;
    game.clock().setTimeOfDay(16, 2);
    game.enter("veteran");
    openScreen(game);
    game.tap("sys_puppet_main/btn_loot");
    game.waitFor("pop_puppet_gamer/pnl_model");
    const std::vector<Node*> cells = game.findAll("pop_puppet_gamer/cellDisciple");
    EXPECT_GE(cells.size(), 20u);
    for (Node* row : game.findAll("pop_puppet_gamer/pnl_model")) {
        const Rect button = seekChild(*row, "btn_fight")->getWorldBox();
        for (const Node* cell : cells) {
            if (!cell->isWithin(*row)) continue;
            EXPECT_LE(cell->getWorldBox().maxX(), button.minX()) << "a disciple lies under the row's button";
        }
    }
}

TEST(GuildPuppetJourney, PlayersOfTheOwnAllianceOfferNoFightAndAPlayerUnderChallengeIsToldAndListedAgain) {
    Game game;
    game.clock().setTimeOfDay(16, 2);
    const std::int64_t me = game.enter("veteran").roleId();
    openScreen(game);
    game.tap("sys_puppet_main/btn_loot");
    game.waitFor("pop_puppet_gamer/pnl_model");
    for (const PuppetGamer& gamer : *model<PuppetModel>().getLootGamers()->list) EXPECT_NE(gamer.roleId, RoleId(me));
    EXPECT_TRUE(game.isShown("pop_puppet_gamer/pnl_model@青云盟/img_same") ||
                game.isShown("pop_puppet_gamer/pnl_model@太虚观/img_same"));
    game.server().refuse(M_KLSZ::chalPlayer, GameError::isInCoolDown);
    const size_t asked = game.server().count(M_KLSZ::reqChallengePlayers);
    game.tap("pop_puppet_gamer/btn_fight");
    game.tap("pop_argue_embattle/btnSure");
    game.expectToast("该玩家正在挑战中");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_KLSZ::reqChallengePlayers), asked + 1);
    EXPECT_TRUE(game.isShown("pop_puppet_gamer"));

    game.tap("pop_puppet_gamer/btn_fight");
    game.tap("pop_argue_embattle/btnSure");
    game.waitFor("sys_battle");
    EXPECT_FALSE(game.isShown("pop_puppet_gamer"));
    skipBattle(game);
    const bool won = model<PuppetModel>().getResultData()->point > 0;
    game.waitFor(won ? "pop_fuben_win/lbl_int" : "pop_fuben_failure/btnEquip", 10);
    tapAway(game, won ? "pop_fuben_win" : "pop_fuben_failure");
    game.waitFor("sys_puppet_main/lbl_PlayTime");
    game.clock().advance(25);
    game.waitFor("sys_puppet_main/lbl_PlayDes2", 3);
    game.tap("sys_puppet_main/btn_loot");
    game.waitFor("pop_puppet_gamer/img_time");
    EXPECT_TRUE(game.shows("pop_puppet_gamer/img_time/lbl_time", ":")) << "the player fought is protected";
}

// The stages run out while the screen is open: it ends at none left, asks once more, and the claim is taken once.
TEST(GuildPuppetJourney, TheEventEndsWhenItsTimeRunsOutAndItsRewardsAreClaimedOnce) {
    Game game;
    fightTheBossAtTheEnd(game);
    skipBattle(game);
    game.waitFor("pop_fuben_win/lbl_fight", 10);
    tapAway(game, "pop_fuben_win");
    game.waitFor("sys_puppet_main/lbl_resTime");
    game.waitUntil([&] { return game.shows("sys_puppet_main/lbl_resTime", "00:01"); }, 20);
    game.awaitReplies();
    const size_t asked = game.server().count(M_KLSZ::reqClientData);
    game.waitUntil([&] { return game.shows("sys_puppet_main/lbl_resTime", "活动结束"); }, 2);
    EXPECT_EQ(serverTime().getTimeStr("%H:%M:%S"), "16:12:00") << "none left shows the end";
    game.waitFor("sys_puppet_main/btn_award", 5);
    game.wait(3);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_KLSZ::reqClientData), asked + 1) << "the end asks once more";
    EXPECT_TRUE(game.isShown("sys_puppet_main/img_killed"));
    EXPECT_FALSE(game.isShown("sys_puppet_main/btn_chlng"));
    game.tap("sys_puppet_main/btn_award");
    game.waitFor("pop_puppet_award/btn_get");
    game.waitFor("pop_puppet_award/btn_toward");
    EXPECT_FALSE(game.isShown("pop_puppet_award/txtSpoilsNull")) << "the alliance's spoils are on auction";
    game.tap("pop_puppet_award/btn_get", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_KLSZ::reqRoleRewards), 1u);
    game.wait(1);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");
    EXPECT_FALSE(game.canTap("pop_puppet_award/btn_get"));
    EXPECT_TRUE(model<PuppetModel>().getPuppetData()->getFlag);
    game.tap("pop_puppet_award/btn_toward");
    game.waitFor("sys_auction");
    EXPECT_FALSE(game.isShown("pop_puppet_award"));
}

// A boss fight that the stages' end overtakes shows its result with the stages' bars run dry, as the event's screen
// shows them past the end, not as full as before the opening.
TEST(GuildPuppetJourney, ABossFightThatOutlastsTheStagesShowsTheirBarsRunDry) {
    Game game;
    fightTheBossAtTheEnd(game);
    game.waitFor("sys_battle");
    game.waitUntil([] { return serverTime().getTimeStr("%H:%M:%S") > "16:12:00"; }, 20);
    skipBattle(game);
    game.waitFor("pop_fuben_win/lbl_fight", 10);
    for (const char* name : {"bar_1", "bar_2", "bar_3"}) {
        const auto* bar = dynamic_cast<const LoadingBar*>(game.find(std::string("pop_fuben_win/") + name));
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(bar->getPercent(), 0) << name << " at " << serverTime().getTimeStr("%H:%M:%S");
        EXPECT_EQ(bar->getTexturePath(), stageBarPicture(3)) << name;
    }
}

// A screen opened past the stages asks for the event's data as it opens, and its ticks past the end ask no more.
TEST(GuildPuppetJourney, AScreenOpenedPastTheStagesAsksForTheEventsDataOnce) {
    Game game;
    game.clock().setTimeOfDay(16, 20);
    game.enter("veteran");
    game.awaitReplies();
    const size_t asked = game.server().count(M_KLSZ::reqClientData);
    openScreen(game);
    game.waitUntil([&] { return game.shows("sys_puppet_main/lbl_resTime", "活动结束"); }, 2);
    game.wait(3);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_KLSZ::reqClientData), asked + 1);
}

// Past the event's end a refused claim says where the rewards went.
TEST(GuildPuppetJourney, AClaimRefusedAfterTheEndSaysTheRewardsWereSentAndALogOfMarkupReadsAsText) {
    Game game;
    game.clock().setTimeOfDay(16, 29, 50);
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_KLSZ::reqClientData, [](standin::Player&) {
            M_KLSZ::ClientData data{.myRank = 3, .myPoint = 900, .myGuildRank = 7};
            data.records.push_back({.data = {"<font color=#FF0000>狂徒</font>", "9", "邪灵", "6", "300"}});
            data.rewards.push_back({.goodsId = GoodsId(100002), .count = 50});
            return data;
        });
    });
    openScreen(game);
    game.waitFor("sys_puppet_main/btn_award");
    game.tap("sys_puppet_main/btn_type3");
    EXPECT_TRUE(game.shows("sys_puppet_main/ScrollView_3", "<font color=#FF0000>狂徒</font>"));
    game.server().refuse(M_KLSZ::reqRoleRewards, SystemError::illegalOperation);
    game.clock().advance(15);
    game.tap("sys_puppet_main/btn_award");
    game.tap("pop_puppet_award/btn_get");
    game.expectToast("奖励已通过领奖中心发放");
    game.expectText("pop_puppet_award/lbl_gInt", "0");
}

// The log scrolls within its frame on every shape, the newest line whole in sight at its foot, where the list grew as
// long as all its lines and ran past the frame above and below, its first and its newest lines cut by the frame.
TEST(GuildPuppetJourney, TheLogScrollsWithinItsFrameWithTheNewestLineInSight) {
    forEachShape([&](Game& game) {
        game.clock().setTimeOfDay(16, 3);
        game.enter("veteran");
        openScreen(game);
        game.tap("sys_puppet_main/btn_type3");
        const auto& list = dynamic_cast<const ListView&>(game.waitFor("sys_puppet_main/ScrollView_3"));
        game.wait(0.5);
        const Rect frame = list.getParent()->getWorldBox();
        const Rect view = list.getWorldBox();
        EXPECT_EQ(view.united(frame), frame) << "the list runs past its frame";
        const std::vector<Widget*> lines = list.getItems();
        ASSERT_GT(lines.size(), 4U);
        const Rect newest = lines.back()->getWorldBox();
        EXPECT_EQ(newest.united(view), view) << "the newest line is cut";
    });
}

// A list that comes late, after its popup has closed or after the player has left the alliance, changes nothing.
TEST(GuildPuppetJourney, LateRepliesFindTheirPopupGoneOrThePlayerOutOfTheAlliance) {
    Game game;
    game.clock().setTimeOfDay(16, 2);
    game.enter("veteran");
    openScreen(game);
    game.server().delay(M_KLSZ::reqChallengePlayers, 3);
    game.tap("sys_puppet_main/btn_loot");
    game.tap("pop_puppet_gamer/btnClose");
    game.wait(4);
    game.awaitReplies();
    EXPECT_FALSE(game.isShown("pop_puppet_gamer"));
    game.tap("sys_puppet_main/btn_loot");
    game.waitFor("pop_puppet_gamer/pnl_model");
    game.tap("pop_puppet_gamer/btnClose");

    game.tap("sys_puppet_main/btnMember");
    game.waitFor("pop_puppet_member/pnl_model");
    const size_t members = model<GuildModel>().getGMembers().size();
    game.server().run([] {
        standin::on(M_KLSZ::reqGuildMembers, [](standin::Player& player) {
            standin::changeRole(player, {.guildId = 0});
            M_Guild::MemberList reply;
            reply.list.push_back({.roleId = RoleId(1), .joinAct = true});
            return reply;
        });
    });
    ctrl<PuppetCtrl>().reqGuildMembers();
    game.awaitReplies();
    game.waitForGone("pop_puppet_member");
    EXPECT_EQ(model<GuildModel>().getGMembers().size(), members);
    EXPECT_FALSE(game.isShown("sys_puppet_main/btnMember"));
}

}  // namespace
}  // namespace cloudstep
