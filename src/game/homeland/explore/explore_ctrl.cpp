/*
 * Sends the exploration's requests and turns the replies into model updates, popups, sounds or a
 * battle. Results reach the pages through the events that the model fires. Operations and
 * mini-games end in operateDone whether the request succeeds or fails, while the robbers fight is
 * held by the battle guard instead. Thieves found on the way are passed on to the XuanJing model,
 * which this controller only writes to.
 */
#include "game/homeland/explore/explore_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "runtime/timer.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kThiefSound = 6045;

// Shows just the first goods of a list. The empty check must stay, as front() on an empty vector
// is undefined.
void showFirst(const std::vector<Goods>& rewards) {
    if (rewards.empty()) return;
    viewMgr().showUI(pop_tips_goods, {.goodsId = *rewards.front().goodsId, .amount = *rewards.front().count});
}

}  // namespace

void TanSuoCtrl::init() {
    addEvent(M_Explore::onClearGains, [this] { getModel().clearDayReward(); });
    addEvent(M_Explore::onRemoveEvent, [this](std::int64_t eventId) { getModel().delEventLst(eventId); });
}

void TanSuoCtrl::startExplore(bool oneKey) {
    M_Explore::Start body;
    if (oneKey) body.oneKey = true;
    request(M_Explore::startExplore, body, [this, oneKey](const M_Explore::Explored& reply) {
        // setExplored has to run first, because it raises the walk's event flag that the test
        // below reads. It answers false for a one-key reply and for a single throw that met an
        // event.
        const bool handOver = getModel().setExplored(reply, oneKey);
        // A single throw that met no event hands its thieves over at once; the others when the walk has shown them.
        if (handOver || (!oneKey && !reply.thiefs->empty() && !getModel().getRoadEventState().event)) {
            handOverThieves(reply);
        }
    });
}

void TanSuoCtrl::handOverThieves(const M_Explore::Explored& reply) {
    // Without this check a reply with no thieves would still play the sound.
    if (reply.thiefs->empty()) return;
    model<XuanJingModel>().setThiefData(*reply.thiefs);
    audio().playSound(kThiefSound);
}

void TanSuoCtrl::reqExploreInfo() {
    request(M_Explore::reqExploreInfo, [this](const M_Explore::Info& reply) {
        getModel().setAllLst(reply);
        // An empty list leaves the thief data untouched, and a reload plays no thief sound, unlike
        // handOverThieves.
        if (!reply.thiefs->empty()) model<XuanJingModel>().setThiefData(*reply.thiefs);
    });
}

void TanSuoCtrl::reqOperate(const M_Explore::Operate& body) {
    request(
        M_Explore::reqOperate, body,
        [this](const ExploreResult& reply) {
            showGoodsGained(*reply.rewardList);
            getModel().setOperateData(reply);
            // Comes after setOperateData, so listeners have the result before the pages take
            // touches again.
            getModel().operateDone();
        },
        [this](ErrorCode code) {
            showErrorMsg(code);
            getModel().operateDone();
        });
}

void TanSuoCtrl::reqOperateRobbers(const M_Explore::Operate& body) {
    if (battleGuard().getIsInBatter()) return;
    // Raised before sending, so the guard also covers the wait for the reply. The two ways out
    // without a battle, a reply with no report and an error, lower it again; once a battle starts
    // it stays raised here.
    battleGuard().seInBatter(true);
    request(
        M_Explore::reqOperate, body,
        [this](const ExploreResult& reply) {
            if (reply.rewardList.has()) {
                // Stored before setOperateData fires, so that event's listeners can already read
                // the robbers' rewards.
                getModel().setRobbersRewardListData(toAmounts(*reply.rewardList), *reply.eventId);
            }
            getModel().setOperateData(reply);
            if (!reply.report.has()) {
                // Nothing to play: the fight is over as far as the client can tell.
                battleGuard().seInBatter(false);
                return;
            }
            viewMgr().closePopView();
            ExploreResult kept = reply;
            // The copy kept for the result goes without the report, which startBattle takes from
            // the reply itself.
            kept.report.unset();
            model<ResultModel>().setSaveData({.ret = *reply.ret, .payload = kept});
            ctrl<BattleCtrl>().setIsBattleStar(true);
            ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::TANSU_ROBBERS);
        },
        [](ErrorCode code) {
            battleGuard().seInBatter(false);
            showErrorMsg(code);
        });
}

void TanSuoCtrl::reqOperatePri(const M_Explore::Operate& body, int kind) {
    // The first parameter is the player's choice, 0 when none was sent. It is read now so that the
    // reply handler needs to capture only this number.
    const std::int64_t choice = body.params->empty() ? 0 : body.params->front();
    const auto onReply = [this, kind, choice](const ExploreResult& reply) {
        TanSuoModel& tansuo = getModel();
        // Runs for every kind, before any popup. Drinking and visitor have no branch below, so for
        // them this event and operateDone are the whole handling.
        tansuo.setCaiQuanData(reply);
        const std::vector<Goods>& rewards = *reply.rewardList;
        if (kind == TanSuoConst::divination) {
            if (choice != 3) {
                viewMgr().showUI(pop_bugua_result,
                                 {.id = *reply.eventId, .data = reply, .choose = static_cast<int>(choice)});
            } else {
                showFirst(rewards);
            }
        }
        if (reply.rewardList.has()) {
            if (kind == TanSuoConst::holySpring) {
                // The reload replaces the model's whole event list through setAllLst when its own
                // reply comes, after the reward is shown.
                reqExploreInfo();
                showFirst(rewards);
            } else if (kind == TanSuoConst::swordForging) {
                // The global queue: the reward comes even when the pages have closed meanwhile.
                timer().after(*reply.ret == TanSuoConst::kWinRet ? 0.6 : 1.3, guard([reply] {
                    showFirst(*reply.rewardList);
                    model<TanSuoModel>().setZhuJian(reply);
                }));
            } else if (kind == TanSuoConst::guess) {
                timer().after(2.2, guard([rewards] { showGoodsGained(rewards); }));
            }
        }
        // Does not wait for the timers above, so touches return before a delayed reward appears.
        tansuo.operateDone();
    };
    request(M_Explore::reqOperate, body, onReply, [this](ErrorCode code) {
        showErrorMsg(code);
        getModel().operateDone();
    });
}

void TanSuoCtrl::buyExploreGoods(std::int64_t times) {
    // Fires the same event as a throw's reply, although no throw took place and the walk flags
    // stay as they were.
    request(M_Explore::buyExploreGoods, times, [this] { getModel().EVENT_EXPLORED.fire(); });
}

void TanSuoCtrl::reqLogs(Callback<std::vector<M_Explore::LogEntry>> onLogs) {
    request(M_Explore::reqLogs, [onLogs](const M_Explore::Logs& reply) { onLogs(*reply.list); });
}

}  // namespace cloudstep
