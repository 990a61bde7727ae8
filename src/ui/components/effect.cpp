/*
 * Plays a spine from the effect folder and, when an animation ends, removes the node, calls back
 * or does both. play and stop only set _removeOnEnd; animationEnded acts on it.
 */
#include "ui/components/effect.h"

#include "engine/skeleton/skeleton.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

struct EffectPosRow {
    static constexpr auto table = "effect_pos_config";
    std::string id;
    Vec2 offset;

    void read(RowReader& r) {
        r("id", id);
        r.optional("x", offset.x);
        r.optional("y", offset.y);
    }
};

}  // namespace

void Effect::preload(const SpineId& id, Callback<> onLoaded, bool preLoadImg) {
    Spine::preload(id, kFolder, std::move(onLoaded), preLoadImg);
}

void Effect::releaseLoad(const SpineId& id) {
    Spine::releaseLoad(id, kFolder);
}

Effect::Effect(const SpineId& id, bool autoRemove, Callback<> onEnd)
    : Spine(id, kFolder, kDefaultId, kFolder), _onEnd(std::move(onEnd)), _removeOnEnd(autoRemove) {
    // Shifts the skeleton inside the node, which leaves the node's own position to the caller.
    if (const EffectPosRow* row = config<EffectPosRow>().find(id.text())) getSkeleton().setPosition(row->offset);
    registerCbk({AnimEventType::End}, guard([this] { animationEnded(); }));
}

void Effect::play(std::string_view name, bool loop, std::optional<float> delay) {
    // Never sets the flag back: a single play after a loop does not restore the removal, but
    // stop(true) does.
    if (loop) _removeOnEnd = false;
    Spine::play(name, loop, delay);
}

void Effect::stop(bool remove) {
    _removeOnEnd = remove;
    clearTracks();
}

void Effect::animationEnded() {
    if (!_removeOnEnd && !_onEnd) return;
    // The removal waits for an action instead of happening inside the animation's own event. The
    // flag is read again there, so a stop or a looping play in between still counts.
    runAction(act::call(guard([this] {
        if (_removeOnEnd) removeFromParent();
        _onEnd();
    })));
}

}  // namespace cloudstep
