#include <gtest/gtest.h>

#include <map>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/bubbles/bubble_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/common/bubbles/views/bubble_layer.h"
#include "standin/feature.h"
#include "standin/features/trade_run.h"
#include "support/game/bubble_row.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "support/game/shapes.h"
#include "support/game/tap_reach.h"
#include "ui/components/table_view_more.h"
#include "ui/display.h"
#include "ui/lookup.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kLayer = "pop_guild_red_pao";

// Five tags that the veteran keeps, with the numbers their icons are named by.
constexpr std::array<std::pair<std::string_view, int>, 5> kTags{
    {{"hongbao", 1}, {"yaoqingDM", 2}, {"lingfu", 5}, {"siliao", 7}, {"direct", 13}}};

std::string icon(int number) {
    return std::string(kLayer) + "/pnlPao" + std::to_string(number);
}

// Five icons end in a row one step apart, the newest at home and the others alternately to its left and right, whether
// they were raised one after another, each while the one before was still dropping, or all in one frame, as several
// pushes of one poll raise them.
TEST(Bubbles, IconsRaisedTogetherEndWhereTheyWouldOneAfterAnother) {
    for (const double between : {1.5, 0.2, 0.0}) {
        SCOPED_TRACE(between);
        Game game;
        game.enter("veteran");
        for (const auto& [tag, number] : kTags) {
            addPao(tag, {.txtDes = "道友好"});
            if (between > 0) game.wait(between);
        }
        game.wait(2);
        ViewBase* layer = viewMgr().findPermanentUI(kLayer);
        ASSERT_NE(layer, nullptr);
        // The main screen has a home of its own for the row.
        const Node& pnlAll = *seekChild(*layer, "pnlAll");
        const Vec2 home = pnlAll.convertToNodeSpace(game.waitFor("sys_main/nodeBubbleHome").getWorldPosition());
        const float step = seekChild(*layer, "pnlItem")->getContentSize().width;
        std::vector<float> steps;
        for (const auto& [tag, number] : kTags) {
            const Node* shown = game.find(icon(number));
            ASSERT_NE(shown, nullptr) << tag;
            steps.push_back((shown->getPositionX() - home.x) / step);
            EXPECT_NEAR(shown->getPositionY(), home.y, 0.01) << tag;
        }
        const std::vector<float> expected{-2, 2, -1, 1, 0};
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 0.01) << kTags[i].first;
    }
}

// Every tag that a feature raises, with its number and its picture.
// A flood of private lines waits under its icon as the newest few, whose number the badge shows, and a tap lists those.
TEST(Bubbles, ATagKeepsOnlyTheNewestFewWaiting) {
    Game game;
    game.enter("veteran");
    for (int n = 0; n < 1000; ++n) addPao("siliao", {.txtDes = fmt::format("第{}句私聊", n)});
    game.wait(2);
    auto& layer = dynamic_cast<BubbleLayer&>(*viewMgr().findPermanentUI(kLayer));
    EXPECT_EQ(layer.waiting(7), BubbleLayer::kMostWaiting);
    game.expectText(icon(7) + "/txtAmount", std::to_string(BubbleLayer::kMostWaiting));
    game.tap(icon(7));
    game.expectText("pop_receive_invitation", fmt::format("第{}句私聊", 1000 - BubbleLayer::kMostWaiting));
    EXPECT_FALSE(game.isShown(fmt::format("pop_receive_invitation/@第{}句私聊", 999 - BubbleLayer::kMostWaiting)));
}

TEST(Bubbles, EachTagDropsItsOwnPictureUnderItsOwnNumber) {
    struct Case {
        std::string_view tag;
        int number;
        std::string_view picture;
    };
    const std::vector<Case> cases{
        {"hongbao", 1, "res/csbimages/main_icon/zhujiemian_0106.png"},
        {"yaoqingDM", 2, "res/csbimages/main_icon/6507.png"},
        {"xiqi", 4, "res/csbimages/main_icon/6724.png"},
        {"lingfu", 5, "res/csbimages/main_icon/zhujiemian_0105.png"},
        {"ziweigong", 6, "res/csbimages/main_icon/6539.png"},
        {"siliao", 7, "res/csbimages/main_icon/6524.png"},
        {"xwmbInvition", 8, "res/csbimages/main_icon/zhujiemian_0107.png"},
        {"xwmbOpen", 9, "res/csbimages/main_icon/zhujiemian_0107.png"},
        {"kuileishanzhang", 10, "res/csbimages/main_icon/6522.png"},
        {"lingtianHelp", 11, "res/csbimages/farmland/xjlingtian_0019.png"},
        {"direct", 13, "res/csbimages/tofairy/houshanxiuxing_0019.png"},
    };
    Game game;
    game.enter("veteran");
    // Straight onto the layer: the gates are not in question.
    auto& layer = dynamic_cast<BubbleLayer&>(*viewMgr().showPermanentView(pop_guild_red_pao));
    for (const Case& each : cases) layer.addPao(*service<BubbleTags>().find(each.tag), {.txtDes = "道友好"});
    game.wait(3);
    for (const Case& each : cases) {
        const auto* picture = dynamic_cast<const Image*>(game.find(icon(each.number) + "/imgIcon"));
        ASSERT_NE(picture, nullptr) << each.tag << " is not under " << each.number;
        EXPECT_EQ(picture->getTexturePath(), each.picture) << each.tag;
        EXPECT_EQ(layer.waiting(each.number), 1) << each.tag;
    }
}

