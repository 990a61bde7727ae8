// Plays a combined skill: one prepared animation that borrows the units' models, carries them on its bones and directs
// them through its key events.
#pragma once

#include <optional>
#include <vector>

#include "ui/components/armature_heti.h"

namespace cloudstep {

class BattleStage;
class Report;
class Skill;
class Unit;
struct HetiBlock;
struct HetiEvent;

class HeTiPlayer : public Owner {
public:
    HeTiPlayer(Report& report, Skill& skill);

    void play(const HetiBlock& block, Callback<> onEnd);
    // Calls back at the end of the running animation; at once when there is none.
    void registerHeTiEnd(Callback<> callback);
    // Gives the models back and calls nobody.
    void terminal();

private:
    struct Binding {
        Unit* unit;
        std::string bone;  // Empty when the animation has none for it.
        Weak<Node> parent;
        Vec2 position;
    };

    bool isSwitchSide() const;
    void addParts(const std::string& id);
    void bindToBone(Unit& unit, std::string bone);
    void setOrder(std::string_view groups);
    void followBones();
    void syncBones();
    void onEvent(const HetiEvent& event);
    void applyToUnit(const HetiEvent& event, Unit& unit);
    std::vector<Unit*> unitsOf(const HetiEvent& event) const;
    void finish();
    void takeDown();

    Report& _report;
    BattleStage& _stage;
    Skill& _skill;
    std::optional<ArmatureHeTi> _animation;
    Weak<Node> _backdrop;
    Weak<Node> _sync;
    std::vector<Binding> _bindings;
    std::vector<Callback<>> _onEnd;
};

}  // namespace cloudstep
