/*
 * Drives the nodes of a widget tree along the tracks of a layout's timeline data. A play becomes a
 * tagged action on the target; as it runs, advanceTo shows the state at the new time and then
 * reports the events passed since the last step. Callbacks may start another play or destroy the
 * timeline, so the play counter and weak references are checked before work goes on after one. A
 * driver note left on the nodes lets motionByTimeline tell whether a play is moving them now.
 */
#include "engine/layout/timeline.h"

#include <algorithm>

#include "engine/layout/layouts.h"
#include "engine/layout/timeline_data.h"
#include "engine/scene/motion.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr double kFrame = 1.0 / Timeline::kFramesPerSecond;
// Slack in seconds for comparing times, far less than a frame.
constexpr double kInstant = 1e-5;
// Timelines of different files on one node keep apart by a tag of their own, clear of those that windows use.
constexpr int kFirstTag = 1 << 30;

// How far timelines have moved a node from its place.
struct Displacement {
    Vec2 by;
};

// The timeline that last drove a node, and whether that play moved it: it moves by itself while that one plays.
struct TimelineDriver {
    Weak<Timeline> timeline;
    int play = 0;
    bool moves = false;
};

bool movesTheNode(TimelineData::Property property) {
    using enum TimelineData::Property;
    return property != Opacity && property != Visible;
}

// Moves a node relative to its place, so that position changes made by others survive. With x
// going from 10 to 15, a node at 100 moves to 105, wherever it was at first. An axis without a
// value keeps its displacement; a widget is handed the total, not the difference.
void displace(Node& node, std::optional<float> x, std::optional<float> y) {
    Vec2& by = node.attachment<Displacement>().by;
    const Vec2 before = std::exchange(by, {x.value_or(by.x), y.value_or(by.y)});
    if (auto* widget = dynamic_cast<Widget*>(&node)) return widget->shiftFromPlace(by);
    node.setPosition(node.getPosition() + by - before);
}

void applyTimeline(Node& node, TimelineData::Property property, float value) {
    using enum TimelineData::Property;
    switch (property) {
        case X: return displace(node, value, std::nullopt);
        case Y: return displace(node, std::nullopt, value);
        case Scale: return node.setScale(value);
        case ScaleX: return node.setScaleX(value);
        case ScaleY: return node.setScaleY(value);
        case Rotation: return node.setRotation(value);
        case Opacity: return node.setOpacity(static_cast<int>(value + 0.5F));
        case Visible: return node.setVisible(value != 0);
    }
}

}  // namespace

// Starts with empty data, which remains if the layout's own cannot be had; then no name is known
// and nothing is driven. The tag lies between 2^30 and 2^31 - 1, so it fits an int.
Timeline::Timeline(std::string_view layoutFile, Node& target)
    : _data(std::make_shared<TimelineData>()),
      _target(target),
      _actionTag(kFirstTag + static_cast<int>(std::hash<std::string_view>()(layoutFile) % kFirstTag)) {
    contain("timeline", [&] { _data = layouts().timelineOf(layoutFile); });
    for (const TimelineData::Track& track : _data->tracks) {
        const bool isRoot = track.target.empty() || track.target == target.getName();
        // One entry for each track, in the same order, because show() uses one index for both. A
        // name that is not found leaves an empty entry, which show() skips.
        _nodes.emplace_back(isRoot ? &target : target.findByName(track.target));
    }
}

NodeMotion motionByTimeline(const Node& node) {
    const TimelineDriver* driver = node.findAttachment<TimelineDriver>();
    // The note outlives the play that wrote it, so it counts only if that timeline lives, is still
    // in the same play and is running.
    if (!driver || !driver->moves || !driver->timeline || driver->play != driver->timeline->plays() ||
        !driver->timeline->isPlaying())
        return {};
    const bool once = driver->timeline->isPlayingOnce();
    return {.once = once, .forever = !once};
}

bool Timeline::has(std::string_view name) const {
    return _data->find(name) != nullptr;
}

void Timeline::play(std::string_view name, bool loop) {
    if (const TimelineData::Animation* animation = _data->find(name)) {
        return run(animation->start, animation->end, animation->start, loop);
    }
    reportFault(fmt::format("{}: no timeline \"{}\"", _data->path, name));
    // No animation or event reaches back to -1, so this shows nothing and only runs to the last
    // frame callback.
    run(-1, -1, -1, false);
}