// What can be tapped in the screens and bars shown, but what covers the screen and the heads of friends' deeds on the
// homeland's map, each of which stands where chance put it, anywhere on the map.
std::vector<const Node*> buttonsShown() {
    std::vector<const Node*> found;
    const Rect window = display().gameWindow();
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (!node.isVisible() || node.getName() == "pnlFriendEventHead") return;
        const Rect box = node.getWorldBox();
        if (node.isTouchEnabled() && box.width < window.width / 2 && box.height < window.height / 2) {
            found.push_back(&node);
        }
        for (const auto& child : node.ownedNodes()) collect(*child);
    };
    for (ViewBase* view : viewMgr().shownWindows()) {
        if (!view->getUiName().starts_with("pop_")) collect(*view);
    }
    return found;
}

// A full row rests where it takes no button's touches: on the main screen, on the homeland's map as it opens, with its
// buildings, their icons, those waiting at its edges, its thieves and relics and the controls over it, and on the
// pages of its buildings, each of which names where the row rests on it, and it follows the page on top, where the
// layer says that a full row would lie.
TEST(Bubbles, AFullRowCoversNoButtonOfTheMainScreenNorOfTheHomelandsPages) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        // Straight onto the layer: the row's place is in question, not the gates, of which the city's defence asks
        // for an older alliance than the veteran's.
        BubbleLayer& layer = raiseFullBubbleRow();
        game.wait(3);
        const auto rowShown = [&game] {
            std::vector<std::pair<int, Rect>> row;
            for (const std::string_view tag : kFullBubbleRowTags) {
                const int number = service<BubbleTags>().find(tag)->number;
                const Node* shown = game.find(icon(number));
                if (!shown) ADD_FAILURE() << tag << " is gone";
                if (shown) row.emplace_back(number, shown->getWorldBox());
            }
            return row;
        };
        const std::vector<std::pair<int, Rect>> onMain = rowShown();
        const Rect window = display().gameWindow();
        for (const auto& [number, box] : onMain) {
            EXPECT_TRUE(box.minX() >= window.minX() && box.maxX() <= window.maxX()) << number << " leaves the window";
        }
        for (const char* page : {"sys_main", "sys_xuanjing", "sys_alchemy", "sys_juxian_main", "sys_exchange_main",
                                 "sys_tansuo", "sys_stars_floor", "sys_dadian", "sys_god_main", "sys_fairy_main",
                                 "sys_makebrew", "sys_card_main", "sys_xuanjing_farmland"}) {
            if (std::string_view(page) != "sys_main") viewMgr().showUI(page);
            game.wait(2);
            // The Guanyin hall and the lotus show their other tabs in the same page.
            auto* tabs = dynamic_cast<TabBar*>(seekChild(*viewMgr().findShowUI(page), "nodeTopBar_list"));
            for (int tab = 1; tab == 1 || (tabs && game.isShown(fmt::format("{}/imgBtn{}", page, tab))); ++tab) {
                if (tab > 1) tabs->chooseBtn(tab);
                game.wait(2);
                const std::vector<std::pair<int, Rect>> row = rowShown();
                // Where the tour looks for the row on every screen, without raising it.
                Rect whole = row.front().second;
                for (const auto& [number, box] : row) whole = whole.united(box);
                const Rect told = layer.rowBox(kFullBubbleRow);
                for (const auto& [shown, said] : {std::pair{whole.x, told.x},
                                                  {whole.y, told.y},
                                                  {whole.width, told.width},
                                                  {whole.height, told.height}}) {
                    EXPECT_NEAR(shown, said, 0.01) << page << " on tab " << tab;
                }
                for (const Node* button : buttonsShown()) {
                    for (const auto& [number, box] : row) {
                        EXPECT_FALSE(box.intersects(button->getWorldBox()))
                            << "bubble " << number << " covers " << page << "'s " << button->getName() << " on tab "
                            << tab;
                    }
                }
            }
            if (std::string_view(page) != "sys_main") viewMgr().closeUI(page);
        }
        game.wait(1);
        EXPECT_EQ(rowShown(), onMain) << "back on the main screen, the row rests where it landed";
    });
}

