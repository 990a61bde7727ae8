/*
 * Sends the homeland's requests and carries replies and server pushes into XuanJingModel, then
 * fires its events or opens windows. The pushes arrive only after init has subscribed to them.
 * Whether the player is on a visit is kept in the model, entered through setFriendHomeland and
 * left through goHome, and it decides whose thief or relic a deed concerns. Model data is written
 * before the event that announces it, so that listeners read the new state.
 */
#include "game/homeland/xuanjing/xuanjing_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/common/bubbles/bubbles.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "pb/disciple.h"
#include "pb/errors/homeland.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
// The handlers outlive this call and several hold the model by reference, so the model must live
// as long as they stay subscribed.
void XuanJingCtrl::init() {
    XuanJingModel& homeland = getModel();
    addEvent(M_Homeland::onSynBasicData, [&homeland](const M_Homeland::BasicData& changed) {
        if (changed.blank()) return;
        homeland.updateData(changed);
        homeland.EVENT_HOMELAND_LOADED.fire(HomelandKind::lvup);
    });
    addEvent(M_Homeland::onInviteDirect, [](const M_Homeland::InviteDirect& invite) {
        // Accepting needs the inviter's id, so an invitation without one shows no bubble. The id
        // is copied into the accept callback, which runs when the message itself may be gone.
        if (!invite.roleId.has()) return;
        addPao("direct", {.txtDes = "上仙, 你有好友邀请点拨",
                          .title = "化仙莲邀请",
                          .accept = [inviter = *invite.roleId] { acceptInvitation(HomelandKind::direct, inviter); }});
    });
    addEvent(M_Homeland::onDirect,
             [&homeland](const M_Homeland::DirectRecord& record) { homeland.updateFairyData(record); });
    // A lotus found in battle waits for its popup only where the player can nurture lotuses.
    addEvent(M_Nelumbo::onBreed, [&homeland](const M_Nelumbo::Breed& found) {
        if (model<OpenModel>().isVisibleBtn(systemOf("btnYunyu", "sys_fairy_main"))) homeland.setSaveFairyData(found);
    });
    addEvent(M_Transmigrat::onSynData,
             [&homeland](const M_Transmigrat::Change& change) { homeland.setNowChangeData(change); });
}

void XuanJingCtrl::acceptInvitation(HomelandKind openType, RoleId inviter) {
    model<XuanJingModel>().EVENT_INVITATION_ACCEPTED.fire(openType);
    viewMgr().showUI(sys_xuanjing, {.openType = openType, .roleId = inviter});
}

// `kind` is not sent to the server; it only travels on to the loaded event, where it tells
// listeners why the data came. The first reply also asks for the friend list, once per controller.
// The flag is set in the reply, so a failed request leaves that for the next one.
void XuanJingCtrl::reqHomelandData(HomelandKind kind) {
    request(M_Homeland::reqHomelandData, [this, kind](const HomelandData& data) {
        if (!_askedFriendList) {
            _askedFriendList = true;
            reqFriendList();
        }
        getModel().setData(data);
        getModel().setNowFairyTime(model<RoleModel>().getServerTime());
        getModel().EVENT_HOMELAND_LOADED.fire(kind);
    });
}

void XuanJingCtrl::reqOpenSysData(std::function<void()> onCame) {
    request(M_Homeland::reqOpenSysData, [this, onCame](const HomelandData& part) {
        getModel().setReqOpenData(part);
        // The callback is optional, and calling an empty std::function would throw. It runs after
        // the model has taken the data.
        if (onCame) onCame();
    });
}

// Both the visit flag and a friend's record are needed. Empty means the player's own homeland, and
// the callers then leave `friendId` unset in their requests.
std::optional<RoleId> XuanJingCtrl::visitedFriend() const {
    const XuanJingModel& homeland = getModel();
    if (!homeland.getXjFriendTag() || !homeland.getFriendData()) return std::nullopt;
    return *homeland.getFriendData()->roleId;
}

