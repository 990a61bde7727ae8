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
    Task _run(const UseSkill& use);
    Task _run(const ZhenQiChg& change);
    Task _run(const QiShiChg& change);
    Task _run(const TiBuUp& substitutes);
    Task _run(const RoleDead& death);
    Task _run(const FanTanHurt& hurt);
    Task _run(const AddBuff& buff);
    Task _run(const ExecBuff& buff);
    Task _run(const DelBuff& buff);
    Task _run(const MovePos& move);
    Task _run(const RoleReborn& reborn);
    Task _run(const RoleChage& change);
    Task _run(const HpUpdate& update);
    Task _run(const ScriptCode& script) { return _scripts.run(script); }
    Task _run(const RoleHuaShen& change);

    // Starts them all at once; the join waits for the last alone.
    void _runSkillShows(const ReportActions& actions, Join& join);
    Unit& _unit(UnitId uid) const;

    Report& _report;
    ScriptPlayer _scripts;
};

}  // namespace cloudstep
