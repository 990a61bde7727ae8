/*
 * Carries the boss's state from the server into KillstarModel and starts the challenge. Replies
 * are stored in the model before the caller's callback runs, so a callback can read the new state
 * from there. A push brings only a flag, and flag 2 leads to a fresh fetch of the homeland. The
 * challenge is fenced by the battle guard, which is raised before the request and lowered again
 * when the request is refused.
 */
#include "game/homeland/killstar/killstar_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void KillstarCtrl::init() {
    addEvent(M_KillStar::synData, [this](const M_KillStar::Sync& push) { onSynData(push); });
}

void KillstarCtrl::reqGetData(std::function<void()> onDone) {
    const auto onData = [this, onDone](const M_Homeland::HomelandData& data) {
        getModel().setHomelandData(data);
        // A homeland without a boss gives an escape time of 0, which is never in the future, so no
        // countdown opens. With an escape at 1000 and the clock at 940, the countdown opens with
        // 1000 as its end.
        const std::int64_t escape = data.killStarData.has() ? data.killStarData->eTime.orElse(0) : 0;
        if (escape - serverTime().getTime() > 0) {
            timerAfter(
                1, [escape] { viewMgr().showPermanentView(pop_killstar_countdown, {.data = {.endTime = escape}}); });
        }
        if (onDone) onDone();
    };
    request(M_KillStar::getData, onData, [onDone](ErrorCode code) {
        if (onDone) onDone();
        showErrorMsg(code);
    });
}

void KillstarCtrl::reqOpenSysData(std::function<void(const KillStarRecord&)> onDone, bool poll) {
    const auto onRecord = [this, onDone](const KillStarRecord& record) {
        getModel().setKSData(record);
        if (onDone) onDone(record);
    };
    if (poll) {
        requestQuietly(M_KillStar::reqOpenSysData, onRecord);
    } else {
        request(M_KillStar::reqOpenSysData, onRecord);
    }
}

void KillstarCtrl::reqChanenge(std::function<void(const M_KillStar::Challenge&)> onDone) {
    if (battleGuard().getIsInBatter()) return;
    // Raised before the request, so a second call made while the reply is on its way returns at
    // the check above. The error handler lowers it; after a good reply this method leaves it
    // raised, as the battle starts.
    battleGuard().seInBatter(true);
    const auto onFought = [this, onDone](const M_KillStar::Challenge& reply) {
        KillstarFight fight{.reply = reply};
        // The boss's name and quality come from the held record's level, not from the reply.
        // Without a record or a level row the name stays empty and the quality 1.
        const auto& record = getModel().getKSData();
        if (record) {
            if (const KillstarLevelRow* level =
                    config<KillstarLevelRow>().find(static_cast<int>(record->levelId.orElse(0)))) {
                fight.bossName = level->name;
                fight.bossQuality = level->quality;
            }
        }
        // A reply without rewards stores an empty list, so those of the previous challenge do not
        // linger.
        getModel().setBattleRewards(reply.normalRewards.has() ? toAmounts(*reply.normalRewards) : GoodsAmounts());
        // Every challenge ends in the victory window: the defeat window has no kill-star part.
        model<ResultModel>().setSaveData({.ret = static_cast<int>(BATTLE_RESULT::WIN), .payload = fight});
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::KILLSTAR);
        if (onDone) onDone(reply);
    };
    request(M_KillStar::chanenge, onFought, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void KillstarCtrl::onSynData(const M_KillStar::Sync& push) {
    getModel().EVENT_KILLSTAR_SYNC.fire();
    if (push.flag == 2) {
        // The start is stamped in the callback, after the fetch has had its chance to supply a
        // record, since stampBegan() does nothing without one. The openings are worked out last,
        // so that they see the stamp.
        reqGetData([this] {
            getModel().stampBegan(serverTime().getTime());
            model<OpenModel>().onSystemChange();
        });
    } else if (push.flag == 1) {
        model<OpenModel>().onSystemChange();
    }
}

}  // namespace cloudstep
