#include <gtest/gtest.h>

#include "game/homeland/wish/wish_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "pb/errors/homeland.h"
#include "pb/transmigrat.h"
#include "standin/feature.h"
#include "standin/features/homeland.h"
#include "standin/features/juxian.h"
#include "standin/game_server.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr std::string_view kWell = "sys_god_main/unit_wish_well";

// Joins a widget's short name to the well's root: "btnWish" becomes
// "sys_god_main/unit_wish_well/btnWish".
std::string well(std::string_view widget) {
    return fmt::format("{}/{}", kWell, widget);
}

// Goes through the homeland first, because the button that opens the hall is on the homeland's
// screen. It returns once btnWish is there, so a caller may tap or read the well at once.
void openHall(Game& game) {
    enterHomeland(game);
    game.tap("sys_xuanjing/btnXuYuan");
    game.waitFor(well("btnWish"));
}

// A friend's hall opens with the same button and the same widget paths as one's own, so a test can
// tell the two apart only by what the widgets say or hide.
void visitFriendsHall(Game& game) {
    visitFriendsHomeland(game, "太虚子");
    game.tap("sys_xuanjing/btnXuYuan");
    game.waitFor(well("btnWish"));
}

// Follows one free wish from an empty disciple slot to the goods won. The blessing starts at 7 of
// 10 and must read 8 after the wish, though the button is tapped three times once a disciple is
// chosen.
TEST(WishJourney, AFreeWishNamesADiscipleDrawsOnceAndTheBlessingMovesOnThePush) {
    Game game;
    game.enter("veteran");
    openHall(game);
    game.expectText(well("txtLv"), "观音殿3级");
    game.expectText(well("txtWishValue"), "祝福值:(7/10)");
    EXPECT_TRUE(game.shows(well("pnlConsum"), "免费次数1/1"));

    // No disciple yet: the wish opens the picker, whose choice comes back to the well.
    game.tap(well("btnWish"));
    game.waitFor("sys_wish_disciple/btnAdd1");
    game.tap("sys_wish_disciple/btnAdd1");
    game.waitFor(well("imgAddBg"));
    // The two images stand for different states of the slot: once a disciple is chosen, the first
    // is shown and the second must be gone.
    EXPECT_FALSE(game.isShown(well("imgAddBg2")));

    game.tap(well("btnWish"), 2);
    game.waitFor(well("pnlAction"));
    EXPECT_EQ(game.server().count(M_Homeland::wishing), 1u) << "a double tap wishes once";
    game.expectText(well("txtWishValue"), "祝福值:(8/10)");
    // A tap while the draw plays wishes nothing more.
    game.tap(well("btnWish"));
    game.waitFor("pop_tips_goods_list", 5);
    // Counted again only after the popup has come, so a request sent by the tap during the draw
    // would have reached the server by now and made this 2.
    EXPECT_EQ(game.server().count(M_Homeland::wishing), 1u);
    EXPECT_TRUE(game.isShown(well("pnlAItem0")));
    EXPECT_FALSE(game.isShown(well("pnlAction")));
    dismissRewards(game, "pop_tips_goods_list");
    // The free wish is spent: a charm pays the next.
    EXPECT_TRUE(game.shows(well("pnlConsum"), "许愿符"));

    game.tap(well("btnLog"));
    game.waitFor("pop_wish_log");
    EXPECT_TRUE(game.shows("pop_wish_log", "你在观音殿下请愿，增加了自己的祝福值"));
}

// The rows are used again as the list scrolls, and the first row's button keeps a name of its own for the guide.
TEST(WishJourney, ThePickerScrollsDownAndBackWithEveryRowChoosable) {
    Game game;
    game.enter("veteran");
    openHall(game);
    game.tap(well("btnWish"));
    game.waitFor("sys_wish_disciple/btnAdd1");
    // Four drags one way and four of the same length back bring the list to its top again. The
    // button btnAdd1 must then be found and work, although its row may have been used for other
    // disciples in between.
    for (int drag = 0; drag < 4; ++drag) game.drag("sys_wish_disciple/pnlList", {0, 500}, 0.4);
    for (int drag = 0; drag < 4; ++drag) game.drag("sys_wish_disciple/pnlList", {0, -500}, 0.4);
    game.tap("sys_wish_disciple/btnAdd1");
    game.waitFor(well("imgAddBg"));
}

