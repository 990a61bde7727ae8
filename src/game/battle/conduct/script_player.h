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
    Task runSync(const ScriptCommands& commands);
    Task perform(const ScriptCodeCamera& camera);
    Task perform(const ScriptCodeTimer& timer);
    Task perform(const ScriptCodeSpawn& spawn);
    Task perform(const ScriptCodeStory& story);
    Task perform(const ScriptCodeAnimation& animation);
    Task perform(const ScriptCodeRole& role);
    Task perform(const ScriptCodeOutCall& call);
    Task perform(const ScriptCodeDynamicRound& round);
    Task perform(const ScriptCodeUI& ui);
    Task perform(const ScriptCodeScene& scene);

    Task playAnimation(Unit& unit, const ScriptCodeRole& role);
    void controlEffect(Unit& unit, const ScriptCodeRole& role);
    Task playShow(const ScriptCodeScene& scene);
    void applySpeed(const ScriptCodeScene& scene);

    Report& _report;
    // The looping effects that role commands have put on units, by key.
    std::map<std::string, Weak<Effect>> _effects;
};

}  // namespace cloudstep
