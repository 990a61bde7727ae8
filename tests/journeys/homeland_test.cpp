#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/base/guide.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/hub/guide/guide_model.h"

#include "game/stores/reddot/reddot_model.h"

#include "engine/scene/stage.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_const.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/open_const.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/number.h"
#include "pb/errors/relation.h"
#include "pb/number.h"
#include "standin/feature.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/layer_taps.h"
#include "support/game/shapes.h"
#include "ui/components/effect.h"
#include "ui/display.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

XuanJingModel& homeland() {
    return model<XuanJingModel>();
}

void openHomeland(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
}

// The veteran's own homeland, settled from its swell, on each of the shapes of screen that players hold.
void onEveryShape(const std::function<void(Game&)>& look) {
    for (const auto& [width, height] :
         {std::pair{540, 960}, std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Game game({.device = {.frameWidth = width, .frameHeight = height}});
        game.enter("veteran");
        openHomeland(game);
        game.wait(1.5);
        look(game);
    }
}

// The buildings and icons of the map shown, their titles, and what the layers of thieves, events and heads hold; not
// the land, the ambience and the layers, which cover the whole map and run under the bars.
std::vector<const Node*> partsOfTheMap(Game& game) {
    const Node& map = game.waitFor("sys_xuanjing/pnlAll");
    std::vector<const Node*> shown;
    const std::function<void(const Node&)> hold = [&](const Node& layer) {
        for (const auto& held : layer.ownedNodes()) {
            if (!held->isVisible()) continue;
            if (held->getContentSize() != map.getContentSize()) {
                shown.push_back(held.get());
                if (const Node* title = held->getChildByName("imgTitleBG")) shown.push_back(title);
            } else if (layer.getName() != "pnlAll" || held->getName() != "pnlXjEff") {
                hold(*held);
            }
        }
    };
    hold(map);
    return shown;
}

TEST(HomelandScreen, TheBottomBarOpensTheOwnHomelandAndItsIconsPinToTheEdge) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.expectText("sys_xuanjing/txtMyName", "云中客的玄境");
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlFriendUI"));
    EXPECT_FALSE(game.isShown("sys_xuanjing/btnMyself"));

    // The free wish's icon stands over the Guanyin hall, which lies left of the middle of the map.
    auto& icon = dynamic_cast<Widget&>(game.waitFor("sys_xuanjing/pnlIconGuanyin"));
    game.drag("sys_xuanjing/vwScene", {-900, 0});
    game.wait(1);
    EXPECT_LT(icon.getContentSize().width, 84) << "pinned, smaller";
    EXPECT_EQ(icon.get("imgIconBg").getRotation(), 90);

    // A tap on the pinned icon brings its building back, and the icon home.
    game.tap("sys_xuanjing/pnlIconGuanyin");
    game.wait(2);
    EXPECT_EQ(icon.getContentSize().width, 84);
    EXPECT_EQ(icon.get("imgIconBg").getRotation(), 0);
}

// Once the map has settled from its swell, on every shape of screen.
TEST(HomelandScreen, TheMapsIconsStandOverTheirBuildingsOrWaitAtTheEdgesOfTheGamesWindow) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        openHomeland(game);
        game.wait(1.5);
        const auto box = [&game](std::string_view name) {
            return dynamic_cast<Widget&>(game.waitFor(fmt::format("sys_xuanjing/{}", name))).getWorldBox();
        };
        // The pill pavilion is in sight: its icon stands over it, at its full size on the map's scale.
        EXPECT_NEAR(box("pnlIconLingdan").center().x, box("btnLianDanContainer").center().x, 2);
        EXPECT_FLOAT_EQ(box("pnlIconLingdan").size().width, 84 * game.waitFor("sys_xuanjing/pnlNode").getScaleX());
        // The fields and the Guanyin hall lie beyond the window: their icons wait at its two edges, within it.
        const Rect window = display().gameWindow();
        EXPECT_GT(box("pnlIconLingtian").center().x, window.maxX() - 84);
        EXPECT_LE(box("pnlIconLingtian").maxX(), window.maxX() + 1);
        EXPECT_LT(box("pnlIconGuanyin").center().x, window.minX() + 84);
        EXPECT_GE(box("pnlIconGuanyin").minX(), window.minX() - 1);
    });
}

// The map is drawn at its own size on every screen as tall as it, and its land runs under the bars, but as the screen
// opens none of its buildings, their titles, icons, thieves or relics hides under them, under the friends' tab or the
// left column, or is cut by the edge of the game's window.
TEST(HomelandScreen, NothingOfTheMapLiesUnderTheControlsOrAcrossTheWindowsEdge) {
    onEveryShape([](Game& game) {
        EXPECT_EQ(game.waitFor("sys_xuanjing/pnlNode").getScaleX(), 1);
        const auto box = [&game](std::string_view target) {
            return dynamic_cast<Widget&>(game.waitFor(target)).getWorldBox();
        };
        const float top = box("win_top/pnlBG").minY();
        const float bottom = box("win_botton/pnlBotton").maxY();
        std::vector<const Node*> shown = partsOfTheMap(game);
        ASSERT_GT(shown.size(), 20U);
        // At rest the controls over the map cover none of it, and nothing of it is cut by the window's edge: each
        // part lies wholly in the window or wholly beyond it, and an icon whose building lies beyond waits at the
        // edge. A friend's head stands where chance put it, anywhere on the map.
        const Rect window = display().gameWindow();
        const std::vector<std::pair<std::string_view, Rect>> covers{{"the friends' tab", box("sys_xuanjing/btnHaoYou")},
                                                                    {"the left column", box("sys_xuanjing/pnlUI")},
                                                                    {"the left column", box("sys_xuanjing/pnlTools")}};
        for (const Node* node : shown) {
            if (node->getParent()->getName() == "pnlFriendEventHead") continue;
            const Rect place = node->getWorldBox().expanded(-1);
            const std::string& name = node->getName();
            for (const auto& [cover, at] : covers) {
                EXPECT_FALSE(at.intersects(place)) << name << " lies under " << cover;
            }
            const bool within = place.minX() >= window.minX() && place.maxX() <= window.maxX();
            const bool beyond = place.maxX() <= window.minX() || place.minX() >= window.maxX();
            EXPECT_TRUE(within || beyond)
                << name << " is cut by the window's edge at " << place.minX() << ".." << place.maxX();
        }
        for (const char* controls : {"sys_xuanjing/pnlUI", "sys_xuanjing/pnlTools", "sys_xuanjing/btnHaoYou"}) {
            shown.push_back(&game.waitFor(controls));
        }
        for (const Node* node : shown) {
            const Rect place = node->getWorldBox();
            const std::string& name = node->getName();
            EXPECT_LE(place.maxY(), top + 1) << name << " reaches under the top bar";
            EXPECT_GE(place.minY(), bottom - 1) << name << " reaches under the bottom bar";
        }
    });
}

