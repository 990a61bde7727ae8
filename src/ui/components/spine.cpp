/*
 * Wraps one skeleton in a node: it picks the model, forwards playback and poses to it, and hands
 * its events to listeners. The constructor tries the wanted model, then the default, then an empty
 * skeleton, so the forwarding methods have an object to call. Events enter through dispatch(),
 * which serves handlers by type; the play callbacks hang behind it as one shared handler for each
 * type.
 */
#include "ui/components/spine.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/text.h"
#include "platform/device_profile.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "runtime/log.h"
#include "ui/components/spine_cache.h"

namespace cloudstep {
namespace {

constexpr int kFirstVersionWithOutsideCheck = 2;

}  // namespace

void Spine::preload(const SpineId& id, std::string_view folder, Callback<> onLoaded, bool preLoadImg) {
    const std::string path = id.fileIn(folder);
    if (!skeletonExists(path)) {
        log4ui.error("模型不存在：{}", path);
        // A missing model still reports back, so a caller that counts finished loads does not wait
        // for ever.
        onLoaded();
        return;
    }
    spineCache().preLoadSpine(path, spineCache().guard([onLoaded] { onLoaded(); }), preLoadImg);
}

void Spine::releaseLoad(const SpineId& id, std::string_view folder) {
    spineCache().releaseCache(id.fileIn(folder));
}

Spine::Spine(const SpineId& id, std::string_view folder, const SpineId& defaultId, std::string_view defaultFolder)
    : _id(id) {
    std::unique_ptr<Skeleton> skeleton = createSkeleton(folder);
    if (!skeleton) {
        // From here on the id is the default's, also in logs and in showId(), even if that model
        // cannot be made either.
        _id = defaultId;
        skeleton = createSkeleton(defaultFolder);
    }
    if (!skeleton) skeleton = std::make_unique<Skeleton>(nullptr);
    // The raw pointer is taken before adoptPart() receives the ownership.
    _skeleton = skeleton.get();
    _skeleton->setListener(guard([this](const AnimEvent& event) { dispatch(event); }));
    adoptPart(std::move(skeleton));
    setCascadeColorEnabled(true);
}

std::unique_ptr<Skeleton> Spine::createSkeleton(std::string_view folder) const {
    if (_id.empty()) return nullptr;
    const std::string path = _id.fileIn(folder);
    std::unique_ptr<Skeleton> skeleton;
    if (skeletonExists(path)) {
        // If nothing is assigned in here, null goes back and the constructor moves on to its next
        // choice.
        contain("skeleton", [&] { skeleton = spineCache().createSpine(path); });
    } else {
        log4ui.warn("模型不存在：{}", _id.text());
    }
    return skeleton;
}

void Spine::play(std::string_view name, bool loop, std::optional<float> delay) {
    _loop = loop;
    // The list names the animations without a key frame display. Without a list the display stays
    // as it was.
    if (_frameIgnoreActions) showKeyFrame(std::ranges::find(*_frameIgnoreActions, name) == _frameIgnoreActions->end());
    // A delay of 0 still queues the animation; only a missing one plays it directly.
    if (delay) {
        _skeleton->queue(name, loop, *delay);
    } else {
        _skeleton->play(name, loop);
    }
}

void Spine::registerCbk(const EventTypes& types, const Listener& handler) {
    for (const AnimEventType type : types) _handlers.push_back({type, handler});
}

int Spine::addPlayCallback(Listener callback, const EventTypes& types) {
    using enum AnimEventType;
    // The types add up over all calls. After one call with Complete and another with End, both
    // callbacks receive both types.
    for (const AnimEventType type : types.empty() ? EventTypes{Start, Complete, Event, End} : types) {
        if (std::ranges::find(_playTypes, type) == _playTypes.end()) _playTypes.push_back(type);
    }
    // Clears the handlers of these types, those from registerCbk() included, before the shared one
    // is registered anew. Otherwise each added callback would make all of them run once more per
    // event.
    std::erase_if(_handlers, [this](const Handler& old) { return std::ranges::count(_playTypes, old.type) > 0; });
    registerCbk(_playTypes, guard([this](const AnimEvent& event) { dispatchToPlayCallbacks(event); }));
    _playCallbacks.push_back({++_lastHandle, std::move(callback)});
    return _lastHandle;
}

void Spine::delPlayCallback(int handle) {
    std::erase_if(_playCallbacks, [handle](const PlayCallback& callback) { return callback.handle == handle; });
}

void Spine::dispatch(const AnimEvent& event) {
    // Runs over a copy, so a listener may add or remove handlers. One removed during an event
    // still receives that event.
    for (const Handler& handler : std::vector(_handlers)) {
        if (handler.type == event.type) handler.listener(event);
    }
}

void Spine::dispatchToPlayCallbacks(const AnimEvent& event) {
    for (const PlayCallback& callback : std::vector(_playCallbacks)) callback.listener(event);
}

void Spine::setFlip(bool flip) {
    // The absolute value makes repeated calls harmless: a scale of -0.5 stays -0.5 when flipped
    // and returns to 0.5 when not.
    setScaleX(std::abs(getScaleX()) * (flip ? -1.F : 1.F));
}

Text& Spine::showId(Color color) {
    // The label is made once, so the colour of later calls has no effect.
    if (!_idText) {
        _idText = add<Text>("ID:" + _id.text(), 20.F, color);
        _idText->setAnchorPoint(anchor::center);
        // A second mirroring cancels the parent's, so the text stays readable.
        if (isFlip()) _idText->setScaleX(-1);
    }
    return *_idText;
}

void Spine::setVisible(bool visible) {
    // A hidden skeleton stands still. Showing it lifts the same freeze that pause() sets, so a
    // paused one runs again.
    _skeleton->setFrozen(!visible);
    Node::setVisible(visible);
}

void Spine::setCheckOutside(bool check) {
    if (service<DeviceProfile>().exeVersion >= kFirstVersionWithOutsideCheck) _skeleton->setCheckOutside(check);
}

std::optional<BoneInfo> Spine::getBoneInfo(std::string_view bone) const {
    const std::optional<BoneInfo> info = _skeleton->findBone(bone);
    // A skeleton without bones, such as an empty one, does not log every lookup as an error.
    if (!info && !_skeleton->getData()->bones.empty()) log4ui.error("Spine:{} 缺骨骼数据:{}", _id.text(), bone);
    return info;
}

// clang-format off
void Spine::clearTracks() { _skeleton->clearTracks(); }
bool Spine::hasAnimation(std::string_view name) const { return _skeleton->hasAnimation(name); }
std::string_view Spine::getAnimation() const { return _skeleton->getAnimation(); }
void Spine::pause() { _skeleton->setFrozen(true); }
void Spine::resume() { _skeleton->setFrozen(false); }
void Spine::setTimeScale(float scale) { _skeleton->setTimeScale(scale); }
// Unlike getBoneInfo(), this asks without logging a missing bone.
bool Spine::hasBone(std::string_view bone) const { return _skeleton->getData()->findBone(bone) >= 0; }
void Spine::setToSetupPose() { _skeleton->setToSetupPose(); }
void Spine::setBonesToSetupPose() { _skeleton->setBonesToSetupPose(); }
void Spine::setSlotsToSetupPose() { _skeleton->setSlotsToSetupPose(); }
void Spine::setDebugSlotsEnabled(bool enabled) { _skeleton->setDebugSlotsEnabled(enabled); }
void Spine::setDebugBonesEnabled(bool enabled) { _skeleton->setDebugBonesEnabled(enabled); }
void Spine::showKeyFrame(bool show) { _skeleton->showKeyFrame(show); }
void Spine::setShowKeyFramePos(Vec2 position) { _skeleton->setShowKeyFramePos(position); }
Text& Spine::getKeyFrameLabel() { return _skeleton->getKeyFrameLabel(); }
// clang-format on

}  // namespace cloudstep
