/*
 * Sends the requests that raise a disciple and applies their replies. A reply usually goes into
 * the disciple's record in the bag or into the disciple model, and an event then tells the views
 * to refresh; some replies open a popup instead. Training takes two steps: its result is stored in
 * the bag, and `replyTrain` later answers it and resets it. Automatic training sends one round per
 * call and passes the remaining count along in the round it hands out.
 */
#include "game/roster/disciple/disciple_ctrl.h"

#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kBreakThroughSound = 6049;

BagModel& bagDiscipleCtrl() {
    return model<BagModel>();
}

// The reply must carry extraData, which is read without a check. The round holds its own copy of
// the run, and its count drops only if the round really trained: 10 requested rounds become 9, but
// stay 10 when potential or pills had run out.
AutoTrainingRound roundOf(const AutoTraining& run, const M_Disciple::TrainReply& reply) {
    AutoTrainingRound round{reply.list, reply.flag, static_cast<TrainingStop>(*reply.extraData), run};
    const bool trained = round.extraData != TrainingStop::noPotential && round.extraData != TrainingStop::noPills;
    if (trained) --round.requestData.requestCount;
    return round;
}

}  // namespace

void DiscipleCtrl::init() {
    addEvent(M_Disciple::onSynData, [this](const M_Disciple::DataPush& push) { getModel().onSynData(push); });
    addEvent(M_Disciple::onSynAttrs, [this](const M_Disciple::AttrsPush& push) { getModel().onSynAttrs(push); });
}

void DiscipleCtrl::levelUp(const M_Disciple::LevelUpRequest& feeding) {
    // The item id is read while the callback is built, so `feeding` must have one set.
    request(M_Disciple::levelUp, feeding, [this, itemId = *feeding.itemId] { getModel().onLevelUp(itemId); });
}

void DiscipleCtrl::trainning(const M_Disciple::TrainRequest& training) {
    request(M_Disciple::trainning, training, [itemId = *training.itemId](const M_Disciple::TrainReply& reply) {
        bagDiscipleCtrl().upDataDiscipleLastData({.itemId = itemId, .lastTrainRet = reply.list, .flag = reply.flag});
    });
}

void DiscipleCtrl::replyTrain(const M_Disciple::TrainRequest& answer) {
    request(M_Disciple::replyTrain, answer, [this, answer] {
        // Fired before the stored result is replaced by an empty one, so a listener that runs
        // inside `fire` can still read the result being answered.
        getModel().EVENT_TRAINING_ANSWERED.fire(answer.itemId, answer.accept);
        bagDiscipleCtrl().upDataDiscipleLastData({.itemId = answer.itemId});
    });
}

void DiscipleCtrl::fastTrainning(const AutoTraining& run, Callback<AutoTrainingRound> onRound) {
    request(M_Disciple::fastTrainning, run.request, [run, onRound](const M_Disciple::TrainReply& reply) {
        bagDiscipleCtrl().upDataDiscipleLastData(
            {.itemId = run.request.itemId, .lastTrainRet = reply.list, .flag = reply.flag}, true);
        const AutoTrainingRound round = roundOf(run, reply);
        // Tests the run as it was sent; the lowered count is only in `round`. `onRound` is not
        // called for the first round, so it may be left out there, but later rounds need it.
        if (run.roundsDone() == 0) {
            viewMgr().showUI(pop_disciple_auto_training, round);
        } else {
            onRound(round);
        }
    });
}

void DiscipleCtrl::breakThrough(ItemId itemId) {
    request(M_Disciple::breakThrough, {.itemId = itemId}, [this, itemId] {
        audio().playSound(kBreakThroughSound);
        getModel().EVENT_TUPO.fire(itemId);
    });
}

void DiscipleCtrl::refineSoul(ItemId itemId, Callback<> onNewLevel) {
    request(M_Disciple::refineSoul, {.itemId = itemId}, [this, onNewLevel](const DiscipleData& reply) {
        getModel().setRefineLv(reply);
        // A refineLv in the reply is what counts as a new level; without it the callback is
        // skipped, while the bag is still patched. The event comes last, so its listeners find
        // both bag updates done.
        if (reply.refineLv.has()) onNewLevel();
        bagDiscipleCtrl().updateDiscipleData(reply);
        bagDiscipleCtrl().updatePracticeData();
        getModel().EVENT_PRACTICED.fire();
    });
}