// At a homeland not the player's own as it opens, a friend's or the kill-star's, the way back lies over none of the
// buildings, titles or icons in sight, on every shape. A friend's head stands where chance put it.
TEST(HomelandScreen, TheWayBackFromAnotherHomelandLiesOverNoneOfItsBuildings) {
    for (const bool killstar : {false, true}) {
        SCOPED_TRACE(killstar ? "the kill-star's homeland" : "a friend's homeland");
        forEachShape([killstar](Game& game) {
            std::string back = "sys_xuanjing/btnMyself";
            if (killstar) {
                // The boss comes at seven in the evening.
                game.clock().setTimeOfDay(19, 5);
                game.enter("veteran");
                game.tap("pop_killstar_countdown/btn");
                game.tap("sys_killstar_main/btnOtherXuanJing");
                game.waitFor("sys_xuanjing/imgBoss/btnKillstar");
                back = "sys_xuanjing/btnBack";
            } else {
                game.enter("veteran");
                openHomeland(game);
                game.wait(1.5);
                game.tap("sys_xuanjing/btnHaoYou");
                game.wait(1);
                game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
                game.expectText("sys_xuanjing/txtHomeName", "太虚子的玄境");
            }
            game.wait(2);
            const Rect way = game.waitFor(back).getWorldBox();
            for (const Node* part : partsOfTheMap(game)) {
                if (part->getParent()->getName() == "pnlFriendEventHead") continue;
                const Rect place = part->getWorldBox().expanded(-1);
                EXPECT_FALSE(way.intersects(place))
                    << back << " at x " << way.minX() << ".." << way.maxX() << ", y " << way.minY() << ".."
                    << way.maxY() << " lies over " << part->getName() << " at x " << place.minX() << ".."
                    << place.maxX() << ", y " << place.minY() << ".." << place.maxY();
            }
        });
    }
}

// Each tool of the left column says what it is under its own ring, within the column and clear of the next tool.
TEST(HomelandScreen, EachToolsLabelStandsUnderItsOwnButtonClearOfTheNext) {
    onEveryShape([](Game& game) {
        const Widget& column = dynamic_cast<Widget&>(game.waitFor("sys_xuanjing/pnlTools"));
        const Rect within = column.getWorldBox();
        std::vector<const Node*> tools;
        for (const auto& tool : column.ownedNodes()) {
            if (tool->isVisible()) tools.push_back(tool.get());
        }
        ASSERT_EQ(tools.size(), 4U);
        for (size_t at = 0; at < tools.size(); ++at) {
            const Rect button = tools[at]->getWorldBox();
            const Text* label = nullptr;
            for (const auto& held : tools[at]->ownedNodes()) {
                if (const auto* text = dynamic_cast<const Text*>(held.get())) label = text;
            }
            ASSERT_NE(label, nullptr) << tools[at]->getName();
            const Rect words = label->getWorldBox();
            const std::string name = label->getString();
            EXPECT_TRUE(words.minX() >= within.minX() && words.maxX() <= within.maxX())
                << name << " at x " << words.minX() << ".." << words.maxX() << " leaves its column at x "
                << within.minX() << ".." << within.maxX();
            EXPECT_LT(words.center().y, button.center().y) << name << " stands above the middle of its button";
            if (at + 1 == tools.size()) continue;
            const Rect next = tools[at + 1]->getWorldBox();
            EXPECT_GE(words.minY(), next.maxY())
                << name << " at y " << words.minY() << ".." << words.maxY() << " hangs over "
                << tools[at + 1]->getName() << " at y " << next.minY() << ".." << next.maxY();
        }
    });
}

// Scrolled to either end of the map, the icons that wait at one edge stand apart, none over another.
TEST(HomelandScreen, TheIconsWaitingAtAnEdgeStandApart) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.wait(1.5);
    for (const float stroke : {3000.F, -6000.F}) {
        SCOPED_TRACE(stroke);
        game.drag("sys_xuanjing/vwScene", {stroke, 0});
        game.wait(1);
        const Node& map = game.waitFor("sys_xuanjing/pnlAll");
        std::vector<const Node*> pinned;
        for (const std::string_view name : XuanJingConst::EventTipsIconName) {
            const Node* icon = map.getChildByName(name);
            if (icon->isVisible() && icon->getContentSize().width < 84) pinned.push_back(icon);
        }
        ASSERT_GE(pinned.size(), 5U);
        for (size_t one = 0; one < pinned.size(); ++one) {
            for (size_t other = one + 1; other < pinned.size(); ++other) {
                EXPECT_FALSE(pinned[one]->getWorldBox().expanded(-1).intersects(pinned[other]->getWorldBox()))
                    << pinned[one]->getName() << " lies over " << pinned[other]->getName();
            }
        }
    }
}

// Each building on the screen and each suggestion icon, over its building or waiting at an edge, takes the tap on its
// centre itself, at either end of the map and as it opens, with the chat button and the columns of tools where the
// player sees them.
TEST(HomelandScreen, EveryBuildingAndIconTakesTheTapOnItsCentre) {
    onEveryShape([](Game& game) {
        for (const char* control :
             {"chat_btn_layer/pnlChat", "sys_xuanjing/pnlTools", "sys_xuanjing/pnlUI", "sys_xuanjing/btnHaoYou"}) {
            game.waitFor(control);
        }
        const Node& map = game.waitFor("sys_xuanjing/pnlAll");
        std::vector<const Node*> buildings;
        std::vector<const Node*> icons;
        for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
            const Node* button = map.findByName("btn" + std::string(building.key));
            if (button->isTouchEnabled()) buildings.push_back(button);
        }
        // All but the hall's, which a friend's homeland alone shows.
        for (const std::string_view name : XuanJingConst::EventTipsIconName) {
            icons.push_back(map.getChildByName(name));
            if (name != "pnlIconDadian") {
                EXPECT_TRUE(icons.back()->isVisible()) << name << " is hidden";
            }
        }
        const std::set<const Node*> tappable = [&] {
            std::set<const Node*> all(buildings.begin(), buildings.end());
            all.insert(icons.begin(), icons.end());
            return all;
        }();
        auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
        const Rect window = display().gameWindow();
        for (const float percent : {0.F, 50.F, 100.F}) {
            SCOPED_TRACE(fmt::format("at {}%", percent));
            scene.jumpToPercentHorizontal(percent);
            game.wait(0.5);
            int onScreen = 0;
            for (const Node* node : tappable) {
                if (!node->isVisible()) continue;
                const Vec2 centre = node->getWorldBox().center();
                const bool icon = std::ranges::find(icons, node) != icons.end();
                const bool seen = centre.x > window.minX() && centre.x < window.maxX();
                if (icon) {
                    EXPECT_TRUE(seen) << node->getName() << "'s centre lies beyond the window's edge";
                }
                if (!seen) continue;
                ++onScreen;
                const std::vector<Node*> hits = stage().touchTargetsAt(centre);
                ASSERT_FALSE(hits.empty()) << node->getName();
                const Node& first = *hits.front();
                EXPECT_TRUE(&first == node || first.isWithin(*node))
                    << "a tap on " << node->getName() << "'s centre goes to " << first.getName();
                for (const Node* hit : hits) {
                    if (hit != node && tappable.contains(hit)) {
                        ADD_FAILURE() << "a tap on " << node->getName() << "'s centre also reaches " << hit->getName();
                    }
                }
            }
            EXPECT_GE(onScreen, 12);
        }
    });
}

