// The root of the scene. It steps the nodes, draws them, routes input to them and frees the removed ones.
// A frame is: input, step(), render(), endFrame().
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/node_scheduler.h"
#include "engine/scene/touch_router.h"

namespace cloudstep {

class Stage : public Node {
public:
    Stage();
    ~Stage() override;

    // The scheduler that step() drives, and that nodes take outside any SchedulerScope.
    NodeScheduler& scheduler() { return *_scheduler; }

    void step(float seconds);
    // Draws the scene between the caller's beginning and ending of the canvas's frame.
    void render(Canvas& canvas);
    // Runs what was put off to the frame's end, then frees the nodes removed since the last call.
    void endFrame();
    void atFrameEnd(Callback<> callback);
    // Ends a node that has no parent, as removeFromParent() does for one that has.
    void discard(std::unique_ptr<Node> node);

    // One touch at a time, in stage points. A new one cancels the one before.
    void beginTouch(Vec2 position);
    void moveTouch(Vec2 position);
    void endTouch(Vec2 position);
    void cancelTouch();
    bool isTouching() const;
    // Whether the touch under way has gone as far from where it began as a drag does.
    bool isDragging() const;
    // Cancels the touch for the thief's descendants and makes the thief hold it, without a touchBegan().
    void stealTouch(Node& thief);
    bool holdsTouch(const Node& node) const;
    // Hears every touch before the nodes do, and cannot stop it.
    void addTouchObserver(Callback<const Touch&> observer);
    // What the last tap did ends there: touches that begin within `seconds` of its end go nowhere, so that the second
    // tap of a double tap does not land on what the first one uncovered. Of no effect once that time has passed.
    void quietAfterLastTap(double seconds);
    // Whether a touch that began now would go nowhere, for that quiet.
    bool isQuiet() const;

    // The nodes that a touch there would be offered to, topmost first, ending with the first that swallows.
    std::vector<Node*> touchTargetsAt(Vec2 position);
    // All the nodes that take touches there, topmost first, those below the first that swallows too.
    std::vector<Node*> touchNodesAt(Vec2 position);
    // The topmost of them, or null.
    Node* touchTargetAt(Vec2 position);
    // The screen now shows the scene as it stands: where its touches land is remembered, until the next call.
    void markShown();
    // Whether a touch that begins there now is offered the nodes that the scene offered there when last marked shown,
    // in the same places, down to the first that swallows it.
    bool offersAsShown(Vec2 position) const;

    void scrollWheel(Vec2 position, Vec2 notches);

    // The node that gets keys and typed text; null for none. Leaving the stage gives up the focus.
    void setFocus(Node* node);
    Node* getFocus() const { return _focus.get(); }
    void sendKey(const KeyInput& event);
    void sendText(std::string_view text);
    void sendComposition(std::string_view unfinished);
    void addKeyListener(Callback<const KeyInput&> listener);

private:
    friend class Node;
    friend class SchedulerScope;

    void nodeLeft(Node& node);

    std::shared_ptr<NodeScheduler> _current;
    std::unique_ptr<TouchRouter> _touches;
    std::vector<std::unique_ptr<Node>> _removed;
    std::vector<Callback<>> _atFrameEnd;
    std::vector<Callback<const KeyInput&>> _keyListeners;
    Weak<Node> _focus;
    TouchPlaces _shownPlaces;
};

Stage& stage();

}  // namespace cloudstep
