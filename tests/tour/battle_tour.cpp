#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_windows.h"
#include "game/battle/report/local_report.h"
#include "support/game/prologue.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(battle) {
    tour.enter("veteran");
    ctrl<BattleCtrl>().startBattle(loadLocalReport("res/db/local_report/showcase_report"), GAME_TYPED::ARGUE);
    tour.stop(sys_battle, "speed", 0.5);
    tour.stop(sys_battle, {}, 9);
    tour.waitFor("sys_battle/maskLayout", 120);
    tour.stop(sys_battle, "master", 0.5);
}

TOUR(prologue) {
    startPrologue(tour, "newcomer");
    tour.stop(sys_xuzhang_pre, {}, 4);
    tour.waitFor("sys_xuzhang_pre/imgHelp", 120);
    tour.stop(sys_xuzhang_pre, "help");
    tour.tap("sys_xuzhang_pre/imgHelp");
    tour.stop(pop_xuzhang_role, {}, 1.5);
    tour.tap("pop_xuzhang_role/imgFeMaleD");
    tour.stop(pop_xuzhang_role, "female", 1.5);
    tour.tap("pop_xuzhang_role/imgChoice");
    tour.expectText("sys_xuzhang_pre/txtDesc1", "从此展开", 120);
    tour.stop(sys_xuzhang_pre, "words", 0.1);
}

}  // namespace cloudstep