// The battle guard is taken before the request goes out, so a second call before the reply returns
// at once. An error or a reply without a report releases it here; once a battle starts, this
// method no longer does.
void XuanJingCtrl::killThief(std::int64_t thiefId, std::function<void()> onWon) {
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    M_Homeland::ThiefAttack attack{.thiefId = thiefId};
    if (const auto friendId = visitedFriend()) attack.friendId = *friendId;
    const auto onFight = [this, thiefId, onWon](const M_Homeland::ThiefFight& reply) {
        // Without a report there is no battle to play. The guard must be released, or each later
        // killThief would return at its first line.
        if (!reply.report.has()) {
            log4net.debug("===============接收到服务端 空 数据===============");
            battleGuard().seInBatter(false);
            return;
        }
        // The reply already holds the outcome, so result and rewards are stored before the battle
        // starts from the report.
        model<ResultModel>().setSaveData({.ret = *reply.ret,
                                          .rewards = toAmounts(*reply.rewardList),
                                          .doubled = reply.double_.orElse(false),
                                          .payload = reply});
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::THIEF);
        // Only a `ret` of 2 counts as a win. The thief is marked as beaten and `onWon` called as
        // soon as startBattle returns, on the strength of the reply.
        if (reply.ret == 2) {
            getModel().setKillThiefSuccess(thiefId);
            if (onWon) onWon();
        }
    };
    request(M_Homeland::killThief, attack, onFight, [this, thiefId](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
        // A friend got there first, so the thief is cleared from the model here too, though
        // without rewards or `onWon`.
        if (code == HomelandError::friendKilledThief) getModel().setKillThiefClear(thiefId);
    });
}

void XuanJingCtrl::pickupRelic(std::int64_t relicId) {
    M_Homeland::RelicPick pick{.relicId = relicId};
    if (const auto friendId = visitedFriend()) pick.friendId = *friendId;
    const auto onPicked = [this, relicId](const M_Homeland::GoodsList& reply) {
        getModel().setPickupRelicfSuccess(relicId);
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(*reply.list)});
    };
    request(M_Homeland::pickupRelic, pick, onPicked, [this, relicId](ErrorCode code) {
        showErrorMsg(code);
        // The relic is already gone on the server, so it is cleared here as well; other errors
        // leave it in the model.
        if (code == HomelandError::relicNotExist) getModel().setPickupRelicfClear(relicId);
    });
}

void XuanJingCtrl::reqFriendList(std::function<void()> onListed) {
    request(M_Homeland::reqFriendList, [this, onListed](const M_Homeland::FriendHomelands& list) {
        getModel().updateXjFriendLs(list);
        if (onListed) onListed();
    });
}

// The record is captured by value, because the caller's reference may no longer be valid when the
// reply comes.
void XuanJingCtrl::reqFriendHomeland(const FriendHomeland& friendRecord, HomelandKind kind) {
    const RoleId roleId = *friendRecord.roleId;
    request(
        M_Homeland::reqFriendHomeland, roleId,
        [this, friendRecord, kind](const HomelandData& data) { setFriendHomeland(friendRecord, data, kind); },
        [this](ErrorCode code) {
            showErrorMsg(code);
            // That player's homeland can no longer be shown; one that is shown goes back to the player's own.
            if (getModel().getXjFriendTag()) goHome(VisitEnd::returnButton);
        });
}

void XuanJingCtrl::setFriendHomeland(const FriendHomeland& friendRecord, const HomelandData& data, HomelandKind kind) {
    getModel().enterVisit(friendRecord, data);
    // For these two kinds the model enters the visit, but no screen is shown and no visit event
    // fires.
    if (kind == HomelandKind::noFarmland || kind == HomelandKind::direct) return;
    showVisit(kind);
}

// The order matters: listeners hear that a visit is coming, the screen is raised, the loaded event
// tells it what to draw, and only then is the visit announced as shown.
void XuanJingCtrl::showVisit(HomelandKind kind) {
    getModel().EVENT_VISIT_COMING.fire();
    // A hidden homeland screen is brought back on top, so that it hears which homeland it now shows.
    viewMgr().showUI(sys_xuanjing.name);
    // Three kinds reach the listeners unchanged and the rest become `init`: a visit asked for with
    // `none` loads as `init`, one with `directHelp` stays `directHelp`.
    const HomelandKind shown =
        kind == HomelandKind::noScaleInit || kind == HomelandKind::directHelp || kind == HomelandKind::KillStar
            ? kind
            : HomelandKind::init;
    getModel().EVENT_HOMELAND_LOADED.fire(shown);
    getModel().EVENT_VISIT_SHOWN.fire();
}

