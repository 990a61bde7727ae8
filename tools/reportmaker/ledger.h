// Keeps the fighters' state while a report is written, so that its actions and its final layout always agree.
#pragma once

#include <deque>

#include "reportmaker/report_maker.h"

namespace cloudstep::reportmaker {

inline constexpr int kFullChi = 4;
inline constexpr int kFullQishi = 100;

struct Combatant {
    BattleMember member;
    Side side = Side::Attacker;
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    std::int64_t hp = 0;
    std::int64_t hpmax = 0;
    std::int64_t shield = 0;
    int chi = 0;
    bool isAid = false;  // And has not come on.

    UnitId uid() const { return member.uid; }
    bool isAlive() const { return hp > 0; }
};

struct Blow {
    UnitId target;
    std::int64_t damage = 0;  // Negative heals.
    HURT_TYPE type = HURT_TYPE::NORMAL;
};

class Ledger {
public:
    // Both give the member as the report lists it. The fighter's row must be set; an aid has none.
    BattleMember enlist(const Fighter& fighter, Side side, UnitId uid, int chi = 0);
    BattleMember enlistAid(const Fighter& fighter, Side side, UnitId uid, int chi = 0);
    Combatant& operator[](UnitId uid);
    const std::deque<Combatant>& combatants() const { return _combatants; }

    // Its `after` list holds the deaths and then the user's walk back.
    UseSkill strike(UnitId user, int skillId, const std::vector<Blow>& blows, std::vector<UnitId> assistants = {});
    // Takes the damage from the shield first and never more than there is. Gives the signed changes.
    BuffChange hurt(UnitId uid, std::int64_t damage);
    ZhenQiChg alterChi(UnitId uid, int change);
    TiBuUp bringOnAid(UnitId uid, PosId slot);

    BattleEnd finalLayout(int roundCount) const;

private:
    TargetDamage land(const Blow& blow, const std::vector<double>& ratios);

    std::deque<Combatant> _combatants;
};

// Normal, spirit and combined skill; 0 where there is none.
std::vector<int> skillsOf(const Fighter& fighter);

}  // namespace cloudstep::reportmaker
