/*
 * Plugs the event into the shared registries: main-screen entries, ranking scores, the load step
 * that requests the event's data, battle settlement, result units, the bubble and the red dot.
 * Installing only registers; the model and the controller are looked up inside the callbacks, when
 * those run. The red dot is worked out anew from the stored data whenever one of two model events
 * fires.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild_puppet/guild_puppet_ctrl.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "game/social/rank/rank_model.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The claim button is lit while the finished event's rewards wait.
void puppetRd() {
    // Before the first data arrives the optional is empty, which puts the dot out.
    const std::optional<PuppetData>& data = model<PuppetModel>().getPuppetData();
    const bool waits = data && data->rewards.has() && !data->getFlag;
    redDots().setRedDot(redDots().idOf(sys_puppet_main, "btn_award"), waits);
    redDots().sendUpEvent();
}

}  // namespace

void installGuildPuppet() {
    constexpr MainCondition running = [] { return model<PuppetModel>().isHaveKuiLei(); };
    addMainButton({.key = "KuiLei",
                   .window = "sys_puppet_main",
                   .text = "邪魔来袭",
                   .rank = 80,
                   .open = running,
                   .shown = running,
                   .twin = "KuiLei2"});
    addMainButton(
        {.key = "KuiLei2", .window = "sys_puppet_main", .text = "邪魔来袭", .strip = MainStrip::more, .rank = 90});
    registerCtrl<PuppetCtrl>("puppet");
    // The ranking board shows the player's and the alliance's invasion points as the event keeps them.
    service<RankHooks>().ownScore[RankType::KLSZ_ROLE] = [] { return model<PuppetModel>().getMySor(); };
    // getGuildRank gives points, not a place: the sort key of the alliance's ranking row.
    service<RankHooks>().ownScore[RankType::KLSZ_GUILD] = [] { return model<PuppetModel>().getGuildRank(); };
    addLoad({.name = "puppet", .rank = 290}, [] { ctrl<PuppetCtrl>().reqClientData(); });
    // A fight with the boss always ends in the victory window; one with a player by its points.
    addSettlement(GAME_TYPED::PUPPET, {.onPlaybackEnd = [] { viewMgr().showUI(pop_fuben_win); }});
    addSettlement(GAME_TYPED::PUPPET_GAME, {});
    resultUnits().victory.add(GAME_TYPED::PUPPET, unit_puppet_win);
    resultUnits().victory.add(GAME_TYPED::PUPPET_GAME, unit_puppet_game_win);
    // Only the fight with a player has a defeat part, since the boss fight ends in the victory
    // window whatever the outcome.
    resultUnits().defeat.add(GAME_TYPED::PUPPET_GAME, unit_puppet_fail);
    service<GuildHooks>().evilInvasionToday = [] { return std::optional(PuppetModel::isGuildShowTime()); };
    service<BubbleTags>().add({.name = "kuileishanzhang",
                               .number = 10,
                               .title = "邪灵入侵",
                               .icon = "res/csbimages/main_icon/6522.png",
                               .gate = BubbleGate{"btnKuiLei", "sys_puppet_main"}});
    redDotRules().watch([] {
        PuppetModel& puppet = model<PuppetModel>();
        puppet.EVENT_UPDATE_DATA.subscribe([] { puppetRd(); });
        // A claim changes only the stored flag and fires this event alone; without it the dot
        // would stay lit until the next data.
        puppet.EVENT_UPDATA_REWARD.subscribe([] { puppetRd(); });
    });
}

}  // namespace cloudstep
