/*
 * Builds one side's units from its teams and runs the sequences in which they walk on, gather
 * round a leader, change form and are laid out at the end. `_units` owns those in play; a removed
 * unit waits in `_removed` until the next prepareBattle. Sequences with pauses are coroutines in
 * `_tasks`, which stopAllUnitsActions and removeAllUnits cancel. prepareBattle has to come first,
 * since teamComeUp and the role changes draw on the teams and forms it stores.
 */
#include "game/battle/stage/camp.h"

#include <algorithm>

#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr int kAidEndOrder = 99;
constexpr double kComeUpPause = 0.1;
constexpr double kXinFaWait = 0.5;
constexpr double kLeaderSpeed = 2000;
constexpr double kAssistSpeed = 1500;
// Borne by a new form until the old unit is gone. showBattleEnd looks for it to clear away a
// change that was cut short.
constexpr UnitId kChangingUid{99999991};
constexpr int kCampChangeEffect = 1006;
constexpr double kChangeHold = 1;
constexpr double kChangeFade = 0.3;

// Sequences hold handles instead of pointers, since a unit may be removed while they wait.
std::vector<Weak<Unit>> handlesOf(const std::vector<Unit*>& units) {
    return {units.begin(), units.end()};
}

// They go in pairs; of an odd count the first goes alone.
bool endsPair(int number, std::size_t count) {
    // Of 5 units it is true for numbers 1, 3 and 5, of 4 for 2 and 4; the last number always ends
    // a pair.
    return static_cast<std::size_t>(number) % 2 == count % 2;
}

// A skip may have caught the unit faded, turned, in mid-stroke or not yet revived.
void standAtEase(Unit& unit) {
    if (unit.attr().usedDeadAction) unit.runReborn();
    UnitModel& model = unit.getModel();
    model.setVisible(true);
    model.setOpacity(255);
    model.setRotation(0);
    model.setFlip(unit.isDefender());
    unit.showShadow(true);
    unit.showHeadUI(true);
    unit.idle();
}

}  // namespace

Camp::Camp(BattleStage& stage, bool isAttacker) : _stage(stage), _isAttacker(isAttacker) {}

Camp::~Camp() {
    // This still uses the stage's field, so the field must outlive the camps; BattleStage declares
    // it before them for that.
    removeAllUnits();
}

// The units of the side

void Camp::prepareBattle(const std::vector<BattleTeam>& teams, const Callback<>& onReady) {
    removeAllUnits();
    // Frees the units of the last battle, including those just removed, so this must not run
    // inside a callback of one of them.
    _removed.clear();
    _curTeamIdx = 1;
    for (const BattleTeam& team : teams) buildTeam(team);
    onReady();
}

void Camp::buildTeam(const BattleTeam& source) {
    Team team{.ultimateNum = source.ultimateNum, .ultimateNumMax = source.ultimateNumMax};
    team.members = buildUnits(source.members);
    if (!source.subMembers.empty()) _stage.getListener().updateYuanIcon(source.subMembers, getSide());
    // Sub and story members join no list of the team, so teamComeUp doesn't bring them on; they
    // are found by uid.
    buildUnits(source.subMembers);
    team.help = buildUnits(source.helpMembers);
    buildUnits(source.storyMembers);
    _changeMembers.insert(_changeMembers.end(), source.changeMembers.begin(), source.changeMembers.end());

    for (const Weak<Unit>& unit : team.members) {
        unit->setPosition(Location::getUnitOutPos(*unit, unit->attr().posId));
        // The team is not in the list yet, hence the + 1: the first team finds it empty and gets
        // 1.
        unit->setOriginTeamIdx(static_cast<int>(_teams.size()) + 1);
    }
    _teams.push_back(std::move(team));
}

Camp::Units Camp::buildUnits(const std::vector<BattleMember>& members) {
    Units units;
    for (const BattleMember& member : members) units.emplace_back(buildUnit(member));
    return units;
}

Unit& Camp::buildUnit(const BattleMember& member) {
    // The vector holds pointers, so the reference stays good while more units are added.
    Unit& unit = *_units.emplace_back(std::make_unique<Unit>(_stage, *this, member));
    unit.setPosition(Location::kOutOfSight);
    _stage.getField().addUnit(unit);
    return unit;
}

