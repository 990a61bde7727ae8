#include <gtest/gtest.h>

#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_ctrl.h"
#include "pb/errors/homeland.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/homeland.h"
#include "standin/game_server.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/shapes.h"

namespace cloudstep {
namespace {

FarmLandModel& farmland() {
    return model<FarmLandModel>();
}

void openFarmland(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/btnCircle1");
}

// With no god seed out, the hint sends the player to the friends, who slide in along the side of the farmland.
TEST(FarmlandJourney, TheGodFarmHintSlidesTheFriendsIn) {
    Game game;
    game.enter("veteran");
    openFarmland(game);
    EXPECT_FALSE(game.isShown("sys_xuanjing_farmland/pnlBody"));
    game.tap("sys_xuanjing_farmland/btnGoPlant");
    game.tap("pop_farmland_shenong_tip/btnGo");
    game.waitForGone("pop_farmland_shenong_tip");
    game.waitFor("sys_xuanjing_farmland/pnlTiao@南宫听雪/pnlHead");
}

TEST(FarmlandJourney, PlantInOrderThenHarvestEverythingRipeAtOneTap) {
    Game game;
    game.enter("veteran");
    openFarmland(game);
    EXPECT_FALSE(game.isShown("sys_xuanjing_farmland/btnCircle6/imgCircleIcon") && farmland().isLandReclaim(6));

    // The empty farm 5 opens the seed picker, which plants there and moves on to the next farm.
    game.tap("sys_xuanjing_farmland/btnCircle5");
    game.tap("sys_farmland_seed/pnlCell@紫芝种子(45分钟)/btnGoPlant", 2);
    game.expectToast("种植成功");
    ASSERT_TRUE(game.waitUntil([] { return *farmland().getPlantSeedId(5) == GoodsId(131003); }));
    EXPECT_EQ(game.server().count(M_Homeland::farming), 1u) << "a double tap plants once";
    game.tap("sys_farmland_seed/btnLand7");
    game.expectToast("请按顺序开垦灵田");
    game.tap("sys_farmland_seed/btnLand6");
    ASSERT_TRUE(game.waitUntil([] { return farmland().isLandReclaim(6); }));
    game.wait(1);
    game.tap("sys_farmland_seed/pnlCell@灵谷种子(4小时)/btnGoPlant");
    ASSERT_TRUE(game.waitUntil([] { return *farmland().getPlantSeedId(6) == GoodsId(131001); }));
    game.wait(1);
    game.tap("sys_farmland_seed/pnlCell@灵谷种子(4小时)/btnGoPlant");
    game.expectToast("上仙，已经没有空闲的土地了");
    EXPECT_EQ(game.server().count(M_Homeland::farming), 2u) << "the next free plot, farm 7, is not reclaimed yet";
    game.tap("sys_farmland_seed/btnClose");
    game.waitForGone("sys_farmland_seed");

    // The purple sprout ripens between two ticks, and the screen notices at the next one.
    game.clock().advance(45 * 60 + 0.5);
    game.wait(1.5);
    EXPECT_TRUE(farmland().getMature(5));
    game.waitFor("sys_xuanjing_farmland/btnCircle5");

    // One-key harvest of farms 1, 2 and 5: one popup with the goods of all three, then the thief that came along.
    game.tap("sys_xuanjing_farmland/btnOneKey", 2);
    game.waitFor("pop_tips_goods_list", 15);
    EXPECT_EQ(game.server().count(M_Homeland::harvest), 3u) << "a second tap while the first runs does nothing";
    game.wait(1);
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "紫芝"));
    game.tapOutside();
    game.waitFor("pop_xuanjing_daozei_tips");
    game.tap("pop_xuanjing_daozei_tips/btnGo");
    game.waitFor("sys_xuanjing/thiefPointer");
    EXPECT_EQ(model<XuanJingModel>().getThiefs().size(), 3u);
}

// Puts a ripe crop in the first two farms on the server, as if it had grown there meanwhile.
void ripenOnServer(Game& game) {
    game.serve([&game] {
        auto& farms =
            standin::farmlandsOf(standin::kHomeServerId, game.server().player("veteran").roleId())->farms.edit();
        for (size_t place = 0; place < 2; ++place) {
            farms[place].seedId = GoodsId(131001);
            farms[place].startTime = standin::now() - 600;
            farms[place].matureTime = standin::now() - 1;
        }
    });
}

