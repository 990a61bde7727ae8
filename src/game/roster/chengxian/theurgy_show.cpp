/*
 * Starts a stored battle report as a demonstration, after its name and then its readability have
 * been checked. The result slot is filled before the battle starts, because the end of playback
 * reads it to tell whether a story follows.
 */
#include "game/roster/chengxian/theurgy_show.h"

#include "game/battle/battle_ctrl.h"
#include "game/battle/report/local_report.h"
#include "game/battle/result_model.h"
#include "runtime/config.h"
#include "runtime/log.h"

namespace cloudstep {

bool playTheurgyShow(const std::string& reportName, bool isGuide) {
    model<ResultModel>().setSaveData({.ret = static_cast<int>(BATTLE_RESULT::WIN), .payload = TheurgyShow{isGuide}});
    // Only a bare name: a table's text must not reach outside the reports' folder.
    if (!isReportName(reportName)) {
        logw("battleReport data error: no stored report may be named \"{}\"", reportName);
        return false;
    }
    const std::string path = "res/db/local_report/" + reportName;
    if (!dbMgr().readLocalTable(path, false)) {
        logw("battleReport data error:{}", path);
        return false;
    }
    BattleReport report = loadLocalReport(path);
    BattleCtrl::changeRoleModelId(report);
    // Only the guided kind runs as CHENGXIAN, the type whose settlement opens that story.
    ctrl<BattleCtrl>().startBattle(report, isGuide ? GAME_TYPED::CHENGXIAN : GAME_TYPED::NONE);
    return true;
}

}  // namespace cloudstep