void Camp::removeUnit(Unit& unit) {
    const auto place = std::ranges::find(_units, &unit, &std::unique_ptr<Unit>::get);
    if (place == _units.end()) return;
    // Ownership moves out before the erase, which would otherwise destroy the unit that the next
    // lines still use. A unit already removed isn't found above and is left alone.
    _removed.push_back(std::move(*place));
    _units.erase(place);
    _stage.getField().removeUnit(unit);
    unit.retire();
}

Unit* Camp::getUnit(UnitId uid) const {
    const auto found = std::ranges::find(_units, uid, &Unit::getUId);
    return found == _units.end() ? nullptr : found->get();
}

Unit& Camp::requireUnit(UnitId uid) const {
    Unit* unit = getUnit(uid);
    if (!unit) fail("unit not found:{}", uid.value());
    return *unit;
}

std::vector<Unit*> Camp::getUnits() const {
    // A copy of the list, so a caller may remove units while going through it.
    std::vector<Unit*> units;
    units.reserve(_units.size());
    for (const auto& unit : _units) units.push_back(unit.get());
    return units;
}

Unit* Camp::getLeadUnit() const {
    const auto found = std::ranges::find_if(_units, [](const auto& unit) { return unit->attr().isLead; });
    return found == _units.end() ? nullptr : found->get();
}

void Camp::stopAllUnitsActions() {
    _tasks.cancel();
    for (const auto& unit : _units) {
        if (unit->hasModel()) unit->getModel().stopAllActions();
    }
}

void Camp::removeAllUnits() {
    _tasks.cancel();
    for (Unit* unit : getUnits()) removeUnit(*unit);
    _teams.clear();
    _changeMembers.clear();
}

void Camp::addComeUpUnits(Unit& unit) {
    unit.setComeUp(true);
}

void Camp::removeCameUpUnits(Unit& unit) {
    unit.setComeUp(false);
}

// The qishi gauge

void Camp::setQiShiData(int value, int max) {
    _qishi = value;
    _qishiMax = max;
    _stage.getListener().setInitQiShiNum(getSide(), value, max);
}

void Camp::alterQiShiData(int change, std::optional<int> max) {
    _qishiMax = max.value_or(_qishiMax);
    // Added in 64 bits so that the sum can't overflow, then capped by the new maximum: 80 of 100
    // plus 50 gives 100, though the listener is still told a change of 50.
    _qishi = static_cast<int>(std::min<std::int64_t>(std::int64_t{_qishi} + change, _qishiMax));
    if (Unit* lead = getLeadUnit()) lead->getModel().showQiShiEffect(_qishi >= _qishiMax);
    _stage.getListener().updateQiShiNum(getSide(), _qishi, change, _qishiMax);
}

// Coming up

void Camp::teamComeUp(int teamIdx, int column, Callback<> onArrived, bool noDelay) {
    // A missing team reports its arrival at once, so that whoever waits for it can go on.
    if (!isTeamExist(teamIdx)) return onArrived();
    const Team& team = _teams[teamIdx - 1];
    setQiShiData(team.ultimateNum, team.ultimateNumMax);
    helpComeUp(team.help);
    // Meanwhile a role change may have replaced a member of a team that waited behind.
    Units members = team.members;
    // Empty handles must go before the walk, because walkOn gives onArrived to the last member
    // alone.
    std::erase_if(members, [](const Weak<Unit>& unit) { return !unit; });
    if (members.empty()) return onArrived();
    _tasks.start(walkOn(std::move(members), column, std::move(onArrived), noDelay));
}

// The list comes by value, since the walk goes on after teamComeUp has returned.
Task Camp::walkOn(Units members, int column, Callback<> onArrived, bool noDelay) {
    for (const Weak<Unit>& unit : members) {
        const bool last = &unit == &members.back();
        comeUp(*unit, column, last ? onArrived : Callback<>());
        if (!noDelay) co_await _stage.delay(kComeUpPause);
    }
}

void Camp::comeUp(Unit& unit, int column, Callback<> onArrived) {
    const Vec2 target = Location::getTeamPos(unit, unit.attr().posId, column);
    addComeUpUnits(unit);
    unit.runNoWait("walk_forward");
    unit.runMove(target, unit.guard([&unit, onArrived] {
        unit.idle();
        onArrived();
    }));
}

