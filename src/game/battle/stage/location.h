// The geometry of the slots on the 720 x 1280 field. Attackers stand on the left and face right.
#pragma once

#include "engine/scene/geometry.h"
#include "game/battle/report/battle_team.h"

namespace cloudstep {

class Unit;

inline constexpr Size kFieldSize{720, 1280};

class Location {
public:
    // Where a unit is built, out of sight, until a round brings it on.
    static constexpr Vec2 kOutOfSight{-200, -200};

    static Vec2 getAttackerPos(PosId slot);
    static Vec2 getDefenderPos(PosId slot);
    static Vec2 getUnitPos(const Unit& unit, PosId slot);
    // Where a unit of the team in that column stands: 1 is the team that fights, 2 the one that waits behind it.
    static Vec2 getTeamPos(const Unit& unit, PosId slot, int column);
    // Where a unit of that row waits off the stage. Throws for a row outside 1 to 6.
    static Vec2 getUnitOutPos(const Unit& unit, PosId slot);
    // Where aid units are laid out when a battle is skipped.
    static Vec2 getUnitSupportDeadPos(const Unit& unit);

    // Where a striker stands. All lie one point below the target, so that the striker is drawn in front.
    static Vec2 getNearTargetPos(const Unit& target);
    static Vec2 getMidTargetPos(const Unit& target);
    static Vec2 getFarTargetPos(const Unit& target);
    static Vec2 getTargetBackPos(const Unit& target);

    static constexpr Vec2 getScreenCenterPos() { return kFieldSize.center(); }
    // Each side's forward point.
    static Vec2 getAllAttackPos();
    static Vec2 getAllDefenderPos();
    // The offset of the assisting unit of that number (from 1) from an attacking leader.
    static Vec2 getLeaderAssistPos(int number, bool even);
};

}  // namespace cloudstep
