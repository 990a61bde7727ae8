#include <gtest/gtest.h>

#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_donate/guild_donate_ctrl.h"
#include "game/social/guild_shop/guild_shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/guild_shop.h"
#include "pb/roleshop.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Waits for a goods row and not just for the window, so a caller can press or inspect rows at
// once. It has to start from the main screen.
void openShop(Driver& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys3");
    game.waitFor("sys_guild_shop/pnlList1/pnlRow@青锋剑");
}

TEST(GuildShopJourney, TheAlliancesGoodsAreBoughtOneAPressAndTheWeeklyPageShowsWhatCanBeBought) {
    Game game;
    game.enter("veteran");
    openShop(game);
    game.expectText("sys_guild_shop/txtCurrencyLabel", "拥有供奉");
    game.expectText("sys_guild_shop/pnlList1/pnlRow@青锋剑/txtPrice", "150");
    EXPECT_FALSE(game.isShown("sys_guild_shop/pnlList1/pnlRow@升星石")) << "above the role's level";
    // Taken before the double press: one purchase lowers it by 150, two would lower it by 300.
    const Amount contribution = model<RoleModel>().getResNum(ResType::GONGXIAN);
    game.tap("sys_guild_shop/pnlList1/pnlRow@青锋剑/btnConvert", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 1u) << "a double press buys one";
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::GONGXIAN), contribution - 150);
    // The goods popup is closed before the page buttons are used.
    viewMgr().closePopView();

    game.tap("sys_guild_shop/btnTypeItem3");
    game.expectText("sys_guild_shop/pnlList3/pnlRow@唤灵符/txtWeek", "本周可以购买3次");
    EXPECT_FALSE(game.isShown("sys_guild_shop/pnlList3/pnlRow@星辰精魄")) << "above the role's level";
    game.tap("sys_guild_shop/btnTypeItem2");
    game.expectText("sys_guild_shop/txtCurrencyLabel", "仙名信物");
    EXPECT_TRUE(game.isShown("sys_guild_shop/btnSource"));
    // With tokens enough the shared count picker buys.
    game.tap("sys_guild_shop/pnlList2/pnlRow@仙名令/btnConvert");
    game.waitFor("pop_argue_goods_buy");
}

TEST(GuildShopJourney, TheHubsShopButtonIsNewUntilTheShopFirstOpensAndStaysClearedForTheRun) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.waitFor("sys_guild_info/btn_sys3/redDot");
    // The double tap opens the shop once: a single press of its close button below brings the hub
    // back.
    game.tap("sys_guild_info/btn_sys3", 2);
    game.waitFor("sys_guild_shop/imgPainting");
    game.tap("sys_guild_shop/btnClose");
    game.waitFor("sys_guild_info/btn_sys3");
    EXPECT_FALSE(game.isShown("sys_guild_info/btn_sys3/redDot"));
    // The second visit waits for the goods themselves, so their arrival is also shown not to light
    // the mark again.
    game.tap("sys_guild_info/btn_sys3");
    game.waitFor("sys_guild_shop/pnlList1/pnlRow@青锋剑");
    game.tap("sys_guild_shop/btnClose");
    game.waitFor("sys_guild_info/btn_sys3");
    EXPECT_FALSE(game.isShown("sys_guild_info/btn_sys3/redDot")) << "cleared for the rest of the run";
}

