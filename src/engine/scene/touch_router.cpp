#include "engine/scene/touch_router.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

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
    globalOrder = std::max(globalOrder, node.getGlobalZOrder());
    const auto& children = node.ownedNodes();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        collectHits(**child, position, globalOrder, hits);
    }
    if (node.isTouchEnabled() && node.hitTest(position) && node.isUnclippedAt(position)) {
        hits.push_back({&node, globalOrder});
    }
    for (; child != children.rend(); ++child) collectHits(**child, position, globalOrder, hits);
}

}  // namespace

std::vector<Node*> TouchRouter::nodesAt(Vec2 position) const {
    std::vector<Hit> hits;
    collectHits(_root, position, 0, hits);
    std::ranges::stable_sort(hits, std::greater<>(), &Hit::globalOrder);
    std::vector<Node*> nodes;
    for (const Hit& hit : hits) nodes.push_back(hit.node);
    return nodes;
}

void TouchRouter::begin(Vec2 position) {
    cancel();
    _hushed = nowMs() < _quietUntilMs;
    if (_hushed) return;
    _touching = true;
    _touch.start = _touch.position = position;
    advance(TouchPhase::Began, position);

    const std::vector<Node*> under = nodesAt(position);
    for (const Weak<Node>& candidate : std::vector<Weak<Node>>(under.begin(), under.end())) {
        Node* node = candidate.get();
        if (!_touching || !node || !node->isShown() || !node->isTouchEnabled()) continue;
        if (!holds(*node)) {
            bool claimed = true;
            contain("touch", [&] { claimed = node->touchBegan(_touch); });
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
    if (std::exchange(_hushed, false)) _quietUntilMs = nowMs() + _quietMs;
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
    const Touch touch = _touch;
    for (const Weak<Node>& holder : std::vector(_holders)) {
        if (!holder || !holds(*holder)) continue;
        if (!holder->isOnStage()) {
            cancelFor(*holder);
            continue;
        }
        tellAncestors(*holder, touch);
        // An ancestor may have stolen the touch just now.
        if (!holder || !holds(*holder)) continue;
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
    for (Node* node = holder.getParent(); node && holder.alive() && holds(holder); node = node->getParent()) {
        contain("touch", [&] { node->descendantTouched(holder, touch); });
    }
}

void TouchRouter::steal(Node& thief) {
    if (!_touching) return;
    for (const Weak<Node>& holder : std::vector(_holders)) {
        if (holder && holder != &thief && holder->isWithin(thief)) cancelFor(*holder);
    }
    if (!holds(thief)) _holders.emplace_back(thief);
}

void TouchRouter::cancelFor(Node& holder) {
    if (!holds(holder)) return;
    letGo(holder);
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
        for (Node* node = target; node; node = node->getParent()) {
            if (node->wheelScrolled(notches)) return;
        }
        if (target->isSwallowTouches()) return;
    }
}

}  // namespace cloudstep
