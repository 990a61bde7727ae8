#include "game/base/windows/result_windows.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/bubbles/bubble_windows.h"
#include "pb/zwg.h"
#include "standin/features/people.h"
#include "standin/features/zwg.h"
#include "support/game/campaign_steps.h"
#include "tour/tour.h"

namespace cloudstep {

TOUR(ziwei) {
    standin::Player& player = tour.enter("veteran");
    tour.server().run([&] {
        // The board is set before the palace is opened, so the first stop there can show it: six
        // goods, with 125001 on it twice.
        standin::setZwgBoard(player, {GoodsId(125001), GoodsId(125001), GoodsId(125002), GoodsId(125004),
                                      GoodsId(125005), GoodsId(125006)});
        standin::zwgOpenTeams(player.serverId(), 17);
    });
    // A friend asks the player into a hunt: the bubble's list tells of the monster and the friend.
    tour.server().run([&] {
        player.push(M_ZWG::onFriendInvited, {.teamUid = "tour-invitation",
                                             .confId = 3504,
                                             .level = 30,
                                             .memberCount = 2,
                                             .members = {{.nickname = "南宫听雪", .level = 58}}});
    });
    tour.tap("pop_guild_red_pao/pnlPao6");
    tour.stop(pop_receive_invitation, "palace team", 1);
    // The invitation is declined and its window waited out, so that the walk goes on from the main
    // screen.
    tour.tap("pop_receive_invitation/pnlTiaoZiwei#1/btnNo");
    tour.waitForGone("pop_receive_invitation");
    tour.tap("sys_main/btnGengDuo");
    tour.tap("sys_main/btnZiWei");
    tour.stop(sys_ziwei_main, {}, 2);
    tour.tap("sys_ziwei_main/btn_sel1");
    tour.stop(pop_ziwei_refresh_tips, "orange", 1);
    tour.tap("pop_ziwei_refresh_tips/pnl_bi/btn_open");
    tour.tap("sys_ziwei_main/btn_refresh");
    tour.stop(pop_ziwei_refresh_warning, {}, 1);
    tour.leave(pop_ziwei_refresh_warning);
    tour.visit(pop_ziwei_target);
    // The same window was pictured as "orange" above. Here it is opened directly with the REFRESH
    // kind, under a variant of its own.
    tour.visit(pop_ziwei_refresh_tips, {.showType = ZwgTipsKind::REFRESH}, "orange monster");

    tour.tap("sys_ziwei_main/pnl_items");
    tour.stop(pop_ziwei_compound, {}, 1.5);
    tour.tap("pop_ziwei_compound/pnl_cell1/cell");
    tour.stop(pop_ziwei_compound, "details", 1);
    tour.leave(pop_ziwei_compound);

    // A team of three: the player leads two of the cast.
    tour.tap("sys_ziwei_main/node_monster1/btn_fight");
    tour.waitFor("pop_ziwei_team/pnl_member1");
    tour.server().run([&] {
        // The members are added once pnl_member1 shows that the team window is up.
        standin::zwgAddMember(player, standin::strangers().at(0).player.roleId->value());
        standin::zwgAddMember(player, standin::strangers().at(1).player.roleId->value());
    });
    // The player and the two strangers make three, so pnl_member3 tells that both additions have
    // reached the window.
    tour.waitFor("pop_ziwei_team/pnl_member3");
    tour.stop(pop_ziwei_team, {}, 1.5);
    tour.tap("pop_ziwei_team/btn_pwd");
    tour.tap("pop_ziwei_password/btn_0");
    tour.tap("pop_ziwei_password/btn_4");
    // Two keys are pressed before the picture, so it shows digits being entered and not an
    // untouched pad.
    tour.stop(pop_ziwei_password, {}, 1);
    tour.leave(pop_ziwei_password);
    tour.tap("pop_ziwei_team/btn_tab2");
    tour.stop(pop_ziwei_team, "open teams", 1.5);
    tour.tap("pop_ziwei_team/pnl_cell1");
    tour.waitFor("pop_ziwei_join/pnl_member1");
    tour.stop(pop_ziwei_join, {}, 1);
    tour.leave(pop_ziwei_join);
    tour.tap("pop_ziwei_team/btn_tab1");
    tour.leave(pop_ziwei_team);

    // Alone in a new team, with room to invite.
    tour.tap("sys_ziwei_main/node_monster2/btn_fight");
    // This second fight button brings up a question first, and btnRight goes on to the new team.
    tour.tap("pop_two_btn/btnRight");
    tour.waitFor("pop_ziwei_team/btn_add2");
    tour.stop(pop_ziwei_team, "alone", 1);
    tour.wait(0.6);
    tour.tap("pop_ziwei_team/btn_add2");
    tour.waitFor("pop_ziwei_invite/pnl_row");
    tour.stop(pop_ziwei_invite, {}, 1.5);
    tour.leave(pop_ziwei_invite);
    tour.tap("pop_ziwei_team/btn_fight");
    skipBattle(tour);
    // The wait is for the hunt's own part of the win window, for up to 30 seconds, so the picture
    // isn't taken before that part is there.
    tour.waitFor("pop_fuben_win/unit_wanted_win", 30);
    tour.stop(pop_fuben_win, "palace hunt", 3);
    tapAway(tour, "pop_fuben_win");
    tour.waitFor("sys_ziwei_main", 30);
    tour.stop(sys_ziwei_main, "after a hunt", 2);
    tour.tap("sys_ziwei_main/btn_exchange");
    tour.stop(sys_ziwei_shop, {}, 2);
    tour.tap("sys_ziwei_shop/btnItem3");
    // The shop is pictured twice, the second time under btnItem3, with the variant keeping the two
    // apart.
    tour.stop(sys_ziwei_shop, "tasks", 2);
}

}  // namespace cloudstep
