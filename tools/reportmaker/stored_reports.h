// The reports that ship with the client. `make_reports` writes them to res/db.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/battle/report/battle_report.h"

namespace cloudstep::reportmaker {

// Three immortals hold off the demon lord until the lead, whom the player chooses in mid-battle, comes to their aid.
BattleReport prologueReport();
// Six against six, for an OFFLINE build.
BattleReport offlineReport();
// Every report action, show type and buff kind, and a second wave.
BattleReport showcaseReport();
// The battles of the chapters, named by chapter and stage, which the leader fights with up to two companions.
std::vector<std::pair<std::string, BattleReport>> chapterReports();
// The plain and the guided demonstration of each theurgy, under the names that its table gives them.
std::vector<std::pair<std::string, BattleReport>> theurgyReports();
// The first recharge's demo battles, one for each disciple it offers.
std::vector<std::pair<std::string, BattleReport>> chargeReports();

}  // namespace cloudstep::reportmaker
