// The server's made-up players look alike wherever it tells of them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/social/chat/chat_const.h"
#include "game/social/rank/rank_const.h"
#include "pb/chat.h"
#include "pb/guild.h"
#include "pb/rank.h"
#include "pb/relation.h"
#include "standin/features/people.h"
#include "support/game/answers.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

// Widens a field of whatever number type to one optional type, so that icons, borders and badges
// from different messages can be compared. A field that was not sent becomes nullopt, which saw
// skips instead of recording a zero.
template <class T>
std::optional<std::int64_t> shown(const Field<T>& field) {
    return field.has() ? std::optional<std::int64_t>(*field) : std::nullopt;
}

// What each route showed of a role: its head and its frame, by the route's name.
struct Looks {
    // Keyed by role id, then by route. A route that shows a role several times keeps the last
    // value and counts once towards the sizes asserted below.
    std::map<std::int64_t, std::map<std::string, std::int64_t>> heads, frames;

    void saw(const std::string& route, RoleId role, std::optional<std::int64_t> head,
             std::optional<std::int64_t> frame) {
        // Roles that findStranger does not know are left out, so the comparison covers made-up
        // players alone.
        if (!standin::findStranger(role.value())) return;
        if (head) heads[role.value()][route] = *head;
        if (frame) frames[role.value()][route] = *frame;
    }
};

// The veteran's friends, applicants, alliance and the rankings hold made-up players; so do the chat's lines.
TEST(MadeUpPlayers, EachHasOneHeadAndOneFrameOnEveryRoute) {
    Game game;
    game.enter("veteran");
    Looks looks;
    // A chat line carries the head twice, as icon and as teamLogo. The badge gets a route of its
    // own, so a disagreement between the two shows up instead of one overwriting the other.
    const auto sawCard = [&looks](const std::string& route, const M_Chat::Line& line) {
        const M_Chat::SenderCard& card = line.sendRoleInfo;
        looks.saw(route, line.senderRoleId, shown(card.icon), shown(card.border));
        // The older chat views draw the badge as the head.
        looks.saw(route + " badge", line.senderRoleId, shown(card.teamLogo), std::nullopt);
    };
    for (const int channel : {Channel::WORLD, Channel::HORN}) {
        const M_Chat::RecentMsg recent = replyTo(game, M_Chat::getRecentMsg, channel).value();
        for (const M_Chat::Line& line : *recent.messageList) sawCard(fmt::format("channel {}", channel), line);
    }
    const M_Chat::P2pMsgCache conversations = replyTo(game, M_Chat::getP2pMsgCache).value();
    for (const M_Chat::PeerCache& peer : *conversations.list) {
        for (const M_Chat::Line& line : *peer.messageList) sawCard("private line", line);
    }
    // A peer's card is read for its badge alone, so this route adds a head and no frame.
    const M_Chat::PeerCards peers = replyTo(game, M_Chat::getP2pRoleInfo).value();
    for (const M_Chat::PeerInfo& peer : *peers.list)
        looks.saw("private peer", peer.friendRoleId, shown(peer.friendInfo->teamLogo), std::nullopt);

    const auto sawFriends = [&](const std::string& route, const M_Relation::FriendList& list) {
        for (const M_Relation::Friend& entry : *list.friendList)
            looks.saw(route, entry.roleId, shown(entry.icon), shown(entry.border));
    };
    sawFriends("friends", replyTo(game, M_Relation::getFriendList).value());
    sawFriends("applicants", replyTo(game, M_Relation::getApplicationList).value());
    // The three names can share one route because looks are kept per role.
    for (const std::string name : {"太虚子", "南宫听雪", "顾长风"}) {
        const M_Relation::Friend found = replyTo(game, M_Relation::searchRole, {.friendName = name}).value();
        looks.saw("search", found.roleId, shown(found.icon), shown(found.border));
    }
    const M_Rank::RankList ranking = replyTo(game, M_Rank::getRankList, {.rankType = RankType::FIGHTPOINT}).value();
    for (const M_Rank::RankRow& row : *ranking.rankList)
        looks.saw("ranking", row.roleId, shown(row.playerData->icon), shown(row.playerData->border));
    const M_Guild::MemberList members = replyTo(game, M_Guild::reqGuildMembers).value();
    for (const M_Guild::Member& member : *members.list)
        looks.saw("members", member.roleId, shown(member.playerData->icon), shown(member.playerData->border));

    // 900004 talks in the world channel, is a friend, a member of the veteran's alliance and in the rankings.
    ASSERT_GE(looks.heads[900004].size(), 4U);
    // One value alone is trivially the same everywhere, so these two roles must have been seen on
    // several routes. A role never seen gets an empty map from operator[] and fails here with size
    // 0.
    ASSERT_GE(looks.heads[900001].size(), 6U);
    for (const auto* kind : {&looks.heads, &looks.frames}) {
        for (const auto& [role, byRoute] : *kind) {
            // Routes that agree collapse into one element: 7 and 7 give size 1, while 7 and 8 give
            // size 2 and fail. The message prints the value by route, which shows the odd one out.
            std::set<std::int64_t> distinct;
            for (const auto& [route, value] : byRoute) distinct.insert(value);
            EXPECT_EQ(distinct.size(), 1U)
                << role << (kind == &looks.heads ? " head " : " frame ") << testing::PrintToString(byRoute);
        }
    }
}

}  // namespace
}  // namespace cloudstep
