/*
 * Carries the evil invasion between server and client: requests go out from here, and their
 * replies are written to the puppet model, which the windows read. Both kinds of fight, against
 * the boss and against a player, share one path that bars a second fight, stores the result and
 * then starts the battle. Replies that depend on the player's alliance or on the event's end are
 * checked against the role model when they arrive. The server's push either changes the open flag
 * or invites the player with a bubble.
 */
#include "game/social/guild_puppet/guild_puppet_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void PuppetCtrl::init() {
    addEvent(M_KLSZ::onShow, [this](std::int64_t flag) { onShow(flag); });
    getModel().watchButton();
}

void PuppetCtrl::reqClientData() {
    request(M_KLSZ::reqClientData, [this](const PuppetData& data) { getModel().updatePuppetData(data); });
}

void PuppetCtrl::challenge(Callback<> onStarted) {
    fight(GAME_TYPED::PUPPET, std::nullopt, std::move(onStarted));
}

void PuppetCtrl::chalPlayer(RoleId roleId, Callback<> onStarted) {
    fight(GAME_TYPED::PUPPET_GAME, roleId, std::move(onStarted));
}

void PuppetCtrl::fight(GAME_TYPED gameType, std::optional<RoleId> target, Callback<> onStarted) {
    // The mark is set before the request, so a second press while the reply is under way does
    // nothing. A refusal takes it back below; without that, no further fight could begin.
    if (battleGuard().getIsInBatter()) return;
    battleGuard().seInBatter(true);
    const auto onFought = [this, gameType, onStarted](const M_KLSZ::Challenge& reply) {
        reqClientData();
        const PuppetResult result{.ret = reply.ret, .damage = reply.damage, .point = reply.point};
        // The result is stored before the battle starts, so it is already in place for whatever
        // follows the fight. The payload keeps the whole PuppetResult, damage included, beside the
        // common fields.
        model<ResultModel>().setSaveData({.ret = result.ret, .point = result.point, .payload = result});
        getModel().updateResultData(result);
        ctrl<BattleCtrl>().startBattle(*reply.report, gameType);
        // Called only once the server has accepted and the battle has been started; a refusal
        // never reaches it. The callback may be empty.
        if (onStarted) onStarted();
    };
    // A player who is being fought already is refused as cooling down: the list is asked for again.
    const auto onRefused = [this](ErrorCode code) {
        battleGuard().seInBatter(false);
        if (code != GameError::isInCoolDown) return showErrorMsg(code);
        reqChallengePlayers();
        viewMgr().showTip("该玩家正在挑战中");
    };
    // A target means a fight against that player, none means the boss; the two requests differ
    // only in that argument and share both handlers.
    if (target) {
        request(M_KLSZ::chalPlayer, target->value(), onFought, onRefused);
    } else {
        request(M_KLSZ::challenge, onFought, onRefused);
    }
}

void PuppetCtrl::reqChallengePlayers() {
    request(M_KLSZ::reqChallengePlayers, [this](const PuppetGamers& gamers) {
        // The player's own id goes along, read when the reply comes.
        getModel().updateLootGamers(gamers, model<RoleModel>().getRoleId());
    });
}

// Past the event's end the server has sent the rewards by mail: a refusal says so, whatever its code.
void PuppetCtrl::reqRoleRewards() {
    request(
        M_KLSZ::reqRoleRewards,
        [this] {
            // The model is marked first, then the rewards are shown from the data it already
            // holds, as the reply brings none. Without that data no window opens.
            getModel().setPuppetGetAward();
            const std::optional<PuppetData>& data = getModel().getPuppetData();
            if (data) viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(*data->rewards)});
        },
        [](ErrorCode code) {
            const std::optional<std::int64_t> end = PuppetModel::timeStr2Int(klszConf().endTime);
            // The end itself already counts as past. If the end time cannot be read, the plain
            // error for the code is shown.
            if (end && *end <= model<RoleModel>().getServerTime()) return viewMgr().showTip("奖励已通过领奖中心发放");
            showErrorMsg(code);
        });
}

// A list that comes after the player has left the alliance that asked is not the player's alliance's.
void PuppetCtrl::reqGuildMembers() {
    const std::optional<std::int64_t> asked = model<RoleModel>().getGuildId();
    // A player without an alliance sends no request.
    if (!asked) return;
    request(M_KLSZ::reqGuildMembers, [asked](const M_Guild::MemberList& reply) {
        if (model<RoleModel>().getGuildId() == asked) model<GuildModel>().updateGMembers(*reply.list);
    });
}

void PuppetCtrl::onShow(std::int64_t flag) {
    // Flag 3 is only an announcement and leaves the stored flag alone. Other values are stored
    // first, and then the open model is told to look again.
    if (flag != 3) {
        getModel().setOpenFlag(flag);
        model<OpenModel>().onSystemChange();
        return;
    }
    addPao("kuileishanzhang",
           {.txtDes = "上仙，邪灵入侵玩法已开启，快去参与吧", .accept = [] { viewMgr().showUI(sys_puppet_main); }});
}

}  // namespace cloudstep
