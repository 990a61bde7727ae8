#include "game/battle/stage/location.h"

#include <span>

#include "game/battle/unit/unit.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// Each side stands in two staggered lines over its half of the field: the odd rows in front, the even ones behind,
// each row lower than the one before. So no unit's head bar meets the unit above it or its neighbours' bars, and both
// lines keep clear of the middle, where strikers step. A team that waits for its turn stands in a third line behind.
constexpr float FRONT_TO_CENTER_X = 100;
constexpr float BACK_TO_CENTER_X = 205;
constexpr float WAITING_TO_CENTER_X = 312;
constexpr float TEAM_STEP = 130;  // Each team further back than the waiting one.
constexpr float TOP_ROW_Y = 840;
constexpr float ROW_STEP = 110;           // Down from one row to the next.
constexpr float COLUMN_STEP = 30;         // Nearer the enemy or further back, by column.
constexpr float OUT_TO_CENTER_X = 510;    // Off the field, beyond the back line and out of sight.
constexpr Vec2 AID_END_OFFSET{160, -60};  // Towards the field from the off-stage point of the last row.
constexpr float ALL_TO_CENTER_Y = 85;
constexpr float ATTACK_NEAR = 70;
constexpr float ATTACK_MIDDLE = 160;
constexpr float ATTACK_FAR = 260;
constexpr float LEADER_POS_OFFX = 70;
constexpr float LEADER_POS_OFFY = 30;

constexpr int kLocationRows = 6;
constexpr int kStandardColumn = 2;
constexpr Vec2 kScreenCenter = Location::getScreenCenterPos();

constexpr Vec2 behindLeader(int steps, float y) {
    return {-steps * LEADER_POS_OFFX, y};
}
constexpr Vec2 kEvenFormation[] = {behindLeader(1, LEADER_POS_OFFY), behindLeader(1, -LEADER_POS_OFFY),
                                   behindLeader(2, 2 * LEADER_POS_OFFY), behindLeader(2, -2 * LEADER_POS_OFFY)};
constexpr Vec2 kOddFormation[] = {behindLeader(1, 1), behindLeader(2, LEADER_POS_OFFY),
                                  behindLeader(2, -LEADER_POS_OFFY), behindLeader(3, 2 * LEADER_POS_OFFY),
                                  behindLeader(3, -2 * LEADER_POS_OFFY)};

// The sign of x that leads away from the enemy.
float backward(const Unit& unit) {
    return unit.isAttacker() ? -1 : 1;
}

Vec2 slotPos(PosId slot, float back) {
    const bool inFront = slot.row % 2 == 1;
    const float fromCenter =
        (inFront ? FRONT_TO_CENTER_X : BACK_TO_CENTER_X) + (slot.column - kStandardColumn) * COLUMN_STEP;
    return {kScreenCenter.x + back * fromCenter, TOP_ROW_Y - (slot.row - 1) * ROW_STEP};
}

Vec2 inFrontOf(const Unit& target, float distance) {
    return target.getPosition() + Vec2{-backward(target) * distance, -1};
}

}  // namespace

Vec2 Location::getAttackerPos(PosId slot) {
    return slotPos(slot, -1);
}

Vec2 Location::getDefenderPos(PosId slot) {
    return slotPos(slot, 1);
}

Vec2 Location::getUnitPos(const Unit& unit, PosId slot) {
    return slotPos(slot, backward(unit));
}

Vec2 Location::getTeamPos(const Unit& unit, PosId slot, int column) {
    const Vec2 place = getUnitPos(unit, slot);
    if (column <= 1) return place;
    return {kScreenCenter.x + backward(unit) * (WAITING_TO_CENTER_X + (column - 2) * TEAM_STEP), place.y};
}

Vec2 Location::getUnitOutPos(const Unit& unit, PosId slot) {
    if (slot.row < 1 || slot.row > kLocationRows) fail("角色初始位置错误(1-6) 实际:{}", slot.row);
    return {kScreenCenter.x + backward(unit) * OUT_TO_CENTER_X, getUnitPos(unit, slot).y};
}

Vec2 Location::getUnitSupportDeadPos(const Unit& unit) {
    return getUnitOutPos(unit, {kLocationRows}) + Vec2{-backward(unit) * AID_END_OFFSET.x, AID_END_OFFSET.y};
}

Vec2 Location::getNearTargetPos(const Unit& target) {
    return inFrontOf(target, ATTACK_NEAR);
}

Vec2 Location::getMidTargetPos(const Unit& target) {
    return inFrontOf(target, ATTACK_MIDDLE);
}

Vec2 Location::getFarTargetPos(const Unit& target) {
    return inFrontOf(target, ATTACK_FAR);
}

Vec2 Location::getTargetBackPos(const Unit& target) {
    return inFrontOf(target, -ATTACK_NEAR);
}

Vec2 Location::getAllAttackPos() {
    return kScreenCenter + Vec2{-ALL_TO_CENTER_Y, -ALL_TO_CENTER_Y};
}

Vec2 Location::getAllDefenderPos() {
    return kScreenCenter + Vec2{ALL_TO_CENTER_Y, -ALL_TO_CENTER_Y};
}

Vec2 Location::getLeaderAssistPos(int number, bool even) {
    using Formation = std::span<const Vec2>;
    const Formation formation = even ? Formation(kEvenFormation) : Formation(kOddFormation);
    if (number < 1 || number > std::ssize(formation)) fail("the leader's formation has no place {}", number);
    return formation[number - 1];
}

}  // namespace cloudstep