void Camp::helpComeUp(const Units& units) {
    for (const Weak<Unit>& unit : units) {
        if (!unit) continue;
        // Helpers don't walk on but appear beside their slot, away from the enemy: 60 to the
        // negative side in x for the attacker, to the positive for the defender.
        unit->setPosition(Location::getUnitPos(*unit, unit->attr().posId) + Vec2{awayFromEnemy(60), -5});
        addComeUpUnits(*unit);
        unit->showHeadUI(false);
    }
}

void Camp::assistComeUp(UnitId uid, PosId posId, Callback<> onArrived) {
    Unit& unit = requireUnit(uid);
    unit.setPosition(Location::getUnitOutPos(unit, posId));
    // Must be set before comeUp, which takes the target from the unit's own slot.
    unit.attr().posId = posId;
    comeUp(unit, 1,
           unit.guard([this, &unit, onArrived] { _stage.timerAfter(unit.showXinFa() ? kXinFaWait : 0, onArrived); }));
    _stage.getListener().setYuanIconVisible(getSide());
}

void Camp::crossGroupComeUp(UnitId uid, PosId posId, int /*groupFrom*/, int groupTo, Callback<> onArrived) {
    Unit& unit = requireUnit(uid);
    unit.attr().posId = posId;
    // The current team's group is column 1; group 3 while team 2 is up walks to column 2.
    comeUp(unit, groupTo - _curTeamIdx + 1, std::move(onArrived));
}

// The leader's skill

void Camp::playLeaderComeOut(Unit& leader, const std::vector<Unit*>& assistants, Callback<> onEnd) {
    std::vector<Unit*> sorted = assistants;
    // The largest y comes first and so gets the first place of the formation; equal ones keep
    // their order.
    std::ranges::stable_sort(sorted, std::greater(), [](const Unit* unit) { return unit->getPosition().y; });
    // The callback also follows a fault, such as more assistants than the formation has places.
    _tasks.start(gatherRound(leader, handlesOf(sorted)), std::move(onEnd));
}

Task Camp::gatherRound(Weak<Unit> leader, Units assistants) {
    const Vec2 point = _isAttacker ? Location::getAllAttackPos() : Location::getAllDefenderPos();
    Join arrival;
    leader->runMove(point, arrival.add(), kLeaderSpeed);
    // The assistants set off only once the leader has arrived.
    co_await arrival;
    leader->runNoWait("by_the_work", true);

    int number = 0;
    for (const Weak<Unit>& handle : assistants) {
        Unit& unit = *handle;
        const Vec2 offset = Location::getLeaderAssistPos(++number, assistants.size() % 2 == 0);
        // Noted before the move, since disperse sends the unit back to this spot.
        unit.setChuanGongPos(unit.getPosition());
        // The formation is mirrored for the defender: an offset of (40, 20) becomes (-40, 20).
        unit.runMove(point + Vec2{_isAttacker ? offset.x : -offset.x, offset.y},
                     unit.guard([&unit] { unit.runNoWait("the_work_l", true); }), kAssistSpeed);
        if (endsPair(number, assistants.size())) co_await _stage.delay(kComeUpPause);
    }
}

void Camp::playLeaderComeBack(Unit& /*leader*/, const std::vector<Unit*>& assistants, Callback<> onEnd) {
    _tasks.start(disperse(handlesOf(assistants)), std::move(onEnd));
}

Task Camp::disperse(Units assistants) {
    int number = 0;
    for (const Weak<Unit>& unit : assistants) {
        unit->idle();
        // Nobody waits for these moves: the sequence ends one pause after the last pair has set
        // off, not when it is back.
        unit->runMove(unit->getChuanGongPos(), {}, kAssistSpeed);
        if (endsPair(++number, assistants.size())) co_await _stage.delay(kComeUpPause);
    }
}

// Role changes

// The new form waits under a uid of its own, since it may be about to take that of the old one.
Unit* Camp::buildChangedForm(Unit& old, UnitId chgUId) {
    const auto form = std::ranges::find(_changeMembers, chgUId, &BattleMember::uid);
    if (form == _changeMembers.end()) {
        log4battle.error("没找到变身后的uid数据:{}", chgUId.value());
        return nullptr;
    }
    Unit& changed = buildUnit(*form);
    changed.setUId(kChangingUid);
    // The form takes over the old unit's spot, slot and position stack, so it can stand in for it
    // at once.
    changed.setPosition(old.getPosition());
    changed.attr().posId = old.attr().posId;
    changed.setPosStack(old.getPosStack());
    addComeUpUnits(changed);
    return &changed;
}

