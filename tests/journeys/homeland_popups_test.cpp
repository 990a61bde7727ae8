#include <gtest/gtest.h>

#include "engine/widgets/panel.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

TEST(HomelandPopups, TheVisitorRecordTellsWhoCameAndAHostileNameStaysText) {
    Game game;
    game.enter("veteran");
    // The tags must come out as plain characters: if the record read them as markup, the text
    // compared below would lack them.
    const std::string name = "<font color=#ff0000>坏</font>";
    game.server().run([&] {
        standin::on(M_Homeland::reqVisitorRecord, [name](standin::Player&) {
            M_Homeland::Visitors record;
            record.list.push_back({.roleInfo = M_Homeland::RoleInfo{.nickname = name, .quality = 99, .icon = 9801},
                                   .recordType = 5,
                                   .time = standin::now() - 7300,
                                   .goodsList = std::vector<Goods>{{.goodsId = GoodsId(100022), .count = 10}}});
            // This record has no time, no goods and an unusual type; it checks that a sparse entry
            // still gets a row.
            record.list.push_back({.roleInfo = M_Homeland::RoleInfo{.nickname = "太虚子"}, .recordType = 42});
            return record;
        });
    });
    enterHomeland(game);
    game.tap("sys_xuanjing/btnJiLu", 2);
    // The visit was 7300 seconds ago, which is 2 hours and 100 seconds, and the text counts whole
    // hours.
    game.expectText("pop_xuanjing_guest/pnlCell#1/txtTime", "2小时前");
    EXPECT_TRUE(game.shows("pop_xuanjing_guest/pnlCell#1", name + "在灵田中帮助了上仙种植的作物,获得了机缘x10"));
    // Without a time in the record the label stays empty instead of telling an age.
    game.expectText("pop_xuanjing_guest/pnlCell#2/txtTime", "");
}

TEST(HomelandPopups, AFriendsCardVisitsTheirHomelandAndFoldsTheSidebar) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    game.tap("sys_xuanjing/pnlTiao@南宫听雪/pnlHead");
    game.expectText("pop_firend_details_catalog/txtName", "南宫听雪");
    // Open windows are kept under their name and a number, so the first card is found with a 1 at
    // its end. The assertion below stops the test before a missing card or mask is used.
    const ViewBase* card = viewMgr().findUI("pop_firend_details_catalog1");
    ASSERT_TRUE(card && card->getMask());
    // An alpha of 0 leaves the mask in place but wholly transparent.
    EXPECT_EQ(static_cast<const Panel*>(card->getMask())->getBackGroundColor().a, 0) << "the sidebar stays in sight";
    game.tap("pop_firend_details_catalog/btn1");
    game.waitFor("pop_friend_lineup");
    game.tap("pop_friend_lineup/btnClose");
    game.tap("pop_firend_details_catalog/btn2");
    game.expectText("sys_xuanjing/txtHomeName", "南宫听雪的玄境");
    game.waitForGone("pop_firend_details_catalog");
    game.wait(1);
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlBody")) << "the sidebar folded away";

    // The card of the friend visited only says so.
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    game.tap("sys_xuanjing/pnlTiao@南宫听雪/pnlHead");
    // The same button that began the visit now only gives the notice: the card stays open, whereas
    // after the visit it closed.
    game.tap("pop_firend_details_catalog/btn2");
    game.expectToast("您已经在该好友的门派内了");
    EXPECT_TRUE(game.isShown("pop_firend_details_catalog"));
}

TEST(HomelandPopups, TheFriendshipShopSpendsFriendshipAndClaimsTheHomelandTasks) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    game.tap("sys_xuanjing/pnlDuiHuan");
    game.expectText("pop_xuanjing_qyshop/txtNowHave", "800");
    game.expectText("pop_xuanjing_qyshop/txtExp", "140/600");
    game.tap("pop_xuanjing_qyshop/pnlTiao1@朱果种子/btnGet");
    // The seed costs 60 friendship: 800 - 60 = 740.
    game.expectText("pop_xuanjing_qyshop/txtNowHave", "740");
    game.expectText("pop_xuanjing_qyshop/pnlTiao1@朱果种子/txtChangeNum", "今天还可兑换2次");
    game.waitFor("pop_tips_goods");
    game.tapOutside();

    // The reward of a friendship level not reached is refused by the shop.
    game.tap("pop_xuanjing_qyshop/pnlBtn3");
    game.expectText("pop_xuanjing_qyshop/pnlTiao1@醉仙酿/txtChangeNum", "情义5级可兑换");
    // The button can be tapped though the level is too low; the refusal comes as a toast, and the
    // balance checked further down shows that nothing was spent.
    game.tap("pop_xuanjing_qyshop/pnlTiao1@醉仙酿/btnGet");
    game.expectToast("未达到购买条件");

    // A homeland task whose help was done is claimed on the tasks tab.
    game.tap("pop_xuanjing_qyshop/pnlBtn2");
    game.tap("pop_xuanjing_qyshop/pnlTiao2@灵田帮手/btnGet", 2);
    game.waitFor("pop_xuanjing_qyshop/pnlTiao2@灵田帮手/btnFinish");
    // The task gives 30: 740 + 30 = 770. This also shows that the double tap claimed once, as two
    // claims would make 800.
    game.expectText("pop_xuanjing_qyshop/txtNowHave", "770");
    game.waitFor("pop_tips_goods_list");
    game.wait(1);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");

    // Where more friendship comes from.
    game.tap("pop_xuanjing_qyshop/btnGetMore");
    game.expectText("pop_qyvalue_get/txtHave", "770");
    game.tap("pop_qyvalue_get/pnlCell@灵田/btnGo");
    game.waitFor("sys_xuanjing_farmland");
    // Going to the farmland closes the shop as well as the pop-up opened over it.
    EXPECT_FALSE(game.isShown("pop_xuanjing_qyshop"));
}

