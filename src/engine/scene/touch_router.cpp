/*
 * Follows one touch from begin() to finish() and delivers it to the nodes that claimed it, the
 * holders. A new touch is offered down the list from nodesAt() until a claiming node swallows it;
 * later phases go to the holders alone, with their ancestors told first so that one of them can
 * steal the touch. Handlers may remove nodes, steal or cancel at each call, so the loops run over
 * copies of weak references and check the state again after each call. The same tree walk also
 * records where nodes take touches, to compare two moments.
 */
#include "engine/scene/touch_router.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// As far as a scroll view lets a finger go before it takes the touch for a drag.
constexpr float kDragDistance = 12;

double nowMs() {
    return service<Clock>().nowMs();
}

struct Hit {
    Node* node;
    int globalOrder;
};

// Walks in reverse drawing order.
void collectHits(Node& node, Vec2 position, int globalOrder, std::vector<Hit>& hits) {
    if (!node.isVisible()) return;
    // A node is at least as high as its ancestors: under a parent of order 5, a child of order 2
    // counts as 5.
    globalOrder = std::max(globalOrder, node.getGlobalZOrder());
    const auto& children = node.ownedNodes();
    auto child = children.rbegin();
    // Children of local order 0 and up are drawn over their parent and so come before it; the
    // negative ones follow it below. This relies on the children being sorted by local order.
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        collectHits(**child, position, globalOrder, hits);
    }
    if (node.isTouchEnabled() && node.hitTest(position) && node.isUnclippedAt(position)) {
        hits.push_back({&node, globalOrder});
    }
    for (; child != children.rend(); ++child) collectHits(**child, position, globalOrder, hits);
}

// As collectHits() walks, every node that takes touches, wherever they land: a clipping node cuts its children's
// reach to its box, up to one drawn in a global order of its own.
void collectPlaces(const Node& node, const Affine& parentWorld, const Rect& clip, int globalOrder,
                   TouchPlaces& places) {
    const auto& children = node.ownedNodes();
    // A leaf that takes no touches adds nothing, so its transform need not be worked out.
    if (!node.isVisible() || (children.empty() && !node.isTouchEnabled())) return;
    globalOrder = std::max(globalOrder, node.getGlobalZOrder());
    const Affine world = parentWorld * node.toParent();
    const Rect ownClip = node.getGlobalZOrder() > 0 ? Node::TouchShape::kEverywhere : clip;
    const Rect childClip = node.isClippingEnabled() ? ownClip.intersection(world.apply(node.getLocalBox())) : ownClip;
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        collectPlaces(**child, world, childClip, globalOrder, places);
    }
    if (node.isTouchEnabled()) {
        const Node::TouchShape shape = node.touchShape();
        places.push_back({.node = const_cast<Node*>(&node),
                          .world = world,
                          .size = node.getContentSize(),
                          .reach = world.apply(shape.reach).intersection(ownClip),
                          .state = shape.state,
                          .globalOrder = globalOrder,
                          .swallows = node.isSwallowTouches()});
    }
    for (; child != children.rend(); ++child) collectPlaces(**child, world, childClip, globalOrder, places);
}

}  // namespace

// A place whose node has died equals nothing, so two dead nodes are not taken for the same one.
bool TouchPlace::operator==(const TouchPlace& other) const {
    return node && node == other.node.get() && world == other.world && size == other.size && reach == other.reach &&
           state == other.state && globalOrder == other.globalOrder && swallows == other.swallows;
}

void TouchRouter::takePlaces(TouchPlaces& places) const {
    places.clear();
    collectPlaces(_root, {}, Node::TouchShape::kEverywhere, 0, places);
    // Stable, so that nodes of equal global order keep the topmost-first order of the walk.
    std::ranges::stable_sort(places, std::greater<>(), &TouchPlace::globalOrder);
}

