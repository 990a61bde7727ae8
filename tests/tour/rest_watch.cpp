#include "tour/rest_watch.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/layout/timeline.h"
#include "engine/scene/node.h"
#include "engine/scene/node_motion.h"
#include "engine/scene/stage.h"
#include "engine/scene/touch.h"
#include "engine/skeleton/skeleton.h"
#include "platform/fault.h"
#include "ui/lookup.h"
#include "ui/view.h"
#include "ui/window.h"

namespace cloudstep {
namespace {

// How long after a window shows its frames are judged. Later motions are the screen's own life, and the tour's stops
// are taken by then.
constexpr double kJudgedSeconds = 3;
// A move this far, in points, is one that a player sees.
constexpr float kLeastMove = 2;

using Percents = std::map<const Node*, float>;

struct Look {
    std::map<const Node*, RestWatch::Place> places;
    Percents percents;
    // Whether a part of the window below its layout, whose opening moves the whole, is in motion.
    bool moving = false;
};

// How far one edge went and the other with it: a part that grows or shrinks with one edge in place, as a text typed
// out line by line or a row that fills from its start, has not moved, and what it holds is judged on its own.
float movedBy(float low, float high) {
    if ((low > 0) != (high > 0)) return 0;
    return std::abs(low) < std::abs(high) ? low : high;
}

// Only what moves a node, its position, size, scale or turn, is a motion of its own and carries what it holds: a fade,
// a tint, a delay or a call is none. A bar that fills moves what it holds with its fill, as a marker at its head,
// whatever makes it fill. What moves for ever, as a looping effect, is the window's life and is left out.
void lookAt(const Node& node, const Rect& layout, const Percents& before, Look& look, bool carried, bool isLayout) {
    if (!node.isVisible()) return;
    const NodeMotion byActions = runningMotion(node);
    const NodeMotion byTimeline = motionByTimeline(node);
    if (byActions.forever || byTimeline.forever) return;
    const auto* skeleton = dynamic_cast<const Skeleton*>(&node);
    bool ownMotion = byActions.once || byTimeline.once || (skeleton && skeleton->animationTimeLeft() > 0);
    if (const auto* bar = dynamic_cast<const HasPercent*>(&node)) {
        const float percent = bar->getPercent();
        look.percents.emplace(&node, percent);
        const auto was = before.find(&node);
        ownMotion = ownMotion || (was != before.end() && was->second != percent);
    }
    if (!isLayout) {
        carried = carried || ownMotion;
        look.moving = look.moving || ownMotion;
        const Rect box = node.getWorldBox();
        const auto share = [&](float x, float y) {
            return Vec2{(x - layout.minX()) / layout.width, (y - layout.minY()) / layout.height};
        };
        // A holder without a size, as a label's body set at its foot, shows nothing but what it holds.
        const bool holder = box.width < 1 && box.height < 1 && !node.ownedNodes().empty();
        if (!holder)
            look.places.emplace(&node, RestWatch::Place{.low = share(box.minX(), box.minY()),
                                                        .high = share(box.maxX(), box.maxY()),
                                                        .carried = carried});
    }
    for (const auto& child : node.ownedNodes()) lookAt(*child, layout, before, look, carried, false);
}

}  // namespace

void RestWatch::look(double now) {
    // A reboot makes the stage anew.
    if (const Node* current = &stage(); current != _stage) {
        _stage = current;
        _watching.renew();
        stage().addTouchObserver(_watching.guard([this](const Touch&) { _touched = true; }));
    }
    const bool touched = std::exchange(_touched, false);
    // The bars lay themselves out for each window that wants them as it comes on screen, as the top bar puts the
    // slots of the screen that it serves: what a bar moves in that frame answers the window that came.
    std::set<std::string, std::less<>> onScreen;
    std::set<std::string_view> served;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        onScreen.insert(view->getUiName());
        if (_onScreen.contains(view->getUiName())) continue;
        for (const auto& [bar, window] : {std::pair{VC::TOP, win_top.name}, {VC::BOTTON, win_botton.name}}) {
            if (view->row()->wantsBar(bar)) served.insert(window);
        }
    }
    _onScreen = std::move(onScreen);
    std::set<std::string, std::less<>> shown;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        const VC::Kind kind = view->row()->wtype;
        // The battle field plays its fight from its first frame, which the battle's own looks judge.
        if (kind == VC::UNIT || kind == VC::GUIDE || view->getConfName() == "sys_battle") continue;
        if (viewMgr().findPermanentUI(view->getConfName()) == view) continue;
        const std::string& name = *shown.emplace(view->getUiName()).first;
        const auto [entry, isNew] = _windows.try_emplace(name, Watched{.since = now});
        Watched& watched = entry->second;
        if (touched) watched.done = true;
        if (watched.done || now - watched.since > kJudgedSeconds) continue;
        // The layout is what the opening scales or slides: what moves within it is judged.
        const Widget& layout = view->getUiNode();
        const Rect box = layout.getWorldBox();
        if (box.width < 1 || box.height < 1) continue;
        Look look;
        lookAt(layout, box, watched.percents, look, false, true);
        const bool answers = served.contains(view->getConfName());
        const Node* pushed = nullptr;
        Vec2 by;
        for (const auto& [node, place] : look.places) {
            const auto before = watched.places.find(node);
            if (answers || !look.moving || place.carried || before == watched.places.end() || before->second.carried)
                continue;
            const Place& was = before->second;
            const Vec2 shift(movedBy(place.low.x - was.low.x, place.high.x - was.high.x) * box.width,
                             movedBy(place.low.y - was.low.y, place.high.y - was.high.y) * box.height);
            if (std::abs(shift.x) < kLeastMove && std::abs(shift.y) < kLeastMove) continue;
            if (!pushed || std::abs(shift.x) + std::abs(shift.y) > std::abs(by.x) + std::abs(by.y)) {
                pushed = node;
                by = shift;
            }
        }
        watched.places = std::move(look.places);
        watched.percents = std::move(look.percents);
        if (!pushed) continue;
        watched.done = true;
        reportFault(fmt::format(
            "{}: what it shows moved by itself before any touch, pushed by a motion of another of its parts [{:.2f} s "
            "after it was shown, {} by {:+.0f}, {:+.0f}]",
            view->getConfName(), now - watched.since, namesDown(*view, *pushed), by.x, by.y));
    }
    std::erase_if(_windows, [&](const auto& entry) { return !shown.contains(entry.first); });
}

}  // namespace cloudstep
