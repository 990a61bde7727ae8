/*
 * Sends the treasure requests, puts the answers into the model and opens the windows and bubbles
 * that follow from them. A list answer leads to a detail request for each treasure in it, and
 * entering, leaving or breaking asks the server again instead of adjusting the holes here. News of
 * an opened treasure comes by push or by readTreasuresAgain(); both end in _raiseOpened(), whose
 * bubble leads back to a detail request that opens the treasure's window.
 */
#include "game/social/guild_treasure/guild_treasure_ctrl.h"

#include "game/base/number_const.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void TreasureCtrl::init() {
    // The pushed id is not used: entering and leaving both reload the treasures this controller
    // already follows.
    addEvent(M_GodTreasure::onEnter, [this](std::int64_t) { _onEnterHold(); });
    addEvent(M_GodTreasure::onLeave, [this](std::int64_t) { _onEnterHold(); });
    addEvent(M_GodTreasure::onFriendInvited, [this](const M_GodTreasure::TreasureId& push) { _onFriendInvited(push); });
    addEvent(M_GodTreasure::synCompBubble, [this](std::int64_t id) { _synCompBubble(id); });
    addEvent(M_GodTreasure::onFindTreasure,
             [this](const M_GodTreasure::TreasureId&) { getModel().setNewMibaoEvent(true); });
}

// The flag picks between two counters of the same number type: the current count, or the free
// number, which is 0 while no info for the type is there.
std::int64_t TreasureCtrl::tries(bool bought) {
    const NumberModel& numbers = model<NumberModel>();
    if (bought) return numbers.getCurCountByType(NumberType::XWMB);
    const NumberInfo* info = numbers.getNumberInfoByType(NumberType::XWMB);
    return info ? *info->freeNumber : 0;
}

std::vector<GuildMember> TreasureCtrl::getOnlineMembersOutSelf() {
    std::vector<GuildMember> online = model<GuildModel>().getOnlineMembers();
    const RoleId me = model<RoleModel>().getRoleId();
    std::erase_if(online, [me](const GuildMember& member) { return member.roleId == me; });
    return online;
}

void TreasureCtrl::reqGodTreasureList(Callback<> cbk) {
    request(M_GodTreasure::reqGodTreasure, [this, cbk](const M_GodTreasure::TreasureList& reply) {
        getModel().setTreasureList(reply);
        // Runs after the list is stored but before the details are asked for, so the callback can
        // rely on the list and not on fresh holes.
        if (cbk) cbk();
        for (const GodTreasure& treasure : *getModel().getTreasureList()) reqTreasureDetail(treasure.id);
    });
}

// A treasure that has gone answers without its holes.
void TreasureCtrl::reqTreasureDetail(std::int64_t id, bool openMibao) {
    request(
        M_GodTreasure::reqTreasureDetail, id,
        [this, id, openMibao](const TreasureDetail& detail) {
            // Returning here leaves both the model and _enterHoldId as they were, so a vanished
            // treasure is not remembered.
            if (!detail.enterList.has()) return viewMgr().showTip("上仙来晚一步，秘宝已经消失");
            getModel().setTreasureDetail(detail, id, !openMibao);
            _enterHoldId = id;
            // Opened after the detail is stored, so the window finds the holes of its treasure in
            // the model.
            if (openMibao) viewMgr().showUI(pop_mibao_open, {.id = id});
        },
        ignore);
}

void TreasureCtrl::enterTreasure(std::int64_t id, std::optional<int> idx) {
    M_GodTreasure::Place place{.id = id};
    // Without an index the place goes out with the id alone.
    if (idx) place.idx = *idx;
    request(M_GodTreasure::enterTreasure, place, [this, id] {
        reqTreasureDetail(id);
        reqGodTreasureList();
        viewMgr().showTip("加入宝藏成功");
    });
}

void TreasureCtrl::leaveTreasure(std::int64_t id) {
    request(M_GodTreasure::leaveTreasure, id, [this] {
        reqGodTreasureList();
        viewMgr().showTip("离开宝藏成功");
    });
}