// Nodes whose places are the same take a touch at the point as each other; those that cannot reach it do not matter.
bool TouchRouter::offersAsIn(const TouchPlaces& then, Vec2 position) const {
    TouchPlaces now;
    takePlaces(now);
    const auto reaches = [&](const TouchPlace& place) { return place.reach.contains(position); };
    auto before = then.begin();
    auto after = now.begin();
    for (;; ++before, ++after) {
        // Both lists skip to their next place that reaches the point. They must run out together;
        // if one has a place left over, the offer has changed.
        before = std::find_if(before, then.end(), reaches);
        after = std::find_if(after, now.end(), reaches);
        if (before == then.end() || after == now.end()) return before == then.end() && after == now.end();
        if (!(*before == *after)) return false;
        const Node& node = *after->node;
        // The reach is only a box, so the node itself is asked whether it really takes the point
        // before the search ends at it. The node is alive here, as the comparison above fails for
        // a dead one.
        if (after->swallows && node.hitTest(position) && node.isUnclippedAt(position)) return true;
    }
}

std::vector<Node*> TouchRouter::nodesAt(Vec2 position) const {
    std::vector<Hit> hits;
    collectHits(_root, position, 0, hits);
    std::ranges::stable_sort(hits, std::greater<>(), &Hit::globalOrder);
    std::vector<Node*> nodes;
    for (const Hit& hit : hits) nodes.push_back(hit.node);
    return nodes;
}

void TouchRouter::begin(Vec2 position) {
    // A touch still under way ends first, so its holders get their Cancelled before the new Began.
    cancel();
    _hushed = nowMs() < _quietUntilMs;
    if (_hushed) return;
    _touching = true;
    // The start is set before advance(), which carries it over into each later phase.
    _touch.start = _touch.position = position;
    advance(TouchPhase::Began, position);

    const std::vector<Node*> under = nodesAt(position);
    for (const Weak<Node>& candidate : std::vector<Weak<Node>>(under.begin(), under.end())) {
        Node* node = candidate.get();
        // Checked for each candidate, since an observer or an earlier node's handler may have
        // ended the touch or removed, hidden or disabled this node.
        if (!_touching || !node || !node->isShown() || !node->isTouchEnabled()) continue;
        // A node that stole the touch during this loop holds it already and gets no touchBegan(),
        // but it can still swallow.
        if (!holds(*node)) {
            bool claimed = true;
            contain("touch", [&] { claimed = node->touchBegan(_touch); });
            // A node that declines the touch does not swallow it either: the next one below is
            // asked.
            if (!claimed) continue;
            _holders.push_back(candidate);
            tellAncestors(*node, _touch);
        }
        if (node->isSwallowTouches()) return;
    }
}

void TouchRouter::move(Vec2 position) {
    if (!_touching || position == _touch.position) return;
    advance(TouchPhase::Moved, position);
    deliverToHolders();
}

void TouchRouter::finish(TouchPhase phase, Vec2 position) {
    // A hushed touch renews the quiet when it ends. With a quiet of 300 ms after a tap that ended
    // at 1000, a touch from 1200 to 1250 goes nowhere and moves the end of the quiet from 1300 to
    // 1550.
    if (std::exchange(_hushed, false)) _quietUntilMs = nowMs() + _quietMs;
    // Cleared before the handlers run, so that a cancel() from one of them does not finish the
    // touch twice.
    if (!std::exchange(_touching, false)) return;
    if (phase == TouchPhase::Ended) _lastTapEndMs = nowMs();
    advance(phase, position);
    deliverToHolders();
    _holders.clear();
}

void TouchRouter::advance(TouchPhase phase, Vec2 position) {
    _touch = {phase, position, _touch.start};
    std::erase_if(_observers, [](const auto& observer) { return !observer; });
    for (const auto& observer : std::vector(_observers)) contain("touch", [&] { observer(_touch); });
}

