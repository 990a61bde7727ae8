/*
 * Tours the homeland map and the windows that open from it: thieves, friends, storehouse,
 * exchange, levels, guests and the steward. Two helpers deal with heads on the scrolling map,
 * which can be tapped only where they are in sight and not covered. A second tour prepares saved
 * values and a trade run in advance, to see what the homeland plays without a tap.
 */
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/windows/result_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "platform/fault.h"
#include "runtime/variable.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// The thieves' heads on the map of the homeland shown.
std::vector<Node*> thiefHeads(Tour& tour) {
    // The cast to a reference throws if the widget is no scroll view, so a changed layout ends
    // here and not in a wrong search.
    auto& scene = dynamic_cast<ScrollView&>(tour.waitFor("sys_xuanjing/vwScene"));
    std::vector<Node*> heads;
    for (Node* node : scene.getInnerContainer().findByName("pnlThief")->getChildren()) {
        // Hidden nodes are left out, and so are children whose names do not begin with thiefHead,
        // because the heads may share their parent with other things.
        if (node->isVisible() && node->getName().starts_with("thiefHead")) heads.push_back(node);
    }
    return heads;
}

// Drags the scene, as a player would, until the thieves stand in the middle of the game's window, and says so if any
// of them is then out of sight or does not take its own tap.
void bringThievesIntoSight(Tour& tour) {
    const std::vector<Node*> heads = thiefHeads(tour);
    if (heads.empty()) return reportFault("the homeland shows no thief to stop at");
    // The box around all heads, worked out afresh at each call because a drag moves their world
    // boxes. It starts from the first head, which is why the empty list is turned away above.
    const auto span = [&heads] {
        Rect box = heads.front()->getWorldBox();
        for (const Node* head : heads) box = box.united(head->getWorldBox());
        return box;
    };
    const Rect window = display().gameWindow();
    // Drags by the distance still missing and measures again, at most four times, because the
    // scene may stop at its edge or not follow exactly. With the window's middle at 640 and the
    // thieves' at 900 the drag is 640 - 900 = -260, to the left; a remaining distance of 40 or
    // less is good enough.
    for (int drags = 0; drags < 4 && std::abs(window.center().x - span().center().x) > 40; ++drags) {
        tour.drag("sys_xuanjing/vwScene", {window.center().x - span().center().x, 0}, 1);
        tour.wait(1);
    }
    for (Node* head : heads) {
        const Rect place = head->getWorldBox();
        // Two opposite corners inside the window mean that the whole box is inside, as both are
        // upright rectangles.
        if (!window.contains(place.origin()) || !window.contains({place.maxX(), place.maxY()})) {
            reportFault(fmt::format("sys_xuanjing: {} lies out of sight at the thieves' stop", head->getName()));
        } else if (stage().touchTargetAt(place.center()) != head) {
            // Being visible is not enough: another widget may lie on top and take the touch. A
            // head out of sight gets the first report only, as this test is skipped for it.
            reportFault(
                fmt::format("sys_xuanjing: {} does not take its own tap at the thieves' stop", head->getName()));
        }
    }
}

}  // namespace