void TreasureCtrl::reqBreak(std::int64_t id, Callback<> onBroken) {
    request(M_GodTreasure::reqBreak, id, [this, id, onBroken] {
        // The model hears of the break before the callback runs, so the callback already sees it;
        // the new holes come later with the detail.
        getModel().hearOfBroken(id);
        if (onBroken) onBroken();
        reqTreasureDetail(id);
    });
}

void TreasureCtrl::breakTreasure(std::int64_t id, int idx) {
    request(M_GodTreasure::breakTreasure, M_GodTreasure::Place{.id = id, .idx = idx},
            [this, id](const M_GodTreasure::Gift& gift) {
                viewMgr().showUI(pop_tips_goods, {.goodsId = gift.goodsId, .amount = gift.count});
                reqTreasureDetail(id);
            });
}

void TreasureCtrl::inviteFriend(RoleId friendId, std::int64_t id) {
    request(M_GodTreasure::inviteFriend, M_GodTreasure::Invite{.friendId = friendId.value(), .id = id});
}

void TreasureCtrl::reqMibaoInviteList() {
    request(M_GodTreasure::reqInviteList,
            [this](const M_GodTreasure::InviteeList& reply) { getModel().setInviteList(reply); });
}

// The remembered treasure is the one whose holes came last, which after a list is any of them: the one the player
// holds a hole in is asked for too, so that a member coming into it shows.
void TreasureCtrl::_onEnterHold() {
    // Until a detail has been answered no treasure is remembered, and a push has nothing to
    // reload.
    if (!_enterHoldId) return;
    reqTreasureDetail(*_enterHoldId);
    const auto entered = getModel().getEnteredTreasureIdAndHadBreak();
    // When the two are the same treasure, the request above has already asked for it.
    if (entered && entered->first != *_enterHoldId) reqTreasureDetail(entered->first);
}

void TreasureCtrl::_onFriendInvited(const M_GodTreasure::TreasureId& push) {
    if (!push.id.has()) return;
    // Copied out because push is a reference, while the bubble may be accepted much later.
    const std::int64_t id = push.id;
    addPao("xwmbInvition", {.txtDes = "上仙，盟友邀请您一起开启仙翁秘宝。", .title = "仙翁秘宝", .accept = [id] {
                                openTreasureFromBubble(id);
                            }});
}

void TreasureCtrl::readTreasuresAgain() {
    // Without a guild there is no list to read, and no request is sent.
    if (!model<RoleModel>().getGuildId()) return;
    _treasuresAgain.ask([this] {
        requestQuietly(
            M_GodTreasure::reqGodTreasure,
            [this](const M_GodTreasure::TreasureList& reply) {
                // Reported on success and in the error handler alike, so that a failed request
                // does not leave the question open.
                _treasuresAgain.answered();
                // The model returns the ids to announce from the list it has just read, and they
                // go through the same check as a pushed one.
                for (const std::int64_t id : getModel().readTreasureListAgain(reply)) _raiseOpened(id);
            },
            [this](ErrorCode) { _treasuresAgain.answered(); });
    });
}

void TreasureCtrl::_synCompBubble(std::int64_t id) {
    getModel().hearOfBroken(id);
    // The bubble waits for the new list, so that isHelpMibao() judges by it and not by the state
    // before the push.
    reqGodTreasureList(guard([this, id] { _raiseOpened(id); }));
}

void TreasureCtrl::_raiseOpened(std::int64_t id) {
    // The model decides, from the treasure and the current count, whether the bubble is left out.
    if (getModel().isHelpMibao(id, tries(true))) return;
    addPao("xwmbOpen", {.txtDes = "您与盟友一同开启了仙翁秘宝，快去领取奖励吧！", .title = "仙翁秘宝", .accept = [id] {
                            openTreasureFromBubble(id);
                        }});
}

void openTreasureFromBubble(std::int64_t id) {
    // The main window comes first and asks for the detail through its callback; the second window
    // follows if the holes arrive, and a treasure that has gone gives the tip instead.
    viewMgr().showUI(pop_mibao_main, {.cbk = [id] { ctrl<TreasureCtrl>().reqTreasureDetail(id, true); }});
}

}  // namespace cloudstep
