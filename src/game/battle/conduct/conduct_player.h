// Plays the actions of a report. Each task ends when the next action may begin, which may be before its own show has.
#pragma once

#include "game/battle/conduct/script_player.h"
#include "game/battle/report/battle_report.h"
#include "platform/task.h"

namespace cloudstep {

class Report;
class Unit;

class ConductPlayer {
public:
    explicit ConductPlayer(Report& report) : _report(report), _scripts(report) {}

    // The action must be one of the report's own, so that it outlasts the task.
    Task runShow(const ReportAction& action);

private:
    Task perform(const UseSkill& use);
    Task perform(const ZhenQiChg& change);
    Task perform(const QiShiChg& change);
    Task perform(const TiBuUp& substitutes);
    Task perform(const RoleDead& death);
    Task perform(const FanTanHurt& hurt);
    Task perform(const AddBuff& buff);
    Task perform(const ExecBuff& buff);
    Task perform(const DelBuff& buff);
    Task perform(const MovePos& move);
    Task perform(const RoleReborn& reborn);
    Task perform(const RoleChage& change);
    Task perform(const HpUpdate& update);
    Task perform(const ScriptCode& script) { return _scripts.run(script); }
    Task perform(const RoleHuaShen& change);

    // Starts them all at once; the join waits for the last alone.
    void runSkillShows(const ReportActions& actions, Join& join);
    Unit& unitOf(UnitId uid) const;

    Report& _report;
    ScriptPlayer _scripts;
};

}  // namespace cloudstep