// The veteran in the game at 14:10, under a full row of bubbles.
void enterUnderAFullRow(Game& game) {
    game.clock().setTimeOfDay(14, 10);
    game.enter("veteran");
    raiseFullBubbleRow();
    game.wait(3);
}

// What of a screen lies under the bubbles, each once, with the first state where it does.
class UnderTheRow {
public:
    void look(const Node& screen, std::string_view state) {
        for (std::string& under : tapsTakenAbove(widgetsSeen(screen, true), {kLayer}))
            _found.try_emplace(std::move(under), state);
    }

    void lookAt(const Node& widget, std::string_view state) {
        if (const auto under = tapTakenAbove(widget, {kLayer})) _found.try_emplace(*under, state);
    }

    // The list under a screen's home, at each stop from its top to its bottom.
    void lookAtEveryScroll(Game& game, const Node& screen, ScrollView& list, std::string_view state) {
        for (int percent = 0; percent <= 100; percent += 10) {
            list.jumpToPercentVertical(static_cast<float>(percent));
            game.wait(0.1);
            look(screen, fmt::format("{}, scrolled {}%", state, percent));
        }
    }

    ~UnderTheRow() {
        for (const auto& [under, state] : _found) ADD_FAILURE() << under << " " << state;
    }

private:
    std::map<std::string, std::string> _found;
};

ScrollView& listIn(Game& game, std::string_view panel) {
    Node& holder = game.waitFor(panel);
    for (const auto& child : holder.ownedNodes()) {
        if (auto* list = dynamic_cast<ScrollView*>(child.get()); list && list->isVisible()) return *list;
    }
    throw std::runtime_error(fmt::format("no list in {}", panel));
}

// A full row rests where no list reaches, at any scroll and with any of its rows open, and lies over no title nor any
// line that a screen shows: on the disciples' list, the trade run before, during and after the caravan's journey, the
// mercenary hall's skills and the eastern campaign's front and map, on every shape. A tap at the centre or a corner of
// any widget there reaches it, never a bubble.
TEST(Bubbles, AFullRowLiesOverNothingOfAListOrAPageUnderItsHome) {
    forEachShape([&](Game& game) {
        enterUnderAFullRow(game);
        UnderTheRow under;

        game.tap("sys_main/btnShenJiang");
        const Node& disciples = game.waitFor("sys_disciple");
        // Past the second in which the rows' buttons take no taps.
        game.wait(1.5);
        auto& rows = dynamic_cast<TableViewMore&>(listIn(game, "sys_disciple/pnlTableView"));
        under.lookAtEveryScroll(game, disciples, rows, "on the disciples' list");
        for (int row = 0; row < rows.getMax(); ++row) {
            rows.jumpToLine(row + 1);
            game.wait(0.5);
            rows.showMore(row);
            game.waitUntil([&rows] { return !rows.isSliding(); });
            under.lookAtEveryScroll(game, disciples, rows, fmt::format("on the disciples' list, row {} open", row + 1));
            rows.showMore(row);
            game.waitUntil([&rows] { return !rows.isSliding(); });
        }
        game.tap("sys_disciple/btnClose");
        game.waitForGone("sys_disciple");

        game.tap("win_botton/btnXuanJing");
        game.waitFor("sys_xuanjing/pnlUI");
        game.tap("sys_xuanjing/btnShiEr");
        const Node& exchange = game.waitFor("sys_exchange_main");
        game.waitFor("sys_exchange_main/unit_paoshang/btnLog");
        game.wait(1);
        under.look(exchange, "on the trade run under way");
        game.serve([&game] { standin::moveRunEnd(game.server().player("veteran"), standin::now() + 1); });
        game.waitFor("sys_exchange_main/unit_paoshang/pnlState3", 5);
        game.wait(1);
        under.look(exchange, "on the trade run come home");
        game.tap("sys_exchange_main/unit_paoshang/btnUnload");
        dismissRewards(game, "pop_tips_goods_list");
        game.waitFor("sys_exchange_main/unit_paoshang/pnlState1");
        game.wait(1);
        under.look(exchange, "on the trade run cooling down");
        game.tap("sys_exchange_main/btnClose");
        game.waitForGone("sys_exchange_main");

        game.drag("sys_xuanjing/vwScene", {200, -200});
        game.wait(1);
        game.tap("sys_xuanjing/btnDamen");
        tapAway(game, "pop_tips_goods_list");
        const Node& hall = game.waitFor("sys_juxian_main");
        game.wait(1);
        under.lookAtEveryScroll(game, hall, listIn(game, "sys_juxian_main/pnlList"), "on the mercenary hall");
        game.tap("sys_juxian_main/btnClose");
        game.waitForGone("sys_juxian_main");
        game.tap("win_botton/btnShouYe");
        game.waitForGone("sys_xuanjing");

        game.tap("sys_main/btnLianMeng");
        game.tap("sys_guild_info/btn_sys2");
        const Node& campaign = game.waitFor("sys_guild_dongzheng");
        game.waitFor("sys_guild_dongzheng/btnGo");
        game.wait(1);
        under.look(campaign, "on the eastern campaign's front");
        // Its title is a picture.
        under.lookAt(game.waitFor("sys_guild_dongzheng/imgTitle"), "on the eastern campaign's front");
        game.tap("sys_guild_dongzheng/btnGo");
        game.waitFor("sys_guild_dongzheng/pnlStage");
        game.wait(1);
        under.look(campaign, "on the eastern campaign's map");
    });
}

