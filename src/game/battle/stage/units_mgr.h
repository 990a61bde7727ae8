// Finds units across both camps, and keeps their models drawn in depth order: the lower, the further in front.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/report/battle_team.h"
#include "game/battle/stage/scheduler.h"

namespace cloudstep {

class Camp;
class Unit;

class UnitsMgr final : public UpdateTarget {
public:
    UnitsMgr(Camp& attacker, Camp& defender);

    const std::map<int, std::string>& getAttrIdToName() const { return _attrIdToName; }
    bool checkAttrType(int attrType, std::string_view name) const;

    // Throws when neither camp holds the uid.
    Unit& getUnit(UnitId uid) const;
    // The attackers come first.
    std::vector<Unit*> getUnits() const;
    template <class Test>
    std::vector<Unit*> selectUnit(Test test) const {
        std::vector<Unit*> units = getUnits();
        std::erase_if(units, [&](Unit* unit) { return !test(*unit); });
        return units;
    }
    std::vector<Unit*> getComeUpUnits() const;

    void startAutoOrder() { _autoOrder = true; }
    void stopAutoOrder() { _autoOrder = false; }
    void update(double seconds) override;

    void stopAllUnitsActions();
    void removeAllUnits();
    void terminateBattle();

private:
    Camp& _attacker;
    Camp& _defender;
    std::map<int, std::string> _attrIdToName;
    bool _autoOrder = false;
};

}  // namespace cloudstep