void XuanJingCtrl::goHome(VisitEnd how) {
    const bool wasAway = getModel().leaveVisit(how);
    // The stall held is the friend's until the own is read again, and the map's stall icon reads it.
    if (wasAway) homelandPeers().exchange.getTradeInfo(model<RoleModel>().getRoleId());
    // The return button reads both the homeland and the open systems' data, even if the player was
    // not away. Other ways of leaving read only the homeland, and only after an actual visit.
    if (how == VisitEnd::returnButton) {
        reqHomelandData();
        reqOpenSysData();
    } else if (wasAway) {
        reqHomelandData();
    }
}

void XuanJingCtrl::reqFriendLineup(RoleId friendId) {
    request(M_Homeland::reqFriendLineup, friendId,
            [this](const M_Homeland::HallLineup& hall) { getModel().updateDadianInfo(hall); });
}

// The friend list is read again only after the visit's result is in the model.
void XuanJingCtrl::visitFriendDisc(RoleId friendId, int answer) {
    request(M_Homeland::visitFriendDisc, {.friendId = friendId, .answer = answer},
            [this, friendId](const M_Homeland::DiscVisitResult& reply) {
                getModel().upDataVisit(reply, friendId);
                reqFriendList();
            });
}

// Thief qualities are sent for type 4 alone and ignored for the others. A reply without a list
// ends silently; a count above 0 shows the goods and refreshes the open systems' data; otherwise a
// tip says that there was nothing to do.
void XuanJingCtrl::oneKeyOperate(int type, const std::vector<int>& thiefQualities) {
    M_Homeland::OneKey run{.type = type};
    if (type == 4) {
        for (const int quality : thiefQualities) run.thiefQs.push_back(quality);
    }
    request(M_Homeland::oneKeyOperate, run, [this, type](const M_Homeland::OneKeyResult& reply) {
        if (!reply.list.has()) return;
        if (reply.count > 0) {
            viewMgr().showUI(pop_xuanjing_steward, {.goods = toAmounts(*reply.list)});
            reqOpenSysData();
            return;
        }
        // The texts stand in the order of the types, which count from 1: type 4 reads entry 3, the
        // one about thieves. A new type needs its text at the matching place, and a type outside 1
        // to 5 shows no tip.
        static constexpr std::array<std::string_view, 5> nothingDone{"没有可以帮助灵田的好友了", "没有可以祝福的好友了",
                                                                     "好友玄境里暂未发现古迹遗物",
                                                                     "好友玄境里暂未发现山贼", "没有可以点拨的好友了"};
        if (type >= 1 && type <= static_cast<int>(nothingDone.size())) {
            viewMgr().showTip(nothingDone[static_cast<size_t>(type - 1)]);
        }
    });
}

void XuanJingCtrl::reqVisitorRecord() {
    request(M_Homeland::reqVisitorRecord,
            [this](const M_Homeland::Visitors& record) { getModel().setVisitorRecord(record); });
}

void XuanJingCtrl::reqFriendEvents() {
    request(M_Homeland::reqFriendEvents, [this](const M_Homeland::FriendEvents& reply) {
        // An empty reply leaves the list in the model as it was.
        if (!reply.list->empty()) getModel().setFriendEventList(*reply.list);
    });
}

// The event leaves the model only once the server has confirmed, so a failed request keeps it
// listed.
void XuanJingCtrl::reqRemoveFriendEvent(std::int64_t eventId) {
    request(M_Homeland::removeFriendEvent, eventId, [this, eventId] { getModel().removeFriendEvent(eventId); });
}

void XuanJingCtrl::getChangeData() {
    request(M_Transmigrat::getData,
            [this](const M_Transmigrat::Change& change) { getModel().setNowChangeData(change); });
}

void XuanJingCtrl::reqFairyTrain(const ItemId& discItemId, int idx) {
    request(M_Homeland::train, {.discItemId = discItemId, .idx = idx},
            [this, idx] { getModel().EVENT_FAIRY_UPDATA.fire({.kind = FairyNews::trained, .idx = idx}); });
}

