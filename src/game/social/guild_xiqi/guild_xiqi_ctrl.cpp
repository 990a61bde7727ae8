/*
 * Sends the player's city-defence requests and hands the accepted replies to the model, which
 * keeps the state and fires the events. Requests about alliance data remember the alliance id at
 * sending, and their replies are compared with the current one before anything is stored or shown.
 * A challenge takes another path: it holds the shared battle guard, saves the fight in the model,
 * then starts the battle. What was saved there is read again after the result windows to decide
 * whether the repelled monster's rewards are shown.
 */
#include "game/social/guild_xiqi/guild_xiqi_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

std::optional<std::int64_t> roleGuildId() {
    return model<RoleModel>().getGuildId();
}

}  // namespace

// A pushed find without a group id is dropped, and a find already waiting then stays. A later
// valid push replaces the waiting one.
void XiQiCtrl::init() {
    addEvent(M_GuardCity::onFindMonster, [this](const GuardMonster& found) {
        if (found.mgId.has()) getModel().setOnsynData(found);
    });
}

// A request sent without an alliance is never answered, even if the player still has none, because
// an empty `asked` fails first.
bool XiQiCtrl::answersFor(std::optional<std::int64_t> asked) const {
    return asked && roleGuildId() == asked;
}

// Only the first accepted list can raise the bubble. If that list is empty, later lists stay
// silent; a reply dropped for another alliance does not count as the first.
void XiQiCtrl::reqChapters() {
    const std::optional<std::int64_t> asked = roleGuildId();
    request(M_GuardCity::reqGuardMonsters, [this, asked](const M_GuardCity::MonsterList& reply) {
        if (!answersFor(asked)) return;
        getModel().setOnGuardMonsters(reply);
        if (!std::exchange(_hadList, true)) raiseBubble();
    });
}

// Once a run, on the first list: monsters already invading are told by a bubble.
void XiQiCtrl::raiseBubble() {
    const std::optional<std::vector<GuardMonster>>& monsters = getModel().getMonsterList();
    if (_bubbleRaised || !roleGuildId() || !monsters || monsters->empty()) return;
    _bubbleRaised = true;
    addPao("xiqi", {.txtDes = "有邪魂正在入侵西岐，是否立即前往守卫西岐？", .accept = [] {
                        viewMgr().closePopView();
                        viewMgr().showUI(sys_xiqi_main);
                    }});
}

// The id asked for is captured because the model looks the monster up by it, not by the id in the
// reply.
void XiQiCtrl::reqMonsterInfo(std::int64_t id) {
    const std::optional<std::int64_t> asked = roleGuildId();
    request(M_GuardCity::reqMonsterInfo, id, [this, asked, id](const GuardMonster& reply) {
        if (answersFor(asked)) getModel().setOnReqMonsterInfo(reply, id);
    });
}

void XiQiCtrl::chalGuardMonster(const M_GuardCity::Challenge& challenge, Callback<> onStarted) {
    // The guard is taken before sending, so a second tap while the reply is on its way does
    // nothing. A refusal releases it below; on success it is still held when the battle starts.
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    const auto onFought = [this, challenge, onStarted](const M_GuardCity::Fight& reply) {
        if (onStarted) onStarted();
        // Every fight of the city defence ends in the victory window; the model keeps what it was.
        model<ResultModel>().setSaveData({.ret = static_cast<int>(BATTLE_RESULT::WIN), .payload = reply});
        // The fight is saved before the battle starts, since setXiQiSuccess reads it from the
        // model once the battle has ended.
        getModel().setSaveData(reply, challenge);
        ctrl<BattleCtrl>().setIsBattleStar(true);
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::XIQI);
        // The fight may have changed the moral values and the personal ranking, so both are asked
        // for again.
        reqMoralRewardInfo();
        ctrl<RankCtrl>().getRankList(RankType::GUARD_CITY_ROLE);
    };
    request(M_GuardCity::chalGuardMonster, challenge, onFought, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void XiQiCtrl::reqMoralReward(int id) {
    const std::optional<std::int64_t> asked = roleGuildId();
    request(M_GuardCity::reqMoralReward, static_cast<std::int64_t>(id), [this, asked, id] {
        if (!answersFor(asked)) return;
        // A target whose row is absent shows no popup but is still marked claimed below.
        if (const GuardCityRewardRow* row = config<GuardCityRewardRow>().find(id)) {
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = {{row->goodsId, row->count}}});
        }
        getModel().setOnReqMoralReward(id);
    });
}

void XiQiCtrl::oneKeyMoralReward() {
    const std::optional<std::int64_t> asked = roleGuildId();
    request(M_GuardCity::oneKeyMoralReward, [this, asked](const M_GuardCity::Claimed& reply) {
        if (!answersFor(asked)) return;
        GoodsAmounts claimed;
        // Goods without a row are logged and left out, and if none remain no popup opens. The
        // targets are marked claimed in either case.
        for (const GoodsAmount& goods : toAmounts(*reply.list)) {
            if (config<GoodsRow>().find(goods.goodsId)) {
                claimed.push_back(goods);
            } else {
                log4misc.warn("the city defence's claim gave goods {} that no row has", goods.goodsId.value());
            }
        }
        if (!claimed.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = RewardList(claimed)});
        getModel().setOneKeyMoralReward();
    });
}

void XiQiCtrl::reqMoralRewardInfo() {
    const std::optional<std::int64_t> asked = roleGuildId();
    // Without an alliance nothing is sent.
    if (!asked) return;
    request(M_GuardCity::reqMoralRewardInfo, [this, asked](const M_GuardCity::RewardInfo& reply) {
        if (answersFor(asked)) getModel().setReqMoralRewardInfo(reply);
    });
}

void XiQiCtrl::reqMoralRecord() {
    const std::optional<std::int64_t> asked = roleGuildId();
    request(M_GuardCity::reqMoralRecord, [this, asked](const M_GuardCity::RecordList& reply) {
        if (answersFor(asked)) getModel().setOnReqMoralRecord(reply);
    });
}

void XiQiCtrl::setPapPao() {
    // Taking the find clears it, so it must come before the check of the open function: a find met
    // while the defence is closed is not announced later.
    const std::optional<GuardMonster> found = getModel().takePending();
    if (!found || !ctrl<OpenCtrl>().isFuncOpen(systemOf("btn_sys3", "sys_xiqi_main"))) return;
    viewMgr().showUI(pop_xiqi_invade, {.data = *found});
}

void XiQiCtrl::setXiQiSuccess() {
    const std::optional<XiqiFight>& fight = getModel().getSaveData();
    // A result of 2 is the one for which setSaveData removes the monster at once. The group id is
    // present only if the monster was still in the list when the reply came.
    if (!fight || fight->reply.ret.orElse(0) != 2 || !fight->groupId) return;
    viewMgr().showUI(pop_xiqi_yield, {.id = *fight->groupId, .branch = fight->branch});
}

}  // namespace cloudstep
