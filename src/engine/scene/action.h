// Actions change a node over time. They are values: build one, keep it, run it on any number of nodes.
//
//     node.runAction(act::sequence(act::easeBackOut(act::scaleTo(0.3, 1)), act::call(guard([this] { shown(); }))));
//
// An action reads its starting values from the node when its turn comes, and even an instant one waits for the
// node's next step. Time left over by one member of a sequence goes to the next, so a long step loses nothing.
#pragma once

#include "engine/scene/geometry.h"
#include "platform/lifetime.h"

#include <memory>
#include <vector>

namespace cloudstep::act {

class Motion;

class Action {
public:
    // Does nothing and takes no time.
    Action();
    explicit Action(std::shared_ptr<const Motion> motion);

    // In seconds; infinite for an action that repeats for ever.
    double duration() const;
    const Motion& motion() const { return *_motion; }

private:
    std::shared_ptr<const Motion> _motion;
};

// Moves that run at the same time add up, also with changes that code makes to the position meanwhile.
Action moveBy(double seconds, Vec2 offset);
Action moveTo(double seconds, Vec2 position);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
Action jumpTo(double seconds, Vec2 position, float height, int jumps = 1);
// A cubic curve whose points are relative to the start.
Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
Action scaleBy(double seconds, float factor);
Action scaleBy(double seconds, float factorX, float factorY);
// Takes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
// Turns the node about its upright axis like a card: flip(t, 0, 90) ends edge-on, flip(t, 270, 90) comes back.
Action flip(double seconds, float fromDegrees, float byDegrees);

Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
Action grayTo(double seconds, float amount);
Action shineTo(double seconds, float amount);
Action blink(double seconds, int times);

// For nodes that are `HasPercent`.
Action progressTo(double seconds, float percent);
Action progressFromTo(double seconds, float from, float to);
// Calls `apply` at every step with the share of the time that has passed, ending on exactly 1.
Action tween(double seconds, Callback<float> apply);

Action delay(double seconds);
Action call(Callback<> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

// Runs an action along one of the curves of easing.h.
Action ease(Action action, float (*curve)(float));
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeQuadIn(Action action);
Action easeQuadOut(Action action);
Action easeExpoOut(Action action);
Action easeExpoInOut(Action action);
Action easeBackIn(Action action);
Action easeBackInOut(Action action);
Action easeElasticOut(Action action, float period = 0.3F);

}  // namespace cloudstep::act
