/*
 * Adds an effect to a parent and starts it at once. Each is created to remove itself, which
 * playOnce relies on and the looping play of playLoop switches off.
 */
#include "ui/components/effect_play.h"

#include "engine/scene/node.h"

namespace cloudstep {
namespace {

Effect& addCentred(Node& parent, int effectId, Callback<> onEnd = {}) {
    Effect& effect = parent.add<Effect>(effectId, true, std::move(onEnd));
    // Taken from the parent's size at this moment, so the parent must have its size first.
    effect.setPosition(parent.getContentSize().at(anchor::center));
    return effect;
}

}  // namespace

Effect& playOnce(Node& parent, int effectId, std::string_view animation, Callback<> onEnd) {
    Effect& effect = addCentred(parent, effectId, std::move(onEnd));
    effect.play(animation);
    return effect;
}

Effect& playLoop(Node& parent, int effectId, std::string_view animation) {
    Effect& effect = addCentred(parent, effectId);
    effect.play(animation, true);
    return effect;
}

// The parent's guard covers the captured reference, as the first effect's end may come after the
// parent is gone.
void playThenLoop(Node& parent, int effectId) {
    playOnce(parent, effectId, "effect_1",
             parent.guard([&parent, effectId] { playLoop(parent, effectId, "effect_2"); }));
}

}  // namespace cloudstep
