#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/layout/layouts.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/stores/open/open_const.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "standin/features/role.h"
#include "support/game/bubble_row.h"
#include "support/game/game.h"
#include "support/game/layer_taps.h"
#include "support/game/shapes.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/drive/screen_text.h"
#include "ui/lookup.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class MainScreen : public testing::Test {
protected:
    void enterAtLevel(int level) {
        player = &game.enter("novice");
        raiseTo(level);
    }
    void raiseTo(int level) {
        game.serve([&] { standin::raiseLevelTo(*player, level); });
        // The level-up's popup, when the level rose.
        game.expect("pop_system_open");
        viewMgr().closePopView();
        viewMgr().showUI(sys_main);
        game.wait(1.5);
    }
    Vec2 placeOf(const std::string& button) { return game.waitFor("sys_main/" + button).getPosition(); }
    std::string background() { return dynamic_cast<Image&>(game.waitFor("sys_main/imgBG")).getTexturePath(); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(MainScreen, ButtonsCloseUpWithoutGapsAndAClosedOneGivesItsToast) {
    enterAtLevel(9);
    const auto slot = [](size_t index) { return model<OpenModel>().getMainBtnPosByIdx(1, index); };
    EXPECT_FALSE(game.isShown("sys_main/btnJueJi"));
    EXPECT_EQ(placeOf("btnZhuangBei"), slot(1));
    EXPECT_EQ(placeOf("btnShenJiang"), slot(2));
    raiseTo(10);
    EXPECT_EQ(placeOf("btnJueJi"), slot(1));
    EXPECT_EQ(placeOf("btnZhuangBei"), slot(2));

    game.tap("sys_main/btnHuiShou");
    game.expectToast("开启");
    EXPECT_EQ(viewMgr().topSystemName(), "sys_main");

    // The cultivation panel takes four buttons over, and the preview moves into the "more" panel.
    raiseTo(30);
    EXPECT_FALSE(game.isShown("sys_main/btnZhuangBei"));
    EXPECT_FALSE(game.isShown("sys_main/btnXiaoShi"));
    EXPECT_EQ(variables().getUserVar("isPlayYuGao").asInt(0), 1);
    game.tap("sys_main/btnYangCheng");
    game.waitFor("sys_main/btnZhuangBei2");
    game.tap("sys_main/btnGengDuo");
    game.waitFor("sys_main/btnXiaoShi2");
    game.waitForGone("sys_main/pnlYangcheng");
}

// With every event of a busy week running, the activity strip closes up around the resting chat button.
TEST_F(MainScreen, EveryActivityButtonOfACrowdedStripCanBeTappedBesideTheChatButton) {
    game.enter("veteran");
    game.waitFor("chat_btn_layer/pnlChat");
    int shown = 0;
    for (const std::string_view key : OpenConst::UpBtnPos(0)) {
        const std::string button = "sys_main/btn" + std::string(key);
        if (!game.isShown(button)) continue;
        ++shown;
        EXPECT_TRUE(game.canTap(button)) << button;
    }
    EXPECT_GT(shown, 21) << "more than three rows of events";
}

// The strips are parts of the layout that the screen defines; reading the layouts anew, as F6 does, keeps them.
TEST_F(MainScreen, TheStripsComeBackWhenTheLayoutsAreReadAnew) {
    game.enter("veteran");
    game.waitFor("sys_main/btnRiCang");
    layouts().forget();
    viewMgr().closeUI(sys_main);
    viewMgr().showUI(sys_main);
    game.wait(1);
    for (const char* button : {"btnRiCang", "btnBaoGuo", "btnYangCheng"})
        EXPECT_TRUE(game.canTap(std::string("sys_main/") + button));
}

TEST_F(MainScreen, TheSceneTurnsToNightAtSixInTheEvening) {
    game.enter("veteran");
    serverTime().setSystemTime(serverTime().getDayTime(17, 59, 40) * 1000);
    game.wait(19);
    EXPECT_EQ(background(), "res/csbimages/main/zhujiemian_0001.png");
    EXPECT_TRUE(game.isShown("sys_main/9999_1"));
    game.wait(17);
    EXPECT_EQ(background(), "res/csbimages/main/zhujiemian_0028.png");
    EXPECT_EQ(dynamic_cast<Effect&>(game.waitFor("sys_main/role_Effect")).getAnimation(), "stand_black");
    EXPECT_TRUE(game.isShown("sys_main/9998"));
    EXPECT_FALSE(game.isShown("sys_main/9999_1"));
}

TEST_F(MainScreen, ThePreviewTogglesItsBubbleAndSnapsToTheNearerSide) {
    enterAtLevel(9);
    game.expectText("sys_main/pnlXiaoShiBg", "10级开启");
    game.tap("sys_main/btnXiaoShi");
    EXPECT_FALSE(game.isShown("sys_main/pnlXiaoShiBg"));
    game.wait(0.4);
    // Above the chat button, which rests at the left edge too.
    game.drag("sys_main/btnXiaoShi", {-500, 300});
    game.wait(0.4);
    EXPECT_NEAR(placeOf("btnXiaoShi").x, 15, 0.01);
    game.tap("sys_main/btnXiaoShi");
    EXPECT_GT(game.waitFor("sys_main/pnlXiaoShiBg").getWorldBox().origin().x, 0);
}

TEST_F(MainScreen, ThePreviewNamesWhatComesNextAndLeadsToTheCampaign) {
    enterAtLevel(9);
    game.tap("sys_main/pnlXiaoShiMore");
    game.expectText("pop_xiao_shi/pnlTable", "[10级开启]");
    EXPECT_FALSE(game.isShown("sys_main/pnlXiaoShiBg"));
    game.tap("pop_xiao_shi/btnGo");
    game.waitFor("sys_fuben");
    EXPECT_FALSE(game.isShown("pop_xiao_shi"));
}

TEST_F(MainScreen, ThePreviewOfARoleThatHasReachedEverySystemListsThemAll) {
    game.enter("veteran");
    viewMgr().showUI(pop_xiao_shi);
    game.expectText("pop_xiao_shi/pnlTable", "[28级开启]");
    game.expectText("pop_xiao_shi/txtNext", "所有功能均已开启");
}

TEST_F(MainScreen, ItComesBackWhenAScreenOfTheBottomBarIsClosed) {
    game.enter("veteran");
    game.tap("win_botton/btnJishi");
    game.tap("sys_shop_hall/btnClose");
    game.waitFor(sys_main);
}

// A rise of power counts up over the main screen alone: left within the second that the counter waits, as the
// veteran's power rises at his login, the main screen leaves no counter over the next screen, and the rise counts up
// once the player is back.
TEST_F(MainScreen, ThePowerRiseCountsUpOverTheMainScreenAloneOnceItIsBack) {
    game.enter("veteran");
    const auto counter = [] {
        const Node* floater = viewMgr().getNotifyLayer().getChildByName("tip_change");
        return floater && floater->isVisible();
    };
    game.tap("sys_main/btnCanZhang");
    game.waitFor("sys_canzhang");
    game.wait(2);
    EXPECT_FALSE(counter()) << "the counter of the rise shows over 夺残篇";
    game.tap("sys_canzhang/btnClose");
    game.waitFor(sys_main);
    game.wait(1.2);
    EXPECT_TRUE(counter()) << "no counter of the rise back on the main screen";
}

TEST_F(MainScreen, ATimedButtonCountsDownAndThenGoes) {
    game.clock().setTimeOfDay(19, 59, 50);  // the ghosts' preview ends at eight
    game.enter("veteran");
    game.expectText("sys_main/btnGhost1", "00:00:01");
    game.waitForGone("sys_main/btnGhost1", 3);
}

// The busiest main screen that the tables allow: every button of the activity strip in its slot, as on a day when
// every event runs, and the preview out with its bubble, as a role below its level sees it.
void crowd(Node& screen) {
    const std::vector<std::string_view> keys = OpenConst::UpBtnPos(0);
    for (size_t slot = 0; slot < keys.size(); ++slot) {
        Node& button = *seekChild(screen, "btn" + std::string(keys[slot]));
        button.setVisible(true);
        button.setPosition(model<OpenModel>().getMainBtnPosByIdx(0, slot));
    }
    seekChild(screen, "btnXiaoShi")->setVisible(true);
    seekChild(screen, "pnlXiaoShiBg")->setVisible(true);
}

// What the tour finds amiss on the main screen as it stands, and what of the row of bubbles, the countdowns and the
// preview lies over another of them.
std::vector<std::string> mainScreenFaults(Game& game) {
    const ViewBase& screen = *viewMgr().findShowUI(sys_main.name);
    std::vector<const Node*> shown{&screen};
    for (const ViewBase* bar : viewMgr().shownWindows()) {
        if (bar->row()->wtype == VC::NEED) shown.push_back(bar);
    }
    std::vector<std::string> faults = layoutFaults(shown);
    for (std::string& fault : layerTapFaults(shown)) faults.push_back(std::move(fault));
    for (std::string& fault : bubbleRowFaults()) faults.push_back(std::move(fault));
    std::vector<std::pair<std::string, Rect>> layers{{"the row of bubbles", bubbleRowCover().row}};
    for (const char* name : {"pop_ghost_countdown/btn", "pop_killstar_countdown/btn", "sys_main/pnlXiaoShiBg"}) {
        if (game.isShown(name)) layers.emplace_back(name, game.waitFor(name, 0).getWorldBox());
    }
    for (size_t one = 0; one < layers.size(); ++one) {
        for (size_t other = one + 1; other < layers.size(); ++other) {
            const Rect& a = layers[one].second;
            const Rect& b = layers[other].second;
            if (a.intersects(b)) {
                faults.push_back(fmt::format("{} at x {} to {}, y {} to {} lies over {} at x {} to {}, y {} to {}",
                                             layers[one].first, a.x, a.x + a.width, a.y, a.y + a.height,
                                             layers[other].first, b.x, b.x + b.width, b.y, b.y + b.height));
            }
        }
    }
    return faults;
}

// Either countdown alone, or both side by side, rest clear of every button of a full activity strip, of the preview and
// of the row of bubbles, and the row clear of the preview's bubble, on every shape; the one left alone takes the place.
TEST(MainScreenCrowded, TheCountdownsThePreviewAndTheBubblesLieOverNoButtonOfAFullStripOnEveryShape) {
    struct Evening {
        const char* name;
        int hour;
        int minute;
        bool alsoKillstar;
    };
    for (const FrameShape& shape : kShapes) {
        for (const Evening& evening :
             {Evening{"the kill-star countdown", 19, 5, false}, Evening{"the ghosts' countdown", 20, 6, false},
              Evening{"both countdowns", 20, 6, true}}) {
            SCOPED_TRACE(fmt::format("{}, {}", shape.name(), evening.name));
            Game game(shape.options());
            game.clock().setTimeOfDay(evening.hour, evening.minute);
            game.enter("veteran");
            if (evening.alsoKillstar) {
                viewMgr().showPermanentView(pop_killstar_countdown,
                                            {.data = {.endTime = serverTime().getTime() + 1200}});
            }
            game.waitFor(evening.hour == 19 ? "pop_killstar_countdown/btn" : "pop_ghost_countdown/btn");
            if (evening.alsoKillstar) game.waitFor("pop_killstar_countdown/btn");
            game.wait(1);
            crowd(*viewMgr().findShowUI(sys_main.name));
            const std::vector<std::string> faults = mainScreenFaults(game);
            EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
            if (!evening.alsoKillstar) {
                for (const char* drawer : {"btnGengDuo", "btnYangCheng"}) {
                    game.tap(fmt::format("sys_main/{}", drawer));
                    game.wait(0.5);
                    const std::vector<std::string> open = mainScreenFaults(game);
                    EXPECT_TRUE(open.empty()) << drawer << " opened its panel:\n"
                                              << fmt::format("{}", fmt::join(open, "\n"));
                }
                continue;
            }
            const Rect ghost = game.waitFor("pop_ghost_countdown/btn").getWorldBox();
            viewMgr().closePermanentView(pop_ghost_countdown.name);
            game.wait(1.5);
            EXPECT_EQ(game.waitFor("pop_killstar_countdown/btn").getWorldBox(), ghost) << "alone it takes the place";
        }
    }
}

}  // namespace
}  // namespace cloudstep
