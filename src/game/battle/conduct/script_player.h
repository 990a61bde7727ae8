// Carries out the script commands of a report.
#pragma once

#include "game/battle/report/battle_report.h"
#include "platform/task.h"

namespace cloudstep {

class Effect;
class Report;
class Unit;

class ScriptPlayer {
public:
    explicit ScriptPlayer(Report& report) : _report(report) {}

    // Ends with the last of the `sync` commands.
    Task run(const ScriptCode& script);
    Task runCmd(ScriptCommand command);
    // Starts the commands and waits for none.
    void runAsync(const ScriptCommands& commands);

private:
    Task _runSync(const ScriptCommands& commands);
    Task _run(const ScriptCodeCamera& camera);
    Task _run(const ScriptCodeTimer& timer);
    Task _run(const ScriptCodeSpawn& spawn);
    Task _run(const ScriptCodeStory& story);
    Task _run(const ScriptCodeAnimation& animation);
    Task _run(const ScriptCodeRole& role);
    Task _run(const ScriptCodeOutCall& call);
    Task _run(const ScriptCodeDynamicRound& round);
    Task _run(const ScriptCodeUI& ui);
    Task _run(const ScriptCodeScene& scene);

    Task _playAnimation(Unit& unit, const ScriptCodeRole& role);
    void _controlEffect(Unit& unit, const ScriptCodeRole& role);
    Task _playShow(const ScriptCodeScene& scene);
    void _setSpeed(const ScriptCodeScene& scene);

    Report& _report;
    // The looping effects that role commands have put on units, by key.
    std::map<std::string, Weak<Effect>> _effects;
};

}  // namespace cloudstep
