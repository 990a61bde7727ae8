#include <gtest/gtest.h>

#include <algorithm>

#include "game/homeland/brewery/brewliquor_model.h"
#include "game/homeland/card/card_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "pb/card.h"
#include "standin/features/bag.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// What lights the compound button besides a finished compound: its classes and the stove's rise.
int childReasons() {
    int lit = redDots().isLit(redDots().idOf("sys_card_composite", "btnUpgrade")) ? 1 : 0;
    for (const int dot : CompositeRedDotCfg) lit += redDots().isLit(dot) ? 1 : 0;
    return lit;
}

void openForge(Game& game) {
    showPillPavilion(game);
    game.waitFor("sys_xuanjing/btnLianDanContainer/redDot");
    game.tap("sys_xuanjing/btnLianDan");
    game.waitFor("sys_alchemy/imgBtn2/redDot");
    game.tap("sys_alchemy/imgBtn2");
    game.waitFor("sys_card_main/btnMakeCard5");
}

// The forge's badges lead from the bottom bar to the forge: the shop is new until it is opened, a set that the cards
// held make badges its class and the compound button, which goes dark while the compound runs and lights again for
// the finished compound until it is collected.
TEST(CraftBadges, TheForgeIsBadgedAlongItsWayUntilTheShopIsSeenAndTheCompoundCollected) {
    Game game;
    game.enter("veteran");
    game.waitFor("win_botton/btnXuanJing/redDot");
    openForge(game);
    game.waitFor("sys_card_main/btnCardShop/redDot");
    game.tap("sys_card_main/btnCardShop");
    game.waitFor("pop_card_shop");
    game.waitForGone("sys_card_main/btnCardShop/redDot");
    viewMgr().closePopView();
    game.waitForGone("pop_card_shop");

    EXPECT_TRUE(game.isShown("sys_card_main/btnComposite/redDot"));
    game.tap("sys_card_main/btnComposite");
    game.waitFor("sys_card_composite/nodeTopBar/imgBtn1/redDot");
    game.tap("sys_card_composite/pnlSet1@陆惊鸿/pnlCell");
    game.waitFor("pop_card_upamount_2/btnAdd10");
    game.tap("pop_card_upamount_2/btnAdd10");
    game.tap("pop_card_upamount_2/btnDefinite");
    game.waitForGone("pop_card_upamount_2");
    game.tap("sys_card_composite/btnComposite", 2);
    game.waitFor("sys_card_composite/btnSpeedUp");
    // While it runs the classes are dark.
    game.waitForGone("sys_card_composite/nodeTopBar/imgBtn1/redDot");
    // The stove's rise is paid by the bag, and keeps the compound button lit.
    EXPECT_TRUE(game.isShown("sys_card_composite/btnUpgrade/redDot"));
    const RedDot& compound = redDots().node(redDots().idOf("sys_card_main", "btnComposite"));
    EXPECT_EQ(compound.count(), childReasons());

    // Two hours later the compound is done; once it is collected the classes are looked at again.
    game.clock().advance(2 * 3600 + 1);
    game.waitFor("sys_card_composite/btnGetCard");
    game.tap("sys_card_composite/btnGetCard");
    game.waitFor("pop_card_shou_get/card");
    game.awaitReplies();
    game.wait(0.6);
    const auto sets = model<CardModel>().getCompoundConfByTypr(1);
    EXPECT_EQ(redDots().isLit(CompositeRedDotCfg[0]),
              std::ranges::any_of(sets, [](const CardSetEntry& set) { return set.consumeNum > 0; }));
    EXPECT_EQ(compound.count(), childReasons());
}

// The banquet wine held lights the main hall's banquet button and the hall on the map; with the wine gone and no feast
// waiting they go dark.
TEST(CraftBadges, TheBanquetButtonsAreLitWhileTheWineIsHeld) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::optional<GoodsAmount> wine = BrewliquorModel::banquetNeed();
    ASSERT_TRUE(wine);
    ASSERT_GT(model<BagModel>().getGoodsCountById(wine->goodsId), 0);
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/btnDaDianContainer/redDot");
    game.tap("sys_xuanjing/btnDaDian");
    game.waitFor("sys_dadian/btnJiuYan/redDot");

    game.serve([&] {
        const Amount held = standin::countOf(player, wine->goodsId);
        standin::spend(player, {{wine->goodsId, held}});
    });
    if (model<BrewliquorModel>().getLiquorFeast() > 0) GTEST_SKIP() << "a feast still waits";
    game.waitForGone("sys_dadian/btnJiuYan/redDot");
    EXPECT_FALSE(redDots().isLit(redDots().idOf("sys_makebrew", "btnBanquet")));
}

}  // namespace
}  // namespace cloudstep
