/*
 * Keeps the campaign's record up to date and runs its challenges and buff purchases. Records come
 * as a server push or as a reply, and both reach the model through reqDzzgDataHandler(). A
 * challenge holds the shared battle flag from before its request, and a purchase asks for the
 * record again.
 */
#include "game/social/guild_dongzheng/guild_dongzheng_ctrl.h"

#include "game/base/battle_guard.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

void DongzhengCtrl::init() {
    addEvent(M_GuildDzzg::syncDzzgData, [this](const DzzgRecord& record) {
        if (model<RoleModel>().getGuildId()) reqDzzgDataHandler(record);
    });
}

void DongzhengCtrl::reqDzzgData() {
    const std::optional<std::int64_t> asked = model<RoleModel>().getGuildId();
    if (!asked) return;
    request(M_GuildDzzg::reqDzzgData, [this, asked](const DzzgRecord& record) {
        // A reply that arrives after the player has left or changed alliance is dropped.
        if (model<RoleModel>().getGuildId() == asked) reqDzzgDataHandler(record);
    });
}

void DongzhengCtrl::reqDzzgDataHandler(const DzzgRecord& record) {
    getModel().setDzzgData(record);
}

void DongzhengCtrl::chalDzzg(const M_GuildDzzg::Challenge& challenge, std::int64_t totalHp, size_t monsterNum,
                             Callback<> onStarted) {
    if (battleGuard().getIsInBatter()) return;
    // Set before the request, so a second challenge cannot start while the reply is on its way.
    battleGuard().seInBatter(true);
    const auto onFought = [this, challenge, totalHp, monsterNum, onStarted](const M_GuildDzzg::Fight& reply) {
        // Saved before startBattle(), so the result is in place when the battle begins.
        model<ResultModel>().setSaveData({.ret = *reply.ret,
                                          .rewards = toAmounts(*reply.rewards),
                                          .payload = DzzgFight{.reply = reply, .hp = totalHp}});
        // A win with a monsterNum of 1 is recorded as a cleared stage; with 2 it is not.
        if (reply.ret == static_cast<int>(BATTLE_RESULT::WIN) && monsterNum < 2) {
            getModel().setDzzgRet(DzzgCleared{
                .levelId = *challenge.levelId, .mid = *challenge.mid, .rewards = toAmounts(*reply.rewards)});
        }
        ctrl<BattleCtrl>().startBattle(*reply.report, GAME_TYPED::DONGZHENG);
        if (onStarted) onStarted();
    };
    request(M_GuildDzzg::chalDzzg, challenge, onFought, [](ErrorCode code) {
        // No battle follows a refusal, so the flag is given back here.
        battleGuard().seInBatter(false);
        showErrorMsg(code);
    });
}

void DongzhengCtrl::buyShopBuff(const M_GuildDzzg::Purchase& purchase, Callback<> onBought) {
    request(M_GuildDzzg::buyShopBuff, purchase, [this, onBought] {
        reqDzzgData();
        if (onBought) onBought();
    });
}

}  // namespace cloudstep