TEST(GuildShopJourney, TooFewTokensSayItAndASoldOutGoodsShowsItsMark) {
    Game game;
    game.enter("veteran");
    // Replaced before the shop is opened, so the first list the client receives is already this
    // one.
    game.server().run([] {
        standin::on(M_Guild::reqShopGoods, [](standin::Player&) {
            M_Guild::ShopGoods reply;
            // None left: the row shows its mark in place of the buy button. The entry that cannot
            // be bought, with 2 left, keeps its button but the button takes no press. An entry
            // without a left count is still offered for sale.
            reply.list.push_back({.id = 640002, .canBuy = true, .leftCount = 0});
            // Nothing is asserted about this entry itself; the rows listed after it still have to
            // be drawn.
            reply.list.push_back({.id = 999999, .canBuy = true});
            reply.list.push_back({.id = 640001, .canBuy = false, .leftCount = 2});
            reply.list.push_back({.id = 640005, .canBuy = true});
            return reply;
        });
    });
    openShop(game);
    EXPECT_TRUE(game.isShown("sys_guild_shop/pnlList1/pnlRow@青玉坠/imgState"));
    EXPECT_FALSE(game.isShown("sys_guild_shop/pnlList1/pnlRow@青玉坠/btnConvert"));
    EXPECT_FALSE(game.canTap("sys_guild_shop/pnlList1/pnlRow@青锋剑/btnConvert")) << "not buyable";
    game.tap("sys_guild_shop/btnTypeItem2");
    game.waitFor("sys_guild_shop/pnlList2/pnlRow@仙名令");
    // Down to three tokens, fewer than the five a god-name order costs.
    game.serve([&] { standin::spend(game.server().player("veteran"), {{GoodsId(101014), 197}}); });
    // The tokens are spent on the server, so the client's bag has to catch up first. The veteran
    // starts with 200: 200 - 197 = 3.
    ASSERT_TRUE(game.waitUntil([] { return model<BagModel>().getGoodsCountById(GoodsId(101014)) == 3; }));
    // Leaves the token page and comes back, so the order is made from a page opened with three
    // tokens in the bag.
    game.tap("sys_guild_shop/btnTypeItem1");
    game.tap("sys_guild_shop/btnTypeItem2");
    game.tap("sys_guild_shop/pnlList2/pnlRow@仙名令/btnConvert");
    game.expectToast("道具数量不足");
    EXPECT_FALSE(game.isShown("pop_argue_goods_buy"));
}

TEST(GuildShopJourney, AListForALeftAllianceIsDropped) {
    Game game;
    game.enter("veteran");
    openShop(game);
    // The delay has to be set before the request; otherwise the list could arrive while the player
    // is still a member.
    game.server().delay(M_Guild::reqShopGoods, 3);
    ctrl<GuildShopCtrl>().reqShopGoods();
    ctrl<GuildCtrl>().leaveGuild();
    game.waitFor("sys_main");
    // Lets the late list arrive before the model is read. Without this the checks could pass
    // merely because nothing had come yet.
    game.awaitReplies();
    EXPECT_FALSE(model<GuildShopModel>().hasShopGoods());
    EXPECT_FALSE(game.isShown("sys_guild_shop"));
}

// The chief's raised price technology lowers the first page's prices on the screen and at the till.
TEST(GuildShopJourney, ThePriceTechnologyLowersWhatTheAlliancesGoodsCost) {
    Game game;
    game.enter("veteran");
    ctrl<GuildCtrl>().leaveGuild();
    game.waitFor("sys_main");
    ctrl<GuildCtrl>().createGuild({.guildName = "鼎新阁", .declaration = "同心同德", .fastJoin = true, .icon = 1});
    game.expectToast("创建道盟成功");
    // A new alliance has no funds. The donation brings in what the upgrade below is paid from.
    ctrl<GuildDonateCtrl>().guildContri(1);
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    ctrl<GuildCtrl>().reqTechnologyUpLv(GuildConst::SHOPSET);
    game.expectToast("鼎纹升级成功");
    // Asks for the technologies again after the upgrade, so the new level is in the model before
    // the shop draws its prices.
    ctrl<GuildCtrl>().getTechnologrData();
    game.awaitReplies();
    // The helper starts at the main screen, so the hub opened by the founding has to go first.
    viewMgr().closeUI(sys_guild_info.name);
    openShop(game);
    // One tenth off: 150 x 0.9 = 135. The purchase below has to cost the same 135.
    game.expectText("sys_guild_shop/pnlList1/pnlRow@青锋剑/txtPrice", "135");
    const Amount contribution = model<RoleModel>().getResNum(ResType::GONGXIAN);
    game.tap("sys_guild_shop/pnlList1/pnlRow@青锋剑/btnConvert");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::GONGXIAN), contribution - 135);
}

}  // namespace
}  // namespace cloudstep