// The caller works out `result` beforehand; it is not sent. The end of training is announced in
// either case, then a result opens the success window, while its absence shows the tip that at
// least 30 seconds of training are needed to earn experience.
void XuanJingCtrl::reqFairyTrainOver(int idx, std::optional<FairySuccessArgs> result) {
    request(M_Homeland::trainOver, static_cast<std::int64_t>(idx), [this, idx, result] {
        getModel().EVENT_FAIRY_UPDATA.fire({.kind = FairyNews::over, .idx = idx});
        if (result) {
            viewMgr().showUI(pop_fairy_success, *result);
        } else {
            viewMgr().showTip("上仙，最少需要练功30秒才可以获得经验");
        }
    });
}

void XuanJingCtrl::reqFairyDirect(RoleId friendId, int idx) {
    request(M_Homeland::direct, {.friendId = friendId, .idx = idx}, [this, idx](const M_Homeland::DirectResult& reply) {
        XuanJingModel& homeland = getModel();
        homeland.setFairyGoods(toAmounts(*reply.goodsList));
        // The setter is called even when there is no extra experience, passing nullopt instead of
        // skipping the call, so each reply states the bonus anew.
        homeland.setFairyExtrade(reply.extraExp.has() ? std::optional(*reply.extraExp) : std::nullopt);
        homeland.setFairyLeftTimesDown();
        homeland.setFairyDataState(idx);
    });
}

void XuanJingCtrl::reqFairyInviteDirect(RoleId friendId) {
    request(M_Homeland::inviteDirect, friendId);
}

void XuanJingCtrl::helpDirectFriendList() {
    request(M_Homeland::helpDirectFriendList,
            [this](const M_Homeland::DirectFriends& reply) { getModel().setDirectFriendList(*reply.friendList); });
}

void XuanJingCtrl::reqDirectRecord() {
    request(M_Homeland::reqDirectRecord,
            [this](const M_Homeland::DirectRecords& records) { getModel().setDirectRecord(records); });
}

void XuanJingCtrl::getNelumboData() {
    request(M_Nelumbo::getNelumboData, [this](const M_Nelumbo::NelumboData& data) { getModel().setNelumboList(data); });
}

// `addExp` is the caller's figure for the reward window and is not sent; the server gets only the
// disciple and the lotus indices.
void XuanJingCtrl::useLotusFlower(const ItemId& discItemId, const std::vector<int>& useList, std::int64_t addExp) {
    M_Nelumbo::LotusFeed feed{.discItemId = discItemId};
    for (const int idx : useList) feed.useList.edit().push_back(idx);
    request(M_Nelumbo::useLotusFlower, feed, [this, discItemId, addExp] {
        viewMgr().showUI(pop_yunyu_reward, {.discItemId = discItemId, .addExp = addExp});
        // The lotuses fed are gone from the pond.
        getNelumboData();
    });
}

void XuanJingCtrl::changeStart(const ItemId& itemId, GoodsId discipleId) {
    request(M_Transmigrat::start, {.itemId = itemId, .discipleId = discipleId},
            [this](const M_Transmigrat::Change& change) { getModel().setNowChangeData(change); });
}

// No reply is handled here. In this controller the transmigration record changes only through the
// onSynData push, getChangeData or changeStart.
void XuanJingCtrl::changeSpeedUp() {
    request(M_Transmigrat::speedUp);
}

// `target` is not part of the request; it only tells the success window which disciple to show.
void XuanJingCtrl::changeFinish(GoodsId target) {
    request(M_Transmigrat::finish, [target](const M_Transmigrat::Finish& reply) {
        viewMgr().showUI(pop_god_success, {.data = reply, .goodsId = target});
    });
}

// The level is taken from before the rise and goes only to the success window; the request names
// just the disciple's item.
void XuanJingCtrl::upFateLevel(const ItemId& itemId, int levelBefore) {
    request(M_Disciple::upFateLevel, {.itemId = itemId},
            [itemId, levelBefore] { viewMgr().showUI(pop_nine_success, {.level = levelBefore, .itemId = itemId}); });
}

}  // namespace cloudstep
