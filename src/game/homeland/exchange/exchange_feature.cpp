/*
 * Connects the exchange to the rest of the game: the assistant's preview, the controller, the red
 * dots, two loads on entering, and the functions in homelandPeers().exchange that answer for it.
 * The controller is registered ahead of the loads and peer functions that look it up, and these
 * look up model and controller on each call instead of holding a pointer.
 */
#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/base/task_config.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_reddots.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// The assistant's treasure hunt claims the expedition-treasure tasks that are done: ready with their rewards while
// one waits, whichever it is.
AidePreview treasureHunt(const M_Role::Scheme&) {
    AidePreview preview;
    for (const TaskRecord& task : model<TaskModel>().getTaskLsByType(TaskType::ExpeditionTreasure)) {
        // Skips tasks still running and those already claimed. The rewards of several waiting
        // tasks are appended without merging, so the same goods can appear twice.
        if (!task.complete || task.finish) continue;
        preview.status = AidePreview::Ready;
        if (const TaskConditionRow* condition = config<TaskConditionRow>().find(*task.condId)) {
            preview.awards.insert(preview.awards.end(), condition->reward.begin(), condition->reward.end());
        }
    }
    return preview;
}

}  // namespace

void installExchange() {
    aidePlays().add(AideType::Tanbao, {.preview = treasureHunt});
    registerCtrl<ExchangeCtrl>("exchange");
    installExchangeRedDots();
    // No homeland is shown while entering: the own stall.
    addLoad({.name = "trade", .rank = 460}, [] { ctrl<ExchangeCtrl>().getTradeInfo(model<RoleModel>().getRoleId()); });
    addLoad({.name = "mobileShop", .rank = 440}, [] { ctrl<ExchangeCtrl>().getMobileShopData(); });
    HomelandPeers::Trade& peer = homelandPeers().exchange;
    // The cast goes by number, so HomelandPeers::RunState and ExchangeConst::State must keep equal
    // values for equal states.
    peer.getRunState = [] { return static_cast<HomelandPeers::RunState>(model<ExchangeModel>().getRunState()); };
    peer.isRunCd = [] { return model<ExchangeModel>().isRunCd(); };
    peer.checkPaoshangFlag = [] { return model<ExchangeModel>().checkPaoshangFlag(); };
    peer.getTradeInfo = [](RoleId owner) { ctrl<ExchangeCtrl>().getTradeInfo(owner); };
    peer.checkExchangeFlag = [] { return model<ExchangeModel>().checkExchangeFlag(); };
    peer.checkTongShangFlag = [] { return model<ExchangeModel>().checkTongShangFlag(); };
}

}  // namespace cloudstep
