#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "pb/klsz.h"
#include "standin/feature.h"
#include "standin/features/battle.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_puppet) {
    // The time is set before entering, so the veteran arrives with the event under way and the
    // remaining time on show; at 15:59:45 the same button leads to the opening tip instead.
    tour.clock().setTimeOfDay(16, 3);
    tour.enter("veteran");
    tour.tap("sys_main/btnKuiLei");
    tour.waitFor("sys_puppet_main/lbl_resTime");
    tour.stop(sys_puppet_main, "running", 2);
    tour.tap("sys_puppet_main/btn_type2");
    tour.stop(sys_puppet_main, "alliances");
    tour.tap("sys_puppet_main/btn_type3");
    tour.tap("sys_puppet_main/btn_open");
    tour.stop(sys_puppet_main, "log expanded", 2);
    tour.tap("sys_puppet_main/btn_chlng");
    tour.stop(pop_argue_embattle, "puppet");
    tour.tap("pop_argue_embattle/btnSure");
    tour.waitFor("sys_battle");
    skipBattle(tour);
    tour.stop(pop_fuben_win, "puppet", 4);
    tapAway(tour, pop_fuben_win);
    tour.waitFor("sys_puppet_main/lbl_time");
    tour.stop(sys_puppet_main, "cooldown");
    tour.tap("sys_puppet_main/btn_loot");
    tour.waitFor("pop_puppet_gamer/pnl_model");
    tour.stop(pop_puppet_gamer);
    // The strongest of the list would beat the veteran; one a little weaker than it will not.
    tour.tap("pop_puppet_gamer/pnl_model@苏落霞/btn_fight");
    tour.tap("pop_argue_embattle/btnSure");
    tour.waitFor("sys_battle");
    skipBattle(tour);
    // The path names no window here, just the playback button; the stop that follows is the one
    // that names the winning window.
    tour.waitFor("*/btnPlayBack", 10);
    tour.stop(pop_fuben_win, "puppet player", 4);
    tapAway(tour, pop_fuben_win);
    tour.tap("sys_puppet_main/btnMember");
    tour.waitFor("pop_puppet_member/pnl_model");
    tour.stop(pop_puppet_member);
    tour.leave(pop_puppet_member);
    tour.tap("sys_puppet_main/btn_preview");
    tour.stop(pop_puppet_award, "preview");
    tour.leave(pop_puppet_award);
    // Moves the clock instead of sitting the event out. The fights, the member list and the
    // preview have to come before this, since the main window is ended from here on.
    tour.clock().advance(600);
    tour.waitFor("sys_puppet_main/btn_award", 5);
    tour.stop(sys_puppet_main, "ended");
    tour.tap("sys_puppet_main/btn_award");
    tour.stop(pop_puppet_award, "claim");
    tour.tap("pop_puppet_award/btn_get");
    tour.waitFor("pop_tips_goods_list");
    tour.stop(pop_puppet_award, "claimed");
}

TOUR(guild_puppet_waiting) {
    tour.clock().setTimeOfDay(15, 59, 45);
    tour.enter("veteran");
    tour.tap("sys_main/btnKuiLei");
    tour.waitFor("sys_puppet_main/lbl_openTip");
    tour.stop(sys_puppet_main, "waiting");
    tour.tap("sys_puppet_main/btnClose");
    // Fifteen seconds are left until 16:00 when the tour starts, so the limit of 20 reaches past
    // the hour.
    tour.waitFor("pop_guild_red_pao/pnlPao10", 20);
    tour.stop(sys_main, "invasion bubble");
}

}  // namespace cloudstep

namespace cloudstep {

// A player too strong brings no points: the defeat window with its ways to grow.
TOUR(guild_puppet_defeat) {
    tour.clock().setTimeOfDay(16, 3);
    tour.enter("veteran");
    tour.server().run([] {
        // This replaces the answer to challenges of players, not of the puppet, so the first fight
        // below still ends in pop_fuben_win. The damage and the report come from one and the same
        // fight, which keeps the battle shown in step with the result.
        standin::on(M_KLSZ::chalPlayer, [](standin::Player& player, std::int64_t) {
            const auto outcome = standin::fightMonsters(player, {standin::monster(300011, 90, 6)});
            return M_KLSZ::Challenge{
                .ret = 3, .damage = outcome.damageDealt, .point = 0, .report = standin::recordOf(outcome)};
        });
    });
    tour.tap("sys_main/btnKuiLei");
    tour.waitFor("sys_puppet_main/btn_chlng");
    tour.tap("sys_puppet_main/btn_chlng");
    tour.tap("pop_argue_embattle/btnSure");
    tour.waitFor("sys_battle");
    skipBattle(tour);
    tapAway(tour, pop_fuben_win);
    tour.tap("sys_puppet_main/btn_loot");
    tour.waitFor("pop_puppet_gamer/btn_revenge");
    tour.tap("pop_puppet_gamer/btn_revenge");
    tour.tap("pop_argue_embattle/btnSure");
    tour.waitFor("sys_battle");
    skipBattle(tour);
    tour.waitFor("pop_fuben_failure/btnEquip", 10);
    tour.stop(pop_fuben_failure, "puppet player", 3);
}

}  // namespace cloudstep
