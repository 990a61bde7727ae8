// What a feature that shows other players may ask of the friends feature, which stands above it and fills this in
// from install(), and what the player card asks of the chat and the alliance, which fill in theirs:
//
//     if (service<Relations>().isFriendBlack(line.senderRoleId)) return;   // a blacklisted player's chat line
//     service<Relations>().showLineup(row.roleId);                          // a tap on a head in a ranking
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "pb/relation.h"
#include "runtime/event.h"

namespace cloudstep {

struct Relations {
    std::function<bool(RoleId)> isFriendBlack = [](RoleId) { return false; };
    std::function<bool(RoleId)> isFriend = [](RoleId) { return false; };
    // Asks for the player's lineup and opens the viewer when there is one to show; a refusal is toasted.
    std::function<void(RoleId)> showLineup = [](RoleId) {};

    // The chat: opens the private channel with that player. Unset, the card offers no private chat.
    std::function<void(RoleId, const std::string& nickname)> openPrivateChat;
    // The alliance: invites the player into the role's own, and on success toasts the markup given. Unset, the card
    // offers no invitation.
    std::function<void(RoleId, const std::string& successTip)> inviteToAlliance;

    // What the chat's player card asks of the friends feature; unset, the card offers none of it.
    // Looks the player up by name and offers to befriend them.
    std::function<void(const std::string& nickname)> searchRole;
    // Asks the player to be a friend.
    std::function<void(RoleId)> applicationFriend;
    // Blacklists the player; `onDone` runs only once the server has agreed.
    std::function<void(RoleId, std::function<void()> onDone)> addEnemy;
    // A sparring battle with the player, which ends without a result window.
    std::function<void(RoleId)> compete;

    // Asks for the friend list, whose arrival fires the event; none while nothing keeps the friends.
    std::function<void()> getFriendList = [] {};
    std::function<Event<>*()> friendListArrived = [] { return static_cast<Event<>*>(nullptr); };
    // The friends as the server last listed them; none while nothing keeps the friends.
    std::function<std::vector<M_Relation::Friend>()> friendList = [] { return std::vector<M_Relation::Friend>(); };
    // Someone left the player's friends: the player removed or blacklisted them, or they removed the player.
    Event<RoleId> friendRemoved;
};

}  // namespace cloudstep
