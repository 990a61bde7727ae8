#include "game/base/enter_game.h"
#include "game/base/relations.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_reddots.h"
#include "game/social/friend/friend_windows.h"
#include "ui/view_conf.h"

namespace cloudstep {

PlayerCard PlayerCard::of(const M_Relation::Friend& entry) {
    return {.roleId = entry.roleId,
            .nickname = entry.nickname,
            .level = entry.level,
            .quality = static_cast<int>(entry.quality.orElse(1)),
            .icon = entry.icon,
            .border = entry.border,
            .fightPoint = entry.fightPoint,
            .guildName = entry.guildName.has() ? std::optional<std::string>(*entry.guildName) : std::nullopt,
            .ranked = entry.ranked};
}

PlayerCard PlayerCard::of(const PlayerData& player) {
    return {.roleId = player.roleId,
            .nickname = player.nickname,
            .level = player.level,
            .quality = static_cast<int>(player.quality.orElse(1)),
            .icon = player.icon,
            .border = player.border,
            .fightPoint = player.fightPoint,
            .guildName = player.guildName.has() ? std::optional<std::string>(*player.guildName) : std::nullopt,
            .ranked = player.ranked};
}

void installFriend() {
    registerCtrl<FriendCtrl>("friend");
    Relations& relations = service<Relations>();
    relations.isFriendBlack = [](RoleId roleId) { return model<FriendModel>().isFriendBlack(roleId); };
    relations.isFriend = [](RoleId roleId) { return model<FriendModel>().isFriend(roleId); };
    relations.showLineup = [](RoleId roleId) { ctrl<FriendCtrl>().reqPlayerLineupShow(roleId); };
    installFriendRedDots();
    addWindow<sys_friend>({.desc = "好友", .file = "friend/sys_friend", .wtype = VC::SYSTEM});
    addWindow<pop_friend_task_reward>({.desc = "灵气宝箱",
                                       .file = "friend/pop_friend_task_reward",
                                       .wtype = VC::POPUP,
                                       .open = VC::TOBIG,
                                       .close = true});
    addWindow<pop_friend_find>(
        {.desc = "查找好友", .file = "friend/pop_friend_find", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true});
    addWindow<pop_friend_msg_add>({.desc = "查找结果",
                                   .file = "friend/pop_friend_msg_add",
                                   .wtype = VC::POPUP,
                                   .open = VC::TOBIG,
                                   .close = true});
    addWindow<pop_friend_referrals>({.desc = "系统推荐",
                                     .file = "friend/pop_friend_referrals",
                                     .wtype = VC::POPUP,
                                     .open = VC::TOBIG,
                                     .close = true});
    addWindow<pop_friend_lineup>(
        {.desc = "查看阵容", .file = "friend/pop_friend_lineup", .wtype = VC::POPUP, .close = true});
    addWindow<pop_friend_msg>(
        {.desc = "玩家信息", .file = "friend/pop_friend_msg", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true});
    addLoad(LoadStep::friends, [] {
        FriendCtrl& friends = ctrl<FriendCtrl>();
        friends.getFriendList();
        friends.getEnemyList();
        friends.getApplicationList();
        friends.reqReceiveList();
    });
}

}  // namespace cloudstep