void DiscipleCtrl::activeRealm(ItemId itemId) {
    request(M_Disciple::activeRealm, {.itemId = itemId}, [this, itemId](const DiscipleData& reply) {
        // A reply that does not raise the realm ends here, with no popup, patch or event: with
        // level 3 on record, a reply of 3 is dropped and 4 goes on. The comparison has to come
        // before the record is patched.
        if (reply.realmLv <= DiscipleModel::getRealmLv(itemId)) return;
        viewMgr().showUI(pop_state_success, {.goodsInfo = bagDiscipleCtrl().item(itemId)});
        bagDiscipleCtrl().updateDiscipleData(reply);
        getModel().EVENT_PRACTICED.fire();
    });
}

void DiscipleCtrl::taskDrug(const M_Disciple::DrugRequest& taking) {
    request(M_Disciple::taskDrug, taking, [this, taking] { getModel().onUseDrug(taking); });
}

void DiscipleCtrl::exclusiveQuench(const M_Disciple::QuenchRequest& feeding, int levels) {
    request(M_Disciple::exclusiveQuench, feeding, [this, levels] {
        // The number comes from the caller and not from the reply; 0 leaves out the gain event,
        // but the views still hear of the quench.
        if (levels > 0) getModel().EVENT_QUENCH_LEVELS_GAINED.fire(levels);
        getModel().EVENT_QUENCHED.fire();
    });
}

void DiscipleCtrl::oneKeyQuench(ItemId itemId, int times) {
    const M_Disciple::OneKeyQuenchRequest asked{.itemId = itemId, .times = times, .flag = 1};
    request(M_Disciple::oneKeyQuench, asked, [this, itemId, times](const M_Disciple::OneKeyQuenchReply& reply) {
        // Only the id and the new level are filled in. The patch comes before both events, so
        // their listeners can read the new level.
        bagDiscipleCtrl().updateDiscipleData({.itemId = itemId, .quenchLv = reply.quenchLv});
        getModel().EVENT_QUENCHED.fire();
        if (times > 0) getModel().EVENT_QUENCH_LEVELS_GAINED.fire(times);
    });
}

void DiscipleCtrl::getOneKeyQuenchInfo(const M_Disciple::OneKeyQuenchRequest& asked,
                                       Callback<M_Disciple::OneKeyQuenchReply> onPreview) {
    request(M_Disciple::getOneKeyQuenchInfo, asked,
            [onPreview](const M_Disciple::OneKeyQuenchReply& preview) { onPreview(preview); });
}

void DiscipleCtrl::openOneKeyQuench(ItemId itemId) {
    const M_Disciple::OneKeyQuenchRequest asked{.itemId = itemId, .times = 1, .flag = 1};
    // The popup is opened from the reply, so it has its first preview from the start.
    request(M_Disciple::getOneKeyQuenchInfo, asked, [itemId](const M_Disciple::OneKeyQuenchReply& preview) {
        viewMgr().showUI(pop_once_cl, {.itemId = itemId, .preview = preview});
    });
}

void DiscipleCtrl::exclusiveRecast(ItemId itemId, int quenchLv, std::optional<int> neededQuenchLv) {
    const auto onRecast = [this, itemId] { getModel().EVENT_RECAST.fire(itemId); };
    // The request is sent whatever the levels are. After a refusal, level 8 with 10 needed shows
    // the tip naming 10; level 10, or no known requirement, shows the message for the error code.
    const auto onRefused = [quenchLv, neededQuenchLv](ErrorCode code) {
        if (neededQuenchLv && quenchLv < *neededQuenchLv) {
            viewMgr().showTip(fmt::format("淬炼等级达到{}级后方可重铸", *neededQuenchLv));
        } else {
            showErrorMsg(code);
        }
    };
    request(M_Disciple::exclusiveRecast, {.itemId = itemId}, onRecast, onRefused);
}

}  // namespace cloudstep
