/*
 * Moves a test's role out of and into alliances. The player's side is driven through the widgets,
 * with toasts or a screen to confirm the result, while the peer's side calls its controllers
 * directly and then polls its models. Founding builds on leaving, so the player must be a member
 * when it starts.
 */
#include "support/game/guild_steps.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/two_clients.h"

namespace cloudstep {

void leaveAlliance(Driver& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    game.tap("sys_guild_part_member/btnQuit");
    game.expectToast("已退出道盟");
    game.waitFor("sys_main");
}

void foundAlliance(Driver& game, std::string_view name) {
    leaveAlliance(game);
    // The button that opened sys_guild_info for a member opens sys_guild_apply now that the role
    // has no alliance.
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/btnCreate");
    game.type("pop_guild_create/inputName", name);
    game.tap("pop_guild_create/btnCreate");
    game.expectToast("创建道盟成功");
}

void handOnOwnPost(Driver& game, std::string_view button) {
    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    game.tap(fmt::format("pop_guild_job_own/{}", button));
    game.tap("pop_guild_job/pnlRow#1/btnSelect");
    game.tap("pop_guild_job/btnOk");
    game.expectToast("转让成功");
}

void peerOutsideAnyAlliance(TwoClients& game) {
    game.startPeer("veteran2");
    game.onPeer([] { ctrl<GuildCtrl>().leaveGuild(); });
    // A fatal assertion returns from this function alone, so a caller has to check for it before
    // it goes on.
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return !model<RoleModel>().getGuildId(); }); }));
}

void founderBesideThePlayer(TwoClients& game, std::string_view declaration) {
    game.enter("veteran");
    leaveAlliance(game);
    ASSERT_NO_FATAL_FAILURE(peerOutsideAnyAlliance(game));
    game.onPeer([&] {
        ctrl<GuildCtrl>().createGuild({.guildName = "云中阁",
                                       .declaration = std::string(declaration),
                                       .needFightPt = 0,
                                       .fastJoin = false,
                                       .icon = 4});
    });
    // The peer's own model naming it chief is the sign that the founding went through.
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return model<GuildModel>().getIsCheif(); }); }));
}

}  // namespace cloudstep