// A friend's homeland shows its thieves and relics on the map, clear of its buildings, and each is fought or picked up
// with a tap.
TEST(HomelandThieves, AFriendsThievesAndRelicsStandOnTheMapAndAreTapped) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    game.expectText("sys_xuanjing/txtHomeName", "太虚子的玄境");
    game.wait(1);
    const Node& map = game.waitFor("sys_xuanjing/pnlAll");
    const Rect land = map.getWorldBox();
    std::vector<const Node*> placed;
    for (const auto& held : map.getChildByName("pnlThief")->ownedNodes()) {
        if (held->getName().starts_with("thiefHead") || held->getName().starts_with("relic"))
            placed.push_back(held.get());
    }
    ASSERT_EQ(placed.size(), 4U);
    for (const Node* spot : placed) {
        const Rect place = spot->getWorldBox();
        EXPECT_TRUE(place.minX() >= land.minX() && place.maxX() <= land.maxX() && place.minY() >= land.minY() &&
                    place.maxY() <= land.maxY())
            << spot->getName() << " stands beyond the map";
        for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
            const Node* container = map.findByName("btn" + std::string(building.key) + "Container");
            EXPECT_FALSE(container->getWorldBox().expanded(-1).intersects(place))
                << spot->getName() << " stands on " << container->getName();
        }
    }
    // The thief at the fifth place and the relic at the sixth.
    game.tap("sys_xuanjing/thiefHead2");
    game.waitFor("pop_wanted");
    game.tap("pop_wanted/btnClose");
    game.waitForGone("pop_wanted");
    game.tap("sys_xuanjing/relic4");
    game.waitForGone("sys_xuanjing/relic4");
}

// The homeland's opening, a step of the guide for each of its stages: the farmland at the map's east end, then the
// exploration and the pill pavilion, each lit where it stands once the scene has come to rest, then the Guanyin hall.
TEST(HomelandScreen, TheOpeningLightsEachBuildingWhereItStandsOnTheScreen) {
    forEachShape([&](Game& game) {
        std::ifstream rows("tests/data/guide/homeland_opening.json");
        dbMgr().replaceTable("guide_conf", std::string(std::istreambuf_iterator<char>(rows), {}));
        game.enter("veteran");
        model<GuideModel>().setCurGuideId(1);
        game.tap("win_botton/btnXuanJing");
        auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
        const Node& lights = viewMgr().getEffectLayer();
        const Rect window = display().gameWindow();
        struct Stage {
            const char* building;
            float percent;
            std::optional<Vec2> lit;  // the light's place from the building's middle, its height a share of it
        };
        const std::array<Stage, 4> stages{{{"btnLingTianContainer", 100, Vec2{-70, -100}},
                                           {"btnTanSuoContainer", 40, Vec2{-50, 20}},
                                           {"btnLianDanContainer", 40, Vec2{0, 30}},
                                           {"btnXuYuanContainer", 15, std::nullopt}}};
        for (size_t stage = 0; stage < stages.size(); ++stage) {
            const auto& [name, percent, lit] = stages[stage];
            SCOPED_TRACE(name);
            if (stage > 0) {
                // As the guide layer does when the step before ends.
                model<GuideModel>().setCurGuideId(static_cast<int>(stage) + 1);
                service<GuideHosts>().beginGuideEffect();
            }
            const auto& building = dynamic_cast<const Widget&>(game.waitFor(fmt::format("sys_xuanjing/{}", name)));
            const std::vector<Node*> before = lights.getChildren();
            const auto newLight = [&]() -> const Node* {
                for (const Node* child : lights.getChildren()) {
                    if (std::ranges::find(before, child) == before.end()) return child;
                }
                return nullptr;
            };
            if (lit) {
                ASSERT_TRUE(game.waitUntil([&] { return newLight() != nullptr; }, 4)) << "no light falls";
            } else {
                game.wait(2.5);
            }
            EXPECT_NEAR(scene.getScrolledPercent().x, percent, 0.5);
            const Rect box = building.getWorldBox();
            EXPECT_TRUE(box.minX() >= window.minX() && box.maxX() <= window.maxX())
                << name << " lies at " << box.minX() << ".." << box.maxX() << ", beyond the window";
            if (!lit) continue;
            const Node& light = *newLight();
            const Vec2 at = light.getParent()->convertToWorldSpace(light.getPosition());
            const Vec2 middle = building.getParent()->convertToWorldSpace(building.getPosition());
            const float down = stage == 0 ? 0 : building.getContentSize().height / 2;
            EXPECT_NEAR(at.x, middle.x + lit->x, 1);
            EXPECT_NEAR(at.y, middle.y + lit->y - down, 1);
            game.waitUntil([&] { return newLight() == nullptr; }, 4);
            game.wait(0.5);
        }
    });
}

TEST(HomelandScreen, AFriendIsVisitedFromTheSidebarAndTheReturnButtonComesHome) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou", 2);
    game.wait(1);
    game.server().delay(M_Homeland::reqFriendHomeland, 2);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see", 2);
    game.expectText("sys_xuanjing/txtHomeName", "太虚子的玄境");
    game.expectText("sys_xuanjing/txtLvV", "58级");
    EXPECT_TRUE(homeland().getXjFriendTag());

    // Once there, the same friend's visit button says so.
    game.wait(1);
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    game.expectToast("您已经在该好友的门派内了");
    game.wait(1);
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);

    game.tap("sys_xuanjing/btnMyself");
    game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
    EXPECT_FALSE(homeland().getXjFriendTag());
}

// The open sidebar shows each friend's row whole, its frame within the list's view, on every shape.
TEST(HomelandScreen, TheSidebarShowsEachFriendsRowWithinItsList) {
    onEveryShape([](Game& game) {
        game.tap("sys_xuanjing/btnHaoYou");
        game.wait(1);
        const Rect view = game.waitFor("sys_xuanjing/pnl_list").getWorldBox();
        const std::vector<Node*> rows = game.findAll("sys_xuanjing/pnlTiao");
        ASSERT_GE(rows.size(), 5U);
        for (const Node* row : rows) {
            const Rect frame = row->getWorldBox();
            EXPECT_TRUE(frame.minX() >= view.minX() && frame.maxX() <= view.maxX())
                << dynamic_cast<const Text&>(*row->findByName("txtName")).getString() << "'s row at x " << frame.minX()
                << ".." << frame.maxX() << " leaves the list at x " << view.minX() << ".." << view.maxX();
        }
    });
}

