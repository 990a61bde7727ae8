/*
 * Assembles the node of one unit from an armature, a shadow under it and a head bar, then passes
 * playing, effects and motion on to them. Holds block new animations, while a freeze pauses the
 * armature and leaves play() open. Listeners for animation events all pass through listen(), which
 * filters the events and removes one-shot listeners. Moves and scalings run as tagged action
 * sequences, so a newer one replaces the one under the same tag.
 */
#include "game/battle/unit/unit_model.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/model_ui.h"
#include "game/battle/unit/unit.h"
#include "runtime/log.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr std::string_view kModelShadowImage = "res/images/battle/shadow.png";
constexpr std::string_view kBodyBone = "bone";

// An empty id is logged and the default skeleton drawn instead, so construction goes on. The
// model's own _id stays empty in that case.
SpineId idOrDefault(const SpineId& id) {
    if (!id.empty()) return id;
    log4battle.error("模型id不能为空");
    return Armature::kDefaultId;
}

}  // namespace

UnitModel::UnitModel(Unit& unit, const SpineId& modelId)
    : _unit(unit),
      _id(modelId),
      _armature(addChild(std::make_unique<Armature>(idOrDefault(modelId)), unit_const::MODEL)) {
    _armature.setCheckOutside(false);
    _armature.setFlip(unit.isDefender());
    // As a child of the armature the shadow shares its coordinates, which lets update() place it
    // by a bone's x. The order of -1 puts it beneath the skeleton.
    _shadow = &_armature.addChild(std::make_unique<Sprite>(kModelShadowImage), -1);
    setContentSize(_armature.getSize());
    _headUI = &addChild(std::make_unique<ModelUI>(unit), unit_const::UI);
    // The height comes from the content size set just above, so the armature's size has to be
    // copied first.
    _headUI->setPosition(0, getContentSize().height);
    scheduleUpdate();
    loadAttr();
}

void UnitModel::update(float /*seconds*/) {
    // A skeleton without that bone leaves the shadow where it is. Its y is not touched, so a jump
    // does not lift it.
    if (_shadowFollows && _armature.hasBone(kBodyBone)) _shadow->setPositionX(_armature.getBoneInfo(kBodyBone)->worldX);
}

void UnitModel::play(std::string_view name, bool loop) {
    // A refused animation is dropped, not queued: releasing the last hold does not start it.
    if (_holds.empty()) _armature.play(name, loop);
}

void UnitModel::setFrozen(bool frozen) {
    _frozen = frozen;
    if (frozen) {
        _armature.pause();
    } else {
        _armature.resume();
    }
}

int UnitModel::addPlayCallback(Spine::Listener callback, Spine::EventTypes types, bool once) {
    return listen(std::move(callback), once, [types = std::move(types)](const AnimEvent& event) {
        return types.empty() || std::ranges::count(types, event.type) > 0;
    });
}

int UnitModel::onAnimationEnd(std::string name, Callback<> callback) {
    return listen(guard([callback] { callback(); }), true, [name = std::move(name)](const AnimEvent& event) {
        return event.type == AnimEventType::End && event.animation == name;
    });
}

int UnitModel::listen(Spine::Listener callback, bool once, std::function<bool(const AnimEvent&)> wanted) {
    // The listener needs its own handle to remove itself, but the handle is known just after
    // registration. Both sides share this integer, filled in by the assignment below.
    const auto handle = std::make_shared<int>();
    *handle = _armature.addPlayCallback(guard([this, handle, callback, once, wanted](const AnimEvent& event) {
        // The filter runs before the removal, so an event of another type or animation does not
        // use up a one-shot listener.
        if (!wanted(event)) return;
        if (once) delPlayCallback(*handle);
        callback(event);
    }));
    return *handle;
}

void UnitModel::showHeadUI(bool show, double seconds) {
    _headUI->showHeadUI(show, seconds);
}

void UnitModel::showQiShiEffect(bool full) {
    if (full) {
        _headUI->addQiShiEffect();
    } else {
        _headUI->delQiShiEffect();
    }
}

void UnitModel::loadAttr() {
    _headUI->drawBars(0);
    _headUI->setZhenQi(_unit.getZhenQi());
}

Effect& UnitModel::addEffect(const SpineId& id, bool above, bool loop, std::string_view animation) {
    // The binding lasts to the end of the function, so the effect is created, started and added
    // while the field scheduler is bound.
    const auto scope = _unit.getStage().getFieldSched().bind();
    auto effect = std::make_unique<Effect>(id);
    effect->play(animation, loop);
    return static_cast<Effect&>(addEffect(std::move(effect), above));
}

Node& UnitModel::addEffect(std::unique_ptr<Node> effect, bool above) {
    return addChild(std::move(effect), above ? unit_const::EFFECT_UP : unit_const::EFFECT_DOWN);
}

void UnitModel::delayCall(double seconds, Callback<> callback) {
    // It carries no tag, so several delays can run side by side and a new move or scaling leaves
    // them alone.
    runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

// The callback is the last step of the sequence it belongs to. Replacing a one-second move after
// half a second therefore drops the first move's onEnd along with it.
void UnitModel::runTagged(int tag, const act::Action& action, Callback<> onEnd) {
    stopActionByTag(tag);
    runAction(act::sequence(action, act::call(std::move(onEnd))), tag);
}

void UnitModel::moveTo(Vec2 point, double seconds, Callback<> onEnd) {
    runTagged(kMoveTag, act::moveTo(seconds, point), std::move(onEnd));
}

void UnitModel::moveBy(Vec2 offset, double seconds, Callback<> onEnd) {
    runTagged(kMoveTag, act::moveBy(seconds, offset), std::move(onEnd));
}

void UnitModel::scaleTo(float scale, double seconds, Callback<> onEnd) {
    runTagged(kScaleTag, act::scaleTo(seconds, scale), std::move(onEnd));
}

}  // namespace cloudstep