void Timeline::gotoFrameAndPlay(int start, bool loop, std::optional<int> end, std::optional<int> current) {
    const double from = start * kFrame;
    // Finds the first animation that does not end before `from`: with ends at frames 30 and 60, a
    // start at 31 runs to 60. The search needs the ends in rising order, which the reading of the
    // data ensures. Past the last animation, or with an `end` before the start, it stays on the
    // start frame.
    const auto there = std::ranges::lower_bound(_data->animations, from - kInstant, {}, &TimelineData::Animation::end);
    const double to = std::max(from, end ? *end * kFrame : (there == _data->animations.end() ? from : there->end));
    run(from, to, std::clamp(current.value_or(start) * kFrame, from, to), loop);
}

void Timeline::stop() {
    // Counted up even if nothing runs, so that an older play that is still inside a callback sees
    // that it is over.
    ++_play;
    if (_target) _target->stopActionByTag(_actionTag);
}

bool Timeline::isPlaying() const {
    return _target && _target->hasAction(_actionTag);
}

bool Timeline::isPlayingOnce() const {
    return !_looping && isPlaying();
}

void Timeline::run(double from, double to, double current, bool loop) {
    stop();
    _looping = loop;
    if (!_target) return;
    show(current, current);
    // Set just before the start, because advanceTo() skips events at or before the old time, and
    // one on the very first frame would be lost.
    _time = current - kInstant;
    const act::Action first = round(current, to);
    if (!loop) return _target->runAction(first, _actionTag);
    const act::Action rewind = act::call(guard([this, from] { _time = from - kInstant; }));
    // Only the first round begins at `current`; the later ones go back to `from`.
    _target->runAction(act::sequence(first, act::repeatForever(act::sequence(rewind, round(from, to)))), _actionTag);
}

// One pass over the strip. It lasts at least a frame, so an empty range still takes time and
// reaches its end. The last step uses `to` itself, as rounding in the sum could fall short of an
// event there.
act::Action Timeline::round(double from, double to) {
    const auto advance = [this, from, to](float share) { advanceTo(share >= 1 ? to : from + (to - from) * share); };
    const auto finish = [this, play = _play] {
        // An event on the last step may have started another play, and this one must not announce
        // its end then.
        if (play == _play) _onLastFrame();
    };
    // What it moves, its tracks tell.
    return act::sequence(act::tweenInPlace(std::max(to - from, kFrame), guard(advance)), act::call(guard(finish)));
}

void Timeline::advanceTo(double time) {
    const double before = std::exchange(_time, time);
    show(before, time);
    // A callback may start another play, or destroy this timeline.
    const Weak<Timeline> self(*this);
    // Keeps the events alive through the loop even if a callback destroys the timeline.
    const std::shared_ptr<const TimelineData> data = _data;
    const int play = _play;
    for (const TimelineData::Event& event : data->events) {
        // Takes times after `before` up to and including `time`, so steps that follow one another
        // report an event once.
        if (event.time <= before || event.time > time) continue;
        _onEvent(event.name);
        // `self` is tested first, since `_play` may be read only while the timeline exists.
        if (!self || play != _play) return;
    }
}

// Shows the state at `time` of every animation touched since `from`.
void Timeline::show(double from, double time) {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        const TimelineData::Track& track = _data->tracks[i];
        const TimelineData::Animation& animation = _data->animations[track.animation];
        // An animation that ended within the step counts too: a step from 0.4 to 0.6 still brings
        // one that ends at 0.5 to its final values.
        const bool touched = animation.start <= time + kInstant && animation.end >= from - kInstant;
        if (!touched || !_nodes[i]) continue;
        applyTimeline(*_nodes[i], track.property, track.valueAt(time));
        TimelineDriver& driver = _nodes[i]->attachment<TimelineDriver>();
        // A new play or another timeline starts the note afresh, with `moves` false; the tracks of
        // one play then add up, and one that moves the node is enough.
        if (driver.timeline.get() != this || driver.play != _play)
            driver = {.timeline = Weak<Timeline>(*this), .play = _play};
        driver.moves = driver.moves || movesTheNode(track.property);
    }
}

}  // namespace cloudstep
