#include "game/battle/stage/location.h"

#include <span>

#include "game/battle/unit/unit.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr float A3_TO_CENTER_X = 210;
constexpr float A3_TO_CENTER_Y = 25;
constexpr float ALL_TO_CENTER_Y = 85;
constexpr float ATTACK_NEAR = 70;
constexpr float ATTACK_MIDDLE = 160;
constexpr float ATTACK_FAR = 260;
constexpr float COLUMN_INTERVAL = 130;  // Between the rows of one column.
constexpr float ROW_INTERVAL = 70;      // Between the columns of one row.
constexpr float DIS_OUT_POS = 240;
constexpr float LEADER_POS_OFFX = 70;
constexpr float LEADER_POS_OFFY = 30;

constexpr int kRows = 6;
constexpr int kStandardColumn = 2;
constexpr Vec2 kCenter = Location::getScreenCenterPos();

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
    const float fromCenter = A3_TO_CENTER_X + (slot.column - kStandardColumn) * ROW_INTERVAL;
    const float topRow = kCenter.y - A3_TO_CENTER_Y + 2 * COLUMN_INTERVAL;
    return {kCenter.x + back * fromCenter, topRow - (slot.row - 1) * COLUMN_INTERVAL};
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

Vec2 Location::getUnitOutPos(const Unit& unit, PosId slot) {
    if (slot.row < 1 || slot.row > kRows) fail("角色初始位置错误(1-6) 实际:{}", slot.row);
    return getUnitPos(unit, {slot.row, kStandardColumn}) + Vec2{backward(unit) * DIS_OUT_POS, 0};
}

Vec2 Location::getUnitSupportDeadPos(const Unit& unit) {
    return getUnitOutPos(unit, {kRows}) + Vec2{-backward(unit) * 100, -60};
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
    return kCenter + Vec2{-ALL_TO_CENTER_Y, -ALL_TO_CENTER_Y};
}

Vec2 Location::getAllDefenderPos() {
    return kCenter + Vec2{ALL_TO_CENTER_Y, -ALL_TO_CENTER_Y};
}

Vec2 Location::getLeaderAssistPos(int number, bool even) {
    using Formation = std::span<const Vec2>;
    const Formation formation = even ? Formation(kEvenFormation) : Formation(kOddFormation);
    if (number < 1 || number > std::ssize(formation)) fail("the leader's formation has no place {}", number);
    return formation[number - 1];
}

}  // namespace cloudstep
