/*
 * Starts a stored battle for a position of the first recharge pack. The position picks a report
 * path, the report is read and placed on its scene, and the battle begins from it. The server is
 * told last, whether or not a report was found.
 */
#include "game/activities/welfare/first_flush_demo.h"

#include <array>

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/report/local_report.h"
#include "game/battle/result_model.h"
#include "runtime/config.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// What the server counts a watched demo battle as.
constexpr std::int64_t kWatchedBattle = 10;
// The order is the positions' order, not the files' own numbering: position 1 plays
// charge_battle_report_3.
constexpr std::array<std::string_view, 3> kReports{"charge_battle_report_3", "charge_battle_report_1",
                                                   "charge_battle_report_2"};

}  // namespace

std::optional<BattleReport> firstFlushDemoReport(int position) {
    const std::string path = firstFlushReportOf(position);
    // A position outside the table gives an empty path, which stops here before any reading.
    if (path.empty() || !dbMgr().readLocalTable(path, false)) {
        logw("battleReport data error:{}", path);
        return std::nullopt;
    }
    BattleReport report = loadLocalReport(path);
    const std::vector<int> scenes = ActivityModel::getFirstFlushSceneId();
    // The position is at least 1 by now. If the scene list is shorter, the report keeps the scene
    // it was stored with.
    if (position <= std::ssize(scenes)) report.scenery.sceneId = scenes[position - 1];
    return report;
}

std::string firstFlushReportOf(int position) {
    if (position < 1 || position > std::ssize(kReports)) return {};
    return "res/db/local_report/" + std::string(kReports[position - 1]);
}

bool playFirstFlushDemo(int position) {
    model<ResultModel>().setSaveData({.ret = static_cast<int>(BATTLE_RESULT::DRAW)});
    const std::optional<BattleReport> report = firstFlushDemoReport(position);
    if (report) ctrl<BattleCtrl>().startBattle(*report, GAME_TYPED::FIRST_FLUSH);
    ctrl<ActivityCtrl>().reqOperate({.actId = kFirstFlushAct, .extraData = std::vector<std::int64_t>{kWatchedBattle}});
    return report.has_value();
}

}  // namespace cloudstep