TEST(WishJourney, ADiscipleAtWorkInTheHallAddsItsBonusBesideTheGoodsWon) {
    Game game;
    game.enter("veteran");
    bool stationed = false;
    // The result is carried out of the lambda and asserted outside it, because a failed ASSERT
    // returns only from the function it is in: inside the lambda it would not stop the test. This
    // is done before the hall opens, so the well is first shown with the disciple already in
    // place.
    game.serve([&] { stationed = standin::stationCopy(game.server().player("veteran"), 4, GoodsId(350002)); });
    ASSERT_TRUE(stationed);
    openHall(game);
    game.tap(well("btnWish"));
    game.tap("sys_wish_disciple/btnAdd1");
    game.waitFor(well("imgAddBg"));
    game.tap(well("btnWish"));
    game.waitFor("pop_tips_goods_list", 5);
    // The two parts of the bonus are one entry.
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "x15"));
}

TEST(WishJourney, AFullBlessingAsksFirstAndTheBagIsClaimedOncePerDay) {
    Game game;
    game.enter("veteran");
    // Set before the hall is opened, so no push is needed: the well reads 10 when it first
    // appears.
    game.serve([&game] {
        standin::wishingPoolOf(standin::kHomeServerId, game.server().player("veteran").roleId())->bless = 10;
    });
    openHall(game);
    game.expectText(well("txtWishValue"), "祝福值:(10/10)");
    // Full and unclaimed: every tap only tells so.
    for (int tap = 0; tap < 2; ++tap) {
        // The second round shows that closing the notice does not let the next tap through as a
        // wish: the same notice has to come back.
        game.tap(well("btnWish"));
        game.waitFor("pop_one_btn");
        EXPECT_TRUE(game.shows("pop_one_btn", "领取福袋奖励可继续请愿"));
        game.tap("pop_one_btn/btnMiddle");
        game.waitForGone("pop_one_btn");
    }
    game.tap(well("btnWishBag"), 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Homeland::reqGetFudai), 1u);
    dismissRewards(game, "pop_tips_goods_list");
    // The claim empties the blessing, from 10 to 0, which makes the bag a mere preview for the
    // next step.
    game.expectText(well("txtWishValue"), "祝福值:(0/10)");
    // Below full the bag shows what it holds; the claim a second time is refused with the server's words.
    game.tap(well("btnWishBag"));
    game.waitFor("pop_wish_reward/btnSure");
    // With the blessing at 0 of 10 the popup offers only btnSure, which closes it, so this look at
    // the bag cannot send a claim.
    EXPECT_FALSE(game.isShown("pop_wish_reward/btnGet"));
    game.tap("pop_wish_reward/btnSure");
    // Fills the blessing again on the same day, after the bag has been claimed. The client then
    // sees a full blessing and sends the claim, and the refusal has to come from the server.
    game.serve([&game] {
        standin::Player& player = game.server().player("veteran");
        M_Homeland::WishingPool& pool = *standin::wishingPoolOf(player.serverId(), player.roleId());
        pool.bless = 10;
        player.push(M_Homeland::onSynWishingPool, pool);
    });
    game.expectText(well("txtWishValue"), "祝福值:(10/10)");
    game.tap(well("btnWishBag"));
    game.expectToast("福袋每天只能打开一次哦, 明天再来吧");
}

