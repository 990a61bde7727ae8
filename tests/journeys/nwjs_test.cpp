#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/activities/nwjs/nwjs_rules.h"
#include "game/base/goods/bag_config.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "standin/features/bag.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

State cardState(int subId) {
    return nwjsCardState(model<ActivityModel>().getLimitDataById(kNvwa)->subList->at(subId));
}

// The veteran has turned card 1 (30 yuan now), may turn card 2, and works on the tasks of cards 3 and 4.
class NwjsJourney : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnNvWa");
        game.waitFor("sys_limit_nwjs/pnlBtn2/imgTurnCard");
        game.expectText("sys_limit_nwjs/pnlBtn1/txtPrice", "30元");
        game.expectText("sys_limit_nwjs/pnlBtn3/txtProgress", "4/10");
    }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(NwjsJourney, ACardIsTurnedOnceThoughTappedDuringItsFlipAndItsDiscountBought) {
    game.tap("sys_limit_nwjs/pnlBtn2");
    game.wait(0.1);
    // Taps while the card turns start nothing more.
    game.tap("sys_limit_nwjs/pnlCard2", 2);
    game.wait(2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_EQ(cardState(2), State::Finished);
    game.waitFor("sys_limit_nwjs/pnlBtn2/imgCharge");
    game.waitFor("sys_limit_nwjs/pnlCard2/pnlDiscount");

    // Two cards turned: both chests up to two wait.
    game.tap("sys_limit_nwjs/box1");
    dismissRewards(game, "pop_tips_goods_list");
    game.tap("sys_limit_nwjs/box3");
    game.waitFor("pop_limit_nwjs_preview/pnlGoods3");
    // One row of the chest's goods, and no empty cell beside them.
    for (int cell = 4; cell <= 8; ++cell)
        EXPECT_FALSE(game.isShown(fmt::format("pop_limit_nwjs_preview/pnlGoods{}", cell)));
    game.tap("pop_limit_nwjs_preview/btnClose");

    // Paid by an order, not by recharge cards, so that it carries the card's row.
    game.serve([&] {
        for (const GoodsRow* row : config<GoodsRow>().where(
                 [](const GoodsRow& goods) { return goods.goodsType == GoodsType::CHARGE_CARD; })) {
            if (const Amount held = standin::countOf(*player, row->id); held > 0)
                standin::spend(*player, {{row->id, held}});
        }
    });
    game.tap("sys_limit_nwjs/pnlBtn1");
    game.waitFor("sys_limit_nwjs/pnlBtn1/imgFinished", 5);
    EXPECT_EQ(cardState(1), State::Charged);
}

TEST_F(NwjsJourney, ARefusedTurnLeavesTheCardDownAndTappableAndATaskLeadsToItsWindow) {
    game.server().refuse(M_Activity::reqOperate, ActivityError::notFinish);
    game.tap("sys_limit_nwjs/pnlBtn2");
    game.expectToast("条件尚未达成");
    game.awaitReplies();
    EXPECT_EQ(cardState(2), State::Able);
    game.waitFor("sys_limit_nwjs/pnlBtn2/imgTurnCard");
    game.tap("sys_limit_nwjs/pnlBtn2");
    game.wait(2);
    game.awaitReplies();
    EXPECT_EQ(cardState(2), State::Finished);

    game.tap("sys_limit_nwjs/pnlBtn3");
    game.waitFor("sys_task_main");
}

}  // namespace
}  // namespace cloudstep
