/*
 * Joins the two camps into one view for lookups and passes battle-wide orders on to both. While
 * auto order is on, each update sorts the models that are on the field by position and renumbers
 * their z orders.
 */
#include "game/battle/stage/units_mgr.h"

#include <algorithm>

#include "game/base/attr/attr_config.h"
#include "game/battle/stage/camp.h"
#include "game/battle/unit/unit.h"
#include "platform/fault.h"

namespace cloudstep {

UnitsMgr::UnitsMgr(Camp& attacker, Camp& defender) : _attacker(attacker), _defender(defender) {
    // If two rows share an id, the later one wins.
    for (const AttrDefineRow& row : config<AttrDefineRow>()) _attrIdToName[row.id] = row.enumName;
}

bool UnitsMgr::checkAttrType(int attrType, std::string_view name) const {
    const auto found = _attrIdToName.find(attrType);
    return found != _attrIdToName.end() && found->second == name;
}

Unit& UnitsMgr::getUnit(UnitId uid) const {
    if (Unit* unit = _attacker.getUnit(uid)) return *unit;
    if (Unit* unit = _defender.getUnit(uid)) return *unit;
    fail("unit not found:{}", uid.value());
}

std::vector<Unit*> UnitsMgr::getUnits() const {
    std::vector<Unit*> units = _attacker.getUnits();
    for (Unit* unit : _defender.getUnits()) units.push_back(unit);
    return units;
}

std::vector<Unit*> UnitsMgr::getComeUpUnits() const {
    // The model check matters to update(), which calls getModel() on every unit returned here.
    return selectUnit([](const Unit& unit) { return unit.isComeUp() && unit.hasModel(); });
}

void UnitsMgr::update(double /*seconds*/) {
    if (!_autoOrder) return;
    std::vector<Unit*> units = getComeUpUnits();
    // Units at y 200 and y 100 get orders 1 and 2, so the lower one covers the higher. At equal y
    // the one further left is in front. The stable sort keeps units at the same spot from
    // swapping.
    std::ranges::stable_sort(units, [](const Unit* first, const Unit* second) {
        const Vec2 a = first->getPosition();
        const Vec2 b = second->getPosition();
        return a.y != b.y ? a.y > b.y : a.x > b.x;
    });
    int order = 0;
    for (Unit* unit : units) {
        UnitModel& model = unit->getModel();
        if (model.getLocalZOrder() != ++order) model.setLocalZOrder(order);
    }
}

void UnitsMgr::stopAllUnitsActions() {
    _attacker.stopAllUnitsActions();
    _defender.stopAllUnitsActions();
}

void UnitsMgr::removeAllUnits() {
    _attacker.removeAllUnits();
    _defender.removeAllUnits();
}

// The units stay in their camps; removeAllUnits() is what takes them out.
void UnitsMgr::terminateBattle() {
    stopAllUnitsActions();
    stopAutoOrder();
}

}  // namespace cloudstep
