// Finds the nodes under a new touch and keeps them informed until it ends. Only the stage uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/touch.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Node;

// Where a node that takes touches stood at one moment, and what else decided its touches then.
struct TouchPlace {
    Weak<Node> node;
    Affine world;
    Size size;
    // The world points that a touch on it may land on, its clipping ancestors' boxes cut in.
    Rect reach;
    std::uint64_t state = 0;
    int globalOrder = 0;
    bool swallows = true;

    // The same node, taking touches just where it did.
    bool operator==(const TouchPlace& other) const;
};
// Every node that takes touches, in the order that a touch is offered to those under it.
using TouchPlaces = std::vector<TouchPlace>;

class TouchRouter {
public:
    explicit TouchRouter(Node& root) : _root(root) {}

    void begin(Vec2 position);
    void move(Vec2 position);
    void finish(TouchPhase phase, Vec2 position);
    void cancel() { finish(TouchPhase::Cancelled, _touch.position); }
    bool isTouching() const { return _touching; }
    bool isDragging() const;

    void steal(Node& thief);
    void cancelFor(Node& holder);
    bool holds(const Node& node) const;
    void addObserver(Callback<const Touch&> observer);
    // Touches that begin less than `seconds` after the last tap ended go nowhere, and so do those that follow them as
    // closely.
    void quietAfterLastTap(double seconds);
    bool isQuiet() const;

    // Every touch-enabled node under the point, topmost first.
    std::vector<Node*> nodesAt(Vec2 position) const;
    void takePlaces(TouchPlaces& places) const;
    // Whether a touch that begins there now is offered just the nodes that it would have been offered when `then` was
    // taken, in the same places and order, down to the first that swallows it.
    bool offersAsIn(const TouchPlaces& then, Vec2 position) const;
    void scrollWheel(Vec2 position, Vec2 notches) const;

private:
    void advance(TouchPhase phase, Vec2 position);
    void deliverToHolders();
    void deliver(Node& holder, const Touch& touch);
    void tellAncestors(Node& holder, const Touch& touch);
    void letGo(const Node& holder);

    Node& _root;
    Touch _touch;
    std::vector<Weak<Node>> _holders;
    std::vector<Callback<const Touch&>> _observers;
    bool _touching = false;
    std::optional<double> _lastTapEndMs;
    double _quietUntilMs = 0;
    double _quietMs = 0;
    bool _hushed = false;  // The touch under way began in the quiet.
};

}  // namespace cloudstep
