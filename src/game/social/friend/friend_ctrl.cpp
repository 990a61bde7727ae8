/*
 * Sends the friend requests and carries their replies, and the server's pushes, into FriendModel.
 * The lists change when a reply or push comes in, not when a request goes out, so a refused
 * request normally leaves them as they were. The model's events then tell the windows, while
 * friendRemoved of the Relations service tells other features that a friendship has ended. Where
 * several of these follow one reply, the model is changed first, so that listeners read the new
 * state.
 */
#include "game/social/friend/friend_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/relations.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/social/friend/friend_windows.h"
#include "pb/errors/relation.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void FriendCtrl::init() {
    FriendModel& friends = getModel();
    // An entry without an id is dropped, because the model's searches read roleId of every listed
    // entry.
    addEvent(M_Relation::onApplicationFriend, [&friends](const Friend& entry) {
        if (entry.roleId.has()) friends.addRoleToLst(FriendList::apply, entry);
    });
    addEvent(M_Relation::onAgreeApplicationFriend, [&friends](const Friend& entry) {
        if (entry.roleId.has()) friends.addRoleToLst(FriendList::friends, entry);
    });
    // A pushed removal fires friendRemoved but not EVENT_LEFT_FRIENDS, which is kept for the
    // player's own deleting or blacklisting.
    addEvent(M_Relation::onDelFriend, [&friends](RoleId roleId) {
        if (!roleId) return;
        friends.removeRoleToLst(FriendList::friends, roleId);
        service<Relations>().friendRemoved.fire(roleId);
    });
    addEvent(M_Relation::onDelEnemy, [&friends](RoleId roleId) {
        if (roleId) friends.removeRoleToLst(FriendList::black, roleId);
    });
}

void FriendCtrl::getFriendList() {
    request(M_Relation::getFriendList, [this](const M_Relation::FriendList& reply) { getModel().setFriendLst(reply); });
}

void FriendCtrl::getEnemyList() {
    request(M_Relation::getEnemyList, [this](const M_Relation::FriendList& reply) { getModel().setBlackLst(reply); });
}

void FriendCtrl::getApplicationList() {
    request(M_Relation::getApplicationList,
            [this](const M_Relation::FriendList& reply) { getModel().setApplyLst(reply); });
}

// Both the reply and the error must call answered(), so that a failed read is also reported as
// ended to _applicationsAgain. The error shows no message, since the player did not ask for this
// read. The reply is merged into the list rather than replacing it.
void FriendCtrl::readApplicationsAgain() {
    _applicationsAgain.ask([this] {
        requestQuietly(
            M_Relation::getApplicationList,
            [this](const M_Relation::FriendList& reply) {
                _applicationsAgain.answered();
                getModel().readApplicationsAgain(reply);
            },
            [this](ErrorCode) { _applicationsAgain.answered(); });
    });
}

void FriendCtrl::reqReceiveList() {
    request(M_Relation::reqReceiveList,
            [this](const M_Relation::FriendList& reply) { getModel().setLingQiLst(reply); });
}

void FriendCtrl::getRecommendedFriend() {
    request(M_Relation::getRecommendedFriend, [this](const M_Relation::Recommended& reply) {
        // The setter fires nothing, so the event has to follow it here.
        getModel().setTuiJianLst(reply);
        getModel().EVENT_TUIJIAN.fire();
    });
}

void FriendCtrl::applicationFriend(RoleId roleId) {
    request(M_Relation::applicationFriend, {.roleId = roleId}, [this, roleId] {
        viewMgr().showTip("申请发送成功");
        getModel().EVENT_APPLIED.fire(roleId);
    });
}

// The two list changes fire separate events: listeners to the applications run while the new
// friend is not yet in the friends list.
void FriendCtrl::agreeApplicationFriend(RoleId roleId) {
    const auto onAgreed = [this, roleId](const Friend& entry) {
        getModel().removeRoleToLst(FriendList::apply, roleId);
        getModel().addRoleToLst(FriendList::friends, entry);
    };
    // Passing an error handler means showing the message here as well. After other errors the
    // application stays listed and can be tried again.
    request(M_Relation::agreeApplicationFriend, roleId, onAgreed, [this, roleId](ErrorCode code) {
        // The other side is full: the application can never be agreed to.
        if (code == RelationError::otherMaxFriendCount) getModel().removeRoleToLst(FriendList::apply, roleId);
        showErrorMsg(code);
    });
}

void FriendCtrl::refusedFriend(RoleId roleId) {
    request(M_Relation::refusedFriend, roleId,
            [this, roleId] { getModel().removeRoleToLst(FriendList::apply, roleId); });
}

void FriendCtrl::delFriend(RoleId roleId) {
    request(M_Relation::delFriend, roleId, [this, roleId] {
        viewMgr().showTip("删除好友操作成功");
        // The friend leaves the list before the two events below, so a listener that calls
        // isFriend gets false.
        getModel().removeRoleToLst(FriendList::friends, roleId);
        getModel().EVENT_LEFT_FRIENDS.fire(roleId);
        service<Relations>().friendRemoved.fire(roleId);
    });
}

