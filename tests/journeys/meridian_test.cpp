/*
 * Plays the meridian screen from the lineup and from the bag: opening nodes one by one, by holding
 * or with one key, and activating and raising skills. Most tests go in through openMeridians, read
 * the node or the resources before an action, act by taps, and compare afterwards. Server-side
 * helpers set up shortages, refusals and slow replies. Request counts tell apart what the client
 * stops by itself from what the server turns down.
 */
#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/inventory/bag/fast_use.h"
#include "game/roster/meridian/meridian_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/system.h"
#include "pb/meridian.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// Reads the client's amount, so a test sees the cost only once the server's change has reached the
// model.
Amount xiuwei() {
    return model<RoleModel>().getResNum(ResType::XIUWEI);
}
// Looks the node up anew on each call, so the same call serves before and after an action.
int nodeOf(ItemId disciple) {
    return static_cast<int>(model<MeridianModel>().getMeridianInfoByDiscId(disciple).node);
}

// Returns the server's record of the player, which tests use to grant or take goods; a test that
// needs no such change ignores it.
standin::Player& openMeridians(Game& game) {
    standin::Player& player = game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR7");
    game.waitFor("sys_meridian_main");
    return player;
}

// The leader stands three acupoints short of the end of the first level.
TEST(MeridianJourney, AHeldButtonOpensNodesToTheEndAndTheSkillUnlocks) {
    // The bar starts at 27 of 30, so three nodes remain: 10828, 10829 and 10830. Each takes its
    // own request, which is why the server must count exactly three.
    Game game;
    openMeridians(game);
    const ItemId leader = model<MeridianModel>().getMeridianInfo().front().discItemId;
    game.expectText("sys_meridian_main/lblMeridianBar", "(27/30)");
    const Amount before = xiuwei();
    // Summed from the tables for the step from 10827 to 10830, so the check follows the tables if
    // the prices change.
    const Amount cost = MeridianModel::countAllConsume(10827, 10830).xiuwei;

    // Held, it goes on node after node and stops at the meridian's end, however long the finger stays.
    game.hold("sys_meridian_main/btnChongXue", 3);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Meridian::chongMai), 3u);
    EXPECT_EQ(nodeOf(leader), 10830);
    EXPECT_EQ(xiuwei(), before - cost);
    // Completing the level brings up the level popup, and the popup for a single meridian must not
    // show as well. Closing it reveals the next level at 0 of 30.
    game.waitFor("pop_meridian_level", 5);
    game.expectText("pop_meridian_level/lblSkillName", "小周天");
    EXPECT_FALSE(game.isShown("pop_meridian_through"));
    game.tap("pop_meridian_level/btnClose");
    game.expectText("sys_meridian_main/lblMeridianName", "二重·任脉");
    game.expectText("sys_meridian_main/lblMeridianBar", "(0/30)");

    // Activated with two quick taps, it is sent once.
    game.tap("sys_meridian_main/pnlSkill1");
    // The second tap must not send a second activation; the count below allows one.
    game.tap("pop_meridian_open/btnActivation", 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Meridian::activateSkill), 1u);
    game.expectText("sys_meridian_main/pnlSkill1/lblSkillName", "小周天·1层");
    EXPECT_TRUE(game.isShown("sys_meridian_main/pnlSkill2"));
}

// Covers two ways to fail: the server refuses a request that was sent, and the client finds too
// little 修为 and sends nothing.
TEST(MeridianJourney, WhatIsShortIsShownAndARefusalChangesNothing) {
    Game game;
    standin::Player& player = openMeridians(game);
    const ItemId leader = model<MeridianModel>().getMeridianInfo().front().discItemId;

    game.server().refuse(M_Meridian::chongMai, SystemError::illegalOperation);
    game.tap("sys_meridian_main/btnChongXue");
    game.expectToast("非法操作");
    // The refused request must leave the model and the bar where they were, at node 10827 and 27
    // of 30.
    EXPECT_EQ(nodeOf(leader), 10827);
    game.expectText("sys_meridian_main/lblMeridianBar", "(27/30)");

    // The change is the difference to 10, so exactly 10 is left whatever the player held: from 500
    // the change is -490.
    game.serve([&] {
        standin::changeResources(player, {{ResType::XIUWEI, 10 - standin::countOf(player, ResType::XIUWEI)}});
    });
    game.tap("sys_meridian_main/btnChongXue");
    game.expectText("pop_item_approach", "修为");
    // The one request counted is the refused one above; the tap with too little 修为 added none.
    EXPECT_EQ(game.server().count(M_Meridian::chongMai), 1u);
}