void Camp::doChangeRoleQuick(UnitId uid, UnitId chgUId) {
    Unit& old = requireUnit(uid);
    if (Unit* changed = buildChangedForm(old, chgUId)) {
        // The old unit goes first, so that two units never share a uid when the form takes the
        // same one.
        removeUnit(old);
        changed->setUId(chgUId);
    }
}

void Camp::doChangeRole(UnitId uid, UnitId chgUId, Callback<> onEnd) {
    Unit& old = requireUnit(uid);
    Unit* changed = buildChangedForm(old, chgUId);
    // The caller's sequence must go on even when there is no form to change into.
    if (!changed) return onEnd();
    changed->getModel().setOpacity(0);
    _tasks.start(changeRole(old, changed, chgUId), std::move(onEnd));
}

// Holds the effect for 1 second, then fades the old unit out and the new one in for 0.3 each, so
// the swap comes after about 1.6 seconds. Until then both units are in the camp.
Task Camp::changeRole(Weak<Unit> old, Weak<Unit> changed, UnitId chgUId) {
    const Weak<Effect> effect = old->getModel().addEffect(kCampChangeEffect, true, true);
    Join join;
    old->getModel().delayCall(kChangeHold, join.add());
    co_await join;
    effect->removeFromParent();
    old->getModel().runAction(act::sequence(act::fadeOut(kChangeFade), act::call(join.add())));
    co_await join;
    changed->getModel().runAction(act::sequence(act::fadeIn(kChangeFade), act::call(join.add())));
    co_await join;
    removeUnit(*old);
    changed->setUId(chgUId);
}

// Shows

bool Camp::showXinFa() {
    bool shown = false;
    // `|=` evaluates its right side every time, so each unit that is up gets its show; `||` would
    // stop after the first.
    for (const auto& unit : _units) shown |= unit->isComeUp() && unit->showXinFa();
    return shown;
}

bool Camp::showAttrAdd(int number) {
    bool shown = false;
    for (const auto& unit : _units) shown |= unit->isComeUp() && unit->showAttrAdd(number);
    return shown;
}

void Camp::showBattleEnd(const SideEnd& side) {
    if (Unit* halfChanged = getUnit(kChangingUid)) removeUnit(*halfChanged);
    int order = 0;
    for (const BattleMember& member : side.members) {
        // Counted before the lookup, so a missing member leaves a gap: without the second, the
        // third is still drawn at order 3.
        ++order;
        Unit* unit = findOrChangeInto(member, side);
        if (!unit) {
            log4battle.error("showBattleEnd 角色不存在:{}", member.uid.value());
            continue;
        }
        unit->updateAttrs(member.attributes);
        layOut(*unit, Location::getTeamPos(*unit, member.posId, unit->getOriginTeamIdx()), order, member.dead);
    }
    for (const BattleMember& member : side.subMembers) {
        Unit* known = getUnit(member.uid);
        // A sub member that the camp doesn't hold is built here, only to be laid out.
        Unit& unit = known ? *known : buildUnit(member);
        layOut(unit, Location::getUnitSupportDeadPos(unit), kAidEndOrder, member.dead);
    }
}

// A battle skipped ahead of a role change ends with a form that has not been built yet.
// It replaces whoever stands in its slot and has no place in the layout.
Unit* Camp::findOrChangeInto(const BattleMember& member, const SideEnd& side) {
    if (Unit* unit = getUnit(member.uid)) return unit;
    const auto form = std::ranges::find(_changeMembers, member.uid, &BattleMember::uid);
    if (form == _changeMembers.end()) return nullptr;
    for (Unit* unit : getUnits()) {
        // A unit that the final list names itself is spared, even if it stands in the same slot.
        const bool listed = std::ranges::count(side.members, unit->getUId(), &BattleMember::uid) > 0;
        if (!listed && unit->isComeUp() && unit->attr().posId == member.posId) removeUnit(*unit);
    }
    return &buildUnit(*form);
}

void Camp::layOut(Unit& unit, Vec2 position, int order, bool dead) {
    unit.getModel().setLocalZOrder(order);
    unit.setPosition(position);
    if (dead) {
        unit.runDie();
    } else {
        standAtEase(unit);
    }
}

}  // namespace cloudstep
