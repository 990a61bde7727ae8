#include <gtest/gtest.h>

#include "game/battle/battle_ctrl.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/zwg.h"
#include "standin/features/zwg.h"
#include "support/game/campaign_steps.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

constexpr std::string_view kPalace = "sys_ziwei_main";
constexpr GoodsId kToken{125001};

std::string at(std::string_view path) {
    return std::string(kPalace) + "/" + std::string(path);
}

void openPalace(Game& game) {
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnZiWei");
    game.waitFor(kPalace);
    game.awaitReplies();
}

ZiweiModel& palace() {
    return model<ZiweiModel>();
}

// From a slot's fight button to the palace again, the battle won alone.
void huntAlone(Game& game, int slot = 1) {
    game.tap(at("node_monster" + std::to_string(slot) + "/btn_fight"), 2);
    game.waitFor("pop_ziwei_team/pnl_member1");
    game.awaitReplies();
    EXPECT_TRUE(game.isShown("pop_ziwei_team/btn_add2")) << "the team has room for two more";
    game.tap("pop_ziwei_team/btn_fight", 2);
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_wanted_win", 30);
    tapAway(game, "pop_fuben_win");
    game.waitFor(kPalace, 30);
    game.awaitReplies();
}

TEST(ZiweiJourney, AHuntAloneWinsATokenForTheBoardAndANewMonsterForTheSlot) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    game.expectText(at("lbl_times"), "个人挑战：6/6");
    game.expectText(at("lbl_times1"), "团队挑战：5/5");
    EXPECT_FALSE(game.isShown(at("pnl_cell1/cell")));
    const std::int64_t before = *palace().getZwgData()->monsterList->front().refreshId;
    huntAlone(game);
    game.expectText(at("lbl_times"), "个人挑战：5/6");
    game.waitFor(at("pnl_cell1/cell"));
    EXPECT_NE(*palace().getZwgData()->monsterList->front().refreshId, before) << "the slot has a new monster";
    EXPECT_EQ(palace().teamSummary(), nullptr) << "a won hunt ends the player's part in the team";
    EXPECT_EQ(palace().board().tokens(), 1);
}

TEST(ZiweiJourney, TheNinthTokenOpensTheBoardWhichCombinesIntoRewards) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.server().run([&] { standin::setZwgBoard(player, std::vector<GoodsId>(8, kToken)); });
    openPalace(game);
    game.tap(at("pnl_items"));
    game.waitFor("pop_ziwei_compound");
    EXPECT_FALSE(game.isShown("pop_ziwei_compound/btn_compound")) << "eight tokens cannot be combined";
    game.tap("pop_ziwei_compound/btnClose");
    game.waitForGone("pop_ziwei_compound");
    huntAlone(game, 2);
    // Shown again after the battle, the palace opens the full board by itself.
    game.waitFor("pop_ziwei_compound/btn_compound", 10);
    const Amount held = model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA);
    game.tap("pop_ziwei_compound/btn_compound", 2);
    // During the lines' effects the board takes no touches.
    EXPECT_FALSE(game.canTap("pop_ziwei_compound/pnl_cell1/btn_del"));
    game.waitFor("pop_tips_goods_list", 10);
    EXPECT_TRUE(game.server().received(M_ZWG::removeXinwu).empty());
    EXPECT_EQ(game.server().received(M_ZWG::combineXinwu).size(), 1u);
    EXPECT_GT(model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA), held);
    EXPECT_EQ(palace().board().entries(), 0);
}

// A full board refuses a search here, before asking; with tries left the search button is not even shown.
TEST(ZiweiJourney, ARefreshAsksOnceThenGoesStraightOnWhenSilenced) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap(at("btn_refresh"));
    game.waitFor("pop_ziwei_refresh_warning");
    game.expectText("pop_ziwei_refresh_warning/txtCost", "上仙是否花费20元宝进行刷新");
    game.tap("pop_ziwei_refresh_warning/checkBox1");
    game.tap("pop_ziwei_refresh_warning/btnSure");
    game.awaitReplies();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 20);
    // Ticking the targeted option goes through its tips and ticks both.
    game.tap(at("btn_sel2"));
    game.tap("pop_ziwei_refresh_tips/pnl_zhi/btn_open");
    game.waitFor(at("btn_sel1/img_sel"));
    game.waitFor(at("btn_sel2/img_sel"));
    game.expectText(at("lbl_cost2"), "100");
    game.wait(0.6);
    game.tap(at("btn_refresh"));
    EXPECT_FALSE(game.isShown("pop_ziwei_refresh_warning")) << "silenced for the run";
    game.tap("pop_ziwei_target/btn_type2");
    game.awaitReplies();
    ASSERT_FALSE(game.server().received(M_ZWG::refresh).empty());
    EXPECT_EQ(*game.server().received(M_ZWG::refresh).back().refType, 3);
    EXPECT_EQ(*game.server().received(M_ZWG::refresh).back().branch, 2);
    EXPECT_EQ(
        ZiweiModel::shownMonster(static_cast<int>(*palace().getZwgData()->monsterList->front().monsterId))->quality, 5);
    // Now an orange monster is in a slot: a refresh asks first, and closing the question sends nothing.
    game.wait(0.6);
    const std::size_t sent = game.server().received(M_ZWG::refresh).size();
    game.tap(at("btn_refresh"));
    game.tap("pop_ziwei_refresh_tips/pnl_rfs/btn_close");
    game.awaitReplies();
    EXPECT_EQ(game.server().received(M_ZWG::refresh).size(), sent);
}

}  // namespace
}  // namespace cloudstep
