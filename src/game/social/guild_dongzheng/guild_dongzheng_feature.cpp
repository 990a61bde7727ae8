/*
 * Ties the campaign into the rest of the game: its controller, its settlement, its result unit,
 * its hours for the hub, and the red dot on its way in. The dot is worked out afresh at start-up,
 * whenever a number changes and whenever a new record is stored. Nothing is remembered between
 * those runs, so the rule reads the clock, the tries and the dot's present state each time.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild_dongzheng/guild_dongzheng_ctrl.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The campaign's way in is lit inside its hours while a whole day's tries are still at hand.
void guildDongZhengRd() {
    if (!guildBadgesShown()) return;
    const Date now = serverTime().getTimeDate();
    const NumberType tries{dzzgTimes().timesId};
    // With a resetNumber of 3, a count of 3 lights the dot inside the hours, and a count of 2 does
    // not.
    const bool lit = dzzgClockAt(now.hour, now.min).open &&
                     model<NumberModel>().getCurCountByType(tries) >= NumberModel::getNumberCfgById(tries).resetNumber;
    const RedDotId id = redDots().idOf(sys_guild_dongzheng, "btnGo");
    // A dot that is dark and stays dark raises no event. One that was lit goes on, so that it is
    // put out.
    if (!lit && !redDots().isLit(id)) return;
    redDots().setRedDot(id, lit);
    redDots().sendUpEvent();
}

}  // namespace

void installGuildDongzheng() {
    registerCtrl<DongzhengCtrl>("guildDzzg");
    addSettlement(GAME_TYPED::DONGZHENG, {});
    resultUnits().victory.add(GAME_TYPED::DONGZHENG, unit_dongzheng_win);
    resultUnits().defeat.add(GAME_TYPED::DONGZHENG, unit_dongzheng_win);
    service<GuildHooks>().bossCampaignToday = [] { return std::optional(DongzhengModel::isGuildDzShowTime()); };
    redDotRules().startUp.add({.name = "guildDongZhengRd", .rank = 150}, [] { guildDongZhengRd(); });
    redDotRules().watch([] {
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo&) { guildDongZhengRd(); });
        model<DongzhengModel>().EVENT_DZZG.subscribe([] { guildDongZhengRd(); });
    });
}

}  // namespace cloudstep
