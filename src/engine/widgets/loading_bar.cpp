/*
 * Shows a percentage as a cropped fill over a track and can move it over time. setPercent() either
 * shows the value at once or queues one or two segments, which update() plays in turn before it
 * runs the callback. Both paths end in show(), which keeps the value within 0 and 100 for draw().
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace cloudstep {

PercentBar::PercentBar(std::string_view fill, std::string_view track) {
    _track.load(track);
    loadTexture(fill);
}

// A copy keeps the percentage reached so far, but not the segments or the callback of a running
// animation.
PercentBar::PercentBar(const PercentBar& other)
    : Widget(other), _fill(other._fill), _track(other._track), _percent(other._percent), _edgeJump(other._edgeJump) {}

void PercentBar::loadTexture(std::string_view fill) {
    _fill.load(fill);
    doLayout();
}

void PercentBar::loadTrackTexture(std::string_view track) {
    _track.load(track);
    doLayout();
}

Size PercentBar::measure(const Constraint&) {
    return _track.empty() ? _fill.size() : _track.size();
}

void PercentBar::show(float percent) {
    // NaN fails the comparison and so becomes 0 as well.
    _percent = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void PercentBar::setProgress(double part, double whole) {
    setPercent(whole > 0 ? static_cast<float>(part * 100 / whole) : 0);
}

void PercentBar::setPercent(float percent, double seconds, Callback<> onArrived) {
    unscheduleUpdate();
    _segments.clear();
    _onArrived = {};
    if (seconds <= 0 || std::abs(percent - _percent) < 0.1F) return show(percent);

    if (_edgeJump && percent < _percent) {
        // The time is split by distance so that the speed stays even. From 90 to 30 in 2 seconds
        // the way is 10 + 30 = 40: 0.5 seconds up to 100, then 1.5 from 0.
        const float distance = 100 - _percent + percent;
        const double upToFull = distance > 0 ? (100 - _percent) / distance * seconds : 0;
        _segments = {{_percent, 100, upToFull}, {0, percent, seconds - upToFull}};
    } else {
        _segments = {{_percent, percent, seconds}};
    }
    _onArrived = std::move(onArrived);
    scheduleUpdate();
}

void PercentBar::update(float seconds) {
    if (_segments.empty()) return;
    Segment& segment = _segments.front();
    // The frame that uses up the time only sets lastFrame; the next one shows the exact end value
    // and drops the segment. A segment without time goes straight to its end.
    if (!segment.lastFrame && segment.time > 0) {
        segment.passTime += seconds;
        show(mix(segment.beginValue, segment.endValue, static_cast<float>(segment.passTime / segment.time)));
        segment.lastFrame = segment.passTime >= segment.time;
        return;
    }
    show(segment.endValue);
    _segments.erase(_segments.begin());
    if (!_segments.empty()) return;
    unscheduleUpdate();
    // Emptied before it is called, so the callback can start a new animation with a callback of
    // its own.
    std::exchange(_onArrived, {})();
}

LoadingBar::LoadingBar(std::string_view fill, std::string_view track) : PercentBar(fill, track) {}

std::unique_ptr<Node> LoadingBar::cloneSelf() const {
    return std::unique_ptr<Node>(new LoadingBar(*this));
}

void LoadingBar::draw(Canvas& canvas, const DrawContext& context) {
    const float share = getPercent() / 100;
    Rect part;
    switch (_direction) {
        case Direction::Left: part = {0, 0, share, 1}; break;
        // Fractions of the box: 25 percent from the right is {0.75, 0, 0.25, 1}.
        case Direction::Right: part = {1 - share, 0, share, 1}; break;
        case Direction::Bottom: part = {0, 0, 1, share}; break;
        case Direction::Top: part = {0, 1 - share, 1, share}; break;
    }
    _track.draw(canvas, context.world, getLocalBox(), {.color = context.color});
    _fill.draw(canvas, context.world, getInnerBox(), {.color = context.color}, false, part);
}

}  // namespace cloudstep