void expectCirclesClear(Game& game) {
    int circles = 0;

    for (int circle = 1; circle <= 9; ++circle) {
        Node* shown = game.find(fmt::format("sys_xuanjing_farmland/btnCircle{}", circle));
        if (!shown) continue;
        ++circles;
        const float scale = shown->getScale();
        const Rect box = shown->getWorldBox();
        const float grows = shown->getNumberOfRunningActions() > 0 ? 1.2F / scale : 1;
        const Rect largest = box.expanded(std::max(box.width, box.height) * (grows - 1) / 2);
        for (int plot = 1; plot <= 9; ++plot) {
            if (plot == circle) continue;
            for (const std::string_view part : {"txtName", "txtTime"}) {
                const Node* label = game.find(fmt::format("sys_xuanjing_farmland/pnlPlot{}/{}", plot, part));
                if (!label) continue;
                EXPECT_FALSE(largest.intersects(label->getWorldBox())) << "circle " << circle << ", plot " << plot;
            }
        }
    }
    EXPECT_GE(circles, 3);
    // The friends' heads at the foot of the screen stand clear of the mercenary's slot.
    const Node* heads = game.find("sys_xuanjing_farmland/pnlEventHeads");
    ASSERT_NE(heads, nullptr);
    ASSERT_FALSE(heads->getChildren().empty());
    const Rect slot = game.find("sys_xuanjing_farmland/nodeDispatch")->getWorldBox();
    for (const Node* head : heads->getChildren()) EXPECT_FALSE(head->getWorldBox().intersects(slot));
}

// The circles over the plots, the pulsing ones too at their largest, leave the names and countdowns of the other
// plots readable, on every shape of screen.
TEST(FarmlandJourney, NoCircleCoversTheNameOrCountdownOfAnotherPlot) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        openFarmland(game);
        game.wait(1);
        expectCirclesClear(game);
    });
}

TEST(FarmlandJourney, ARefusedOrUnsentHarvestStillShowsWhatTheOthersBrought) {
    Game game;
    game.enter("veteran");
    openFarmland(game);
    game.server().refuse(M_Homeland::harvest, HomelandError::farmNotMature);
    game.tap("sys_xuanjing_farmland/btnOneKey");
    game.expectToast("该灵田还没成熟");
    game.waitFor("pop_tips_goods_list", 15);
    game.wait(1);
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "朱果")) << "the refused farm 1 does not hide farm 2's crop";
    EXPECT_EQ(farmland().getOnKeyNum(), 0);
    game.tapOutside();
    game.waitForGone("pop_tips_goods_list");

    // Closing the screen while the harvest effects still play: the harvests never sent leave the run, so that the
    // next harvest is not held back by a run that cannot end.
    ripenOnServer(game);
    game.tap("sys_xuanjing_farmland/btnClose");
    game.waitForGone("sys_xuanjing_farmland");
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/btnOneKey");
    const size_t sent = game.server().count(M_Homeland::harvest);
    game.tap("sys_xuanjing_farmland/btnOneKey");
    game.tap("sys_xuanjing_farmland/btnClose");
    game.waitForGone("sys_xuanjing_farmland");
    game.wait(2);
    EXPECT_EQ(game.server().count(M_Homeland::harvest), sent);
    EXPECT_EQ(farmland().getOnKeyNum(), 0);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    game.tap("sys_xuanjing/btnLingTian");
    game.tap("sys_xuanjing_farmland/btnCircle1");
    game.waitFor("pop_tips_goods_list", 15);
}

// A crop is ripe all through its last second, as the farm counts a second begun as whole: it shows ripe as that second
// begins on the client's clock, and a tap then harvests it, though the server's clock has not reached the second yet.
TEST(FarmlandJourney, ACropShownRipeInItsLastSecondIsHarvestedByATap) {
    Game game;
    game.enter("veteran");
    const auto serverMs = [&] { return game.server().run([] { return serverTime().getMilliTime(); }); };
    // The client's clock is set from the role's start time in whole seconds: told early in a second of the server's,
    // it keeps nearly in step with it.
    game.clock().advance(static_cast<double>((1020 - serverMs() % 1000) % 1000) / 1000);
    ctrl<RoleCtrl>().getDetailInfo({}, {});
    game.awaitReplies();
    const std::int64_t ripens = game.server().run([] { return standin::now(); }) + 60;
    game.serve([&] {
        auto& farms =
            standin::farmlandsOf(standin::kHomeServerId, game.server().player("veteran").roleId())->farms.edit();
        farms[0].seedId = GoodsId(131001);
        farms[0].startTime = ripens - 600;
        farms[0].matureTime = ripens;
        farms[0].nextEventTime.unset();
        farms[0].nextEvent.unset();
    });
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/pnlPlot1/txtTime");
    EXPECT_FALSE(game.isShown("sys_xuanjing_farmland/btnCircle1"));

    game.clock().advance(static_cast<double>((ripens - 2) * 1000 + 100 - serverTime().getMilliTime()) / 1000);
    game.wait(1);
    ASSERT_LT(serverMs(), ripens * 1000 - 500) << "the server's clock is still half a second before the crop ripens";
    game.tap("sys_xuanjing_farmland/btnCircle1");
    ASSERT_TRUE(game.waitUntil([&] { return game.server().count(M_Homeland::harvest) == 1; }));
    game.awaitReplies();
    EXPECT_EQ(game.toasts().find("该灵田还没成熟"), std::string::npos) << game.toasts();
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(*farmland().getPlantSeedId(1), GoodsId(0));
}