TOUR(homeland) {
    tour.enter("veteran");
    tour.tap("win_botton/btnXuanJing");
    tour.stop(sys_xuanjing, "own");
    tour.drag("sys_xuanjing/vwScene", {-900, 0});
    tour.stop(sys_xuanjing, "scrolled");
    // Positive drags go west. Two are made, since the first has to undo the 900 dragged the other
    // way before it gains new ground.
    tour.drag("sys_xuanjing/vwScene", {1400, 0});
    tour.drag("sys_xuanjing/vwScene", {1400, 0});
    tour.stop(sys_xuanjing, "west");
    // Needed before the tap on thiefHead2 below, because the map was just left at its western
    // part.
    bringThievesIntoSight(tour);
    tour.stop(sys_xuanjing, "thieves");
    tour.tap("sys_xuanjing/thiefHead2");
    tour.stop(pop_wanted);
    tour.tap("pop_wanted/btnDamp");
    tour.watchBattleUntil("pop_fuben_win");
    tour.stop(pop_fuben_win, "thief", 4);
    tapAway(tour, pop_fuben_win);
    // The homeland comes back after the battle, which gets a longer limit than the other waits.
    tour.waitFor("sys_xuanjing/pnlUI", 30);
    tour.tap("sys_xuanjing/btnHaoYou");
    tour.wait(1);
    tour.stop(sys_xuanjing, "friends");
    tour.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    tour.waitFor("sys_xuanjing/pnlFriendUI");
    tour.stop(sys_xuanjing, "visit");
    tour.tap("sys_xuanjing/btnMyself");
    tour.waitFor("sys_xuanjing/pnlUI");
    tour.wait(1);
    // A friend's head stands where chance put it, which may be under a building's icon: bring into sight one that
    // takes its own tap.
    auto& scene = dynamic_cast<ScrollView&>(tour.waitFor("sys_xuanjing/vwScene"));
    std::string head;
    for (Node* spot : scene.getInnerContainer().findByName("pnlFriendEventHead")->getChildren()) {
        // Scrolls to one head after the other, lets the new position take effect for a moment and
        // keeps the first that is the touch target at its own centre.
        scene.jumpToTarget(*spot);
        tour.wait(0.1);
        if (stage().touchTargetAt(spot->getWorldBox().center()) != spot) continue;
        // The name is kept, not the node, because the tap below finds its widget by path.
        head = spot->getName();
        break;
    }
    tour.tap("sys_xuanjing/" + head);
    tour.stop(pop_friend_event);
    tour.leave(pop_friend_event);
    tour.tap("sys_xuanjing/pnlCangKu");
    tour.stop(pop_xuanjing_storehouse, "all");
    tour.tap("pop_xuanjing_storehouse/pnlBtn3");
    tour.stop(pop_xuanjing_storehouse, "wine");
    tour.leave(pop_xuanjing_storehouse);
    tour.tap("sys_xuanjing/pnlDuiHuan");
    tour.waitFor("pop_xuanjing_qyshop/pnlTiao1");
    tour.stop(pop_xuanjing_qyshop, "exchange");
    tour.tap("pop_xuanjing_qyshop/pnlBtn2");
    tour.waitFor("pop_xuanjing_qyshop/pnlTiao2");
    tour.stop(pop_xuanjing_qyshop, "tasks");
    tour.tap("pop_xuanjing_qyshop/pnlBtn3");
    tour.waitFor("pop_xuanjing_qyshop/pnlTiao1");
    tour.stop(pop_xuanjing_qyshop, "rewards");
    tour.tap("pop_xuanjing_qyshop/btnGetMore");
    tour.stop(pop_qyvalue_get);
    tour.leave(pop_qyvalue_get);
    tour.leave(pop_xuanjing_qyshop);
    tour.tap("sys_xuanjing/pnlLevel");
    tour.waitFor("pop_xuanjing_lvup/pnlTiao");
    tour.stop(pop_xuanjing_lvup);
    tour.tap("pop_xuanjing_lvup/btnXiaoGuo");
    tour.stop(pop_xuanjing_lvup, "next level");
    tour.tap("pop_xuanjing_lvup/pnlEffectBg");
    // These two windows are opened directly with made-up contents, a rise from level 6 to 7 and a
    // relic with two kinds of goods, so the homeland does not have to be levelled for them.
    tour.visit(pop_xuanjing_upgrade, {.oldLv = 6, .nowLv = 7});
    tour.visit(pop_xuanjing_relic, {.confId = 1, .goodsList = {{GoodsId(100001), 5000}, {GoodsId(100045), 40}}});
    tour.leave(pop_xuanjing_lvup);
    tour.tap("sys_xuanjing/btnPreview");
    tour.stop(pop_xuanjing_open_preview, "first");
    tour.leave(pop_xuanjing_open_preview);
    // Opened a second time on purpose: the first opening and a later one are two separate stops.
    tour.tap("sys_xuanjing/btnPreview");
    tour.stop(pop_xuanjing_open_preview, "again");
    tour.leave(pop_xuanjing_open_preview);
    tour.tap("sys_xuanjing/btnJiLu");
    tour.waitFor("pop_xuanjing_guest/pnlCell");
    tour.stop(pop_xuanjing_guest);
    tour.leave(pop_xuanjing_guest);
    tour.tap("sys_xuanjing/btnHaoYou");
    tour.wait(1);
    tour.tap("sys_xuanjing/pnlTiao@南宫听雪/pnlHead");
    tour.stop(pop_firend_details_catalog);
    tour.leave(pop_firend_details_catalog);
    // The friends' list is opened again after the details of a friend were closed, before the tour
    // turns to the plays.
    tour.tap("sys_xuanjing/btnHaoYou");
    tour.wait(1);
    tour.tap("sys_xuanjing/btnWanFa");
    tour.stop(pop_xuanjing_wanfa, "plays");
    tour.leave(pop_xuanjing_wanfa);
    tour.tap("sys_xuanjing/btnSteward");
    tour.stop(pop_xuanjing_wanfa, "steward");
    tour.tap("pop_xuanjing_wanfa/pnlTiao1@剿灭山贼/btnKey");
    tour.stop(pop_xuanjing_choose_thief);
    tour.tap("pop_xuanjing_choose_thief/btn_confirm");
    tour.waitFor("pop_xuanjing_steward");
    // The steward's window gives way to the goods list by itself, so the stop is made after a
    // short delay and the list is awaited next, with up to 10 for it to come.
    tour.stop(pop_xuanjing_steward, {}, 0.5);
    tour.waitFor("pop_tips_goods_list", 10);
    tour.leave("pop_tips_goods_list");
    tour.leave(pop_xuanjing_wanfa);
    tour.leave(sys_xuanjing);
}

// What the homeland plays by itself: the preview after the clouds, and a trade run's fish leaving.
TOUR(homeland_opening) {
    tour.enter("veteran");
    // The values are set after entering, as they belong to the user, and before the homeland is
    // opened, so that the preview comes up without a tap.
    variables().setUserVar("firstOpenLv", 30);
    variables().setUserVar("enterXjLvLog", 30);
    model<XuanJingModel>().setPlayableDayuEff2(true);
    // Replaces the question for the run's state with a fixed answer, so that the homeland takes a
    // trade run to be under way without one being started.
    homelandPeers().exchange.getRunState = [] { return HomelandPeers::RunState::running; };
    tour.tap("win_botton/btnXuanJing");
    tour.waitFor("pop_xuanjing_open_preview", 5);
    tour.stop(pop_xuanjing_open_preview, "by itself");
    tour.leave(pop_xuanjing_open_preview);
    // The preview has to be closed before the scene can be dragged; the pause after the drag gives
    // the fish time to set off.
    tour.drag("sys_xuanjing/vwScene", {400, 0});
    tour.wait(5);
    tour.stop(sys_xuanjing, "the fish leaves");
    tour.leave(sys_xuanjing);
}

}  // namespace cloudstep
