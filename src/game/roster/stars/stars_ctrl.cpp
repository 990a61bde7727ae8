/*
 * Sends each step of a retreat to the server and acts on the reply. A record goes into StarsModel;
 * the other replies open a popup or run the caller's callback, and it is the caller who then asks
 * for a new record.
 */
#include "game/roster/stars/stars_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/roster/stars/stars_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void StarsCtrl::getTrainHoleInfo(Mode mode) {
    request(M_TrainHole::getTrainHoleInfo, [this, mode](const TrainHoleRecord& record) {
        getModel().setStarsData(record);
        // Fired after the model has the record, because the screen reads it from there.
        if (mode == Mode::one) getModel().EVENT_STARS_INIT.fire();
    });
}

void StarsCtrl::biGuan() {
    request(M_TrainHole::biGuan, [] { viewMgr().showUI(pop_rush_success, {.trainType = 1}); });
}

void StarsCtrl::chongGuan(std::optional<int> floor, Callback<> onTopReached) {
    request(M_TrainHole::chongGuan, [floor, onTopReached](bool succeeded) {
        viewMgr().showUI(pop_rush_success, {.trainType = succeeded ? 2 : 3});
        // Without `floor` the callback may be empty, so it must not be run.
        if (succeeded && floor) onTopReached();
    });
}

void StarsCtrl::shouGuan(Callback<> onCollected) {
    request(M_TrainHole::shouGuan, [onCollected] { onCollected(); });
}

void StarsCtrl::reqWxReward(int index, GoodsId goodsId, Amount count) {
    request(M_TrainHole::reqWxReward, index,
            [goodsId, count] { viewMgr().showUI(pop_tips_goods, {.goodsId = goodsId, .amount = count}); });
}

}  // namespace cloudstep