// A friend's long name beside a god name ends before the visit button, cut short, rather than under it.
TEST(HomelandScreen, ALongNameInTheSidebarEndsBeforeTheVisitButton) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_Homeland::reqFriendList, [](standin::Player&) {
            M_Homeland::FriendHomelands reply;
            reply.list.push_back(
                {.roleId = RoleId(9001),
                 .roleInfo = M_Homeland::RoleInfo{
                     .level = 60, .nickname = "醉卧沙场君莫笑", .quality = 5, .godNameLv = 3, .fightPoint = 90000}});
            return reply;
        });
    });
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    const Node& row = game.waitFor("sys_xuanjing/pnlTiao");
    ASSERT_TRUE(row.findByName("imgXiaming")->isVisible());
    const Rect name = row.findByName("txtName")->getWorldBox();
    const Rect visit = row.findByName("btn_see")->getWorldBox();
    EXPECT_LE(name.maxX(), visit.minX()) << "the name at x " << name.minX() << ".." << name.maxX()
                                         << " runs under the visit button at x " << visit.minX() << ".."
                                         << visit.maxX();
}

TEST(HomelandScreen, LeavingAVisitByTheBottomBarShowsTheOwnHomelandAgain) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.tap("sys_xuanjing/pnlTiao@南宫听雪/btn_see");
    game.waitFor("sys_xuanjing/pnlFriendUI");
    game.tap("win_botton/btnShouYe");
    game.waitForGone("sys_xuanjing");
    EXPECT_FALSE(homeland().getXjFriendTag());
    openHomeland(game);
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlFriendUI"));
    EXPECT_EQ(homeland().getShownRoleId(), model<RoleModel>().getRoleId());
}

// On a visit the bottom bar chooses no button, so that its homeland button leads back to the player's own.
TEST(HomelandScreen, OnAVisitTheBottomBarsHomelandButtonComesHome) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    EXPECT_TRUE(game.isShown("win_botton/btnXuanJing/imgChosen"));
    game.tap("sys_xuanjing/btnHaoYou");
    game.tap("sys_xuanjing/pnlTiao@南宫听雪/btn_see");
    game.waitFor("sys_xuanjing/pnlFriendUI");
    EXPECT_FALSE(game.isShown("win_botton/btnXuanJing/imgChosen"));
    game.tap("win_botton/btnXuanJing");
    game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
    EXPECT_FALSE(homeland().getXjFriendTag());
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlFriendUI"));
}

TEST(HomelandScreen, AFriendWhoLeftEndsTheVisitWithTheRefusal) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.server().refuse(M_Homeland::reqFriendHomeland, RelationError::noHasRelation);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    game.expectToast("你们不是好友关系");
    EXPECT_FALSE(homeland().getXjFriendTag());
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlFriendUI"));
}

TEST(HomelandScreen, AHostileNameIsShownAsWritten) {
    Game game;
    game.enter("veteran");
    const std::string name = "<font color=#ff0000>坏</font>";
    game.server().run([&] {
        standin::on(M_Homeland::reqFriendList, [name](standin::Player&) {
            M_Homeland::FriendHomelands reply;
            reply.list.push_back({.roleId = RoleId(900001),
                                  .roleInfo = M_Homeland::RoleInfo{.level = 9, .nickname = name, .quality = 99},
                                  .actions = std::vector<M_Homeland::Action>{{2}, {99}}});
            return reply;
        });
    });
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.expectText("sys_xuanjing/pnlTiao/txtName", name);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

Node* findNamed(Node& node, std::string_view name) {
    if (node.getName() == name) return &node;
    for (const auto& child : node.ownedNodes()) {
        if (Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

// A friend's head stands where chance put it: the scene scrolls to it.
Node* friendHead(Game& game, std::int64_t eventId) {
    ViewBase* screen = viewMgr().findShowUI(sys_xuanjing.name);
    if (!screen) return nullptr;
    Node* head = findNamed(screen->getUiNode(), fmt::format("friendHead{}", eventId));
    if (head) dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene")).jumpToTarget(*head);
    return head;
}

// A friend's head brought to the middle of the scene, once the map has settled from the swell with which the homeland
// opens: a scroll to it while the map swells brings it to the middle of the swollen map, which settles elsewhere.
bool friendHeadInSight(Game& game, std::int64_t eventId) {
    const Node* map = game.find("sys_xuanjing/pnlAll");
    return map && map->getNumberOfRunningActions() == 0 && map->getScale() == 1 && friendHead(game, eventId);
}

// The veteran's two thieves, on the map scrolled to where the second stands.
bool bringThievesIntoSight(Game& game) {
    if (!game.waitUntil([] { return homeland().getThiefs().size() == 2; })) return false;
    game.drag("sys_xuanjing/vwScene", {1400, 0});
    game.drag("sys_xuanjing/vwScene", {1400, 0});
    game.drag("sys_xuanjing/vwScene", {-1400, 0});
    return true;
}

TEST(HomelandThieves, ABeatenThiefLeavesWithItsDoubledRewards) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    ASSERT_TRUE(bringThievesIntoSight(game));
    game.tap("sys_xuanjing/thiefHead2", 2);
    game.expectText("pop_wanted/txtTries", "攻击次数:5/5");
    EXPECT_FALSE(viewMgr().findShowUI("pop_wanted2")) << "a double tap opens one notice";
    game.tap("pop_wanted/btnDamp", 2);
    game.waitFor("sys_battle");
    game.waitFor("pop_fuben_win", 120);
    game.expectText("pop_fuben_win/pnlReward", "x2万");
    game.waitFor("pop_fuben_win/imgDouble");
    tapAway(game, "pop_fuben_win");
    game.waitFor("sys_xuanjing/pnlUI", 30);
    EXPECT_EQ(homeland().getThiefs().size(), 1u) << "the beaten thief is gone from the map";
}

TEST(HomelandThieves, AttacksAreBoughtOnceFromTheWantedNoticeAndARefusalSaysWhy) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    ASSERT_TRUE(bringThievesIntoSight(game));
    game.tap("sys_xuanjing/thiefHead2");
    game.expectText("pop_wanted/txtTries", "攻击次数:5/5");
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);

    game.tap("pop_wanted/btnAdd");
    game.expectText("pop_number_buy_thief/lblNumberTilte", "5");
    game.expectText("pop_number_buy_thief/lblGoldIngotNumber", "20");
    game.server().refuse(M_Number::buyNumber, NumberError::noBuyNumber);
    game.tap("pop_number_buy_thief/btnSure");
    game.expectToast("购买次数已用完");
    game.expectText("pop_wanted/txtTries", "攻击次数:5/5");

    game.server().delay(M_Number::buyNumber, 2);
    game.tap("pop_wanted/btnAdd");
    game.tap("pop_number_buy_thief/btnSure", 2);
    game.expectToast("购买成功", 5);
    EXPECT_EQ(game.server().count(M_Number::buyNumber), 2u) << "the refused one and one for the double tap";
    game.expectText("pop_wanted/txtTries", "攻击次数:6/5");
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 20);
}