// Takes the pool through three cases: too little experience, a rise, and a refused rise. In the
// rise 410 of 400 is held, so level 3 becomes 4 and the 10 left over count towards the next need
// of 800.
TEST(WishJourney, AFullPoolRisesOnceFromItsPreviewAndShowsWhatTheLevelGave) {
    Game game;
    game.enter("veteran");
    // Short of its 400 the pool only shows what the next level gives.
    openHall(game);
    game.expectText(well("txtLvNum"), "(60/400)");
    game.tap(well("btnBox"));
    game.waitFor("pop_wish_upgrade_preview/btnSure");
    // At 60 of 400 the preview has no upgrade button, so a rise cannot even be asked for.
    EXPECT_FALSE(game.isShown("pop_wish_upgrade_preview/btnUpgrade"));
    game.tap("pop_wish_upgrade_preview/btnSure");
    game.waitForGone("pop_wish_upgrade_preview");

    game.serve([&game] {
        standin::Player& player = game.server().player("veteran");
        M_Homeland::WishingPool& pool = *standin::wishingPoolOf(player.serverId(), player.roleId());
        // Ten more than the 400 needed, so that the remainder can be seen after the rise: an exact
        // 400 would not tell a carried rest from a reset to 0.
        pool.exp = 410;
        player.push(M_Homeland::onSynWishingPool, pool);
    });
    game.expectText(well("txtLvNum"), "(410/400)");
    // Read before the rise, so that the later check measures only what the rise added, whatever
    // the role held at the start.
    const Amount friendship = model<BagModel>().getGoodsCountById(GoodsId(100022));
    // With a full pool the tap goes to pnlBoxEffect, where the pool short of its need was opened
    // by btnBox. Both lead to the same preview.
    game.tap(well("pnlBoxEffect"));
    // The delay must be set before the tap. It keeps the first request unanswered while the second
    // tap lands, which is the moment when a second request could slip out.
    game.server().delay(M_Homeland::wishingPoolLevelUp, 2);
    game.tap("pop_wish_upgrade_preview/btnUpgrade", 2);
    game.waitFor("pop_wish_upgrade", 5);
    EXPECT_EQ(game.server().count(M_Homeland::wishingPoolLevelUp), 1u) << "a double tap rises once";
    // The rewards of level 3, which the server gave, and not those of the level reached.
    EXPECT_TRUE(game.shows("pop_wish_upgrade", "x120"));
    EXPECT_FALSE(game.shows("pop_wish_upgrade", "x200"));
    game.expectText(well("txtLv"), "观音殿4级");
    game.expectText(well("txtLvNum"), "(10/800)");
    // The goods must have arrived in the bag exactly once: 120 more than before, in line with the
    // x120 that the popup shows.
    EXPECT_EQ(model<BagModel>().getGoodsCountById(GoodsId(100022)), friendship + 120);
    game.tapOutside();
    game.waitForGone("pop_wish_upgrade");

    // A refused rise says why and leaves the pool as it was.
    game.serve([&game] {
        standin::Player& player = game.server().player("veteran");
        M_Homeland::WishingPool& pool = *standin::wishingPoolOf(player.serverId(), player.roleId());
        // Exactly the 800 that level 4 needs, so the preview offers the upgrade and the request is
        // sent. With less, the refusal below would never be reached.
        pool.exp = 800;
        player.push(M_Homeland::onSynWishingPool, pool);
    });
    game.tap(well("pnlBoxEffect"));
    game.server().refuse(M_Homeland::wishingPoolLevelUp, HomelandError::poollevelMax);
    game.tap("pop_wish_upgrade_preview/btnUpgrade");
    game.expectToast("许愿池等级已满");
    EXPECT_FALSE(game.isShown("pop_wish_upgrade"));
    // Still level 4: the client must not raise the level before the server has agreed.
    game.expectText(well("txtLv"), "观音殿4级");
}

// Blesses a friend once, then tries again with another blessing. The log and the dispatch panel,
// which belong to the owner, must be hidden from a visitor.
TEST(WishJourney, AVisitorBlessesOnceAndASecondBlessingIsRefusedAsTheServerSays) {
    Game game;
    game.enter("veteran");
    visitFriendsHall(game);
    game.expectText(well("txtWish"), "祝  福");
    game.expectText(well("txtRoleName"), "太虚子");
    EXPECT_TRUE(game.isShown(well("pnlIcon/visitedHead")));
    EXPECT_FALSE(game.isShown(well("btnLog")));
    EXPECT_FALSE(game.isShown(well("pnlDispatch")));
    game.tap(well("btnWish"));
    game.waitFor("pop_wish_bless/pnlItem1");
    game.tap("pop_wish_bless/pnlItem1", 2);
    game.waitForGone("pop_wish_bless");
    game.waitFor(well("txtWishAdd"));
    EXPECT_EQ(game.server().count(M_Homeland::blessFriend), 1u) << "a double tap blesses once";
    game.expectText(well("txtWishAdd"), "祝福值+1");
    // Gives the "+1" notice time to play out before the value is read. The 5 of 10 is the friend's
    // blessing; the veteran's own pool stands at 7 in the first test.
    game.wait(2.5);
    game.expectText(well("txtWishValue"), "祝福值:(5/10)");

    game.tap(well("btnWish"));
    game.waitFor("pop_wish_bless/pnlItem2");
    // A different item from the first time, which shows that the daily limit is on the friend and
    // not on the blessing chosen.
    game.tap("pop_wish_bless/pnlItem2");
    game.expectToast("您今天已经祝福过这个好友了,单个好友每天只能祝福一次哦");
    EXPECT_FALSE(game.isShown("pop_wish_bless"));
}

