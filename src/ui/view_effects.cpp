// The skeleton effects that windows and the window manager play.
#include "engine/scene/color_layer.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/dimmed_effect.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kCompoundEffect = 5001;
constexpr int kHomelandOpenEffect = 5384;
constexpr int kPreviewOpenEffect = 5317;

// The `true` takes the place of the autoRemove flag that playEffect fills from its options, so
// these one-shot effects need no stopEffect call and are not entered in _effPlaying.
Effect& playOnceViewEffects(Node& parent, int effectId, std::string_view animation, Vec2 position, Callback<> onEnd) {
    Effect& effect = parent.add<Effect>(effectId, true, std::move(onEnd));
    effect.setPosition(position);
    effect.play(animation);
    return effect;
}

}  // namespace

// The effect is a child of the touch-enabled sheet, so taking the sheet away at the end takes
// both.
Effect& playDimmed(Node& layer, int opacity, int effectId, std::string_view animation, Callback<> onEnd) {
    Node& sheet = layer.add<ColorLayer>(Color::black.withAlpha(opacity), display().size());
    sheet.setTouchEnabled(true);
    // The lambda holds the sheet by reference and is guarded by that same sheet, while onEnd is
    // copied in because it is called after the sheet has been removed.
    return playOnceViewEffects(sheet, effectId, animation, display().center(), sheet.guard([&sheet, onEnd] {
        sheet.removeFromParent();
        onEnd();
    }));
}

// Without a position the effect goes to the middle of its parent's content: (360, 640) in a parent
// of 720 by 1280.
Effect& ViewBase::playEffect(int effectId, const EffectOptions& options) {
    Node& parent = options.parent ? *options.parent : getUiNode();
    Effect& effect = parent.add<Effect>(effectId, options.autoRemove, options.onEnd);
    effect.setPosition(options.position.value_or(parent.getContentSize().center()));
    if (options.speed != 1) effect.setTimeScale(options.speed);
    if (!options.animation.empty()) effect.play(options.animation, options.loop);
    if (options.loop) {
        // Entries whose effect has gone are dropped here, which keeps the list from growing with
        // each loop played.
        std::erase_if(_effPlaying, [](const LoopingEffect& playing) { return !playing.effect; });
        _effPlaying.push_back({effectId, effect});
    }
    return effect;
}

// Reaches looping effects only, and every one with this id. The loop runs over a copy, so the list
// may change while an effect is being stopped.
void ViewBase::stopEffect(int effectId, bool remove) {
    for (const LoopingEffect& playing : std::vector(_effPlaying)) {
        if (playing.id == effectId && playing.effect) playing.effect->stop(remove);
    }
}

void ViewBase::preloadEffect(int effectId, Callback<> onLoaded) {
    Effect::preload(effectId, guard([onLoaded] { onLoaded(); }));
}

void ViewBase::preloadArmature(int modelId, Callback<> onLoaded) {
    Armature::preload(modelId, guard([onLoaded] { onLoaded(); }));
}

// The effect sits on the manager's layer, not in this window, so onEnd is guarded by the window.
// `opacity` counts only when `dim` is set.
Effect& ViewBase::playWinTopEffect(int effectId, bool dim, Callback<> onEnd, int opacity) {
    Node& layer = viewMgr().getEffectLayer();
    const Callback<> whileOpen = guard([onEnd] { onEnd(); });
    return dim ? playDimmed(layer, opacity, effectId, "effect", whileOpen)
               : playOnceViewEffects(layer, effectId, "effect", display().center(), whileOpen);
}

void ViewMgr::showCompoundEffect(int id, Callback<> onEnd) {
    playDimmed(*_notifyLayer, 60, kCompoundEffect, fmt::format("effect_{}", id), std::move(onEnd));
}

void ViewMgr::showXuanJingOpenEffect(Callback<> onEnd, Vec2 position) {
    playOnceViewEffects(*_notifyLayer, kHomelandOpenEffect, "effect", position, std::move(onEnd));
}

void ViewMgr::showYuGaoOpenEffect(Callback<> onEnd, Vec2 position) {
    Effect& effect = playOnceViewEffects(*_notifyLayer, kPreviewOpenEffect, "effect", position, std::move(onEnd));
    // Each axis is stretched by itself: a display 1440 wide with a game window 1280 high gives
    // scales of 2 and 1.
    effect.setScale(display().width / 720, display().gameWinHeight / 1280);
}

}  // namespace cloudstep
