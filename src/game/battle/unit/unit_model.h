// The node that draws a unit: skeleton, shadow, head bar and the effects played on it. Its feet stand on its
// position, and its children fade with it.
#pragma once

#include <functional>
#include <set>

#include "ui/components/armature.h"

namespace cloudstep {

class Effect;
class ModelUI;
class Unit;

class UnitModel : public Node {
public:
    static constexpr int kMoveTag = 100;
    // The fade of a dead unit runs under it too, so either replaces the other.
    static constexpr int kScaleTag = 101;

    UnitModel(Unit& unit, const SpineId& modelId);

    const SpineId& getId() const { return _id; }
    Armature& getArmature() const { return _armature; }
    Unit& getOwnerUnit() const { return _unit; }
    ModelUI& getHeadUI() const { return *_headUI; }

    // Refused while a hold is in force.
    void play(std::string_view name, bool loop = false);
    void holdAnimation(int buffId) { _holds.insert(buffId); }
    void releaseAnimation(int buffId) { _holds.erase(buffId); }
    // Whether a hold or a freeze keeps what is played from running to its end.
    bool isAnimationStuck() const { return !_holds.empty() || _frozen; }
    bool isFrozen() const { return _frozen; }
    void setFrozen(bool frozen);
    // The callback hears only the types named (none: all four). Gives the handle for delPlayCallback().
    int addPlayCallback(Spine::Listener callback, Spine::EventTypes types = {}, bool once = true);
    // Once, at the next end of the animation of that name.
    int onAnimationEnd(std::string name, Callback<> callback);
    void delPlayCallback(int handle) { _armature.delPlayCallback(handle); }
    void clearTracks() { _armature.clearTracks(); }
    // Mirrors the skeleton only.
    void setFlip(bool flip) { _armature.setFlip(flip); }
    bool isFlip() const { return _armature.isFlip(); }

    void showShadow(bool visible) { _shadow->setVisible(visible); }
    void setUpdateShadowPos(bool follow) { _shadowFollows = follow; }
    void showGray() { _armature.setGray(true); }
    void showColorful() { _armature.setGray(false); }
    void showHeadUI(bool show, double seconds = 0);
    void showQiShiEffect(bool full);
    // Redraws the head bar from the unit's attributes, at once.
    void loadAttr();
    // The effect runs on the field scheduler and is not mirrored.
    Effect& addEffect(const SpineId& id, bool above = true, bool loop = false, std::string_view animation = "effect");
    Node& addEffect(std::unique_ptr<Node> effect, bool above = true);

    // On the unit scheduler; stopping the model's actions drops them.
    void delayCall(double seconds, Callback<> callback);
    void moveTo(Vec2 point, double seconds, Callback<> onEnd = {});
    void moveBy(Vec2 offset, double seconds, Callback<> onEnd = {});
    void scaleTo(float scale, double seconds, Callback<> onEnd = {});

private:
    void update(float seconds) override;
    int listen(Spine::Listener callback, bool once, std::function<bool(const AnimEvent&)> wanted);
    void runTagged(int tag, const act::Action& action, Callback<> onEnd);

    Unit& _unit;
    SpineId _id;
    Armature& _armature;
    Node* _shadow = nullptr;
    ModelUI* _headUI = nullptr;
    std::set<int> _holds;
    bool _frozen = false;
    bool _shadowFollows = true;
};

}  // namespace cloudstep
