// Reports that are stored with the client: the prologue and the demonstrations.
#pragma once

#include "game/battle/report/battle_report.h"

namespace cloudstep {

// Reads "res/db/local_report/xuzhang_report" or the like, and throws when it is missing or malformed. A file that says
// `"transform": "local_report_trans"` goes through transformLocalReport() at every load.
BattleReport loadLocalReport(std::string_view path);

// A report of res/db/local_report by the name that a table gives it, which must be bare: letters, digits and "_".
BattleReport loadStoredReport(std::string_view name);
bool isReportName(std::string_view name);

// Gives the first teams their configured skills and splits the damage into those skills' segments, so that a stored
// report outlasts changes to the tables. Throws when a row is missing.
void transformLocalReport(BattleReport& report);

// One share for each ratio; the last takes what rounding has left.
std::vector<std::int64_t> splitDamage(std::int64_t damage, const std::vector<double>& ratios);

}  // namespace cloudstep
