// Actions that change one thing about a node.
#include "engine/scene/action.h"

#include <cmath>

#include "engine/scene/motion.h"
#include "engine/scene/node.h"
#include "platform/fault.h"

namespace cloudstep::act {
namespace {

// One run of a change. The share is not clamped: an easing that seeks before the start or past the
// end gives `_apply` a share below 0 or above 1, which carries the change beyond its endpoints.
template <class Apply>
class ChangePlayer : public Playing {
public:
    ChangePlayer(double duration, Apply apply) : _duration(duration), _apply(std::move(apply)) {}

    void seek(Run& run, double seconds) override {
        if (_duration > 0) {
            _apply(run.node, static_cast<float>(seconds / _duration));
        } else if (!std::exchange(_happened, true)) {
            _apply(run.node, 1.F);
        }
    }

private:
    double _duration;
    Apply _apply;
    bool _happened = false;
};

template <class Begin>
class Change : public Motion {
public:
    Change(double seconds, bool moves, Begin begin) : Motion(seconds, moves), _begin(std::move(begin)) {}

    std::unique_ptr<Playing> start(Node& node) const override {
        // `_begin` is called anew for each run, so one action can run on many nodes, or repeatedly
        // on one, and each run has starting values of its own.
        return std::make_unique<ChangePlayer<decltype(_begin(node))>>(duration, _begin(node));
    }

private:
    Begin _begin;
};

// These become Motion::moves, which composites pass on from their members. A wrong flag therefore
// also reaches every sequence, group, repeat or easing built from the action.
constexpr bool kMoves = true;
constexpr bool kLooks = false;

// `begin(node)` notes the starting values and returns the function that applies a share of the change, which moves
// the node or changes only how it looks.
template <class Begin>
Action change(double seconds, bool moves, Begin begin) {
    return Action(std::make_shared<Change<Begin>>(seconds, moves, std::move(begin)));
}

// For a change that needs no starting values.
template <class Apply>
Action overAction(double seconds, bool moves, Apply apply) {
    return change(seconds, moves, [apply](Node&) { return apply; });
}

template <class Deed>
Action instant(bool moves, Deed deed) {
    // A duration of zero makes ChangePlayer carry out the deed just once a run.
    return overAction(0, moves, [deed](Node& node, float) { deed(node); });
}

Action propertyTo(double seconds, float (Node::*get)() const, void (Node::*set)(float), float to) {
    return change(seconds, kLooks, [=](Node& target) {
        // `from` is read when the run starts, not when the action is built, so a change later in a
        // sequence sets out from what the earlier ones left.
        return [=, from = (target.*get)()](Node& node, float t) { (node.*set)(std::lerp(from, to, t)); };
    });
}

Vec2 between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Follows `path(start, t)`, shifted by whatever else has moved the node since the start.
template <class Path>
Action follow(double seconds, Path path) {
    return change(seconds, kMoves, [path](Node& target) {
        const Vec2 start = target.getPosition();
        return [path, start, last = start, drift = Vec2{}](Node& node, float t) mutable {
            // Whatever separates the node from where this run last put it was done by someone
            // else, and is kept. If a move by 100 from 0 has set 50 and other code then sets 60,
            // the drift is 10, and at t = 0.6 the node goes to 60 + 10 = 70. This is how
            // simultaneous moves add up, each seeing the other's steps as drift.
            drift += node.getPosition() - last;
            last = path(start, t) + drift;
            node.setPosition(last);
        };
    });
}

// The phase runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) peaks at 1 halfway.
// With two jumps, t = 0.25 gives phase 0.5 and the full height; at t = 1 the phase is back to 0,
// so the node lands without any height left over.
Vec2 hop(float height, int jumps, float t) {
    const float phase = t * static_cast<float>(jumps) - std::floor(t * static_cast<float>(jumps));
    return {0, height * 4 * phase * (1 - phase)};
}

// The Bernstein form of a cubic curve: the weights add up to 1, so t = 0 gives exactly `start` and
// t = 1 exactly `end`.
Vec2 cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

auto scaling(const Node& target, Vec2 to) {
    return [to, from = Vec2{target.getScaleX(), target.getScaleY()}](Node& node, float t) {
        const Vec2 scale = between(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

// The turn is added as it stands, not shortened, so 720 degrees goes round twice.
auto turning(const Node& target, float degrees) {
    return [degrees, from = target.getRotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
}

// Called when the action starts on a node, so running it on an unsuitable one fails then and not
// when the action is built.
HasPercent& percentOf(Node& node) {
    auto* bar = dynamic_cast<HasPercent*>(&node);
    if (!bar) fail("node \"{}\" shows no percentage", node.getName());
    return *bar;
}

auto progressing(HasPercent& bar, float from, float to) {
    // `bar` is the running node itself under its other interface, so the node passed to each step
    // is not needed.
    return [&bar, from, to](Node&, float t) { bar.setPercent(std::lerp(from, to, t)); };
}

}  // namespace

Action moveBy(double seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action moveTo(double seconds, Vec2 position) {
    return follow(seconds, [=](Vec2 start, float t) { return between(start, position, t); });
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return between(start, position, t) + hop(height, jumps, t); });
}

Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The curve is worked out from the origin and then added to the start, as its points are
    // relative.
    return follow(seconds, [=](Vec2 start, float t) { return start + cubic({}, control1, control2, end, t); });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return change(seconds, kMoves, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(double seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(double seconds, float factorX, float factorY) {
    return change(seconds, kMoves, [=](Node& node) {
        // The target is the scale found at the start times the factor, so runs in succession
        // compound: doubling twice from 1 ends at 4.
        return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
    });
}

Action rotateTo(double seconds, float degrees) {
    return change(seconds, kMoves, [=](Node& target) {
        // The remainder lies between -180 and 180, which picks the shorter way. From 350 to 10 the
        // turn is 20, so the rotation runs from -10, which looks the same as 350, up to 10.
        // Counting back from `degrees` makes it end on exactly the value asked for.
        const float turn = std::remainder(degrees - target.getRotation(), 360.F);
        return [=](Node& node, float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Action rotateBy(double seconds, float degrees) {
    return change(seconds, kMoves, [=](Node& node) { return turning(node, degrees); });
}

Action flip(double seconds, float fromDegrees, float byDegrees) {
    return overAction(seconds, kMoves, [=](Node& node, float t) { node.setRotationY(fromDegrees + byDegrees * t); });
}

Action fadeTo(double seconds, int opacity) {
    return change(seconds, kLooks, [=](Node& target) {
        return [=, from = target.getOpacity()](Node& node, float t) {
            // Rounded to the nearest step, not cut off: halfway from 0 to 255 is 128. The value is
            // not limited here if an easing overshoots.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return change(seconds, kLooks, [=](Node& target) {
        return [=, from = target.getColor()](Node& node, float t) { node.setColor(mix(from, color, t)); };
    });
}

Action grayTo(double seconds, float amount) {
    return propertyTo(seconds, &Node::getGrayAmount, &Node::setGrayAmount, amount);
}

Action shineTo(double seconds, float amount) {
    return propertyTo(seconds, &Node::getShineAmount, &Node::setShineAmount, amount);
}

Action blink(double seconds, int times) {
    return change(seconds, kLooks, [=](Node& target) {
        return [=, before = target.isVisible()](Node& node, float t) {
            // Each blink is hidden for its first half and shown for its second: with two, the node
            // is hidden until t = 0.25 and shown until 0.5. The end restores the visibility found
            // at the start, so a hidden node shows during the blinks and ends hidden.
            node.setVisible(t >= 1 ? before : std::fmod(t * static_cast<float>(times), 1.F) >= 0.5F);
        };
    });
}

Action progressTo(double seconds, float percent) {
    return change(seconds, kLooks, [=](Node& node) {
        HasPercent& bar = percentOf(node);
        return progressing(bar, bar.getPercent(), percent);
    });
}

Action progressFromTo(double seconds, float from, float to) {
    // Unlike progressTo(), this does not read the bar's present value, so the bar jumps to `from`
    // at the first step.
    return change(seconds, kLooks, [=](Node& node) { return progressing(percentOf(node), from, to); });
}

Action tween(double seconds, Callback<float> apply) {
    // Code in `apply` could move the node, so the action counts as moving; tweenInPlace() is for
    // callbacks that do not.
    return overAction(seconds, kMoves, [apply](Node&, float t) { apply(t); });
}

Action tweenInPlace(double seconds, Callback<float> apply) {
    return overAction(seconds, kLooks, [apply](Node&, float t) { apply(t); });
}

Action delay(double seconds) {
    // Changes nothing; its duration alone holds back what follows in a sequence.
    return overAction(seconds, kLooks, [](Node&, float) {});
}

Action call(Callback<> callback) {
    return instant(kLooks, [callback](Node&) { callback(); });
}

Action place(Vec2 position) {
    return instant(kMoves, [=](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant(kLooks, [](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant(kLooks, [](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant(kLooks, [](Node& node) { node.removeFromParent(); });
}

}  // namespace cloudstep::act