TEST(HomelandThieves, AFriendsDeedIsSeenOnceAndThenCleared) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    ASSERT_TRUE(game.waitUntil(
        [] { return homeland().getFriendEventList(XuanJingConst::RecordType::KILL_THIEF).has_value(); }));
    const std::int64_t eventId = *homeland().getFriendEventList(XuanJingConst::RecordType::KILL_THIEF)->front().eventId;
    ASSERT_TRUE(game.waitUntil([&] { return friendHeadInSight(game, eventId); }));
    game.tap(fmt::format("sys_xuanjing/friendHead{}", eventId));
    game.expectText("pop_friend_event/txtDesc", "截获消息，于本门内攻打盗贼");
    game.tap("pop_friend_event/btnClose");
    game.waitForGone("pop_friend_event");
    ASSERT_TRUE(game.waitUntil([&] { return friendHead(game, eventId) == nullptr; }));
    EXPECT_FALSE(homeland().getFriendEventList(XuanJingConst::RecordType::KILL_THIEF)->size());
}

TEST(HomelandThieves, AFriendsNameInADeedIsNotMarkup) {
    Game game;
    game.enter("veteran");
    const std::string name = "<font color=#ff0000>坏</font>";
    game.server().run([&] {
        standin::on(M_Homeland::reqFriendEvents, [name](standin::Player&) {
            M_Homeland::FriendEvents reply;
            reply.list.push_back({.eventId = 9, .recordType = 6, .roleInfo = M_Homeland::RoleInfo{.nickname = name}});
            return reply;
        });
    });
    openHomeland(game);
    ASSERT_TRUE(game.waitUntil([&] { return friendHeadInSight(game, 9); }));
    game.tap("sys_xuanjing/friendHead9");
    game.expectText("pop_friend_event/txtDesc", name + "在上仙的玄境中四处探寻");
}

// The thief tip brings the strongest thief into sight: the scene comes to rest at the share of its width that the thief
// stands at, wherever the tables place it, and there no building, thief or relic lies under the columns of tools, the
// chat button at its rest or the friends' tab, on any shape.
TEST(HomelandThieves, TheThiefTipBringsTheThiefIntoSightClearOfTheControls) {
    onEveryShape([](Game& game) {
        auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
        for (const RefreshPosRow& place : config<RefreshPosRow>()) {
            SCOPED_TRACE(fmt::format("the strongest thief at place {}", place.id));
            for (const HomelandThief& held : homeland().getThiefs()) homeland().setKillThiefSuccess(*held.thiefId);
            homeland().setThiefData({{.thiefId = 100 + place.id, .quality = 5, .posId = place.id}});
            scene.jumpToPercentHorizontal(0);
            viewMgr().showUI(pop_xuanjing_daozei_tips);
            game.tap("pop_xuanjing_daozei_tips/btnGo");
            const Node& pointer = game.waitFor("sys_xuanjing/thiefPointer");
            game.wait(0.5);
            const float share = static_cast<float>(place.thiefPos.at(0)) / scene.getInnerContainerSize().width;
            EXPECT_NEAR(scene.getScrolledPercent().x, std::clamp(share * 100, 0.0F, 100.0F), 0.01);
            const Rect window = display().gameWindow();
            const float thief = pointer.getWorldPosition().x;
            EXPECT_TRUE(thief > window.minX() && thief < window.maxX()) << "the thief stands beyond the window's edge";
            // A friend's head stands where chance put it, anywhere on the map.
            std::vector<std::string> faults = layerTapFaults({viewMgr().findShowUI("sys_xuanjing")});
            std::erase_if(faults,
                          [](const std::string& fault) { return fault.find("/friendHead") != std::string::npos; });
            EXPECT_THAT(faults, testing::IsEmpty());
        }
    });
}

// While a step of the guide is about a part of the homeland, the thief tip leaves the scene where it stands, and the
// pointer still bobs over the strongest thief.
TEST(HomelandThieves, TheThiefTipLeavesTheSceneStillWhileAGuideStepIsAboutTheHomeland) {
    Game game;
    std::ifstream rows("tests/data/guide/homeland_opening.json");
    dbMgr().replaceTable("guide_conf", std::string(std::istreambuf_iterator<char>(rows), {}));
    game.enter("veteran");
    openHomeland(game);
    game.wait(1.5);
    auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
    scene.jumpToPercentHorizontal(10);
    model<GuideModel>().setCurGuideId(1);
    ASSERT_EQ(guide().currentStepTag(), "xuanJing");
    viewMgr().showUI(pop_xuanjing_daozei_tips);
    game.tap("pop_xuanjing_daozei_tips/btnGo");
    game.waitFor("sys_xuanjing/thiefPointer");
    game.wait(0.5);
    EXPECT_NEAR(scene.getScrolledPercent().x, 10, 0.01);
}

// Whether the clouds part over the homeland shown, on its own controls or on the visited owner's.
bool cloudsPart(Game& game) {
    const Node* layer = game.find(homeland().getXjFriendTag() ? "sys_xuanjing/pnlFriendUI" : "sys_xuanjing/pnlUI");
    return layer && std::ranges::any_of(layer->getChildren(), [](const Node* child) {
               const auto* effect = dynamic_cast<const Effect*>(child);
               return effect && effect->getId() == SpineId(5219);
           });
}

// Where the scene rests with the strongest thief of the homeland shown in sight.
float thiefPercent(const ScrollView& scene) {
    const std::optional<HomelandThief> thief = homeland().getJumpThiers();
    if (!thief) return 50;
    const float x = XuanJingModel::getThiefPos(static_cast<int>(*thief->posId))->x;
    return std::clamp(x / scene.getInnerContainerSize().width * 100, 0.0F, 100.0F);
}

// The thief tip's jump is made once, whether the tip opened the screen before the homeland came or over the homeland
// shown: a friend's homeland visited after it and the own homeland come back to open as any other, at the middle of
// the scene as the clouds part.
TEST(HomelandThieves, AfterTheThiefTipAVisitAndTheWayHomeOpenInTheMiddleAsTheCloudsPart) {
    for (const bool overTheScreen : {false, true}) {
        SCOPED_TRACE(overTheScreen ? "the tip over the homeland shown" : "the tip before the homeland came");
        Game game;
        game.enter("veteran");
        if (overTheScreen) {
            openHomeland(game);
            game.wait(1.5);
        }
        viewMgr().showUI(pop_xuanjing_daozei_tips);
        game.tap("pop_xuanjing_daozei_tips/btnGo");
        game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
        auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
        EXPECT_NEAR(scene.getScrolledPercent().x, thiefPercent(scene), 0.01) << "at the thief";
        game.wait(1.5);

        game.tap("sys_xuanjing/btnHaoYou");
        game.wait(1);
        game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
        game.expectText("sys_xuanjing/txtHomeName", "太虚子的玄境");
        EXPECT_NEAR(scene.getScrolledPercent().x, 50, 0.01) << "at the friend's";
        EXPECT_TRUE(cloudsPart(game)) << "at the friend's";
        game.wait(1.5);

        game.tap("sys_xuanjing/btnMyself");
        game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
        ASSERT_FALSE(homeland().getXjFriendTag());
        EXPECT_NEAR(scene.getScrolledPercent().x, 50, 0.01) << "back home";
        EXPECT_TRUE(cloudsPart(game)) << "back home";
    }
}

