/*
 * Exercises the windows that many screens share: the top and bottom bars, the reward popups, the
 * list of an item's sources and the purchase dialogs. Each test builds its own Game and enters
 * with an account before it reads a model. It then taps its way to a window, or opens one directly
 * through viewMgr with the parameters a caller would pass. Results are checked on the screen, in
 * the client's models and through callbacks that count or record the answers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/widgets/text.h"
#include "game/base/windows/buy_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/approach/source_paths.h"
#include "game/common/bars/bar_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/gallery.h"
#include "support/game/game.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr GoodsId kPotion{112001};

// Reads the client's bag model, not the server, so a grant counts here once its push has been
// applied. Currencies such as YUANBAO are asked for in the same way as goods.
Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

TEST(Bars, TheTopBarFollowsItsWindowAndEveryChangedAmount) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.expectText("win_top/txtMing", model<RoleModel>().getName());
    // Taken before the grant, so that the expected total, this amount plus 30, does not depend on
    // what the veteran starts with.
    const Amount yuanbao = held(ResType::YUANBAO);
    game.serve([&] { standin::grant(player, {{ResType::YUANBAO, 30}}); });
    game.expectText("win_top/yuanbao/txtChange", "+30");
    game.expectText("win_top/txtType4", std::to_string(yuanbao + 30));

    showGallery();
    EXPECT_TRUE(game.isShown("win_top/zhanli"));
    EXPECT_FALSE(game.isShown("win_top/tili"));
    // Sends the bar the page data directly, without opening the shop: beibi then shows and yinbi
    // does not.
    viewMgr().updateData(win_top, ShopHallPage{.jadeMarket = true});
    EXPECT_TRUE(game.isShown("win_top/beibi"));
    EXPECT_FALSE(game.isShown("win_top/yinbi"));

    // A change of jade must not hide those listed after it.
    viewMgr().updateData(win_top, HandelOpenUI{"sys_juxian_main"});
    BagModel& bag = model<BagModel>();
    Item brew = *bag.getUniqueGoodsById(ResType::XIANNIANG);
    brew.count = 4321;
    // Jade reuses the itemId of the potion's record but names GUYU as its goods. It stands before
    // the brew in the push, so the bar has to get past it to show 4321.
    const Item jade{.itemId = bag.getUniqueGoodsById(kPotion)->itemId, .goodsId = ResType::GUYU, .count = 5};
    const M_Bag::BagInfo push{.bagType = BagType::BAG, .itemList = {{jade, brew}}};
    bag.updateBagInfo(push);
    game.expectText("win_top/txtType12", "4321");
}

TEST(Bars, TheBottomBarSwitchesScreensUnlessLockedOrClosed) {
    Game game;
    game.enter("veteran");
    // The button of the screen already shown takes no tap.
    EXPECT_FALSE(game.canTap("win_botton/btnShouYe"));
    showGallery();
    game.tap("win_botton/btnLiLian");
    game.waitFor("sys_lilian");
    showGallery();

    // Despite its name, true is what holds the player here: the button can still be tapped, but
    // the gallery stays. SetBottomTouchable{false} below differs in that the button itself takes
    // no tap.
    model<FubenModel>().setFubenEnableBtn(true);
    game.tap("win_botton/btnShouYe");
    EXPECT_TRUE(game.isShown("sys_gallery"));
    model<FubenModel>().setFubenEnableBtn(false);
    viewMgr().updateData(win_botton, SetBottomTouchable{false});
    EXPECT_FALSE(game.canTap("win_botton/btnShouYe"));
    viewMgr().updateData(win_botton, SetBottomTouchable{true});
    game.tap("win_botton/btnShouYe");
    game.waitFor("sys_main");
    EXPECT_FALSE(game.isShown("sys_gallery"));
}

TEST(Bars, AScreenNotYetOpenLeavesThePlayerInPlace) {
    Game game;
    standin::Player& player = game.enter("barnovice");
    game.serve([&player] { standin::raiseLevelTo(player, 10); });
    // The rise in level brings up pop_system_open, which has to be tapped away before the bar is
    // used. Level 10 is still short of the 14 that the toast names.
    tapUntilGone(game, "pop_system_open");
    game.tap("win_botton/btnLiLian");
    game.expectToast("14级开启");
    EXPECT_FALSE(game.isShown("sys_lilian"));
    EXPECT_TRUE(game.isShown("sys_fuben"));
}

TEST(Bars, AHandShowsABeginnerTheWayBackToTheCampaign) {
    Game game;
    game.enter("novice");
    game.wait(3);
    game.tap("win_botton/btnShouYe");
    game.waitFor("win_botton/imgHand");
    // A tap elsewhere, here on the top bar, is enough to put the hand away.
    game.tap("win_top/pnlMain");
    EXPECT_FALSE(game.isShown("win_botton/imgHand"));
}

TEST(Rewards, ThirteenRevealSpeedUpOnATapAndOpenTheirDetails) {
    Game game;
    game.enter("veteran");
    Owner opener;
    int closed = 0;
    RewardList goods{{kPotion, 2}, {kPotion, 3}};
    for (const GoodsRow& row : config<GoodsRow>()) {
        // Stops at 14 entries: the two potion stacks and twelve resources. Merging the potions
        // leaves the thirteen cells of the test's name.
        if (row.goodsType == GoodsType::RES && goods.size() < 14) goods.push_back({row.id, 20000});
    }
    viewMgr().showUI(pop_tips_goods_list,
                     {.goodsList = goods, .isMergeSameGoods = true, .cb = opener.guard([&] { ++closed; })});
    const auto revealed = [&] { return game.findAll("pop_tips_goods_list/cell").size(); };
    game.wait(0.9);
    EXPECT_EQ(revealed(), 3U);
    // The two potion stacks, 2 and 3, share one cell as x5, and the first resource moves up to
    // second place.
    game.expectText("pop_tips_goods_list/imgGoods1", "x5");
    game.expectText("pop_tips_goods_list/imgGoods2", "x20000");
    // The merge works on the popup's own copy.
    EXPECT_EQ(goods[0].amount, 2);
    // The first tap speeds the reveal up, so at least seven cells are out 0.9 s later; the second
    // ends it and takes the touch panel away.
    game.tap("pop_tips_goods_list/pnlTouch");
    game.wait(0.9);
    EXPECT_GE(revealed(), 7U);
    game.tap("pop_tips_goods_list/pnlTouch");
    EXPECT_FALSE(game.isShown("pop_tips_goods_list/pnlTouch"));

    // The fourth row holds the thirteenth cell, which is the last entry of goods.
    game.tap("pop_tips_goods_list/pnlTiao#4/cell");
    game.expectText("pop_item_des_tip/lblName", config<GoodsRow>().at(goods.back().goodsId).name);
    game.tap("pop_item_des_tip/btnSure");
    // Closing the details must not count as closing the list; the callback runs when the tap on
    // the empty area below closes the list itself.
    EXPECT_EQ(closed, 0);
    game.tapAt({360, 200});
    EXPECT_EQ(closed, 1);
}

// The single reward names its goods below the cell at the size of the list's names, whatever the cell's own scale.
TEST(Rewards, TheSingleRewardNamesItsGoodsAtTheListsSize) {
    Game game;
    game.enter("veteran");
    viewMgr().showUI(pop_tips_goods, {.goodsId = kPotion, .amount = 3});
    game.expectText("pop_tips_goods/imgGoods/txtName", config<GoodsRow>().at(kPotion).name);
    game.wait(1);
    const auto& name = dynamic_cast<const Text&>(*game.find("pop_tips_goods/imgGoods/txtName"));
    float scale = 1;
    // Multiplies the scales of the text and all its ancestors, which gives the size as drawn: a
    // font of 27.5 in a cell scaled by 0.8, for instance, would come to 22.
    for (const Node* node = &name; node; node = node->getParent()) scale *= node->getScaleX();
    EXPECT_NEAR(name.getFontSize() * scale, 22, 0.01);
}

TEST(Rewards, ANewDiscipleIsPresentedBeforeTheOpenerGoesOn) {
    Game game;
    game.enter("veteran");
    Owner opener;
    int closed = 0;
    viewMgr().showUI(pop_tips_goods_list, {.goodsList = {{GoodsId{340001}, 1}}, .cb = opener.guard([&] { ++closed; })});
    game.wait(1);
    game.tapAt({360, 200});
    // The tap before this one leaves the list, but the disciple's painting comes next, so the
    // callback is still waiting. It runs once, when the painting is tapped away.
    game.tap("pop_join_single_painting/pnlHurry");
    game.waitFor("pop_join_single_painting/txtHint", 1.3);
    EXPECT_EQ(closed, 0);
    game.tapAt({360, 640});
    EXPECT_EQ(closed, 1);
}

// Taps meant to close one popup close whatever opened over it: one that no step asked for fails the test, as does
// one that a step only looked for, and one that a step waited for or tapped in does not.
TEST(Rewards, APopupThatOpensUnaskedAndIsTappedAwayFailsTheStep) {
    // One way for a step to meet the unasked popup, and whether tapping it away afterwards should
    // then raise the fault.
    struct Case {
        const char* step;
        std::function<void(Game&)> meet;
        bool fails;
    };
    const std::vector<Case> cases{
        {"no step", [](Game&) {}, true},
        {"a look", [](Game& game) { EXPECT_TRUE(game.isShown("pop_tips_goods")); }, true},
        {"a look at its text", [](Game& game) { EXPECT_FALSE(game.textOf("pop_tips_goods").empty()); }, true},
        {"a wait", [](Game& game) { game.waitFor("pop_tips_goods"); }, false},
        {"a wait for its text",
         [](Game& game) { game.expectText("pop_tips_goods", config<GoodsRow>().at(GoodsId{100001}).name); }, false},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.step);
        // A new Game for each case, so that a popup one step asked for does not count as asked for
        // in the next.
        Game game;
        game.enter("veteran");
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = {{GoodsId{100001}, 5}}});
        // The game opens another over it a moment later, as a late reply would.
        viewMgr().getViewLayer().callAfter(0.2, [] { viewMgr().showUI(pop_tips_goods, {.goodsId = GoodsId{100001}}); });
        // Outlasts the 0.2 s delay, so the second popup is already open when the step meets it.
        game.wait(0.5);
        step.meet(game);
        // Set up just before the closing taps, whose fault, or lack of one, is compared with what
        // the case expects.
        const ExpectedFaults faults;
        tapUntilGone(game, "pop_tips_goods_list");
        EXPECT_EQ(faults.mention("pop_tips_goods opened without a step asking for it and closed unseen"), step.fails)
            << faults.texts.size() << " faults";
    }
    // A consequence that may come is one window, not every one.
    Game game;
    EXPECT_THROW(game.allow("*"), Fault);
    game.allow("pop_tips_goods");
}

TEST(Sources, AnItemsListPutsWhatIsOpenFirstAndJumpsToItsStage) {
    Game game;
    game.enter("veteran");
    constexpr GoodsId expPill{109001};
    const std::vector<SourcePath> paths = popupPaths(expPill);
    // Open sources must all come before the closed ones; the order within either group is not
    // checked.
    EXPECT_TRUE(std::ranges::is_partitioned(paths, &SourcePath::open));
    // A source with a nonzero levelId leads to a stage; the first such one is used, and the
    // assertion guards the dereferences below.
    const auto stage = std::ranges::find_if(paths, [](const SourcePath& path) { return path.levelId != 0; });
    ASSERT_NE(stage, paths.end());

    viewMgr().showUI(pop_item_approach, {.goodsId = expPill});
    game.expectText("pop_item_approach/lblCount", std::to_string(held(expPill)));
    game.wait(1);
    // The row is found by its text, since its position depends on which sources are open.
    game.tap(fmt::format("pop_item_approach/pnlCell@{}/btnCell", stage->desc));
    game.waitFor("sys_fuben_info");
    EXPECT_FALSE(game.isShown("pop_item_approach"));
    // Compares the part of the description before "--"; without that mark, find gives npos and
    // substr keeps the whole text.
    game.expectText("sys_fuben_info", stage->desc.substr(0, stage->desc.find("--")));
    game.waitFor("sys_fuben_info/imgHand");
}

TEST(Sources, ASourceThatNamesAPageOpensItsScreenThere) {
    Game game;
    game.enter("veteran");
    constexpr GoodsId soulJade{100007};
    viewMgr().showUI(pop_item_approach, {.goodsId = soulJade});
    game.wait(1);
    game.tap("pop_item_approach/pnlCell@回收多余的道友/btnCell");
    game.waitFor("sys_disciple/pnlRecycle");
    // Landing on the recycle panel, with the table view hidden, shows that the page was passed on
    // and not just the screen opened.
    EXPECT_FALSE(game.isShown("sys_disciple/pnlTableView"));
    EXPECT_FALSE(game.isShown("pop_item_approach"));
}

TEST(Purchases, TriesAreBoughtUpTheLadderAndAShortageSendsNothing) {
    Game game;
    game.enter("veteran");
    const auto counter = static_cast<NumberType>(303);
    const Amount yuanbao = held(ResType::YUANBAO);
    const Amount tries = model<NumberModel>().getCurCountByType(counter);
    viewMgr().showUI(pop_challenge_buy, {.numberType = counter});
    // Raises the choice to the most that may be bought. That is two tries for 30 in all, as the
    // amounts checked after the purchase confirm.
    game.tap("pop_challenge_buy/btn4");
    game.expectToast("已达到最大购买次数");
    game.expectText("pop_challenge_buy/lblGoldIngotNumber", "30");
    game.tap("pop_challenge_buy/btnSure");
    game.waitForGone("pop_challenge_buy");
    EXPECT_EQ(held(ResType::YUANBAO), yuanbao - 30);
    EXPECT_EQ(model<NumberModel>().getCurCountByType(counter), tries + 2);

    Owner shop;
    std::vector<bool> answers;
    const Callback<bool> note = shop.guard([&](bool confirmed) { answers.push_back(confirmed); });
    // The price is the yuanbao held before the tries were bought, so the player is now 30 short
    // and confirming brings up the recharge prompt. Declining that reports nothing; the single
    // false in answers comes from the cancel button.
    viewMgr().showUI(pop_common_good_buy, {.goodsId = kPotion, .price = yuanbao, .cb = note});
    game.tap("pop_common_good_buy/btnSure");
    game.tap("pop_two_btn/btnLeft");
    game.tap("pop_common_good_buy/btnCance");
    // The same figure asked in silver is affordable, so this confirms at once and gives the first
    // true.
    viewMgr().showUI(pop_common_good_buy,
                     {.goodsId = kPotion, .price = yuanbao, .priceId = ResType::SILBER, .cb = note});
    game.tap("pop_common_good_buy/btnSure");
    // A free offer is no shortage: it is confirmed without the recharge prompt.
    viewMgr().showUI(pop_common_good_buy, {.goodsId = kPotion, .price = 0, .cb = note});
    game.tap("pop_common_good_buy/btnSure");
    EXPECT_FALSE(game.isShown("pop_two_btn"));
    EXPECT_EQ(answers, (std::vector{false, true, true}));

    Amount bought = 0;
    const Callback<BuyChoice> buy = shop.guard([&](const BuyChoice& choice) { bought = choice.buyNum; });
    // At 40 silver apiece and a limit of 7, btn4 takes the choice to the limit: 7 × 40 = 280. The
    // callback then receives 7 as buyNum.
    viewMgr().showUI(pop_common_choose_buy, {kPotion, ResType::SILBER, 40, 7, "购买道具", buy});
    game.tap("pop_common_choose_buy/btn4");
    game.expectText("pop_common_choose_buy/lblGoldIngotNumber", "280");
    game.tap("pop_common_choose_buy/btnSure");
    EXPECT_EQ(bought, 7);
}

}  // namespace
}  // namespace cloudstep
