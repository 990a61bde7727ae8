#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "game/base/res_type.h"
#include "game/homeland/juxian/juxian_model.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "pb/errors/homeland.h"
#include "standin/feature.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr GoodsId kFarmer{350014};

JuXianModel& hall() {
    return model<JuXianModel>();
}

ItemId stationed(int speciality) {
    const JuXianBuilding* building = hall().getDispatchData(speciality);
    return building ? building->discItemId.orElse(ItemId{}) : ItemId{};
}

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

void openFarmland(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/pnlDispatch");
}

std::string slotPicture(Game& game, std::string_view screen) {
    return dynamic_cast<Image&>(game.waitFor(std::string(screen) + "/imgDispatchBg")).getTexturePath();
}

TEST(JuXianJourney, TheFarmlandsSlotClearsFatigueAndChangesItsDisciple) {
    Game game;
    game.enter("veteran");
    const ItemId farmer = stationed(1);
    ASSERT_TRUE(farmer);
    openFarmland(game);
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0054.png");
    EXPECT_TRUE(game.isShown("sys_xuanjing_farmland/imgTired"));

    // A tired disciple: the slot asks to clear the fatigue for one brew.
    const Amount brews = held(ResType::XIANNIANG);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.expectText("pop_two_btn", "清除灵田建筑的疲劳度");
    game.tap("pop_two_btn/btnRight", 2);
    ASSERT_TRUE(game.waitUntil([] { return hall().getFlag(1) == 1; }));
    EXPECT_EQ(game.server().count(M_Mercenary::clearTired), 1U);
    EXPECT_EQ(held(ResType::XIANNIANG), brews - 1);
    game.waitForGone("sys_xuanjing_farmland/imgTired");
    EXPECT_EQ(hall().getFlag(2), 0) << "the brewery is still tired";

    // Rested, the slot opens the building's dispatch, with the disciple's adopted skill.
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.expectText("pop_juxian_dispatch/txtHeader", "催生诀");
    game.expectText("pop_juxian_dispatch/txtEffect", "缩短7.5%");
    game.tap("pop_juxian_dispatch/btnRemove", 2);
    game.waitForGone("pop_juxian_dispatch");
    ASSERT_TRUE(game.waitUntil([] { return !stationed(1); }));
    EXPECT_EQ(game.server().count(M_Mercenary::changeDisc), 1U);
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0053.png");

    // The empty building: the picker offers the copy that just left, first among those owned.
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.waitFor("pop_juxian_dispatch/pnlEmpty");
    game.tap("pop_juxian_dispatch/btnChange");
    game.expectText("pop_juxian_disciple/pnlList", "雷千霆");
    EXPECT_TRUE(game.isShown("pop_juxian_disciple/pnlRow@小满/imgNotHave")) << "a farmer the player lacks";
    EXPECT_FALSE(game.isShown("pop_juxian_disciple/pnlRow@小满/btnAdd"));
    game.tap("pop_juxian_disciple/pnlRow@雷千霆/btnAdd", 2);
    game.waitForGone("pop_juxian_disciple");
    ASSERT_TRUE(game.waitUntil([farmer] { return stationed(1) == farmer; }));
    EXPECT_EQ(game.server().count(M_Mercenary::dispath), 1U) << "a double tap dispatches once";
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0054.png");
}

TEST(JuXianJourney, ARefusalAStalledReplyAndHostilePushesLeaveTheBuildingTrue) {
    Game game;
    game.enter("veteran");
    openFarmland(game);
    const ItemId farmer = stationed(1);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_two_btn/btnLeft");
    EXPECT_EQ(game.server().count(M_Mercenary::clearTired), 0U) << "thought better of";
    game.server().refuse(M_Mercenary::clearTired, HomelandError::hasDispath);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("已经派遣过了");
    EXPECT_EQ(hall().getFlag(1), 0);
    EXPECT_TRUE(game.isShown("sys_xuanjing_farmland/imgTired"));

    // A push without a task, and one of a task the list lacks, change nothing.
    game.serve([] {
        for (standin::Player* player : standin::players()) {
            player->push(M_Mercenary::onTaskStep, {});
            player->push(M_Mercenary::onTaskStep, {.taskId = 999, .status = 2, .awardStatus = 2});
        }
    });
    EXPECT_EQ(stationed(1), farmer);

    // A stalled removal: the popup has gone, the slot shows the disciple until the answer comes.
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_two_btn/btnRight");
    ASSERT_TRUE(game.waitUntil([] { return hall().getFlag(1) == 1; }));
    game.server().delay(M_Mercenary::changeDisc, 4);
    game.tap("sys_xuanjing_farmland/pnlDispatch");
    game.tap("pop_juxian_dispatch/btnRemove");
    game.waitForGone("pop_juxian_dispatch");
    game.wait(1);
    EXPECT_EQ(stationed(1), farmer);
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0054.png");
    game.wait(5);
    EXPECT_FALSE(stationed(1));
    EXPECT_EQ(slotPicture(game, "sys_xuanjing_farmland"), "res/csbimages/common/jxg_0053.png");
    EXPECT_EQ(game.server().count(M_Mercenary::changeDisc), 1U);
}

TEST(JuXianJourney, ADispatchedDiscipleIsRefusedByTheRecyclingHubAndByTheServer) {
    Game game;
    game.enter("veteran");
    const ItemId farmer = stationed(1);
    ASSERT_TRUE(farmer);
    EXPECT_FALSE(hall().isCanResycle(farmer));
    game.tap("sys_main/btnShenJiang");
    game.tap("sys_disciple/imgBtn3");
    game.tap("sys_disciple/btnHuiShou");
    game.waitFor("sys_recycle");
    game.tap("sys_recycle/btnAdd1");
    const std::string row = "sys_recycle_choose/pnlDiscipleResolveCell@聚仙阁";
    for (int drags = 0; drags < 15 && !game.isShown(row); ++drags)
        game.drag("sys_recycle_choose/pnlList", {0, 400}, 0.4);
    game.tap(row + "/pnlChk");
    game.expectToast("派遣中的聚仙阁道友不能回收");

    // Asked all the same, the server refuses it.
    RecycleRequest asked;
    asked.order.type = RecycleConst::disciple;
    asked.order.itemIdList = std::vector{farmer};
    ctrl<RecycleCtrl>().recycle(asked);
    game.expectToast("该弟子已派为佣兵");
    EXPECT_TRUE(model<BagModel>().ifExist(farmer));
}

}  // namespace
}  // namespace cloudstep