// The pointer that the thief tip asks for bobs over the strongest thief once the screen has settled, whichever of the
// homeland and the open systems comes last after the tip opened the screen, or over the homeland already shown; a
// later refresh of the homeland takes it away again.
TEST(HomelandThieves, ThePointerTheThiefTipAskedForStaysOnceEverythingHasCome) {
    enum class Slowed { nothing, openSystems, homeland };
    for (const Slowed slowed : {Slowed::nothing, Slowed::openSystems, Slowed::homeland}) {
        SCOPED_TRACE(slowed == Slowed::nothing       ? "the tip over the homeland shown"
                     : slowed == Slowed::openSystems ? "the open systems come after the homeland"
                                                     : "the homeland comes after the open systems");
        Game game;
        game.enter("veteran");
        if (slowed == Slowed::nothing) {
            openHomeland(game);
            game.wait(1.5);
        } else if (slowed == Slowed::openSystems) {
            game.server().delay(M_Homeland::reqOpenSysData, 1);
        } else {
            // The reply is lost, and the copy that answers the request sent again comes after the open systems.
            game.server().drop(M_Homeland::reqHomelandData);
        }
        std::vector<std::string> came;
        Owner owner;
        homeland().EVENT_HOMELAND_LOADED.subscribe(owner.guard([&](HomelandKind) { came.emplace_back("homeland"); }));
        homeland().EVENT_XAUN_UPDATA.subscribe(owner.guard([&] { came.emplace_back("refresh"); }));
        viewMgr().showUI(pop_xuanjing_daozei_tips);
        game.tap("pop_xuanjing_daozei_tips/btnGo");
        // A request unanswered for 3 s is sent again.
        game.wait(slowed == Slowed::homeland ? 5 : 2);
        if (slowed != Slowed::nothing) {
            ASSERT_FALSE(came.empty());
            EXPECT_EQ(came.back(), slowed == Slowed::homeland ? "homeland" : "refresh") << "came in another order";
        }
        auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
        EXPECT_NEAR(scene.getScrolledPercent().x, thiefPercent(scene), 0.01) << "at the thief";
        const std::optional<HomelandThief> strongest = homeland().getJumpThiers();
        ASSERT_TRUE(strongest);
        const Node* pointer = game.find("sys_xuanjing/thiefPointer");
        EXPECT_NE(pointer, nullptr) << "no pointer once everything has come";
        if (!pointer) continue;
        const Vec2 thief = *XuanJingModel::getThiefPos(static_cast<int>(*strongest->posId));
        EXPECT_NEAR(pointer->getPosition().x, thief.x + 35, 6) << "the pointer bobs beside another thief";
        EXPECT_NEAR(pointer->getPosition().y, thief.y - 15, 16) << "the pointer bobs beside another thief";

        homeland().setUpDataXuan();
        game.wait(0.5);
        EXPECT_EQ(game.find("sys_xuanjing/thiefPointer"), nullptr) << "a later refresh keeps the pointer";
    }
}

// What a friend's head would lie under, or cover, with the map as it rests now: the buildings' pictures and titles,
// the map's icons shown, whether over their buildings or waiting at an edge, every widget of the screen drawn over the
// map (a container where it draws a ground of its own), the bars and the docked chat button.
std::vector<std::pair<std::string, Rect>> whatHeadsMustClear(Game& game) {
    std::vector<std::pair<std::string, Rect>> clear;
    const Rect window = display().gameWindow();
    const auto gather = [&](const Node& node) {
        forEachDrawn(node, window.width * window.height / 2,
                     [&](const Node& drawn, const Rect& box) { clear.emplace_back(drawn.getName(), box); });
    };
    const Node& scene = game.waitFor("sys_xuanjing/vwScene");
    bool overTheMap = false;
    for (const auto& part : scene.getParent()->ownedNodes()) {
        if (overTheMap) gather(*part);
        overTheMap = overTheMap || part.get() == &scene;
    }
    for (const char* over : {"win_top/pnlBG", "win_botton/pnlBotton", "chat_btn_layer/pnlChat"}) {
        if (const Node* node = game.find(over)) gather(*node);
    }
    for (const std::string_view icon : XuanJingConst::EventTipsIconName) {
        if (const Node* node = game.find(fmt::format("sys_xuanjing/{}", icon)))
            clear.emplace_back(icon, node->getWorldBox());
    }
    for (const OpenConst::KeyedButton& building : OpenConst::XuanJingBtn()) {
        const std::string name = fmt::format("btn{}", building.key);
        if (const Node* node = game.find("sys_xuanjing/" + name)) clear.emplace_back(name, node->getWorldBox());
        const std::string title = fmt::format("sys_xuanjing/btn{}Container/imgTitleBG", building.key);
        if (const Node* node = game.find(title)) clear.emplace_back(name + "'s title", node->getWorldBox());
    }
    return clear;
}

