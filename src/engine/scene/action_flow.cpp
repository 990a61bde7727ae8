// Actions made of other actions: sequences, parallel groups, repeats and easings.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/scene/action.h"
#include "engine/scene/easing.h"
#include "engine/scene/motion.h"

namespace cloudstep::act {
namespace {

// A motion whose runs are a `Player` made from its description.
template <class Player, class Description>
class Composite : public Motion {
public:
    Composite(double seconds, bool moves, Description description)
        : Motion(seconds, moves), _description(std::move(description)) {}
    // The players keep references into `_description`, so the motion must outlive every run
    // started from it. The node is not used here, because members start later, on the node of the
    // run.
    std::unique_ptr<Playing> start(Node&) const override { return std::make_unique<Player>(_description); }

private:
    Description _description;
};

template <class Player, class Description>
Action compose(double seconds, bool moves, Description description) {
    return Action(std::make_shared<Composite<Player, Description>>(seconds, moves, std::move(description)));
}

bool anyMoves(const std::vector<Action>& actions) {
    return std::ranges::any_of(actions, [](const Action& action) { return action.motion().moves; });
}

// One member of a composite, started when it is first needed.
class Member {
public:
    void seek(Run& run, const Motion& motion, double seconds) {
        // Starting late matters: the member reads its starting values now, after earlier members
        // have done their work.
        if (!_playing) _playing = motion.start(run.node);
        _playing->seek(run, seconds);
    }

    // True when the motion has ended; the next call starts afresh.
    bool advance(Run& run, const Motion& motion, double seconds) {
        const bool ended = motion.endedBy(seconds);
        // The last step is sought at exactly the duration, even if more time has passed, so a
        // change ends on a share of exactly 1. Dropping the player afterwards makes the next round
        // of a repeat read fresh starting values.
        seek(run, motion, ended ? motion.duration : seconds);
        if (ended) _playing.reset();
        return ended;
    }

private:
    std::unique_ptr<Playing> _playing;
};

class SequencePlayer : public Playing {
public:
    explicit SequencePlayer(const std::vector<Action>& actions) : _actions(actions) {}

    void seek(Run& run, double seconds) override {
        // Time left over goes on to the next member: with members of 0.3 and 0.5 seconds, seeking
        // 0.4 ends the first and takes the second to 0.1. Members that have ended are not reopened
        // when an easing turns time back. `run.stopped` is checked before each member, as the one
        // before may have stopped the run.
        while (_next < _actions.size() && !run.stopped) {
            const Motion& motion = _actions[_next].motion();
            if (!_current.advance(run, motion, seconds - _begun)) return;
            _begun += motion.duration;
            ++_next;
        }
    }

private:
    const std::vector<Action>& _actions;
    Member _current;
    size_t _next = 0;
    double _begun = 0;
};

class SpawnPlayer : public Playing {
public:
    explicit SpawnPlayer(const std::vector<Action>& actions) : _actions(actions), _lanes(actions.size()) {
        for (const Action& action : actions) _duration = std::max(_duration, action.duration());
    }

    void seek(Run& run, double seconds) override {
        for (size_t i = 0; i < _lanes.size() && !run.stopped; ++i) {
            Lane& lane = _lanes[i];
            const Motion& motion = _actions[i].motion();
            // Exact comparison works because `_duration` is the maximum of these very values. The
            // longest members are never marked as ended and are sought at every step; in a group
            // of instant actions that is all of them, and ChangePlayer's own flag keeps each deed
            // from happening twice.
            if (motion.duration == _duration) {
                // The longest members follow an easing past the end and back.
                lane.member.seek(run, motion, seconds);
            } else if (!lane.ended) {
                lane.ended = lane.member.advance(run, motion, seconds);
            }
        }
    }

private:
    struct Lane {
        Member member;
        bool ended = false;
    };

    const std::vector<Action>& _actions;
    std::vector<Lane> _lanes;
    double _duration = 0;
};

// `times` is either kForever or positive, as repeat() turns away zero and less. A count below -1
// would be taken down without ever reaching 0.
struct Repetition {
    static constexpr int kForever = -1;
    Action action;
    int times;
};

class RepeatPlayer : public Playing {
public:
    explicit RepeatPlayer(const Repetition& repetition)
        : _motion(repetition.action.motion()), _left(repetition.times) {}

