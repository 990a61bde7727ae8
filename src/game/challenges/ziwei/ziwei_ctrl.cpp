/*
 * Sends the palace's requests and feeds replies and server pushes into ZiweiModel, whose events
 * then redraw the windows. Handlers change the model first and announce a lost team or show a tip
 * afterwards, so listeners find the new state. A team reaches the model in two roles, as the
 * summary of the player's own team and as the full team record; a join or another player's joining
 * stores one shared object for both. A challenge also takes the battle guard and hands its result
 * on to the battle.
 */
#include "game/challenges/ziwei/ziwei_ctrl.h"

#include <memory>

#include "game/base/battle_guard.h"
#include "game/base/disciple/disciple_config.h"
#include "game/base/quality.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/bubbles/bubble_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "pb/errors/zwg.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/icon_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

bool palaceIsOpen() {
    return model<OpenModel>().systemIsOpen(systemOf("btnLilian5", sys_ziwei_main.name));
}

}  // namespace

void ZiweiCtrl::init() {
    ZiweiModel& palace = getModel();
    addEvent(M_ZWG::onOtherJoinTeam, [&palace](const M_ZWG::Team& team) {
        // Both roles get the same object, so a later change to a member shows in the summary and
        // in the team record alike.
        auto shared = std::make_shared<M_ZWG::Team>(team);
        palace.setZwgTeamData(shared);
        palace.updateZwgTeamData(shared);
    });
    addEvent(M_ZWG::onMemberLeave, [&palace](std::int64_t roleId) { palace.updateLeaveTeam(roleId); });
    addEvent(M_ZWG::onTeamDiss, [&palace](const std::string& teamUid) {
        // The model forgets the team before the event fires, so a listener that asks for the team
        // no longer finds it.
        palace.updateTeamDiss(teamUid);
        palace.EVENT_TEAM_GONE.fire();
        viewMgr().showTip("队伍已解散");
    });
    addEvent(M_ZWG::onKickedTeam, [&palace] {
        palace.setZwgTeamData(nullptr);
        palace.EVENT_TEAM_GONE.fire();
        viewMgr().showTip("您已被踢出队伍");
    });
    addEvent(M_ZWG::onMemberFinish, [&palace](std::int64_t roleId) { palace.updateMbrFinish(roleId); });
    // Unlike onSynData, which brings only the fields that changed, this push replaces the monster
    // list and the refresh time together.
    addEvent(M_ZWG::onAutoRefresh,
             [&palace](const M_ZWG::AutoRefresh& refresh) { palace.updateTimeOutRefresh(refresh); });
    addEvent(M_ZWG::onSynData, [&palace](const M_ZWG::Palace& fields) { palace.updateSynData(fields); });
    addEvent(M_ZWG::onFriendInvited, [this](const M_ZWG::Invitation& invitation) { onInvited(invitation); });
}

void ZiweiCtrl::onInvited(const M_ZWG::Invitation& invitation) {
    // The uid is both the bubble's key and what accepting it joins, so an invitation without one
    // is of no use.
    if (!invitation.teamUid.has()) return;
    const MonsterRow* monster = ZiweiModel::shownMonster(static_cast<int>(invitation.confId.orElse(0)));
    // An unknown monster still gives a bubble: quality 1, an empty name and head icon 0.
    const int quality = monster ? monster->quality : 1;
    const ModelRow* figure = monster ? config<ModelRow>().find(monster->model) : nullptr;
    // The first member listed is taken for the inviter; with an empty list the name is empty and
    // the level 0.
    const M_ZWG::Inviter* inviter = invitation.members->empty() ? nullptr : &invitation.members->front();
    // The inviter chose the name: the row shows it as typed.
    const std::string description =
        fillText("$1（$2级）邀请您去紫薇宫，您是否加入他的队伍？", escapeText(inviter ? *inviter->nickname : ""),
                 inviter ? inviter->level.orElse(0) : 0);
    // The accept callback copies the uid, as the invitation itself is gone by the time the player
    // answers. A missing member count reads "1/3".
    BubbleEntry entry{.title = "邀请好友",
                      .team = TeamInvite{.name = monster ? monster->name : std::string(),
                                         .nameColor = getColorByQuality(quality),
                                         .level = fillText("$1级", invitation.level.orElse(0)),
                                         .iconFrame = getGoodBgByQuality(quality),
                                         .icon = iconMgr::getHeadIconPath(figure ? figure->btnHead : 0),
                                         .descMarkup = description,
                                         .count = fillText("$1/3", invitation.memberCount.orElse(1))},
                      .key = *invitation.teamUid,
                      .accept = [teamUid = *invitation.teamUid] { ctrl<ZiweiCtrl>().joinTeam({.teamUid = teamUid}); }};
    addPao("ziweigong", std::move(entry));
}

