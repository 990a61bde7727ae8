/*
 * Takes the Timeline elements out of an expanded layout and turns them into animations, tracks and
 * events on one strip of time, in seconds. extractFrom removes them first and then reads them in
 * order, as an animation's default start follows from the end of the one before. Tracks refer to
 * their animation by index and to their widget by name. When a timeline plays, valueAt gives the
 * value between the keys.
 */
#include "engine/layout/timeline_data.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/layout_element.h"
#include "engine/layout/layout_node.h"
#include "engine/layout/timeline.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

using TimelineDataProperty = TimelineData::Property;

constexpr float kUsualSeconds = 0.3F;
constexpr std::pair<std::string_view, TimelineDataProperty> kProperties[] = {
    {"x", TimelineDataProperty::X},
    {"y", TimelineDataProperty::Y},
    {"scale", TimelineDataProperty::Scale},
    {"scaleX", TimelineDataProperty::ScaleX},
    {"scaleY", TimelineDataProperty::ScaleY},
    {"rotation", TimelineDataProperty::Rotation},
    {"opacity", TimelineDataProperty::Opacity},
    {"visible", TimelineDataProperty::Visible}};

// Collects timelines at any depth, in the order written, and leaves the other children in their
// order. The recursion has to come before the move, which empties the child.
void takeTimelines(LayoutNode& node, std::vector<LayoutNode>& timelines) {
    std::vector<LayoutNode> rest;
    for (LayoutNode& child : node.children) {
        if (child.kind != "Timeline") takeTimelines(child, timelines);
        (child.kind == "Timeline" ? timelines : rest).push_back(std::move(child));
    }
    node.children = std::move(rest);
}

bool holdsName(const LayoutNode& node, const std::string& name) {
    const auto holds = [&](const LayoutNode& child) { return holdsName(child, name); };
    return node.value("name") == name || std::ranges::any_of(node.children, holds);
}

// "time:value" pairs, or bare values spread evenly over the duration.
std::vector<TimelineData::Key> keysOf(const LayoutElement& element, std::string_view name, double start,
                                      double duration) {
    // An empty list is rejected, so a track has at least one key, which readTracks and valueAt
    // rely on.
    const std::vector<std::string> words = element.words(name);
    if (words.empty()) element.reject(name, "values, or time:value pairs");
    std::vector<TimelineData::Key> keys;
    for (const std::string& word : words) {
        const size_t colon = word.find(':');
        // The share of the duration for a bare value: three values over 0.3 seconds fall at 0,
        // 0.15 and 0.3. A single one falls at 0, and the maximum avoids a division by zero.
        const double share =
            static_cast<double>(keys.size()) / static_cast<double>(std::max<size_t>(1, words.size() - 1));
        const double time = colon == word.npos ? duration * share : element.parseNumber(name, word.substr(0, colon));
        // Two keys at the same time are allowed and make a jump.
        if (time < 0 || (!keys.empty() && start + time < keys.back().time)) element.reject(name, "in order of time");
        // Without a colon, npos + 1 wraps to 0 and the whole word is the value.
        keys.push_back({start + time, element.parseNumber(name, word.substr(colon + 1))});
    }
    return keys;
}

// Adds a track for each pair of target and animated property of one element, all to the animation
// added last, which must exist.
void readTracks(TimelineData& data, const LayoutElement& element, const LayoutNode& root, float usualSeconds) {
    TimelineData::Animation& animation = data.animations.back();
    const easing::Curve curve = element.has("ease") ? easing::byName(element.text("ease")) : easing::linear;
    if (!curve) element.reject("ease", "the name of an easing, such as backOut");
    std::vector<std::string> targets = element.words("target");
    // A single empty target stands for the root of the tree.
    if (targets.empty()) targets.emplace_back();
    const double duration = element.number("duration", usualSeconds);
    double start = animation.start + element.number("delay", 0);
    for (const std::string& target : targets) {
        if (!target.empty() && !holdsName(root, target)) element.reject("target", "names of widgets of this layout");
        for (const auto& [name, property] : kProperties) {
            if (!element.has(name)) continue;
            data.tracks.push_back(
                {data.animations.size() - 1, target, property, curve, keysOf(element, name, start, duration)});
            // Keys may lie beyond the stated duration, and the animation then grows to hold them.
            animation.end = std::max(animation.end, data.tracks.back().keys.back().time);
        }
        // Each target starts later than the one before: with a delay of 0.1 and a stagger of 0.05,
        // the third begins 0.2 seconds into the animation.
        start += element.number("stagger", 0);
    }
}

void readAnimation(TimelineData& data, const LayoutNode& timeline, const LayoutNode& root) {
    const Palette none;
    const LayoutElement element(timeline, none, false);
    if (!element.has("name") || data.find(element.text("name"))) element.reject("name", "a name not used before");
    // The end is rounded up to a whole frame: one at 0.51 seconds is frame 30.6 and counts as 31,
    // so the next starts at 32 by default. The first animation gets -1 and so starts at 0.
    const double lastEnd =
        data.animations.empty() ? -1 : std::ceil(data.animations.back().end * Timeline::kFramesPerSecond);
    const double frame = element.number("start", static_cast<float>(lastEnd + 1));
    // Keeps animations from overlapping and their ends in rising order, which gotoFrameAndPlay()
    // needs for its search.
    if (frame <= lastEnd) element.reject("start", "a frame after the end of the timeline before");
    const double start = frame / Timeline::kFramesPerSecond;
    data.animations.push_back({element.text("name"), start, start + std::max(0.0F, element.number("duration", 0))});
    element.checkAllRead();

    for (const LayoutNode& child : timeline.children) {
        const LayoutElement member(child, none, false);
        if (child.kind == "Animate") {
            // The timeline's duration serves as the default for its members, and 0.3 seconds if it
            // has none.
            readTracks(data, member, root, element.number("duration", kUsualSeconds));
        } else if (child.kind == "Event") {
            data.events.push_back({start + std::max(0.0F, member.number("at", 0)), member.text("name")});
            // A late event stretches the animation, or the play would end before reaching it.
            data.animations.back().end = std::max(data.animations.back().end, data.events.back().time);
        } else {
            fail("{}: a timeline holds only <Animate> and <Event>", child.origin);
        }
        member.checkAllRead();
    }
}

}  // namespace

TimelineData TimelineData::extractFrom(LayoutNode& root) {
    std::vector<LayoutNode> timelines;
    takeTimelines(root, timelines);
    TimelineData data;
    // By now `root` holds no timelines, so a target cannot be matched by the name of a timeline.
    for (const LayoutNode& timeline : timelines) readAnimation(data, timeline, root);
    // Events of different timelines and members come out in order of time, and those at the same
    // time stay as written.
    std::ranges::stable_sort(data.events, {}, &Event::time);
    return data;
}

const TimelineData::Animation* TimelineData::find(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

float TimelineData::Track::valueAt(double time) const {
    // Finds the first key after `time`, with a little slack for rounding. Of several keys at the
    // same time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time + 1e-6, {}, &Key::time);
    // Before the first key its value already holds, as it does during a delay.
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    // Past the last key the value stays. Visibility does not blend but holds until the next key.
    if (next == keys.end() || property == TimelineDataProperty::Visible) return last.value;
    // With keys at 0 and 0.3 a time of 0.1 gives a third, which the curve then shapes. The slack
    // can pick a key slightly ahead of `time`, hence the floor of 0.
    const double share = std::max(0.0, time - last.time) / (next->time - last.time);
    return mix(last.value, next->value, curve(static_cast<float>(share)));
}

}  // namespace cloudstep
