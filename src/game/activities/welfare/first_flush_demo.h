// The first recharge's demo battles: each disciple on offer fights once in a stored report, on its own scene.
#pragma once

#include <optional>
#include <string>

#include "game/battle/report/battle_report.h"

namespace cloudstep {

// The stored report of the disciple at `position` (1 to 3) of the pack.
std::string firstFlushReportOf(int position);
// That report on the scene of its position, or nothing when it cannot be read.
std::optional<BattleReport> firstFlushDemoReport(int position);
// Plays the demo battle of the disciple at `position`, then tells the server that one was watched, even when none
// could start. False when no battle started.
bool playFirstFlushDemo(int position);

}  // namespace cloudstep