void ZiweiCtrl::reqZwgData() {
    request(M_ZWG::reqZwgData, [this](const M_ZWG::Palace& palace) { getModel().updateZwgData(palace); });
}

void ZiweiCtrl::refresh(const M_ZWG::RefreshRequest& body) {
    // Only the monster list is taken from the reply; the rest of the palace record stays as it
    // was.
    request(M_ZWG::refresh, body,
            [this](const M_ZWG::Palace& reply) { getModel().updateZwgMonsterLs(*reply.monsterList); });
}

void ZiweiCtrl::search() {
    // `true` adds one to the search count, which decides the price of the next search.
    request(M_ZWG::search, [this](const M_ZWG::Palace& reply) { getModel().updateSearchData(*reply.xinwuList, true); });
}

void ZiweiCtrl::oneKeyChal(Callback<> onRewardsRead) {
    request(M_ZWG::oneKeyChal, [this, onRewardsRead](const M_ZWG::OneKeyReply& reply) {
        // The board is updated even when nothing was won, and without raising the search count.
        // With no rewards there is no popup, and then onRewardsRead never runs.
        getModel().updateSearchData(*reply.xinwuList, false);
        const GoodsAmounts goods = toAmounts(*reply.list);
        if (goods.empty()) return;
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods, .cb = onRewardsRead});
    });
}