    void seek(Run& run, double seconds) override {
        // One long step can finish several rounds: with an action of 0.2 seconds, seeking 0.5 ends
        // two and takes the third to 0.1. An endless repeat of something instant would never leave
        // this loop, since `_begun` would not advance, hence the return below.
        while (_left != 0 && !run.stopped && _current.advance(run, _motion, seconds - _begun)) {
            _begun += _motion.duration;
            if (_left != Repetition::kForever) {
                --_left;
            } else if (_motion.duration <= kTimeTolerance) {
                return;  // Something instant happens once a step.
            }
        }
    }

private:
    const Motion& _motion;
    Member _current;
    int _left;
    double _begun = 0;
};

struct Easing {
    Action action;
    std::function<float(float)> curve;
};

class EasePlayer : public Playing {
public:
    explicit EasePlayer(const Easing& easing) : _easing(easing) {}

    void seek(Run& run, double seconds) override {
        const Motion& motion = _easing.action.motion();
        // The exact end bypasses the curve, so the action finishes precisely even where the
        // curve's value at 1 is slightly off. Durations of zero or infinity have no usable share
        // and pass through unchanged. Otherwise the curve bends time: for 2 seconds and a curve of
        // t * t, second 1 is share 0.5, becomes 0.25, and seeks 0.5.
        if (seconds != motion.duration && motion.duration > 0 && std::isfinite(motion.duration)) {
            seconds = motion.duration * _easing.curve(static_cast<float>(seconds / motion.duration));
        }
        // Uses seek() and not advance(), so the member is never closed and can follow a curve past
        // its end and back.
        _inner.seek(run, motion, seconds);
    }

private:
    const Easing& _easing;
    Member _inner;
};

Action eased(Action action, std::function<float(float)> curve) {
    // Both values are read before `action` is moved into the description, since the order in which
    // arguments are evaluated is not fixed.
    const double seconds = action.duration();
    const bool moves = action.motion().moves;
    return compose<EasePlayer>(seconds, moves, Easing{std::move(action), std::move(curve)});
}

Action eased(Action action, float (*curve)(float, float), float parameter) {
    return eased(std::move(action), [=](float t) { return curve(t, parameter); });
}

}  // namespace

// A delay of zero, so `_motion` is set even in a default action and motion() has something to
// return.
Action::Action() : Action(delay(0)) {}

Action::Action(std::shared_ptr<const Motion> motion) : _motion(std::move(motion)) {}

double Action::duration() const {
    return _motion->duration;
}

Action sequence(std::vector<Action> actions) {
    double seconds = 0;
    // One endless member makes the sum infinite, and the members after it are never reached.
    for (const Action& action : actions) seconds += action.duration();
    const bool moves = anyMoves(actions);
    return compose<SequencePlayer>(seconds, moves, std::move(actions));
}

Action spawn(std::vector<Action> actions) {
    double seconds = 0;
    for (const Action& action : actions) seconds = std::max(seconds, action.duration());
    const bool moves = anyMoves(actions);
    return compose<SpawnPlayer>(seconds, moves, std::move(actions));
}

Action repeat(Action action, int times) {
    // Nothing to repeat gives the empty action, which still takes its place in a sequence.
    if (times <= 0) return {};
    const double seconds = action.duration() * times;
    const bool moves = action.motion().moves;
    return compose<RepeatPlayer>(seconds, moves, Repetition{std::move(action), times});
}

Action repeatForever(Action action) {
    const bool moves = action.motion().moves;
    // The infinite duration carries over to whatever contains this action, and makes an easing
    // around it leave time as it is.
    return compose<RepeatPlayer>(std::numeric_limits<double>::infinity(), moves,
                                 Repetition{std::move(action), Repetition::kForever});
}

// clang-format off
Action ease(Action action, float (*curve)(float)) { return eased(std::move(action), curve); }
// `rate` is bound as the curve's second parameter, so EasePlayer can treat every curve as a
// function of the share alone.
Action easeIn(Action action, float rate) { return eased(std::move(action), easing::rateIn, rate); }
Action easeOut(Action action, float rate) { return eased(std::move(action), easing::rateOut, rate); }
Action easeSineIn(Action action) { return eased(std::move(action), easing::sineIn); }
Action easeSineOut(Action action) { return eased(std::move(action), easing::sineOut); }
Action easeSineInOut(Action action) { return eased(std::move(action), easing::sineInOut); }
Action easeQuadIn(Action action) { return eased(std::move(action), easing::quadIn); }
Action easeQuadOut(Action action) { return eased(std::move(action), easing::quadOut); }
Action easeExpoOut(Action action) { return eased(std::move(action), easing::expoOut); }
Action easeExpoInOut(Action action) { return eased(std::move(action), easing::expoInOut); }
Action easeBackIn(Action action) { return eased(std::move(action), easing::backIn); }
Action easeBackInOut(Action action) { return eased(std::move(action), easing::backInOut); }
Action easeElasticOut(Action action, float period) { return eased(std::move(action), easing::elasticOut, period); }
// clang-format on

}  // namespace cloudstep::act
