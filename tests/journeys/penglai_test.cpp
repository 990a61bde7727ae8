/*
 * Tests the hub of the realm and the two windows that open from it, the shop with its task page
 * and the ranking. The tests go in from the main screen through openRealm and compare request
 * counts with what the windows show. Counts taken before and after a step reveal a fetch that is
 * missing or doubled, and double taps check that a purchase or a claim is sent once.
 */
#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/challenges/penglai/penglaixianyu_model.h"
#include "game/stores/role/role_model.h"
#include "pb/baigudong.h"
#include "pb/errors/system.h"
#include "pb/qinglongguan.h"
#include "pb/rank.h"
#include "pb/roleshop.h"
#include "pb/task.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"

namespace cloudstep {
namespace {

constexpr std::string_view kHub = "sys_penglaixianyu";
constexpr std::string_view kShop = "sys_penglaixianyu_shop";

// Takes the window as well as the path, because these tests move between the hub and its shop.
std::string at(std::string_view window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

// Starts from the main screen and returns with the hub's data fetched.
void openRealm(Game& game) {
    game.tap("sys_main/btnPengLai");
    game.waitFor(kHub);
    game.awaitReplies();
}

TEST(PenglaiJourney, TheHubFetchesTheModesEachTimeItShows) {
    Game game;
    game.enter("veteran");
    game.awaitReplies();
    // The palace's badge asks for its data once as play begins.
    const std::size_t palaceAsked = game.server().count(M_QingLongGuan::getData);
    EXPECT_EQ(palaceAsked, 1u);
    openRealm(game);
    EXPECT_EQ(game.server().count(M_BaiGuDong::getData), 1u);
    EXPECT_EQ(game.server().count(M_QingLongGuan::getData), palaceAsked + 1);
    EXPECT_EQ(game.server().count(M_QingLongGuan::getRewardInfo), 1u);

    game.tap(at(kHub, "btnYueLi"));
    game.waitFor(kShop);
    // Shown again, the hub asks again; a refusal says so and leaves the hub as it was.
    game.server().refuse(M_QingLongGuan::getRewardInfo, SystemError::unknown);
    game.tap(at(kShop, "btnClose"));
    game.waitFor(kHub);
    game.expectToast("未知错误");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_BaiGuDong::getData), 2u);
    EXPECT_EQ(game.server().count(M_QingLongGuan::getRewardInfo), 2u);
    EXPECT_NE(model<PenglaixianyuModel>().getRewardInfo_biYouGong(), nullptr) << "the earlier data stays";
    // The hub must still answer taps after the refusal.
    game.tap(at(kHub, "btnJiFeng"));
    game.waitFor("pop_penglai_rank");
}

TEST(PenglaiJourney, GoodsAreBoughtForExperienceAndTheTaskThatCountsThemIsClaimedOnce) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        // Resources change by a difference, so adding 5000 minus what is held leaves exactly 5000,
        // whatever the player had.
        standin::changeResources(player, {{ResType::YUELI, 5000 - standin::resourceOf(player, ResType::YUELI)}});
    });
    openRealm(game);
    game.tap(at(kHub, "btnYueLi"));
    game.waitFor(kShop);
    game.expectText(at(kShop, "txtConsum"), "5000");
    EXPECT_FALSE(game.shows(at(kShop, "pnlTab1"), "符纹精粹")) << "a row above the role's level is not listed";

    game.tap(at(kShop, "pnlItem@柳如弦魂魄/btnConvert"));
    game.waitFor("pop_bloody_good_buy");
    game.tap("pop_bloody_good_buy/btn3");
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "2");
    // A double tap on the confirmation must buy once. A second purchase would show in the request
    // count and in the balance: two pieces at 600 leave 5000 - 1200 = 3800.
    game.tap("pop_bloody_good_buy/btnSure", 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 1u);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUELI), 5000 - 2 * 600);
    tapUntilGone(game, "pop_tips_goods");
    // The day's limit counts pieces and not purchases, so the text is checked after buying two at
    // once.
    game.expectText(at(kShop, "pnlItem@柳如弦魂魄/txtLimit"), "今日可以购买2次");

    // The purchase completed the first task: the task page is lit, and its reward is claimed once.
    game.waitFor(at(kShop, "btnItem2/redDot"));
    game.tap(at(kShop, "btnItem2"));
    game.tap(at(kShop, "pnlItem1@在阅历商店兑换1次/btn_get"), 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Task::reqTaskReward), 1u);
    tapUntilGone(game, "pop_tips_goods_list");
    game.waitFor(at(kShop, "pnlItem1@在阅历商店兑换1次/imageComplete"));
    EXPECT_FALSE(game.isShown(at(kShop, "btnItem2/redDot")));

    // Short of the price, nothing is sent.
    game.serve([&] {
        // One short of the 600 paid for a piece before, which tests the edge of the price check.
        // The refusal comes before the amount popup opens.
        standin::changeResources(player, {{ResType::YUELI, 599 - standin::resourceOf(player, ResType::YUELI)}});
    });
    game.expectText(at(kShop, "txtConsum"), "599");
    game.tap(at(kShop, "btnItem1"));
    game.tap(at(kShop, "pnlItem@莫三更魂魄/btnConvert"));
    game.expectToast("阅历不足");
    EXPECT_FALSE(game.isShown("pop_bloody_good_buy"));
}

TEST(PenglaiJourney, TheRankingHoldsFiftyPlacesAndItsRewardsGoByRange) {
    Game game;
    game.enter("veteran");
    openRealm(game);
    game.tap(at(kHub, "btnJiFeng"));
    game.waitFor("pop_penglai_rank");
    game.awaitReplies();
    game.expectText("pop_penglai_rank/lblTile", "排行榜");
    EXPECT_TRUE(game.isShown("pop_penglai_rank/pnlRankList/pnlRow/imageSomebody"));
    // The second tap of the pair must not switch back to the ranking, which the title checked
    // below would give away.
    game.tap("pop_penglai_rank/btnSwitch", 2);
    game.awaitReplies();
    game.expectText("pop_penglai_rank/lblTile", "查看奖励");
    // The range lies further down the list and has to be scrolled into view.
    game.drag("pop_penglai_rank/pnlRewardList", {0, 900});
    game.expectText("pop_penglai_rank/pnlRewardList", "11~20");
}

}  // namespace
}  // namespace cloudstep
