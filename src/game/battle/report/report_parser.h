// Checks and completes a decoded report, and answers questions about it.
#pragma once

#include "game/battle/report/battle_report.h"

namespace cloudstep {

class ReportParser {
public:
    // Fills in the members' names, qualities and models and marks the last kill. Throws for a faulty report.
    explicit ReportParser(BattleReport report);

    const BattleReport& getReport() const { return _report; }
    bool isWin() const { return _report.battleResult == BATTLE_RESULT::WIN; }
    bool isHpLocked(Side side) const;

    // Indexes count from 1; these three throw when there is no such entry.
    const BattleTeam& getTeam(Side side, int index) const;
    const ReportActions& getDynamicRound(int index) const;
    const BattleMember& getRoleChangeInfo(UnitId uid, Side side) const;

    // What to preload; duplicates are kept.
    std::vector<int> getAllModelId() const;
    std::vector<int> getAllSkillShowIds() const;

private:
    void check() const;
    void markLastKill();
    std::vector<const BattleMember*> allFighters() const;

    BattleReport _report;
};

}  // namespace cloudstep