// Each time the homeland opens, on every shape, the friends' heads stand where chance puts them, but clear of all that
// lies over them or under them with the map at each of its rests: in its middle, where it opens, and at either end,
// past which a head cannot be brought out; and none is cut by the map's top or foot, or by the window's sides.
TEST(HomelandThieves, FriendsHeadsStandClearOfAllOverTheMapAndOfItsEdgesAtEveryRest) {
    forEachShape([](Game& game) {
        game.enter("veteran");
        // The same deeds come at every opening, as they stay on the server until they are read, and new ones come
        // every other time: the heads of deeds known before the screen is built are placed as it is built.
        std::int64_t next = 1;
        game.server().run([&] {
            standin::on(M_Homeland::reqFriendEvents, [&next](standin::Player&) {
                M_Homeland::FriendEvents reply;
                for (std::int64_t id = next; id < next + 6; ++id) {
                    reply.list.push_back(
                        {.eventId = id, .recordType = 6, .roleInfo = M_Homeland::RoleInfo{.nickname = "太虚子"}});
                }
                return reply;
            });
        });
        for (int opening = 0; opening < 20; ++opening) {
            if (opening % 2 == 0) game.server().run([&] { next += 6; });
            openHomeland(game);
            const std::int64_t first = game.server().run([&] { return next; });
            ASSERT_TRUE(game.waitUntil([&] { return friendHead(game, first + 5) != nullptr; }));
            auto& scene = dynamic_cast<ScrollView&>(game.waitFor("sys_xuanjing/vwScene"));
            ASSERT_TRUE(game.waitUntil([&] { return game.waitFor("sys_xuanjing/pnlAll").getScale() == 1; }));
            for (const float rest : {50.0F, 0.0F, 100.0F}) {
                scene.jumpToPercentHorizontal(rest);
                game.wait(0.1);
                const Rect map = scene.getWorldBox();
                const Rect window = display().gameWindow();
                const std::vector<std::pair<std::string, Rect>> clear = whatHeadsMustClear(game);
                for (std::int64_t id = first; id < first + 6; ++id) {
                    const Rect head = game.waitFor(fmt::format("sys_xuanjing/friendHead{}", id)).getWorldBox();
                    const std::string at =
                        fmt::format("head {} at {}, {} with the map at {}%", id, head.minX(), head.minY(), rest);
                    EXPECT_TRUE(head.minY() >= map.minY() && head.maxY() <= map.maxY())
                        << at << " is cut by the map's edge at y " << map.minY() << ".." << map.maxY();
                    const bool within = head.minX() >= window.minX() && head.maxX() <= window.maxX();
                    const bool beyond = head.maxX() <= window.minX() || head.minX() >= window.maxX();
                    EXPECT_TRUE(within || beyond) << at << " is cut by the window's side";
                    for (const auto& [name, box] : clear) {
                        EXPECT_FALSE(head.intersects(box))
                            << at << " meets " << name << " at " << box.minX() << ", " << box.minY();
                    }
                    for (std::int64_t other = id + 1; other < first + 6; ++other) {
                        const std::string name = fmt::format("sys_xuanjing/friendHead{}", other);
                        EXPECT_FALSE(head.intersects(game.waitFor(name).getWorldBox())) << at << " meets " << name;
                    }
                }
            }
            game.tap("win_botton/btnShouYe");
            ASSERT_TRUE(game.waitUntil([] { return !viewMgr().findShowUI(sys_xuanjing.name); }));
        }
    });
}

TEST(HomelandThieves, FriendsHeadsStandAboveOrBelowTheFriendsTab) {
    Game game;
    game.enter("veteran");
    game.server().run([&] {
        standin::on(M_Homeland::reqFriendEvents, [](standin::Player&) {
            M_Homeland::FriendEvents reply;
            for (std::int64_t id = 1; id <= 6; ++id) {
                reply.list.push_back(
                    {.eventId = id, .recordType = 6, .roleInfo = M_Homeland::RoleInfo{.nickname = "太虚子"}});
            }
            return reply;
        });
    });
    openHomeland(game);
    const Node& tab = game.waitFor("sys_xuanjing/btnHaoYou");
    for (std::int64_t id = 1; id <= 6; ++id) {
        ASSERT_TRUE(game.waitUntil([&] { return friendHeadInSight(game, id); }));
        const Rect head = friendHead(game, id)->getWorldBox();
        const Rect handle = tab.getWorldBox();
        EXPECT_TRUE(head.minY() >= handle.maxY() || head.maxY() <= handle.minY())
            << "head " << id << " at y " << head.minY() << " to " << head.maxY() << ", the tab at y " << handle.minY()
            << " to " << handle.maxY();
    }
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST(HomelandSteward, TheOneKeyBlessVisitsEveryFriendAndThenHasNoMoreToDo) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnSteward");
    game.expectText("pop_xuanjing_wanfa/pnlTiao1@祝福好友/txtTitle", "祝福：5");
    game.tap("pop_xuanjing_wanfa/pnlTiao1@祝福好友/btnKey", 2);
    game.waitFor("pop_xuanjing_steward");
    game.waitFor("pop_tips_goods_list", 10);
    EXPECT_FALSE(game.isShown("pop_xuanjing_steward"));
    // Five tries for six friends: the goods come once, summed.
    game.expectText("pop_tips_goods_list", "x50");
    tapAway(game, "pop_tips_goods_list");
    game.expectText("pop_xuanjing_wanfa/pnlTiao1@祝福好友/txtTitle", "祝福：0");
    EXPECT_FALSE(game.isShown("pop_xuanjing_wanfa/pnlTiao1@祝福好友/btnKey"));
    game.waitFor("pop_xuanjing_wanfa/pnlTiao1@祝福好友/img_done");
}

// The plays' list gives each description the width its page leaves: the whole row beside the icon, or the part
// that the one-key button does not take.
TEST(HomelandSteward, EachPageOfThePlaysGivesItsDescriptionsTheirWidthWithinTheRow) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    for (const auto& [button, width, keyed] :
         {std::tuple{"sys_xuanjing/btnWanFa", 460.F, false}, std::tuple{"sys_xuanjing/btnSteward", 320.F, true}}) {
        SCOPED_TRACE(button);
        game.tap(button);
        const std::string row = "pop_xuanjing_wanfa/pnlTiao1@祝福好友";
        game.waitFor(row + "/txtMiaoShu");
        game.wait(1);
        const Node& text = *game.find(row + "/txtMiaoShu");
        EXPECT_EQ(text.getContentSize().width, width);
        const Rect box = text.getWorldBox();
        // The description within its row, and the row within the list that shows it.
        const auto within = [](const Rect& inner, const Rect& outer) {
            return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
        };
        const Rect card = game.find(row)->getWorldBox();
        EXPECT_TRUE(within(box, card));
        EXPECT_TRUE(within(card, game.find("pop_xuanjing_wanfa/pnlList")->getWorldBox()));
        EXPECT_FALSE(game.find(row + "/imgIcon")->getWorldBox().intersects(box));
        EXPECT_EQ(game.isShown(row + "/btnKey"), keyed);
        if (keyed) {
            EXPECT_FALSE(game.find(row + "/btnKey")->getWorldBox().intersects(box));
        }
        game.tap("pop_xuanjing_wanfa/btnClose");
        game.waitForGone("pop_xuanjing_wanfa");
    }
}

// Four friends have a disciple waiting in their fairy lotus; a fifth was guided already and a sixth trains no one.
TEST(HomelandSteward, TheOneKeyGuidanceGuidesTheWaitingDisciplesAndThenFindsNoneLeft) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnSteward");
    const std::string row = "pop_xuanjing_wanfa/pnlTiao1@点拨道友/";
    game.expectText(row + "txtTitle", "点拨：5");
    game.server().delay(M_Homeland::oneKeyOperate, 1.5);
    game.tap(row + "btnKey", 2);
    game.waitFor("pop_xuanjing_steward");
    EXPECT_EQ(game.server().count(M_Homeland::oneKeyOperate), 1u) << "a double tap runs the steward once";
    game.waitFor("pop_tips_goods_list", 10);
    game.expectText("pop_tips_goods_list", "x40");
    tapAway(game, "pop_tips_goods_list");
    game.expectText(row + "txtTitle", "点拨：1");

    // The try left finds no one: the guided ones wait for no more guidance today.
    game.tap(row + "btnKey");
    game.expectToast("没有可以点拨的好友了");
    EXPECT_FALSE(game.isShown("pop_xuanjing_steward"));
    game.expectText(row + "txtTitle", "点拨：1");

    // In a guided friend's fairy lotus there is nothing left to guide.
    game.tap("pop_xuanjing_wanfa/btnClose");
    game.waitForGone("pop_xuanjing_wanfa");
    visitFromSidebar(game, "太虚子");
    game.tap("sys_xuanjing/btnXiuXing");
    game.waitFor("sys_fairy_main/unit_fairy_xiulian/pnlSlot1/pnlFull");
    game.wait(1);
    EXPECT_FALSE(game.isShown("sys_fairy_main/unit_fairy_xiulian/btnDianBo"));
}

