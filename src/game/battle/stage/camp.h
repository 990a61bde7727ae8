// One side of a battle. It builds and owns the side's units, brings them on and off the field, and keeps the side's
// qishi gauge and HP lock. Team indexes and columns count from 1.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/battle/report/battle_team.h"
#include "platform/task.h"

namespace cloudstep {

class BattleStage;
class Unit;

class Camp : public Owner {
public:
    ~Camp();

    std::string_view getName() const { return _isAttacker ? "attacker" : "defender"; }
    Side getSide() const { return _isAttacker ? Side::Attacker : Side::Defender; }
    bool isAttacker() const { return _isAttacker; }
    bool isDefender() const { return !_isAttacker; }

    void prepareBattle(const std::vector<BattleTeam>& teams, const Callback<>& onReady);
    Unit& buildUnit(const BattleMember& member);
    // Handles to the unit go empty and its callbacks quiet at once; a plain pointer lasts until the next battle.
    void removeUnit(Unit& unit);
    // Null for a uid that the side doesn't hold.
    Unit* getUnit(UnitId uid) const;
    // In the order they were built.
    std::vector<Unit*> getUnits() const;
    template <class Test>
    std::vector<Unit*> selectUnit(Test test) const {
        std::vector<Unit*> units = getUnits();
        std::erase_if(units, [&](Unit* unit) { return !test(*unit); });
        return units;
    }
    Unit* getLeadUnit() const;
    // Also ends the camp's own sequences.
    void stopAllUnitsActions();
    void removeAllUnits();

    void lockHp(bool locked) { _hpLocked = locked; }
    bool isHpLocked() const { return _hpLocked; }
    bool isTeamExist(int teamIdx) const { return teamIdx >= 1 && teamIdx <= static_cast<int>(_teams.size()); }
    void setTeamUp(int teamIdx) { _curTeamIdx = teamIdx; }
    void addComeUpUnits(Unit& unit);
    void removeCameUpUnits(Unit& unit);
    void setQiShiData(int value, int max);
    void alterQiShiData(int change, std::optional<int> max = {});

    void teamComeUp(int teamIdx, int column, Callback<> onArrived, bool noDelay);
    void comeUp(Unit& unit, int column, Callback<> onArrived = {});
    // Those that take a uid throw when the side doesn't hold it.
    void assistComeUp(UnitId uid, PosId posId, Callback<> onArrived = {});
    void crossGroupComeUp(UnitId uid, PosId posId, int groupFrom, int groupTo, Callback<> onArrived = {});
    void playLeaderComeOut(Unit& leader, const std::vector<Unit*>& assistants, Callback<> onEnd);
    void playLeaderComeBack(Unit& leader, const std::vector<Unit*>& assistants, Callback<> onEnd);
    // A form that no team of the side lists is logged, and nothing changes.
    void doChangeRole(UnitId uid, UnitId chgUId, Callback<> onEnd);
    void doChangeRoleQuick(UnitId uid, UnitId chgUId);
    // Both tell whether any unit showed something. `number` is the bonus's place in the report's list, from 1.
    bool showXinFa();
    bool showAttrAdd(int number);
    void showBattleEnd(const SideEnd& side);

protected:
    Camp(BattleStage& stage, bool isAttacker);

private:
    using Units = std::vector<Weak<Unit>>;

    struct Team {
        Units members;
        Units help;
        int ultimateNum = 0;
        int ultimateNumMax = 0;
    };

    float awayFromEnemy(float distance) const { return _isAttacker ? -distance : distance; }
    Unit& requireUnit(UnitId uid) const;
    Units buildUnits(const std::vector<BattleMember>& members);
    void buildTeam(const BattleTeam& team);
    void helpComeUp(const Units& units);
    Task walkOn(Units members, int column, Callback<> onArrived, bool noDelay);
    Task gatherRound(Weak<Unit> leader, Units assistants);
    Task disperse(Units assistants);
    Unit* buildChangedForm(Unit& old, UnitId chgUId);
    Task changeRole(Weak<Unit> old, Weak<Unit> changed, UnitId chgUId);
    Unit* findOrChangeInto(const BattleMember& member, const SideEnd& side);
    static void layOut(Unit& unit, Vec2 position, int order, bool dead);

    BattleStage& _stage;
    bool _isAttacker;
    std::vector<std::unique_ptr<Unit>> _units;
    // A unit may be removed from inside one of its own callbacks, so its memory waits here.
    std::vector<std::unique_ptr<Unit>> _removed;
    std::vector<Team> _teams;
    std::vector<BattleMember> _changeMembers;
    Tasks _tasks{*this};
    int _qishi = 0;
    int _qishiMax = 0;
    int _curTeamIdx = 1;
    bool _hpLocked = false;
};

class Attacker : public Camp {
public:
    explicit Attacker(BattleStage& stage) : Camp(stage, true) {}
};

class Defender : public Camp {
public:
    explicit Defender(BattleStage& stage) : Camp(stage, false) {}
};

}  // namespace cloudstep