// Works for friends and strangers alike. For a stranger the removal finds nothing, yet
// EVENT_LEFT_FRIENDS still fires so that the open card closes.
void FriendCtrl::addEnemy(RoleId roleId, std::function<void()> onAdded) {
    request(M_Relation::addEnemy, roleId, [this, roleId, onAdded](const Friend& entry) {
        // Must be read before the removal below, after which isFriend would be false for everyone
        // who gets here.
        const bool wasFriend = getModel().isFriend(roleId);
        getModel().removeRoleToLst(FriendList::friends, roleId);
        getModel().addRoleToLst(FriendList::black, entry);
        // Runs once both lists are changed and before the closing events. The test is needed
        // because the default argument is an empty function, and calling one throws.
        if (onAdded) onAdded();
        getModel().EVENT_LEFT_FRIENDS.fire(roleId);
        if (wasFriend) service<Relations>().friendRemoved.fire(roleId);
    });
}

void FriendCtrl::delEnemy(RoleId roleId) {
    request(M_Relation::delEnemy, roleId, [this, roleId] {
        viewMgr().showTip("已从屏蔽列表解除，可以重新加对方为好友啦");
        getModel().removeRoleToLst(FriendList::black, roleId);
    });
}

void FriendCtrl::searchRole(const std::string& friendName) {
    request(M_Relation::searchRole, {.friendName = friendName},
            [](const Friend& found) { viewMgr().showUI(pop_friend_msg_add, found); });
}

void FriendCtrl::compete(RoleId roleId) {
    // The guard is set before the request goes out, so it already holds while the reply is
    // awaited. The error handler takes it back; the success path here leaves it set as the battle
    // starts.
    battleGuard().seInBatter(true);
    const auto onSpar = [](const M_Relation::Spar& reply) {
        // The reply is saved before startBattle, so the result model already holds this spar when
        // the battle begins.
        model<ResultModel>().setSaveData({.payload = reply});
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::QIECUO);
    };
    request(M_Relation::compete, roleId, onSpar, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void FriendCtrl::sendLingQi(RoleId roleId) {
    request(M_Relation::sendLingQi, roleId, [this, roleId] {
        viewMgr().showTip("赠送成功");
        getModel().sendLingQi(roleId);
    });
}

void FriendCtrl::sendAllLingQi() {
    request(M_Relation::sendAllLingQi, [this] {
        viewMgr().showTip("一键赠送成功");
        // No id means every friend: all get canSend false, with a single event.
        getModel().sendLingQi();
    });
}

void FriendCtrl::recvLingQi(RoleId roleId) {
    request(M_Relation::recvLingQi, roleId, [this, roleId] {
        viewMgr().showTip("领取灵气成功");
        getModel().removeRoleToLst(FriendList::lingqi, roleId);
    });
}

void FriendCtrl::recvAllLingQi() {
    request(M_Relation::recvAllLingQi, [this](const M_Relation::ReceivedAll& reply) {
        viewMgr().showTip("一键领取成功");
        // Only the ids that the server lists are removed, so gifts it did not hand out stay
        // waiting. Each removal fires EVENT_LING_QI: three ids fire it three times, an empty list
        // never.
        for (const RoleId roleId : *reply.friendRoleIdList) getModel().removeRoleToLst(FriendList::lingqi, roleId);
    });
}

void FriendCtrl::reqPlayerLineupShow(RoleId roleId, std::function<void(const M_Relation::LineupShow&)> onShown) {
    request(M_Relation::reqPlayerLineupShow, roleId, [onShown](const M_Relation::LineupShow& shown) {
        // A callback takes over completely and also receives a reply without a gridList; only the
        // window path checks for one.
        if (onShown) return onShown(shown);
        if (shown.gridList.has()) viewMgr().showUI(pop_friend_lineup, shown);
    });
}

void FriendCtrl::reqSelfStageData() {
    request(M_Relation::reqSelfData,
            [this](const M_Relation::StageData& reply) { getModel().setSelfStageData(reply); });
}

// The reward travels in two forms: toGoods turns it into the message's form for the claim, while
// the callback keeps its own copy of rewardCfg for the popup, as the caller's reference may be
// gone when the reply comes.
void FriendCtrl::reqStageReward(LingqiTrack type, int rewardId, const GoodsAmounts& rewardCfg) {
    const M_Relation::StageClaim claim{
        .type = static_cast<int>(type), .rewardId = rewardId, .rewardCfg = toGoods(rewardCfg)};
    request(M_Relation::reqStageReward, claim, [this, type, rewardId, rewardCfg] {
        // Recording the claim fires no event. The event comes after it, or listeners would still
        // compute the box as CLAIMABLE.
        getModel().setStageDataAfterRecv(type, rewardId);
        getModel().EVENT_STAGE_DATA.fire();
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = rewardCfg});
    });
}

}  // namespace cloudstep
