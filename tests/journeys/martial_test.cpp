#include <gtest/gtest.h>

#include "game/roster/martial/martial_model.h"
#include "game/stores/bag/bag_model.h"
#include "pb/errors/system.h"
#include "pb/fsbl.h"
#include "standin/features/bag.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr GoodsId kSlip{119401};

void openFromLineup(Game& game, const std::string& account = "veteran") {
    game.enter(account);
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR2");
    game.wait(1.5);
}

TEST(MartialJourney, ANodeIsRealizedThenTheChapterClosesWithItsBanner) {
    Game game;
    openFromLineup(game);
    // The server sends them out of order; the last realized is the highest.
    EXPECT_EQ(model<MartialModel>().lastNode(), 5002);
    game.expectText("sys_martial_arts_cheats/lblName", "两仪篇");
    game.expectText("sys_martial_arts_cheats/lblAddition", "全体气血+4500  全体攻击+200");
    game.expectText("sys_martial_arts_cheats/pnlNeedsNumber", "/26");
    const Amount slips = model<BagModel>().getGoodsCountById(kSlip);

    // Tapped twice, one node is realized: the input block holds the second tap off.
    game.tap("sys_martial_arts_cheats/btnDigestion", 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_FSBL::realize), 1u);
    game.expectText("pop_digestion_attr_tips/lblShow", "全体气血+4500");
    tapAway(game, "pop_digestion_attr_tips");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kSlip), slips - 26);
    EXPECT_TRUE(game.isShown("sys_martial_arts_cheats/pnlBall3/imgTitle"));
    game.expectText("sys_martial_arts_cheats/lblAddition", "元宝 X300");

    // The closing node: the flashes, the banner, and the next chapter is selected and offered.
    game.tap("sys_martial_arts_cheats/btnDigestion");
    game.awaitReplies();
    game.wait(1);
    game.expectText("pop_tips_goods_list", "元宝");
    tapAway(game, "pop_tips_goods_list");
    game.expectText("sys_martial_arts_cheats/lblSection", "五章 - 两仪篇");
    game.expectText("sys_martial_arts_cheats/lblName", "四象篇");
    game.expectText("sys_martial_arts_cheats/lblAddition", "全体攻击+720");

    // The chapter behind shows as done, the one two ahead as out of reach; the banner goes with the first pick.
    game.tap("sys_martial_arts_cheats/pnlSection5");
    EXPECT_FALSE(game.isShown("sys_martial_arts_cheats/pnlSectionFinishTips"));
    EXPECT_TRUE(game.isShown("sys_martial_arts_cheats/imgUnderstood"));
    EXPECT_FALSE(game.isShown("sys_martial_arts_cheats/pnlBottom"));
    game.tap("sys_martial_arts_cheats/pnlSection7");
    EXPECT_TRUE(game.isShown("sys_martial_arts_cheats/imgNotUnderstood"));
    game.tap("sys_martial_arts_cheats/btnAttribute");
    game.expectText("pop_martial_attribute/lblAttack", "1800");
    game.expectText("pop_martial_attribute/lblEnergy", "13500");
}

TEST(MartialJourney, AQualityRiseShowsTheLeaderBeforeAndAfter) {
    Game game;
    openFromLineup(game);
    game.tap("sys_martial_arts_cheats/btnDigestion");
    game.awaitReplies();
    tapAway(game, "pop_digestion_attr_tips");
    game.tap("sys_martial_arts_cheats/btnDigestion");
    game.awaitReplies();
    game.wait(1);
    tapAway(game, "pop_tips_goods_list");
    for (int node = 1; node <= 3; ++node) {
        game.tap("sys_martial_arts_cheats/btnDigestion");
        game.awaitReplies();
        tapAway(game, "pop_digestion_attr_tips");
    }
    game.expectText("sys_martial_arts_cheats/lblAddition", "上仙品质升级至SSR");
    game.tap("sys_martial_arts_cheats/btnDigestion");
    game.awaitReplies();
    game.wait(1);
    EXPECT_EQ(model<BagModel>().getLeaderData()->discipleData.quality, 5);
    EXPECT_TRUE(game.isShown("pop_quality_up_tips"));
    EXPECT_NE(game.textOf("pop_quality_up_tips/pnlLeft/lblA1"), game.textOf("pop_quality_up_tips/pnlRight/lblA1"));
}

TEST(MartialJourney, AShortfallAStallAndARefusal) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::spend(player, {{kSlip, standin::countOf(player, kSlip) - 20}}); });
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR2");
    game.wait(1.5);
    game.expectText("sys_martial_arts_cheats/pnlNeedsNumber", "20/26");
    // Short of the goods, the player is shown where they come from and nothing is sent.
    game.tap("sys_martial_arts_cheats/btnDigestion");
    game.waitFor("pop_item_approach");
    EXPECT_EQ(game.server().count(M_FSBL::realize), 0u);
    tapAway(game, "pop_item_approach");
    game.serve([&] { standin::grant(player, {{kSlip, 40}}); });
    game.expectText("sys_martial_arts_cheats/pnlNeedsNumber", "60/26");

    // Refused, the toast shows, the screen takes taps again and offers the same node.
    game.server().refuse(M_FSBL::realize, SystemError::illegalOperation);
    game.tap("sys_martial_arts_cheats/btnDigestion");
    game.expectToast("非法操作");
    EXPECT_EQ(model<MartialModel>().lastNode(), 5002);
    game.expectText("sys_martial_arts_cheats/lblAddition", "全体气血+4500");

    // A stalled reply: a second tap meanwhile starts nothing more, and the node lands when the reply comes.
    game.server().delay(M_FSBL::realize, 2);
    game.tap("sys_martial_arts_cheats/btnDigestion", 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_FSBL::realize), 2u);
    game.waitFor("pop_digestion_attr_tips");
    EXPECT_EQ(model<MartialModel>().lastNode(), 5003);
    game.expectText("sys_martial_arts_cheats/lblName", "两仪篇");
}

TEST(MartialJourney, TheChaptersAndTheGodGridsAreTwoTabsThatCloseTogether) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR8");
    game.tap("sys_god_grid_main/nodeTopBar/imgBtn1");
    game.expectText("sys_martial_arts_cheats/lblName", "两仪篇");
    game.tap("sys_martial_arts_cheats/nodeTopBar/imgBtn2");
    game.expectText("sys_god_grid_main/lblName", "天枢");
    game.tap("sys_god_grid_main/nodeTopBar/imgBtn1");
    game.tap("sys_martial_arts_cheats/btn_close");
    game.waitForGone("sys_martial_arts_cheats");
    game.waitForGone("sys_god_grid_main");
    EXPECT_TRUE(game.isShown("sys_lineup"));
}

TEST(MartialJourney, TheMainScreensButtonLeadsToTheChapters) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnTongJian");
    game.expectText("sys_martial_arts_cheats/lblName", "两仪篇");
}

}  // namespace
}  // namespace cloudstep