TEST(FarmlandJourney, AFriendsFarmsAreHelpedPickedAndTheirGodFarmPlanted) {
    Game game;
    game.enter("veteran");
    visitFriendsHomeland(game, "太虚子");
    // The fields lie under the friend's card: the map is dragged to bring them out.
    game.drag("sys_xuanjing/vwScene", {300, 0});
    game.tap("sys_xuanjing/btnLingTian");
    game.expectText("sys_xuanjing_farmland/txtFriendName", "太虚子");
    EXPECT_FALSE(game.isShown("sys_xuanjing_farmland/btnOneKey"));

    // Farm 2 is due for care: a double tap helps once, and the crop ripens half an hour sooner.
    game.tap("sys_xuanjing_farmland/btnCircle2", 2);
    game.expectToast("植物成熟缩短时间30分,增加情谊值10");
    game.expectText("sys_xuanjing_farmland/txtHelpTimes", "9");
    EXPECT_EQ(game.server().count(M_Homeland::helpFriendFarm), 1u);
    game.waitForGone("sys_xuanjing_farmland/btnCircle2");

    // Farm 1 is ripe: a pick brings a share of it, and the farm offers the player no second one.
    game.wait(1.5);
    game.tap("sys_xuanjing_farmland/btnCircle1");
    game.waitFor("pop_tips_goods_list", 15);
    game.expectText("sys_xuanjing_farmland/txtPickTimes", "9");
    game.wait(1);
    game.tapOutside();
    game.waitForGone("sys_xuanjing_farmland/btnCircle1");

    // The friend's empty god farm takes the player's own seed; the status popup at home then follows it.
    game.wait(1.5);
    game.tap("sys_xuanjing_farmland/btnCircle9");
    game.tap("sys_farmland_seed/pnlCell@灵谷种子(4小时)/btnGoPlant");
    game.expectToast("种植成功");
    game.waitForGone("sys_farmland_seed");
    ASSERT_TRUE(game.waitUntil([] { return farmland().getSelfSeededGodFarm().has_value(); }));
    game.tap("sys_xuanjing_farmland/btnClose");
    game.tap("sys_xuanjing/btnMyself");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnLingTian");
    game.tap("sys_xuanjing_farmland/btnGoPlant");
    game.expectText("pop_farmland_shennong_plant/txtPlayerName", "太虚子");
    game.waitFor("pop_farmland_shennong_plant/txtCountdown");
    game.tap("pop_farmland_shennong_plant/btnGo");
    game.expectText("sys_xuanjing_farmland/txtFriendName", "太虚子");
    EXPECT_TRUE(model<XuanJingModel>().getXjFriendTag());
}

TEST(FarmlandJourney, AFarmThatChangedMeanwhileIsReadAgainAndAnInviterNameIsNotMarkup) {
    Game game;
    game.enter("veteran");
    visitFriendsHomeland(game, "太虚子");
    // The fields lie under the friend's card: the map is dragged to bring them out.
    game.drag("sys_xuanjing/vwScene", {300, 0});
    game.tap("sys_xuanjing/btnLingTian");
    game.waitFor("sys_xuanjing_farmland/btnCircle2");
    const size_t asked = game.server().count(M_Homeland::reqFriendHomeland);
    game.server().refuse(M_Homeland::helpFriendFarm, HomelandError::farmDataChange);
    game.tap("sys_xuanjing_farmland/btnCircle2");
    game.expectToast("灵田数据发生变化,数据刷新");
    ASSERT_TRUE(game.waitUntil([&] { return game.server().count(M_Homeland::reqFriendHomeland) == asked + 1; }));
    EXPECT_TRUE(game.isShown("sys_xuanjing_farmland")) << "the friend's fields are read again in place";

    const std::string name = "<font color=#ff0000>坏</font>";
    game.serve([&] {
        game.server().player("veteran").push(M_Homeland::onSynFarmBubble,
                                             {.nickname = name, .quality = 3, .roleId = RoleId(900001), .helpType = 1});
    });
    game.tap("*/pnlPao11");
    game.waitFor("pop_receive_invitation");
    EXPECT_TRUE(game.shows("pop_receive_invitation", "上仙，您的好友" + name + "请您进行神农田种植，是否前往？"));
}

TEST(FarmlandJourney, TheStewardHelpsEveryFarmDueForCareInTheFriendsHomelands) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnXuanJing");
    game.tap("sys_xuanjing/btnSteward");
    game.tap("pop_xuanjing_wanfa/pnlTiao1@灵田帮助/btnKey");
    game.waitFor("pop_xuanjing_steward");
    EXPECT_LT(model<NumberModel>().getCurCountByType(NumberType::NUM_XJ_ZZ), 10);
}

}  // namespace
}  // namespace cloudstep
