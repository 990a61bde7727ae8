#include "support/game/guild_steps.h"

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
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/btnCreate");
    game.type("pop_guild_create/inputName", name);
    game.tap("pop_guild_create/btnCreate");
    game.expectToast("创建道盟成功");
}

}  // namespace cloudstep