// The second fighter has learnt three skills and stands where the role's level stops it.
TEST(MeridianJourney, TheLevelStopsANodeAndASkillRisesWithItsOwnGoods) {
    // The role's level is checked before anything is sent, so the toast appears and the count
    // stays at zero.
    Game game;
    standin::Player& player = openMeridians(game);
    game.tap("sys_meridian_main/btnRight");
    game.expectText("sys_meridian_main/lblMeridianName", "四重·任脉");
    game.tap("sys_meridian_main/btnChongXue");
    game.expectToast("达到68级可继续冲穴");
    EXPECT_EQ(game.server().count(M_Meridian::chongMai), 0u);

    // Short of its goods, the third skill shows where its own goods come from.
    constexpr GoodsId kDeepPill{112007};
    // Spending all but 10 leaves a known stock, which the popup shows as 10/60.
    game.serve([&] { standin::spend(player, {{kDeepPill, standin::countOf(player, kDeepPill) - 10}}); });
    game.tap("sys_meridian_main/pnlSkill3");
    game.expectText("pop_meridian_skill_up/lblSkillName", "归元诀·1层");
    game.expectText("pop_meridian_skill_up/lblConsumeNum", "10/60");
    game.tap("pop_meridian_skill_up/btnUpgrade");
    game.expectText("pop_item_approach", "玄脉丹");
    game.tap("pop_item_approach/btnClose");

    // With 100 more the stock is 110. The upgrade takes 60, which leaves the 50 checked at the
    // end.
    game.serve([&] { standin::grant(player, {{kDeepPill, 100}}); });
    // The reply is held back, so the toast gets a longer wait and the new skill level is looked
    // for only after it.
    game.server().delay(M_Meridian::upgradeSkill, 1.5);
    game.tap("pop_meridian_skill_up/btnUpgrade");
    game.expectToast("领悟成功", 5);
    game.expectText("pop_meridian_skill_up/lblSkillName", "归元诀·2层");
    EXPECT_EQ(standin::countOf(player, kDeepPill), 50);
}

// Starts from the same node 10827 as the held button and must end at the same 10830, with one
// confirmation in the popup instead of a long press.
TEST(MeridianJourney, OneKeyOpensTheRestOfTheLevel) {
    Game game;
    openMeridians(game);
    const ItemId leader = model<MeridianModel>().getMeridianInfo().front().discItemId;
    game.tap("sys_meridian_main/btnUpLevel");
    game.expectText("pop_meridian_upgrade/lblTile", "一键升重");
    game.expectText("pop_meridian_upgrade/lblDesc", "一键升重经脉属性提升至一重·阳跷脉");
    game.tap("pop_meridian_upgrade/btnDown");
    game.awaitReplies();
    EXPECT_EQ(nodeOf(leader), 10830);
    game.waitFor("pop_meridian_level", 5);
}

TEST(MeridianJourney, ALevelUpGoodsFromTheBagOpensTheNextNode) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnBaoGuo");
    game.scrollUntilShown("sys_bag_view/pnlDown", "sys_bag_view/pnlCell@通脉符");
    // Taken before the goods are used, because the list's first row is the one tapped below and
    // its node must be known beforehand.
    const ItemId target = getFastUseTargets(FastUseType::meridian).at(0)->itemId;
    const int before = nodeOf(target);
    game.tap("sys_bag_view/pnlCell@通脉符/btnCell");
    game.tap("sys_bag_use_list/pnlTiao2#1/btnSelect");
    game.tap("pop_bag_item_use_2/btnSure");
    game.waitFor("sys_meridian_main");
    game.awaitReplies();
    // Using the goods opens exactly one node, so the expected id is the table's successor of the
    // node read before.
    EXPECT_EQ(nodeOf(target), MeridianModel::getNextNode(before)->id);
    // The bar's number is the node's index from the tables, so the test does not depend on where
    // the first target stands.
    game.expectText("sys_meridian_main/lblMeridianBar",
                    fmt::format("({}/30)", MeridianModel::getMeridianStr(nodeOf(target)).index));
}

// A pushed record whose node and skill no row describes: the screen and its one-key buttons go on as before any node.
TEST(MeridianJourney, ARecordOfUnknownRowsLeavesTheOneKeyButtonsWorking) {
    Game game;
    standin::Player& player = openMeridians(game);
    const ItemId leader = model<MeridianModel>().getMeridianInfo().front().discItemId;
    // Pushed for the leader, whose record the screen opened with. The node id 999999 and the
    // skill's level of -3 stand for values that the screen has to survive when it looks them up.
    M_Meridian::Meridian hostile{.discItemId = leader, .level = 1, .meridian = 101, .node = 999999};
    hostile.skillList.push_back({.lv = -3, .skillId = 424242});
    game.serve([&] { player.push(M_Meridian::onMeridianAdd, hostile); });
    game.awaitReplies();
    game.tap("sys_meridian_main/btnUpMeridian");
    game.waitFor("pop_meridian_upgrade");
    // The popup is closed before the second button is tapped, so the second wait can only be met
    // by a popup opened anew.
    game.tap("pop_meridian_upgrade/btnClose1");
    game.tap("sys_meridian_main/btnUpLevel");
    game.waitFor("pop_meridian_upgrade");
}

}  // namespace
}  // namespace cloudstep