TEST(HomelandPopups, TheShopsTabsShowWhatIsWithinReachUntilItIsBought) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    RedDotModel& dots = redDots();
    // The dots are asked of the model by id and not looked for on the screen, so a tab's state can
    // be checked while another tab is in front.
    const int exchanges = dots.idOf("pop_xuanjing_qyshop", "pnlBtn1");
    const int rewards = dots.idOf("pop_xuanjing_qyshop", "pnlBtn3");
    game.tap("sys_xuanjing/pnlDuiHuan");
    ASSERT_TRUE(game.waitUntil([&] { return dots.isLit(exchanges); }));
    game.tap("pop_xuanjing_qyshop/pnlBtn3");
    ASSERT_TRUE(game.waitUntil([&] { return dots.isLit(rewards); })) << "a reward of the level reached, within reach";
    game.tap("pop_xuanjing_qyshop/pnlTiao1@紫芝种子/btnGet");
    game.waitFor("pop_tips_goods");
    game.wait(1);
    game.tapOutside();
    game.waitForGone("pop_tips_goods");
    // One purchase must not put the dot out while another reward can still be bought; it goes out
    // only after the second.
    EXPECT_TRUE(dots.isLit(rewards)) << "the next one is within reach too";
    game.tap("pop_xuanjing_qyshop/pnlTiao1@聚灵丹方/btnGet");
    ASSERT_TRUE(game.waitUntil([&] { return !dots.isLit(rewards); })) << "what is left waits for a higher level";
    // Each tab keeps its own dot: using up the rewards leaves the exchanges lit.
    EXPECT_TRUE(dots.isLit(exchanges));
}

TEST(HomelandPopups, WaysToGetCountWhatTheHomelandBagHolds) {
    Game game;
    game.enter("veteran");
    // Seeds are no role resource: the count held is the bag's.
    viewMgr().showUI(pop_qyvalue_get, {.goodsId = GoodsId(131001)});
    game.expectText("pop_qyvalue_get/txtHave", "6");
}

TEST(HomelandPopups, TheLevelPopupClaimsTasksAndAnnouncesALevelGainedOnce) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    game.tap("sys_xuanjing/pnlLevel");
    game.expectText("pop_xuanjing_lvup/txtLv", "6级");
    game.expectText("pop_xuanjing_lvup/txtExp", "320/600");
    // A double tap must claim once: 320 + 30 = 350, where a second claim would show 380.
    game.tap("pop_xuanjing_lvup/pnlTiao@灵田帮手/btnGet", 2);
    game.waitFor("pop_xuanjing_lvup/pnlTiao@灵田帮手/btnFinish");
    game.waitFor("pop_tips_goods_list");
    // The task's 30 are the homeland's experience too.
    game.expectText("pop_xuanjing_lvup/txtExp", "350/600");
    game.wait(1);
    game.tapOutside();
    EXPECT_FALSE(game.isShown("pop_xuanjing_upgrade")) << "opening the popup announces nothing";

    // The server raises the level from 6 to 7 while the level pop-up is open, so both the
    // announcement and the bar behind it have to follow.
    game.serve([&game] {
        game.server().player("veteran").push(M_Homeland::onSynBasicData, {.level = 7, .exp = 10, .needExp = 900});
    });
    game.expectText("pop_xuanjing_upgrade/txtNewLv", "7级");
    game.expectText("pop_xuanjing_lvup/txtExp", "10/900");
    game.tap("pop_xuanjing_upgrade/btnOk");
    // This push carries only the experience. The level and the 900 needed stay as they were, so
    // the bar reads 20/900.
    game.serve([&game] { game.server().player("veteran").push(M_Homeland::onSynBasicData, {.exp = 20}); });
    game.expectText("pop_xuanjing_lvup/txtExp", "20/900");
    // The new experience is already on the screen, so the push has been handled by the time the
    // announcement is looked for.
    EXPECT_FALSE(game.isShown("pop_xuanjing_upgrade")) << "the same level is announced once";
}

}  // namespace
}  // namespace cloudstep