void ZiweiCtrl::challenge() {
    // The guard is taken before the request goes out, so a second press while the reply is pending
    // does nothing.
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    const auto onFight = [this](const M_ZWG::ChallengeReply& reply) {
        // The order matters: the model takes in the result first, then ResultModel stores it, and
        // only then does the battle start, so that whatever follows the fight can read whether it
        // was won.
        getModel().EVENT_CHALLENGED.fire();
        ZwgChalResult result{
            .ret = reply.ret.orElse(0), .rewardList = *reply.rewards, .doubled = reply.double_.orElse(false)};
        // The token and the replaced monster are optional: without them the result's fields stay
        // empty and the model leaves the board and the slots alone.
        if (reply.xinwu.has()) result.xinwu = *reply.xinwu;
        if (reply.refData.has()) result.refData = *reply.refData;
        getModel().updateChalResult(result);
        model<ResultModel>().setSaveData(
            {.ret = result.ret, .rewards = toAmounts(result.rewardList), .doubled = result.doubled, .payload = result});
        ctrl<BattleCtrl>().startBattle(
            {.report = *reply.report->report, .battleData = *reply.report->battleData, .gameType = GAME_TYPED::ZIWEI});
    };
    // A refused challenge starts no battle, so the guard is released here; otherwise every later
    // challenge would stop at the check above.
    request(M_ZWG::challenge, onFight, [](ErrorCode code) {
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void ZiweiCtrl::combineXinwu() {
    request(M_ZWG::combineXinwu, [this](const M_ZWG::GoodsList& reply) {
        // Combining uses up the board: no list means an empty one.
        getModel().setZwgXinwuData(std::nullopt);
        const GoodsAmounts goods = toAmounts(*reply.list);
        if (!goods.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
    });
}

void ZiweiCtrl::removeXinwu(int place) {
    // The reply brings no new board, so the whole palace record is loaded again. The place counts
    // from 1, as in TokenBoard.
    request(M_ZWG::removeXinwu, static_cast<std::int64_t>(place), [this] { reqZwgData(); });
}

void ZiweiCtrl::createTeam(int slot) {
    // The slot goes along to the model, which notes that slot's refresh id in the summary. The
    // slot's fight button later compares this id to tell whether the team is for its monster.
    request(M_ZWG::createTeam, static_cast<std::int64_t>(slot), [this, slot](const M_ZWG::Team& team) {
        getModel().updateZwgTeamData(std::make_shared<M_ZWG::Team>(team), slot);
    });
}

void ZiweiCtrl::leaveTeam() {
    request(M_ZWG::leaveTeam, [this] {
        getModel().updateZwgLeaveTeam();
        getModel().EVENT_TEAM_GONE.fire();
        viewMgr().showTip("离开队伍成功");
    });
}

void ZiweiCtrl::reqTeamData(const std::string& teamUid, std::optional<M_ZWG::ListEntry> entry) {
    // With a list entry this is a look at someone else's team: the window opens at once on the
    // entry, and the full record follows with the reply.
    if (entry) viewMgr().showUI(pop_ziwei_join, *entry);
    request(M_ZWG::reqTeamData, teamUid, [this, preview = entry.has_value()](const M_ZWG::Team& team) {
        // The flag was captured when the request was sent. A preview goes to its own event and
        // does not touch the player's own team.
        if (preview) return getModel().updateZwgTeamJoin(team);
        // The player has left that team meanwhile: its record shows nowhere.
        const M_ZWG::Team* mine = getModel().teamSummary();
        if (!mine || *mine->teamUid != *team.teamUid) return;
        getModel().updateZwgTeamData(std::make_shared<M_ZWG::Team>(team));
    });
}

void ZiweiCtrl::reqTeamList() {
    // Sent quietly and with an empty request, so the list comes back without a filter.
    requestQuietly(M_ZWG::reqTeamList, M_ZWG::TeamListRequest{},
                   [this](const M_ZWG::TeamList& reply) { getModel().updateOtherTeamLs(*reply.list); });
}

void ZiweiCtrl::joinTeam(const M_ZWG::JoinRequest& join, bool fromChat) {
    request(
        M_ZWG::joinTeam, join, [this](const M_ZWG::Team& team) { onJoined(team); },
        [join, fromChat](ErrorCode code) {
            // Only a join outside chat reports the error; from chat, any refusal other than a
            // wrong code is dropped silently.
            if (!fromChat) return showErrorMsg(code);
            if (code == ZWGError::pwdError) viewMgr().showUI(pop_ziwei_password, {.teamUid = *join.teamUid});
        });
}

void ZiweiCtrl::onJoined(const M_ZWG::Team& team) {
    // A player may join a team without having the palace open; they then get the team window
    // alone. The main window goes first so that the team window lies above it.
    if (palaceIsOpen()) viewMgr().showUI(sys_ziwei_main);
    // Fired before the new team is stored: it closes off whatever belonged to an earlier team,
    // while EVENT_JOINED at the end finds the new one in place.
    getModel().EVENT_TEAM_GONE.fire();
    viewMgr().showUI(pop_ziwei_team);
    auto shared = std::make_shared<M_ZWG::Team>(team);
    getModel().setZwgTeamData(shared);
    getModel().updateZwgTeamData(shared);
    viewMgr().showTip("加入成功");
    getModel().EVENT_JOINED.fire();
}

void ZiweiCtrl::kickTeamMember(std::int64_t roleId) {
    // The reply leaves the team record as it is; a member is taken out of it by the onMemberLeave
    // handler.
    request(M_ZWG::kickTeamMember, roleId, [] { viewMgr().showTip("踢出成功"); });
}

void ZiweiCtrl::reqInviteList(Callback<> onListed) {
    request(M_ZWG::reqInviteList, [this, onListed](const M_ZWG::Candidates& reply) {
        getModel().setOLInviteRole(*reply.list);
        onListed();
    });
}

void ZiweiCtrl::inviteFriend(std::int64_t roleId) {
    // The wait before the next invitation starts only once the server has accepted this one.
    request(M_ZWG::inviteFriend, roleId, [this, roleId] { getModel().updateTimedown(roleId); });
}

void ZiweiCtrl::changePwd(std::optional<std::string> pwd) {
    M_ZWG::Password body;
    // Without a code the body stays unset, which removes the code; the tip and the model follow
    // the same distinction.
    if (pwd) body.value = *pwd;
    request(M_ZWG::changePwd, body, [this, pwd] {
        viewMgr().showTip(pwd ? "设置密码成功" : "撤销密码成功");
        getModel().setZwgTeamPsw(pwd);
    });
}

}  // namespace cloudstep
