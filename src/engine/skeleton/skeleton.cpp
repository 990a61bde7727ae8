/*
 * Plays keyframed animations on a tree of bones and draws the slots attached to them. Each
 * update() first hands out the events recorded since the last one, then advances the current
 * entry, passing time left over at its end to the queue. Each new time rebuilds the pose from the
 * setup pose, and bone transforms are worked out from it when first needed. Events are only
 * recorded while playback state changes, so listeners run outside that work and may call play() or
 * queue() freely.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/motion.h"
#include "engine/widgets/text.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

using SkeletonProperty = SkeletonData::Channel::Property;

constexpr int kKeyFramesPerSecond = 30;
// A shorter loop makes one pass a step.
constexpr float kShortestLoop = 0.001F;

// Entries with an unknown name point here, so that the playback code still has an animation to
// read.
const SkeletonData::Animation kNoAnimation;

void applyToBone(SkeletonProperty property, float value, SkeletonData::Pose& pose) {
    switch (property) {
        case SkeletonProperty::X: pose.position.x += value; break;
        case SkeletonProperty::Y: pose.position.y += value; break;
        case SkeletonProperty::Rotation: pose.rotation += value; break;
        // Scales multiply the setup value while positions and rotations add to it: a setup scale
        // of 2 with a channel value of 1.5 gives 3.
        case SkeletonProperty::Scale: pose.scale = pose.scale * value; break;
        case SkeletonProperty::ScaleX: pose.scale.x *= value; break;
        case SkeletonProperty::ScaleY: pose.scale.y *= value; break;
        // Alpha belongs to slots, not bones; applyPose() sets it.
        case SkeletonProperty::Alpha: break;
    }
}

void drawOutline(Canvas& canvas, const Affine& transform, const Rect& box) {
    const Vec2 corners[] = {box.origin(), {box.maxX(), box.y}, {box.maxX(), box.maxY()}, {box.x, box.maxY()}};
    // The modulo closes the outline, joining corner 3 to corner 0.
    for (size_t i = 0; i < 4; ++i) canvas.drawLine(transform, corners[i], corners[(i + 1) % 4], 1, {Color::blue});
}

}  // namespace

Skeleton::Skeleton(SkeletonRef data) : _data(data ? std::move(data) : std::make_shared<SkeletonData>()) {
    setToSetupPose();
    scheduleUpdate();
}

Skeleton::Entry Skeleton::makeEntry(std::string_view name, bool loop) const {
    const SkeletonData::Animation* animation = _data->findAnimation(name);
    if (!animation) {
        if (!_data->bones.empty()) reportFault(fmt::format("a skeleton has no animation \"{}\"", name));
        return {std::string(name), &kNoAnimation, false};
    }
    // A looping entry may run a separate loop animation, but keeps the name it was asked for,
    // which getAnimation() and the events report.
    if (loop && !animation->loop.empty()) animation = _data->findAnimation(animation->loop);
    return {std::string(name), animation, loop};
}

void Skeleton::play(std::string_view name, bool loop) {
    // Made first, because it copies the name: the caller may pass the view from getAnimation(),
    // which points into the entry that begin() replaces.
    Entry entry = makeEntry(name, loop);
    _queued.clear();
    begin(std::move(entry));
}

void Skeleton::queue(std::string_view name, bool loop, float delay) {
    Entry entry = makeEntry(name, loop);
    entry.delay = delay;
    _queued.push_back(std::move(entry));
}

void Skeleton::clearTracks() {
    _queued.clear();
    finish();
}

std::string_view Skeleton::getAnimation() const {
    return _current ? std::string_view(_current->name) : std::string_view();
}

void Skeleton::begin(Entry entry) {
    finish();
    _current = std::move(entry);
    // Recorded after the new entry is in place, as report() reads the name from _current. The old
    // entry's End therefore comes before this Start.
    report(AnimEventType::Start);
    applyPose();
}

void Skeleton::finish() {
    if (!_current) return;
    report(AnimEventType::End);
    _current.reset();
}

void Skeleton::report(AnimEventType type, std::string name) {
    _reports.push_back({type, _current->name, std::move(name)});
}

void Skeleton::update(float seconds) {
    // The list is swapped out, so what a listener causes by calling play() is reported at the next
    // update. Events are handed out even while the skeleton is frozen.
    for (const AnimEvent& event : std::exchange(_reports, {})) contain("animation event", [&] { _listener(event); });
    // A negative time scale counts as 0: the animation stands still and does not run backwards.
    if (!_frozen && alive()) advance(std::max(0.F, seconds * _timeScale));
}

double Skeleton::animationTimeLeft() const {
    double left = 0;
    if (_current) {
        // A loop with nothing queued has no end to wait for, so it counts as 0. With a queue, it
        // ends after its present pass.
        if (_current->loop && _queued.empty()) return 0;
        left = std::max(0.0, _current->animation->duration - _current->time);
    }
    for (const Entry& next : _queued) {
        if (next.loop) break;
        // With 1.5 seconds left of the current entry, a queued one of 1 second after a delay of
        // 0.5 makes 3 in all. The sum stops at the first queued loop.
        left += std::max(0.0F, next.delay) + next.animation->duration;
    }
    return left;
}

double Skeleton::timeLeftMoving() const {
    return std::max(animationTimeLeft(), Node::timeLeftMoving());
}

void Skeleton::advance(double seconds) {
    while (true) {
        if (_current) {
            seconds = advanceCurrent(seconds);
            if (_current) return;
        }
        if (_queued.empty()) return;
        Entry& next = _queued.front();
        // The delay runs only once nothing is current, and keeps what is left of it between steps.
        // With a delay of 0.5, a step of 0.2 leaves 0.3; a step of 0.4 then starts the entry and
        // plays its first 0.1 in the same step.
        const double wait = std::exchange(next.delay, next.delay - static_cast<float>(seconds));
        if (wait > seconds) return;
        seconds -= std::max(0.0, wait);
        begin(std::move(next));
        _queued.pop_front();
    }
}

// Returns the time that is left when the animation ends.
double Skeleton::advanceCurrent(double seconds) {
    Entry& entry = *_current;
    const SkeletonData::Animation& animation = *entry.animation;
    entry.time += seconds;
    while (true) {
        // The tolerance lets rounding errors in the summed steps neither delay an event nor hold
        // back the end by a step.
        const double reached = entry.time + act::kTimeTolerance;
        while (entry.nextEvent < animation.events.size() && animation.events[entry.nextEvent].time <= reached) {
            report(AnimEventType::Event, animation.events[entry.nextEvent++].name);
        }
        if (reached < animation.duration) break;

        report(AnimEventType::Complete);
        // Not below 0, as the tolerance can end the animation slightly before its duration.
        const double left = std::max(0.0, entry.time - animation.duration);
        if (!entry.loop || !_queued.empty()) {
            // The last pose is set before finish() clears _current, which applyPose() reads. It
            // stays on show until something else plays.
            applyPose();
            finish();
            return left;
        }
        entry.nextEvent = 0;
        // A loop of 1 second at time 2.5 goes round twice here, reports Complete each time and
        // ends up at 0.5. One that is too short starts at 0 and leaves the loop, since a duration
        // of 0 would never use the time up.
        entry.time = animation.duration < kShortestLoop ? 0 : left;
        if (animation.duration < kShortestLoop) break;
    }
    applyPose();
    return 0;
}

void Skeleton::applyPose() {
    // Channels change the setup values, so without this reset each step would add to the one
    // before.
    setToSetupPose();
    const float time = std::min(static_cast<float>(_current->time), _current->animation->duration);
    for (const SkeletonData::Channel& channel : _current->animation->channels) {
        const auto target = static_cast<size_t>(channel.target);
        if (channel.property == SkeletonProperty::Alpha) {
            // Replaces the slot's setup alpha, unlike the bone channels, which build on theirs.
            _alphas[target] = channel.valueAt(time);
        } else {
            applyToBone(channel.property, channel.valueAt(time), _poses[target]);
        }
    }
    if (_keyFrameLabel && _keyFrameLabel->isVisible()) {
        // Time 0.5 shows as key frame 15.
        _keyFrameLabel->setString(std::lround(time * kKeyFramesPerSecond));
    }
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    _poses.clear();
    for (const auto& bone : _data->bones) _poses.push_back(bone.setup);
    // Empties the cache that boneTransforms() fills again from the new poses.
    _transforms.clear();
}

void Skeleton::setSlotsToSetupPose() {
    _alphas.clear();
    for (const auto& slot : _data->slots) _alphas.push_back(slot.alpha);
}

const std::vector<Affine>& Skeleton::boneTransforms() const {
    // The size of the cache tells how many bones are done. Each parent must stand before its
    // children in the bone list, as its transform is read from the cache here.
    for (size_t i = _transforms.size(); i < _poses.size(); ++i) {
        const Affine local = Affine::placement(_poses[i].position, _poses[i].rotation, _poses[i].scale);
        const int parent = _data->bones[i].parent;
        _transforms.push_back(parent < 0 ? local : _transforms[static_cast<size_t>(parent)] * local);
    }
    return _transforms;
}

std::optional<BoneInfo> Skeleton::findBone(std::string_view name) const {
    const int index = _data->findBone(name);
    if (index < 0) return std::nullopt;
    const Vec2 local = _poses[static_cast<size_t>(index)].position;
    const Affine& world = boneTransforms()[static_cast<size_t>(index)];
    // The first pair is the position relative to the parent bone; the second pair and the rotation
    // are in the skeleton's own space, without the node's transform.
    return BoneInfo{local.x, local.y, world.tx, world.ty, Vec2{world.a, world.b}.rotation()};
}

Text& Skeleton::getKeyFrameLabel() {
    if (!_keyFrameLabel) {
        _keyFrameLabel = &addPart<Text>("0", 20.F, Color::yellow);
        _keyFrameLabel->enableOutline(Color::black);
        _keyFrameLabel->setVisible(false);
    }
    return *_keyFrameLabel;
}

void Skeleton::showKeyFrame(bool show) {
    // Hiding a label that was never made does not create one.
    if (show || _keyFrameLabel) getKeyFrameLabel().setVisible(show);
}

void Skeleton::setShowKeyFramePos(Vec2 position) {
    getKeyFrameLabel().setPosition(position);
}

void Skeleton::draw(Canvas& canvas, const DrawContext& context) {
    for (size_t i = 0; i < _alphas.size(); ++i) {
        // Slots are drawn in list order, later ones on top, and those with no alpha are left out.
        if (_alphas[i] > 0) drawSlot(canvas, context, i);
    }
    if (_debugBones) drawBones(canvas, context);
}

void Skeleton::drawSlot(Canvas& canvas, const DrawContext& context, size_t index) const {
    using Shape = SkeletonData::Slot::Shape;
    const SkeletonData::Slot& slot = _data->slots[index];
    const Affine transform = context.world * boneTransforms()[static_cast<size_t>(slot.bone)] * slot.offset;
    const Rect box = slot.box();
    if (_checkOutside && !transform.apply(box).intersects(canvas.visibleRect())) return;

    const Color color = context.color * slot.color;
    // Alpha above 1 counts as 1: a colour alpha of 200 gives 100 at 0.5 and stays 200 at 1.5.
    const Paint paint{color.withAlpha(static_cast<int>(color.a * std::min(_alphas[index], 1.F))), slot.additive};
    if (slot.shape == Shape::Rect) {
        canvas.fillRect(transform, box, paint);
    } else if (slot.shape == Shape::Ellipse) {
        canvas.fillEllipse(transform, box, paint);
    } else if (slot.frame) {
        canvas.drawImage(*slot.frame, transform, box, paint);
    }
    if (_debugSlots) drawOutline(canvas, transform, box);
}

void Skeleton::drawBones(Canvas& canvas, const DrawContext& context) const {
    const std::vector<Affine>& transforms = boneTransforms();
    for (size_t i = 0; i < transforms.size(); ++i) {
        // A bone's joint is the origin of its transform. Each bone is drawn as a line from its
        // parent's joint, and a root gets only the dot.
        const Vec2 joint = transforms[i].apply(Vec2{});
        if (const int parent = _data->bones[i].parent; parent >= 0) {
            canvas.drawLine(context.world, transforms[static_cast<size_t>(parent)].apply(Vec2{}), joint, 1,
                            {Color::red});
        }
        canvas.fillEllipse(context.world, Rect{joint, {}}.expanded(2), {Color::green});
    }
}

}  // namespace cloudstep
