#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/campaign/campaign_hooks.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild_xiqi/guild_xiqi_ctrl.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The reward button is lit while the defence is open and a target is claimable.
void guildXiQiRd() {
    if (!guildBadgesShown()) return;
    RedDotModel& dots = redDots();
    const RedDotId id = dots.idOf(sys_xiqi_main, "btnReward");
    // Below the alliance level that opens the defence its button stays dark.
    const bool lit = RedDotModel::openVisible("btn_sys3", sys_xiqi_main.name) && model<XiQiModel>().isCanOneKey();
    if (!lit && !dots.isLit(id)) return;
    dots.setRedDot(id, lit);
    dots.sendUpEvent();
}

}  // namespace

void installGuildXiqi() {
    // Its push of a find is heard from the moment the game is entered.
    registerCtrl<XiQiCtrl>("xiqi");
    addSettlement(GAME_TYPED::XIQI, {.onRealEnd = [] {
                      ctrl<XiQiCtrl>().setXiQiSuccess();
                      model<ChatModel>().dequeueMarqueeData();
                  }});
    resultUnits().victory.add(GAME_TYPED::XIQI, unit_xiqi_win);
    service<BubbleTags>().add({.name = "xiqi",
                               .number = 4,
                               .title = "守卫西岐",
                               .icon = "res/csbimages/main_icon/6724.png",
                               .gate = BubbleGate{"btn_sys3", "sys_xiqi_main"}});
    service<GuildHooks>().onFirstDetail = [] {
        ctrl<XiQiCtrl>().reqChapters();
        ctrl<XiQiCtrl>().reqMoralRewardInfo();
    };
    // A find is told after the campaign fight's own popups, and forgotten when another fight begins.
    campaignHooks().EVENT_BATTLE_BEGINS.subscribe([] { model<XiQiModel>().setOnsynData(std::nullopt); });
    campaignHooks().EVENT_ANNOUNCE_FINDS.subscribe([] { ctrl<XiQiCtrl>().setPapPao(); });
    campaignHooks().EVENT_FORGET_FINDS.subscribe([] {
        model<XiQiModel>().setOnsynData(std::nullopt);
        viewMgr().closeUI("pop_xiqi_invade1");
    });
    redDotRules().startUp.add({.name = "guildXiQiRd", .rank = 160}, [] { guildXiQiRd(); });
    redDotRules().watch([] {
        model<XiQiModel>().EVENT_GET_REWARD.subscribe([] { guildXiQiRd(); });
        model<XiQiModel>().EVENT_UPDATA_BRANCH.subscribe([] { guildXiQiRd(); });
        if (model<RoleModel>().getGuildId()) ctrl<XiQiCtrl>().reqMoralRewardInfo();
    });
}

}  // namespace cloudstep
