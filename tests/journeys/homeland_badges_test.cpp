#include <gtest/gtest.h>

#include <algorithm>

#include "game/homeland/farmland/farmland_model.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/number.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

bool lit(std::string_view window, std::string_view widget) {
    return redDots().isLit(redDots().idOf(window, widget));
}

bool suggests(std::string_view icon) {
    const auto icons = model<XuanJingModel>().checkCanDoSomething();
    return std::ranges::find(icons, icon) != icons.end();
}

// Before the homeland opens, what it would suggest badges the main screen's stand-ins for its buildings, and the
// homeland's own badge is left alone; the last exploration spent puts out the exploration's.
TEST(HomelandBadges, BeforeTheHomelandOpensItsSuggestionsBadgeTheMainScreensStandIns) {
    Game game;
    standin::Player& player = game.enter("newcomer");
    game.wait(1);
    ASSERT_FALSE(RedDotModel::openVisible("btnXuanJing", "sys_xuanjing"));
    ASSERT_TRUE(suggests("pnlIconTansuo"));
    EXPECT_TRUE(lit("sys_main", "btnTanSuo2"));
    EXPECT_EQ(lit("sys_main", "btnLingTian2"), suggests("pnlIconLingtian"));
    EXPECT_EQ(lit("sys_main", "btnLianDan2"), suggests("pnlIconLingdan"));
    EXPECT_FALSE(lit("sys_xuanjing", "event"));

    game.serve(
        [&] { standin::useTries(player, NumberType::NUM_XJ_TS, standin::triesLeft(player, NumberType::NUM_XJ_TS)); });
    game.awaitReplies();
    game.wait(0.5);
    EXPECT_FALSE(suggests("pnlIconTansuo"));
    EXPECT_FALSE(lit("sys_main", "btnTanSuo2"));
    EXPECT_FALSE(lit("sys_xuanjing", "event"));
}

// With the homeland open, what it suggests badges the bottom bar's homeland button; the main screen's stand-ins are
// hidden.
TEST(HomelandBadges, AnOpenHomelandsSuggestionsBadgeItsButton) {
    Game game;
    game.enter("veteran");
    game.waitFor("win_botton/btnXuanJing/redDot");
    ASSERT_FALSE(model<XuanJingModel>().checkCanDoSomething().empty());
    EXPECT_TRUE(lit("sys_xuanjing", "event"));
    for (const std::string_view standIn : {"btnTanSuo2", "btnLingTian2", "btnLianDan2"})
        EXPECT_FALSE(game.isShown("sys_main/" + std::string(standIn))) << standIn;
}

// Plants a seed of 45 minutes in 太虚子's god field, by taps, and comes home.
void plantInAFriendsGodField(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    game.waitFor("sys_xuanjing/pnlFriendUI");
    game.wait(1);
    game.drag("sys_xuanjing/vwScene", {300, 0});
    game.tap("sys_xuanjing/btnLingTian");
    game.wait(1.5);
    game.tap("sys_xuanjing_farmland/btnCircle9");
    game.tap("sys_farmland_seed/pnlCell@紫芝种子(45分钟)/btnGoPlant");
    game.expectToast("种植成功");
    game.waitForGone("sys_farmland_seed");
    game.tap("sys_xuanjing_farmland/btnClose");
    game.tap("sys_xuanjing/btnMyself");
    game.waitFor("sys_xuanjing/pnlUI");
    game.awaitReplies();
    game.wait(1.5);
    game.awaitReplies();
}

// A seed in a friend's god field badges the way to it once the field is ripe: the homeland button, the farmland on the
// map and its planting button. The harvest puts them out.
TEST(HomelandBadges, AFriendsGodFieldBadgesTheFarmlandOnceRipeUntilItIsHarvested) {
    Game game;
    game.enter("veteran");
    plantInAFriendsGodField(game);
    ASSERT_TRUE(model<FarmLandModel>().getSeededGodFarm().has_value());
    EXPECT_FALSE(lit("sys_xuanjing_farmland", "btnGoPlant")) << "45 minutes to go";
    const std::size_t asked = game.server().count(M_Homeland::reqFriendGodFarm);

    // The field ripens: the rule looks again a second later and lights the way to it.
    game.clock().advance(45 * 60);
    game.wait(1.5);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Homeland::reqFriendGodFarm), asked + 1) << "one look, not a loop";
    EXPECT_TRUE(lit("sys_xuanjing_farmland", "btnGoPlant"));
    game.waitFor("sys_xuanjing/btnLingTianContainer/redDot");
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/btnGoPlant/redDot");
    game.tap("sys_xuanjing_farmland/btnClose");
    game.tap("win_botton/btnShouYe");
    game.waitFor("win_botton/btnXuanJing/redDot");

    // The player goes to the field and takes the crop.
    game.tap("win_botton/btnXuanJing");
    game.tap("sys_xuanjing/btnLingTian");
    game.tap("sys_xuanjing_farmland/btnGoPlant");
    game.waitFor("pop_farmland_shennong_plant/btnGo");
    game.tap("pop_farmland_shennong_plant/btnGo");
    game.expectText("sys_xuanjing_farmland/txtFriendName", "太虚子");
    game.wait(1.5);
    game.tap("sys_xuanjing_farmland/btnCircle9");
    game.awaitReplies();
    ASSERT_TRUE(game.waitUntil([] { return !model<FarmLandModel>().getSelfSeededGodFarm(); }));
    game.wait(0.5);
    EXPECT_FALSE(lit("sys_xuanjing_farmland", "btnGoPlant"));
    EXPECT_FALSE(lit("unit_xuanjing_map", "btnLingTianContainer"));
}

