/*
 * Sees the alliance tokens from two sides. The veteran first looks at his alliance's tokens and
 * records and robs another token in a battle; then he founds an alliance of his own, where he can
 * fill an empty slot. The windows of the first half are closed one by one before the second
 * begins.
 */
#include "game/base/windows/result_windows.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "support/game/campaign_steps.h"
#include "support/game/guild_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(guild_token) {
    tour.enter("veteran");
    tour.tap("sys_main/btnLianMeng");
    tour.tap("sys_guild_info/img_extn1");
    tour.tap("sys_guild_info/btn_extn2");
    tour.waitFor("sys_guild_token/pnlHall2/pnlSlot1/txtName");
    tour.stop(sys_guild_token);
    tour.tap("sys_guild_token/btnMe");
    tour.waitFor("sys_guild_token_list/pnlRow");
    tour.stop(sys_guild_token_list);
    tour.tap("sys_guild_token_list/btnClose");
    tour.tap("sys_guild_token/btnRecord");
    tour.waitFor("pop_token_records/pnlRow#2");
    tour.stop(pop_token_records);
    tour.tap("pop_token_records/btnClose");
    tour.tap("sys_guild_token/btnRob");
    tour.waitFor("sys_guild_token_rob/pnlToken@青龙");
    tour.stop(sys_guild_token_rob);
    tour.tap("sys_guild_token_rob/pnlToken@朱雀/btnToken");
    tour.stop(pop_token_details);
    tour.tap("pop_token_details/btnClose1");
    // The first token was opened just for its details; this second one is the one fought for.
    tour.tap("sys_guild_token_rob/pnlToken@玄武/btnToken");
    tour.tap("pop_token_details/btnRob");
    tour.waitFor("pop_argue_embattle/btnSure");
    tour.stop("pop_argue_embattle", "token");
    tour.tap("pop_argue_embattle/btnSure");
    // The battle is watched to its end here, not skipped as in the other alliance tours.
    tour.watchBattleUntil("pop_fuben_win");
    tour.stop(pop_fuben_win, "token", 4);
    tapAway(tour, "pop_fuben_win");
    tour.tap("sys_guild_token_rob/btnClose");
    tour.tap("sys_guild_token/btnClose");
    tour.tap("sys_guild_info/btnClose");

    // The add button of a slot is needed from here on, and the tour reaches it as the founder of a
    // new alliance.
    foundAlliance(tour, "令符盟");
    tour.tap("sys_guild_info/img_extn1");
    tour.tap("sys_guild_info/btn_extn2");
    tour.tap("sys_guild_token/pnlHall1/pnlSlot1/btnAdd");
    tour.waitFor("pop_select_member/pnlRow");
    tour.stop(pop_select_member);
    tour.tap("pop_select_member/pnlRow#1/chkPick");
    tour.tap("pop_select_member/btnSure");
    // The same button leads elsewhere the second time: before a member was picked it opened the
    // choice of members, now it opens the token list for the slot.
    tour.waitFor("sys_guild_token/pnlHall1/pnlSlot1/btnAdd");
    tour.tap("sys_guild_token/pnlHall1/pnlSlot1/btnAdd");
    tour.waitFor("sys_guild_token_list");
    tour.stop(sys_guild_token_list, "slot");
}

}  // namespace cloudstep
