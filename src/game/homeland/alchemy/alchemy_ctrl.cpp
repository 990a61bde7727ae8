/*
 * Sends the alchemy's requests and passes each reply to the model, which stores it or fires the
 * event that the windows listen to. The controller keeps no data itself. Where a reply does
 * several things, their order counts, because listeners run as soon as an event fires.
 */
#include "game/homeland/alchemy/alchemy_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void AlchemyCtrl::init() {
    // The slag and the plate change only through this window's own replies, so the pushes change nothing.
    addEvent(M_Homeland::onSynSlogInfo, [](const M_Homeland::SlagInfo&) {});
    addEvent(M_Homeland::onSynPlateInfo, [](const M_Homeland::PlateInfo&) {});
}

void AlchemyCtrl::getPlateInfo() {
    request(M_Homeland::getPlateInfo,
            [this](const M_Homeland::PlateInfo& reply) { getModel().setPlateInfo(*reply.plateInfo); });
}

// On success the model re-reads the slots' counts and then announces the result.
void AlchemyCtrl::reqAlchemy(const AlchemyAsk& ask, Callback<> onFail) {
    request(
        M_Homeland::reqAlchemy, ask, [this](const AlchemyResult& reply) { getModel().succeedAlchemy(reply); },
        [onFail](ErrorCode code) {
            onFail();
            showErrorMsg(code);
        });
}

void AlchemyCtrl::seqCombineDrugs(GoodsId id, Callback<const std::vector<Goods>&> done) {
    request(M_Homeland::combineDrugs, {.id = id}, [this, done](const M_Homeland::Composed& reply) {
        // The caller hears the goods first. The slots are then re-read, as composing may have used
        // up herbs that they hold, and only after that do the event's listeners run.
        if (done) done(*reply.goodsList);
        getModel().updateChoosedPill();
        homelandPeers().alchemy.EVENT_COMPOSE_DANFANG.fire();
    });
}

void AlchemyCtrl::reqGetSlogInfo() {
    request(M_Homeland::getSlogInfo,
            [this](const M_Homeland::SlagInfo& reply) { getModel().setSlagInfo(*reply.slagInfo); });
}

void AlchemyCtrl::reqGetSlogDrow(int bowl) {
    request(M_Homeland::getSlogDrow, static_cast<std::int64_t>(bowl),
            [this, bowl](const M_Homeland::SlagReward& reply) {
                // The bowl's number is captured from the request, so that listeners learn which
                // bowl was exchanged.
                viewMgr().showUI(pop_tips_goods_list, {.goodsList = *reply.liquorList});
                getModel().succeedGetSlogDrow(bowl);
            });
}

}  // namespace cloudstep