// The device sleeps for four minutes of the last five before the field ripens: the badge lights at the moment the field
// ripens, by the server's clock, which ran on through the sleep.
TEST(HomelandBadges, AFriendsGodFieldBadgesTheFarmlandAtItsMomentAfterASleep) {
    Game game;
    game.enter("veteran");
    plantInAFriendsGodField(game);
    const std::optional<RoleId> seeded = model<FarmLandModel>().getSelfSeededGodFarm();
    ASSERT_TRUE(seeded.has_value());
    const std::int64_t ripe = serverTime().getTime() + 45 * 60;
    game.clock().advance(40 * 60);
    game.wait(1);
    game.clock().sleep(4 * 60);
    game.wait(30);
    EXPECT_FALSE(lit("sys_xuanjing_farmland", "btnGoPlant")) << "still " << ripe - serverTime().getTime() << " s to go";
    game.wait(35);
    game.awaitReplies();
    EXPECT_TRUE(lit("sys_xuanjing_farmland", "btnGoPlant"))
        << "unlit " << serverTime().getTime() - ripe << " s after the field ripened";
    game.waitFor("win_botton/btnXuanJing/redDot");
}

std::string nurture(std::string_view widget) {
    return fmt::format("sys_fairy_main/unit_fairy_yunyu/{}", widget);
}

// The red dots shown on a window, named by the widget each sits on.
std::vector<std::string> badgesOn(Game& game, std::string_view window) {
    std::vector<std::string> names;
    for (const Node* dot : game.findAll(std::string(window) + "/redDot")) names.push_back(dot->getParent()->getName());
    return names;
}

// A friend's homeland shows none of the player's own badges on its map or in the buildings the visitor may enter,
// though at home the same buildings are badged. Only the lotus's nurture tab keeps its badge: on a visit it still
// shows the player's own lotuses, and opening it puts the badge out.
TEST(HomelandBadges, AVisitorSeesNoneOfTheOwnHomelandsBadgesOnTheFriendsScreens) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.wait(1);
    const std::vector<std::string> atHome = badgesOn(game, "sys_xuanjing");
    ASSERT_TRUE(std::ranges::find(atHome, "btnXiuXingContainer") != atHome.end());
    visitFromSidebar(game, "太虚子");
    game.wait(1);
    EXPECT_EQ(badgesOn(game, "sys_xuanjing"), std::vector<std::string>{}) << "the friend's map";
    const struct {
        std::string_view button;
        std::string_view window;
        std::vector<std::string> badged;
    } buildings[] = {
        {"btnXiuXing", "sys_fairy_main", {"imgBtn2"}},
        {"btnShiEr", "sys_exchange_main", {}},
        {"btnDaDian", "sys_dadian", {}},
        {"btnXuYuan", "sys_god_main", {}},
        {"btnLingTian", "sys_xuanjing_farmland", {}},
    };
    for (const auto& building : buildings) {
        if (building.button == "btnLingTian") game.drag("sys_xuanjing/vwScene", {300, 0});
        game.tap("sys_xuanjing/" + std::string(building.button));
        game.waitFor(building.window);
        game.wait(1);
        EXPECT_EQ(badgesOn(game, building.window), building.badged) << building.window;
        if (building.window == "sys_fairy_main") {
            game.tap("sys_fairy_main/nodeTopBar_list/imgBtn2");
            game.expectText(nurture("txtYet"), "2");
            EXPECT_EQ(badgesOn(game, building.window), std::vector<std::string>{}) << "the nurture tab looked at";
        }
        game.tap(std::string(building.window) + "/btnClose");
        game.waitForGone(building.window);
    }
    game.tap("sys_xuanjing/btnMyself");
    game.waitFor("sys_xuanjing/pnlUI");
    game.wait(1);
    const std::vector<std::string> back = badgesOn(game, "sys_xuanjing");
    EXPECT_FALSE(back.empty()) << "home again, the own buildings are badged";
    EXPECT_TRUE(std::ranges::find(back, "btnXiuXingContainer") == back.end()) << "the lotus tab was looked at";
}

}  // namespace
}  // namespace cloudstep