TEST(WishJourney, AHostileDrawAndNameAreShownSafelyAndAStalledWishLandsOnce) {
    Game game;
    game.enter("veteran");
    // Both handlers are replaced before the hall opens, so the log and the draw meet these answers
    // from the first request on. The nickname holds markup and a "$1", which would come out
    // changed if it were parsed as rich text or used as a replacement pattern.
    game.serve([] {
        standin::on(M_Homeland::reqBlessRecord, [](standin::Player&) {
            return M_Homeland::BlessRecords{.list = std::vector<M_Homeland::BlessRecord>{
                                                {.recordType = 2, .nickname = "<img path='../x.png'/>$1"}}};
        });
        standin::on(M_Homeland::wishing, [](standin::Player&, GoodsId) {
            return M_Homeland::WishResult{.level = 3,
                                          .exp = 80,
                                          .bless = 8,
                                          .goodsList = std::vector<Goods>{{.goodsId = GoodsId(100001), .count = 500},
                                                                          {.goodsId = GoodsId(100022), .count = 9}},
                                          .targetIdx = 7};
        });
    });
    openHall(game);
    game.tap(well("btnLog"));
    game.waitFor("pop_wish_log");
    // The log window can be up before its records have arrived, so the replies are awaited before
    // its text is read.
    game.awaitReplies();
    EXPECT_TRUE(game.shows("pop_wish_log", "<img path='../x.png'/>$1")) << "the name is written out, not drawn";
    game.tapOutside();
    game.waitForGone("pop_wish_log");

    game.tap(well("btnAddPerson"));
    game.waitFor("sys_wish_disciple/btnAdd1");
    game.tap("sys_wish_disciple/btnAdd1");
    game.waitFor(well("imgAddBg"));
    // The server stays silent while both taps land and for two seconds more. Once it answers
    // again, the draw must start from a single request.
    game.server().setSilent(true);
    game.tap(well("btnWish"), 2);
    game.wait(2);
    game.server().setSilent(false);
    game.waitFor(well("pnlAction"));
    EXPECT_EQ(game.server().count(M_Homeland::wishing), 1u);
    // Two goods and a place outside them: the two cells, nothing won, no popup.
    EXPECT_TRUE(game.isShown(well("pnlAItem1")));
    // Long enough for the draw to end. Without the wait, the missing popup would only mean that it
    // had not come yet.
    game.wait(3.5);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    EXPECT_FALSE(game.isShown(well("pnlAction")));
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// Does for the transmigration page what well() does for the well: "btnChange" becomes
// "sys_god_main/unit_god_change/btnChange".
std::string change(std::string_view widget) {
    return fmt::format("sys_god_main/unit_god_change/{}", widget);
}

// Walks the page through its states in order: pnlState1 for choosing, pnlState2 while the time
// runs, pnlState3 when it may be finished, and back to pnlState1.
TEST(TransmigrationJourney, ChooseTwoDisciplesConfirmHurryAndFinish) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    game.tap("sys_xuanjing/btnXuYuan");
    game.waitFor("sys_god_main/nodeTopBar_list/imgBtn2");
    game.tap("sys_god_main/nodeTopBar_list/imgBtn2");
    game.waitFor(change("btnAddLeft"));
    // Both taps come too early on purpose. The right side asks for the left one to be filled
    // first, and the change itself asks for disciples, each with its own message.
    game.tap(change("btnAddRight"));
    game.expectToast("请选择转生前道友");
    game.tap(change("btnChange"));
    game.expectToast("请选择转生道友");

    game.tap(change("btnAddLeft"));
    game.waitFor("sys_god_disciple/btnAdd");
    game.tap("sys_god_disciple/btnAdd");
    game.waitFor(change("imgYYLeft"));
    game.tap(change("btnAddRight"));
    game.waitFor("sys_god_disciple/btnAdd");
    game.tap("sys_god_disciple/btnAdd");
    // The cost appears once both sides are filled, so it also tells that the second choice has
    // been taken.
    game.waitFor(change("imgExpend"));
    EXPECT_TRUE(game.shows(change("imgExpend"), "拥有"));

    game.tap(change("btnChange"));
    game.waitFor("pop_god_preview/btnSure");
    game.tap("pop_god_preview/btnSure", 2);
    game.waitFor(change("pnlState2"));
    EXPECT_EQ(game.server().count(M_Transmigrat::start), 1u) << "a double tap starts once";
    EXPECT_TRUE(game.shows(change("txtLeftTime"), "剩余时间  1"));
    // Ends the remaining time by paying through the confirmation's right button, so the test need
    // not move the clock.
    game.tap(change("btnSpeedUp"));
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight");
    game.waitFor(change("pnlState3"));
    game.tap(change("btnOver"), 2);
    game.waitFor("pop_god_success");
    EXPECT_EQ(game.server().count(M_Transmigrat::finish), 1u);
    game.tapOutside();
    game.waitForGone("pop_god_success");
    game.waitFor(change("pnlState1"));
    EXPECT_FALSE(game.isShown(change("imgYYLeft"))) << "the choices are cleared after a finish";
}

}  // namespace
}  // namespace cloudstep
