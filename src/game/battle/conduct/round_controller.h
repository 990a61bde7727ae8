// Plays one team round: the teams walk on, the openings are shown, and the rounds' actions follow one by one.
#pragma once

#include <deque>

#include "game/battle/report/battle_report.h"
#include "platform/task.h"

namespace cloudstep {

class Report;

class RoundController {
public:
    explicit RoundController(Report& report) : _report(report) {}

    Task startTeamRound(const TeamRound& teamRound);
    // The actions are played right after the running one; outside a round, at the start of the next.
    void insertRoundData(const ReportActions& actions);
    void showBattleEnd(const BattleEnd& layout);

private:
    Task comeUp(std::optional<WhichTeam> which, int column);
    Task playXinFa();
    Task playPreparation(const ReportActions& actions);
    Task showAttrAdds();
    Task playRound(const ReportActions& actions);

    Report& _report;
    std::deque<const ReportAction*> _showList;
};

}  // namespace cloudstep
