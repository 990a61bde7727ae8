#include "game/base/windows/result_windows.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installResult() {
    addWindow<pop_fuben_win>({.desc = "战斗胜利", .file = "result/pop_fuben_win", .wtype = VC::POPUP});
    addWindow<pop_fuben_failure>({.desc = "战斗失败", .file = "result/pop_fuben_failure", .wtype = VC::POPUP});
    addWindow<unit_fuben_win>({.desc = "征途胜利", .file = "result/unit_fuben_win"});
    addWindow<unit_fuben_failure>({.desc = "征途失败", .file = "result/unit_fuben_failure"});
    addWindow<unit_fuben_wintop>({.desc = "征途胜利上部", .file = "result/unit_fuben_wintop"});
    resultUnits().victory.add(GAME_TYPED::FUBEN, unit_fuben_win);
    settlements().openSharedResult = [] { model<ResultModel>().openJieSuanView(); };
    settlements().closeSharedResult = [] {
        for (const std::string& result : {firstInstance(pop_fuben_failure), firstInstance(pop_fuben_win)}) {
            if (viewMgr().findShowUI(result)) viewMgr().closeUI(result);
        }
    };
}

}  // namespace cloudstep