void TouchRouter::deliverToHolders() {
    // Copied, so that all holders get the same phase and position even if a handler changes
    // _touch.
    const Touch touch = _touch;
    for (const Weak<Node>& holder : std::vector(_holders)) {
        if (!holder || !holds(*holder)) continue;
        // A holder that has left the stage gets a Cancelled in place of this phase.
        if (!holder->isOnStage()) {
            cancelFor(*holder);
            continue;
        }
        tellAncestors(*holder, touch);
        // An ancestor may have stolen the touch just now.
        if (!holder || !holds(*holder)) continue;
        // On the last phase the holder lets go before it is told, so holds() is already false in
        // its handler and a steal from there cannot cancel it as well.
        if (touch.phase != TouchPhase::Moved) letGo(*holder);
        deliver(*holder, touch);
    }
}

void TouchRouter::deliver(Node& holder, const Touch& touch) {
    contain("touch", [&] {
        switch (touch.phase) {
            case TouchPhase::Began: break;
            case TouchPhase::Moved: holder.touchMoved(touch); break;
            case TouchPhase::Ended: holder.touchEnded(touch); break;
            case TouchPhase::Cancelled: holder.touchCancelled(touch); break;
        }
    });
}

void TouchRouter::tellAncestors(Node& holder, const Touch& touch) {
    // Stops climbing as soon as an ancestor's handler has destroyed the holder or taken the touch
    // from it.
    for (Node* node = holder.getParent(); node && holder.alive() && holds(holder); node = node->getParent()) {
        contain("touch", [&] { node->descendantTouched(holder, touch); });
    }
}

bool TouchRouter::isDragging() const {
    // Measures where the touch is now, not the farthest it has been: 12 points out is a drag, and
    // back at 5 it no longer is.
    return _touching && _touch.position.distance(_touch.start) >= kDragDistance;
}

void TouchRouter::steal(Node& thief) {
    if (!_touching) return;
    for (const Weak<Node>& holder : std::vector(_holders)) {
        // Holders outside the thief's subtree keep the touch and go on hearing of it.
        if (holder && holder != &thief && holder->isWithin(thief)) cancelFor(*holder);
    }
    if (!holds(thief)) _holders.emplace_back(thief);
}

void TouchRouter::cancelFor(Node& holder) {
    if (!holds(holder)) return;
    letGo(holder);
    // The phase is changed in a copy, as the touch itself goes on for the other holders.
    Touch touch = _touch;
    touch.phase = TouchPhase::Cancelled;
    deliver(holder, touch);
}

void TouchRouter::letGo(const Node& holder) {
    std::erase_if(_holders, [&](const Weak<Node>& held) { return held == &holder; });
}

bool TouchRouter::holds(const Node& node) const {
    return std::ranges::any_of(_holders, [&](const Weak<Node>& held) { return held == &node; });
}

void TouchRouter::quietAfterLastTap(double seconds) {
    if (!_lastTapEndMs) return;
    _quietMs = seconds * 1000;
    // Counted from the end of the tap, not from this call: 0.3 seconds after a tap that ended at
    // 1000 ms lasts until 1300, whenever it is asked for. max() keeps a shorter request from
    // cutting a longer quiet.
    _quietUntilMs = std::max(_quietUntilMs, *_lastTapEndMs + _quietMs);
}

bool TouchRouter::isQuiet() const {
    return nowMs() < _quietUntilMs;
}

void TouchRouter::addObserver(Callback<const Touch&> observer) {
    _observers.push_back(std::move(observer));
}

void TouchRouter::scrollWheel(Vec2 position, Vec2 notches) const {
    for (Node* target : nodesAt(position)) {
        // Each target passes the wheel up through its ancestors until one takes it. Only when none
        // does is the next target below tried, unless this one swallows.
        for (Node* node = target; node; node = node->getParent()) {
            if (node->wheelScrolled(notches)) return;
        }
        if (target->isSwallowTouches()) return;
    }
}

}  // namespace cloudstep