TEST(HomelandSteward, TheLastThiefQualityStaysChosenAndARunWithNothingToDoSaysSo) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnSteward");
    game.tap("pop_xuanjing_wanfa/pnlTiao1@剿灭山贼/btnKey");
    for (int slot = 1; slot <= 4; ++slot) game.tap(fmt::format("pop_xuanjing_choose_thief/img_t{}/btn_sel", slot));
    game.expectToast("至少选择一种品质");
    std::vector<std::int64_t> asked;
    game.server().run([&asked] {
        standin::on(M_Homeland::oneKeyOperate, [&asked](standin::Player&, const M_Homeland::OneKey& run) {
            asked = *run.thiefQs;
            return M_Homeland::OneKeyResult{.list = std::vector<Goods>{}, .count = 0};
        });
    });
    game.tap("pop_xuanjing_choose_thief/btn_confirm");
    game.expectToast("好友玄境里暂未发现山贼");
    EXPECT_EQ(asked, std::vector<std::int64_t>{5}) << "only the last quality stayed chosen";
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST(HomelandInvitations, AGuidanceInvitationWaitsAsABubbleAndLeadsToTheFriendsHomeland) {
    Game game;
    game.enter("veteran");
    ASSERT_TRUE(game.waitUntil([] { return homeland().getXjFriendData().has_value(); }));
    const FriendHomeland inviter = homeland().getXjFriendData()->list->front();
    game.serve([&] {
        game.server().player("veteran").push(M_Homeland::onInviteDirect,
                                             {.nickname = *inviter.roleInfo->nickname, .roleId = *inviter.roleId});
    });
    game.tap("pop_guild_red_pao/pnlPao13");
    game.expectText("pop_receive_invitation/txtUpTitle", "化仙莲邀请");
    game.expectText("pop_receive_invitation/pnlTableView", "上仙, 你有好友邀请点拨");
    game.tap("pop_receive_invitation/pnlTiao2#1/btnYes", 2);
    // The road ends at the inviter's fairy lotus, over the inviter's homeland.
    game.expectText("sys_fairy_main/unit_fairy_xiulian/txtRoleName", *inviter.roleInfo->nickname);
    game.tap("sys_fairy_main/btnClose");
    game.expectText("sys_xuanjing/txtHomeName", *inviter.roleInfo->nickname + "的玄境");
    EXPECT_TRUE(homeland().getXjFriendTag());
    EXPECT_EQ(homeland().getShownRoleId(), inviter.roleId);
}

// Accepted on the homeland screen, the invitation opens that screen again for the inviter.
TEST(HomelandInvitations, AnInvitationAcceptedAtHomeOpensTheHomelandAgainForTheInviter) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    const Weak<ViewBase> before = *viewMgr().findUI(sys_xuanjing.name);
    const FriendHomeland inviter = homeland().getXjFriendData()->list->front();
    XuanJingCtrl::acceptInvitation(HomelandKind::direct, *inviter.roleId);
    game.expectText("sys_fairy_main/unit_fairy_xiulian/txtRoleName", *inviter.roleInfo->nickname);
    game.tap("sys_fairy_main/btnClose");
    game.expectText("sys_xuanjing/txtHomeName", *inviter.roleInfo->nickname + "的玄境");
    EXPECT_FALSE(before) << "a new screen, opened for the inviter";
    EXPECT_EQ(homeland().getShownRoleId(), inviter.roleId);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// A visit begun while the homeland screen lies hidden under another brings it back on top, showing the friend's.
TEST(HomelandInvitations, AVisitFromUnderAnotherScreenBringsTheHomelandBack) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    viewMgr().showUI("sys_friend");
    game.waitFor("sys_friend");
    EXPECT_FALSE(game.isShown("sys_xuanjing"));
    const FriendHomeland friendRecord = homeland().getXjFriendData()->list->at(1);
    ctrl<XuanJingCtrl>().reqFriendHomeland(friendRecord);
    game.expectText("sys_xuanjing/txtHomeName", *friendRecord.roleInfo->nickname + "的玄境");
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST(HomelandStorehouse, TheTabsSortTheHomelandBagAndAnEmptyOneSaysSo) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/pnlCangKu", 2);
    game.expectText("pop_xuanjing_storehouse/pnlContent", "聚灵丹图谱");
    EXPECT_FALSE(viewMgr().findShowUI("pop_xuanjing_storehouse2")) << "a double tap opens one storehouse";
    game.tap("pop_xuanjing_storehouse/pnlBtn4");
    game.expectText("pop_xuanjing_storehouse/pnlContent", "紫芝种子");
    EXPECT_FALSE(game.shows("pop_xuanjing_storehouse/pnlContent", "朱果")) << "the seeds' tab holds only seeds";
    EXPECT_FALSE(game.isShown("pop_xuanjing_storehouse/pnlBgTips"));
}

// The storehouse button's dot lists the recipe books whose clues are all held: each of them wears its own dot, and a
// recipe composed meanwhile brings the storehouse back to its first tab.
TEST(HomelandStorehouse, ABookTheDotListsWearsItsOwnDotAndAComposedRecipeShowsTheFirstTabAgain) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/pnlCangKu");
    const std::string row = "pop_xuanjing_storehouse/pnlContent/pnlCell@聚灵丹图谱";
    game.waitFor(row);
    RedDot& store = redDots().node(RedDotId(4724));
    store.subMap = {136001};
    redDots().EVENT_UPDATE_REDDOT.fire();
    int dotted = 0;
    for (int place = 1; place <= 4; ++place) {
        const std::string goods = fmt::format("{}/pnlGoods{}", row, place);
        if (!game.isShown(goods)) continue;
        const bool book = game.textOf(goods + "/lblName") == "聚灵丹图谱";
        EXPECT_EQ(game.isShown(goods + "/pnlGoodsItem/redDot"), book) << game.textOf(goods + "/lblName");
        dotted += book ? 1 : 0;
    }
    EXPECT_EQ(dotted, 1);
    game.tap("pop_xuanjing_storehouse/pnlBtn4");
    game.expectText("pop_xuanjing_storehouse/pnlContent", "紫芝种子");
    homelandPeers().alchemy.EVENT_COMPOSE_DANFANG.fire();
    game.expectText("pop_xuanjing_storehouse/pnlContent", "聚灵丹图谱");
    store.subMap.clear();
}

}  // namespace
}  // namespace cloudstep
