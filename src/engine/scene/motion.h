// The inside of actions: a Motion is the shared, unchanging description, a Playing one run of it on one node.
#pragma once

#include <memory>

#include "platform/lifetime.h"

namespace cloudstep {
class Node;
}

namespace cloudstep::act {

class Action;

// Steps are summed in floating point, so sixty of 1/60 s must still count as a whole second.
inline constexpr double kTimeTolerance = 1e-5;

struct Run {
    Node& node;
    // A callback may stop the action that it is part of; nothing more of that action may happen then.
    bool stopped = false;
};

class Playing {
public:
    virtual ~Playing() = default;
    // Brings the node to this time since the start: exactly the duration at the end, and for a moment
    // outside the duration under an easing that overshoots.
    virtual void seek(Run& run, double seconds) = 0;
};

class Motion {
public:
    Motion(double seconds, bool moves) : duration(seconds > 0 ? seconds : 0), moves(moves) {}
    virtual ~Motion() = default;

    // The result may refer to this motion.
    virtual std::unique_ptr<Playing> start(Node& node) const = 0;
    bool endedBy(double seconds) const { return seconds + kTimeTolerance >= duration; }

    const double duration;
    // Whether it changes where the node stands, its size, scale or turn, rather than how it looks, or nothing at all.
    const bool moves;
};

// A tween that moves nothing of the node that runs it, or only nodes that know of it, as a timeline whose tracks tell
// what they move.
Action tweenInPlace(double seconds, Callback<float> apply);

}  // namespace cloudstep::act
