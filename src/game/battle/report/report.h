// One battle being played: it sequences the report's team rounds and owns every coroutine of the playback.
// Once terminated it takes no further step, and completions that come late do nothing.
#pragma once

#include <memory>

#include "game/battle/conduct/conduct_player.h"
#include "game/battle/conduct/round_controller.h"
#include "game/battle/report/report_parser.h"
#include "game/battle/report/resource.h"
#include "platform/task.h"

namespace cloudstep {

class BattleListener;
class BattleStage;
class Manager;

class Report : public Owner, public std::enable_shared_from_this<Report> {
public:
    // Throws for a faulty report. `onFault` hears of a fault that is met later, after it has been logged, with its
    // text.
    Report(Manager& manager, BattleReport report, Callback<const std::string&> onFault);

    // `onEnd` follows the last team round by a second.
    void startBattle(Callback<> onEnd);
    void terminateBattle();
    // Destroys the coroutines and leaves the stage alone, for when that is going too.
    void abandon();
    // After terminateBattle(): lays out the end state. False when there is none to show.
    bool showBattleEnd();
    void cleanBattleData() { _resource.cleanBattleData(); }

    // Runs a task beside the others, up to its first wait.
    void spawn(Task task, Callback<> onEnd = {});
    // For a show that must put the stage back in order when it is cut short.
    void whenTerminated(Callback<> undo);

    Manager& getBattleMgr() const { return _manager; }
    BattleStage& getStage() const;
    BattleListener& getListener() const;
    const ReportParser& getReportParser() const { return _parser; }
    RoundController& getController() { return _controller; }
    ConductPlayer& getConductPlayer() { return _conductPlayer; }

private:
    static Task watch(std::shared_ptr<Report> self, Task task);
    Task play();
    Task prepareCamps();
    void bringTeamUp(Side side, int index);

    Manager& _manager;
    ReportParser _parser;
    Resource _resource;
    ConductPlayer _conductPlayer{*this};
    RoundController _controller{*this};
    Callback<const std::string&> _onFault;
    std::vector<Callback<>> _undo;
    std::map<Side, int> _currentTeam{{Side::Attacker, 1}, {Side::Defender, 1}};
    bool _prepared = false;
    Tasks _tasks{*this};
};

}  // namespace cloudstep
