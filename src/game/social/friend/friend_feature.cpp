/*
 * Connects the friend feature to the rest of the game. installFriend registers the controller,
 * fills the Relations service with functions through which other features reach friends without
 * including these headers, and adds the button, red dots, aide plays and loading steps. The
 * PlayerCard builders turn two kinds of server message into the same card.
 */
#include "game/base/enter_game.h"
#include "game/base/relations.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_reddots.h"
#include "game/social/friend/friend_windows.h"
#include "game/stores/open/main_buttons.h"

namespace cloudstep {

// Defined in friend_aide.cpp; the signature and namespace must match there, or linking fails.
void addFriendAidePlays();

// A missing quality counts as 1, and a missing guild name becomes nullopt rather than an empty
// name.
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

// Keeps the same defaults as the builder above, so a card looks alike from either source; change
// both together.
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
    addMainButton({.key = "HaoYou", .window = "sys_friend", .text = "好友", .strip = MainStrip::more, .rank = 60});
    registerCtrl<FriendCtrl>("friend");
    Relations& relations = service<Relations>();
    // The lambdas capture nothing and look up the model or controller at each call, so no
    // reference is held from installation.
    relations.isFriendBlack = [](RoleId roleId) { return model<FriendModel>().isFriendBlack(roleId); };
    relations.isFriend = [](RoleId roleId) { return model<FriendModel>().isFriend(roleId); };
    relations.showLineup = [](RoleId roleId) { ctrl<FriendCtrl>().reqPlayerLineupShow(roleId); };
    relations.searchRole = [](const std::string& nickname) { ctrl<FriendCtrl>().searchRole(nickname); };
    relations.addEnemy = [](RoleId roleId, std::function<void()> onDone) {
        ctrl<FriendCtrl>().addEnemy(roleId, std::move(onDone));
    };
    relations.compete = [](RoleId roleId) { ctrl<FriendCtrl>().compete(roleId); };
    relations.applicationFriend = [](RoleId roleId) { ctrl<FriendCtrl>().applicationFriend(roleId); };
    relations.getFriendList = [] { ctrl<FriendCtrl>().getFriendList(); };
    // Hands out the address of the model's own event, so listeners attach to the very one that
    // setList fires.
    relations.friendListArrived = [] { return &model<FriendModel>().EVENT_FRIEND_LST; };
    // The lambda's deduced return type drops the reference, so it returns a copy of the list.
    relations.friendList = [] { return model<FriendModel>().getFriendLst(); };
    installFriendRedDots();
    addFriendAidePlays();
    // The four requests do not wait for each other. Each reply fills its own list, so their order
    // does not matter.
    addLoad({.name = "friends", .rank = 140}, [] {
        FriendCtrl& friends = ctrl<FriendCtrl>();
        friends.getFriendList();
        friends.getEnemyList();
        friends.getApplicationList();
        friends.reqReceiveList();
    });
    // Only the applications are read again on resuming; the other lists keep what they had.
    addResumeHook({.name = "friendApplications", .rank = 20},
                  [](LetGo) { ctrl<FriendCtrl>().readApplicationsAgain(); });
}

}  // namespace cloudstep