// Under a full row of bubbles a player opens the second disciple's row and taps its 丹药, then comes home from a trade
// run and taps 收货, on every shape: each tap reaches the button and opens what it says, where the row lay over 丹药
// and took its tap for a bubble's reminder, and over a third of 收货.
TEST(Bubbles, UnderAFullRowATapOnAnOpenRowsPillsOrOnTheRunsCollectReachesIt) {
    forEachShape([&](Game& game) {
        enterUnderAFullRow(game);
        // A finger on the upper part of the button, where the row lay.
        const auto tapNearTop = [&game](const Node& button) {
            const Rect box = button.getWorldBox();
            game.tapAt({box.center().x, box.maxY() - 8});
        };

        game.tap("sys_main/btnShenJiang");
        game.waitFor("sys_disciple");
        game.wait(1.5);
        std::vector<Node*> rows = game.findAll("sys_disciple/pnlTiao1");
        ASSERT_GE(rows.size(), 2U);
        std::ranges::sort(rows, std::greater{}, [](const Node* row) { return row->getWorldBox().maxY(); });
        const Node* open =
            rows[1]->findByName("btnMore") ? rows[1]->findByName("btnMore") : rows[1]->findByName("btnMore2");
        ASSERT_NE(open, nullptr);
        game.tapAt(open->getWorldBox().center());
        game.wait(0.5);
        tapNearTop(game.waitFor("sys_disciple/btnCZ4"));
        game.waitFor("sys_disciple_detailed");
        EXPECT_EQ(viewMgr().topSystemName(), "sys_disciple_detailed");
        // Back to the main screen, by the shortest way: what comes next is the trade run.
        for (const char* window : {"sys_disciple_detailed", "sys_disciple"}) viewMgr().closeUI(window);
        game.waitForGone("sys_disciple");

        game.tap("win_botton/btnXuanJing");
        game.waitFor("sys_xuanjing/pnlUI");
        game.tap("sys_xuanjing/btnShiEr");
        game.waitFor("sys_exchange_main/unit_paoshang/btnLog");
        game.serve([&game] { standin::moveRunEnd(game.server().player("veteran"), standin::now() + 1); });
        game.waitFor("sys_exchange_main/unit_paoshang/pnlState3", 5);
        game.wait(1);
        tapNearTop(game.waitFor("sys_exchange_main/unit_paoshang/btnUnload"));
        dismissRewards(game, "pop_tips_goods_list");
        game.waitFor("sys_exchange_main/unit_paoshang/pnlState1");
    });
}

// Icons that the player dragged aside stay where he put them as the row follows the pages, one still dropping lands
// in the row on the new page, and an icon that followed still opens its list.
TEST(Bubbles, ARowThatFollowsThePageLeavesADraggedIconWhereItWasPut) {
    Game game;
    game.enter("veteran");
    for (const auto& [tag, number] : kTags) addPao(tag, {.txtDes = "道友好"});
    game.wait(3);
    game.drag(icon(13), {0, -200});
    const Rect dragged = game.find(icon(13))->getWorldBox();
    const Rect followed = game.find(icon(7))->getWorldBox();
    addPao("xwmbInvition", {.txtDes = "道友好"});
    game.wait(0.3);
    viewMgr().showUI("sys_dadian");
    game.wait(1);
    // The drop after it still shifts it aside, as any icon of the row, but not up or down.
    EXPECT_FLOAT_EQ(game.find(icon(13))->getWorldBox().center().y, dragged.center().y);
    const float row = game.find(icon(7))->getWorldBox().center().y;
    EXPECT_NE(row, followed.center().y);
    EXPECT_FLOAT_EQ(game.find(icon(8))->getWorldBox().center().y, row);
    game.tap(icon(7));
    game.expectText("pop_receive_invitation", "道友好");
}

}  // namespace
}  // namespace cloudstep
