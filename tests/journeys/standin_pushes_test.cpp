// What one role's requests push to another player comes no faster than the client's own pace lets the role send
// them: once a cooldown of the client has run, one at a time where the client waits for an answer, to the roles of
// the sender's own server alone. So however many of them one role sends at once, it never ends the session of a
// player whose link is down a moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "game/base/goods/bag_const.h"
#include "game/social/chat/chat_const.h"
#include "game/social/guild/guild_const.h"
#include "game/stores/role/vip.h"
#include "net/net_proto.h"
#include "pb/auth.h"
#include "pb/bag.h"
#include "pb/chat.h"
#include "pb/errors/guild.h"
#include "pb/errors/rankedgame.h"
#include "pb/errors/zwg.h"
#include "pb/gamesetup.h"
#include "pb/god_treasure.h"
#include "pb/guild.h"
#include "pb/homeland.h"
#include "pb/homelandtrade.h"
#include "pb/killstar.h"
#include "pb/klsz.h"
#include "pb/lineup.h"
#include "pb/lingfu.h"
#include "pb/mail.h"
#include "pb/pvp.h"
#include "pb/rankedgame.h"
#include "pb/relation.h"
#include "pb/role.h"
#include "pb/shijuezhen.h"
#include "pb/zhuogui.h"
#include "pb/zwg.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/utf8.h"
#include "runtime/config.h"
#include "runtime/timer.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/chat.h"
#include "standin/features/guild.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "standin/registry.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

constexpr int kFlood = 100;

int countOf(const std::vector<Packet>& packets, const Message& push) {
    return static_cast<int>(std::ranges::count(packets, push.id, &Packet::messageId));
}

// The pushes of that message that the wire has been sent so far.
int pushesOf(Wire& wire, const Message& push) {
    return countOf(wire.readAll(), push);
}

// Sends that many requests as fast as the server takes them, reading the answers: the n-th as `send` makes it.
void floodWith(standin::Server& server, Wire& wire, int times, const std::function<void(int)>& send) {
    for (int sent = 0; sent < times; ++sent) {
        send(sent);
        if (sent % 64 != 63) continue;
        server.poll();
        wire.read();
    }
    server.poll();
    wire.read();
}

class StandinPushes : public testing::Test {
protected:
    std::int64_t roleIdOf(const char* account) { return server.player(account).roleId(); }

    // Creates a role of `account` on the first server through `away`, a wire to it, and gives that role, or null.
    standin::Player* newRoleAway(Wire& away, const std::string& account) {
        EXPECT_TRUE(away.ask(M_Auth::createRole, {.gender = 1}).has_value()) << "a role of another server";
        standin::Player* found = nullptr;
        for (standin::Player* role : server.run([] { return standin::playersOn(standin::kFirstServerId); })) {
            if (role->account() == account) found = role;
        }
        return found;
    }

    // The veteran's alliance, bo, ann and di its members.
    void makeAlliance() {
        for (const char* account : {"veteran", "bo", "ann", "di"}) server.player(account);
        standin::Player& veteran = server.player("veteran");
        server.run([&] {
            standin::takeOverAlliance(veteran);
            for (const char* member : {"bo", "ann", "di"}) {
                standin::joinAlliance(server.player(member), standin::allianceIdOf(veteran));
            }
        });
    }

    // The first of the alliance's treasures, as a member reads them.
    static std::int64_t treasureOf(Wire& member) {
        const std::optional<M_GodTreasure::TreasureList> treasures = member.ask(M_GodTreasure::reqGodTreasure);
        EXPECT_TRUE(treasures && !treasures->list->empty());
        return treasures && !treasures->list->empty() ? *treasures->list->front().id : 0;
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

// Each request that tells another player something, sent by one role as fast as the server takes it: the peer hears
// of it only as often as its bound allows, and once more after the client's cooldown, where it keeps one.
TEST_F(StandinPushes, AFloodFromOneRoleReachesAPeerOnlyWithinItsBound) {
    for (const char* account : {"veteran", "bo", "ann", "di"}) server.player(account);
    Wire chief(server, "veteran");
    Wire bo(server, "bo");
    Wire ann(server, "ann");
    Wire di(server, "di");
    // A role of bo's account on another server.
    Wire away(server, "bo", standin::kFirstServerId);
    standin::Player* const awayPlayer = newRoleAway(away, "bo");
    ASSERT_NE(awayPlayer, nullptr);
    const std::int64_t awayRole = awayPlayer->roleId();
    const RoleId boId(server.player("bo").roleId());
    // The veteran leads his alliance, which di joins, and is bo's friend; he leads a team of the palace, and a
    // disciple of his trains in a slot of his lotus that a friend may guide.
    standin::Player& veteran = server.player("veteran");
    server.run([&] {
        standin::takeOverAlliance(veteran);
        standin::joinAlliance(server.player("di"), standin::allianceIdOf(veteran));
    });
    ASSERT_TRUE(chief.ask(M_Relation::applicationFriend, {.roleId = boId}).has_value());
    ASSERT_TRUE(bo.ask(M_Relation::agreeApplicationFriend, RoleId(veteran.roleId())).has_value());
    const std::optional<M_GodTreasure::TreasureList> treasures = chief.ask(M_GodTreasure::reqGodTreasure);
    ASSERT_TRUE(treasures && !treasures->list->empty());
    const std::int64_t treasure = treasures->list->front().id;
    const std::optional<M_ZWG::Team> team = chief.ask(M_ZWG::createTeam, 1);
    ASSERT_TRUE(team.has_value());
    const std::vector<ItemId> disciples = server.run([&] {
        std::vector<ItemId> found;
        for (const Item* item : standin::allItems(veteran)) {
            if (item->discipleData.has()) found.push_back(item->itemId);
        }
        return found;
    });
    bool training = false;
    for (size_t n = 0; n < disciples.size() && !training; ++n) {
        for (std::int64_t idx = 1; idx <= 6 && !training; ++idx) {
            training = chief.ask(M_Homeland::train, {.discItemId = disciples[n], .idx = idx}).has_value();
        }
    }
    ASSERT_TRUE(training);
    // Ann and bo are matched for a game of the board.
    ASSERT_TRUE(ann.ask(M_Pvp::jzqMatch).has_value());
    ASSERT_TRUE(bo.ask(M_Pvp::jzqMatch).has_value());
    clock.advance(10);
    EXPECT_EQ(pushesOf(ann, M_Pvp::onMatch), 1);

    const M_Guild::InviteLink link{
        .content = "<font color='#fff'>太虚观</font><font color='#fff'>云中客</font>诚邀道友<font>[加入]</font>"};
    struct Case {
        const char* what;
        Wire& peer;
        const Message& push;
        // How many reach the peer at first, and how many more once the client's cooldown of that many seconds has
        // run, where it keeps one.
        int most;
        double cooldown;
        int again;
        std::function<void()> flood;
    };
    const std::vector<Case> cases{
        {"entries into a game of the board", bo, M_Pvp::onEnter, 1, 0, 0,
         [&] { ann.flood(M_Pvp::jzqEnter, {}, kFlood); }},
        {"recruit links", bo, M_Chat::onMessageCast, 1, 600, 1,
         [&] { chief.flood(M_Guild::sendInviteLink, link, kFlood); }},
        {"alliance invitations", bo, M_Guild::onFriendInvite, 1, 60, 1,
         [&] { chief.flood(M_Guild::inviteInGuild, boId, kFlood); }},
        {"alliance invitations to another server", away, M_Guild::onFriendInvite, 0, 0, 0,
         [&] { chief.flood(M_Guild::inviteInGuild, RoleId(awayRole), kFlood); }},
        {"friend applications", bo, M_Relation::onApplicationFriend, 1, 60, 0,
         [&] { ann.flood(M_Relation::applicationFriend, {.roleId = boId}, kFlood); }},
        {"farm help invitations", bo, M_Homeland::onSynFarmBubble, 1, 60, 0,
         [&] { chief.flood(M_Homeland::inviteHelpFarm, {.roleId = boId, .helpType = 2}, kFlood); }},
        {"guidance invitations", bo, M_Homeland::onInviteDirect, 1, 60, 0,
         [&] { chief.flood(M_Homeland::inviteDirect, boId, kFlood); }},
        {"treasure invitations", di, M_GodTreasure::onFriendInvited, 1, 60, 1,
         [&] {
             chief.flood(M_GodTreasure::inviteFriend, {.friendId = server.player("di").roleId(), .id = treasure},
                         kFlood);
         }},
        {"palace team invitations", bo, M_ZWG::onFriendInvited, 1, 30, 1,
         [&] { chief.flood(M_ZWG::inviteFriend, boId.value(), kFlood); }},
        // Friends and teams are of one server.
        {"friend applications to another server", away, M_Relation::onApplicationFriend, 0, 0, 0,
         [&] { ann.flood(M_Relation::applicationFriend, {.roleId = RoleId(awayRole)}, kFlood); }},
        {"palace team invitations to another server", away, M_ZWG::onFriendInvited, 0, 0, 0,
         [&] { chief.flood(M_ZWG::inviteFriend, awayRole, kFlood); }},
        {"palace team joins from another server", chief, M_ZWG::onOtherJoinTeam, 0, 0, 0,
         [&] { away.flood(M_ZWG::joinTeam, {.teamUid = *team->teamUid}, kFlood); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        pushesOf(each.peer, each.push);
        each.flood();
        EXPECT_EQ(pushesOf(each.peer, each.push), each.most);
        if (each.cooldown == 0) continue;
        // Two seconds before the cooldown ends the flood reaches no one, and once it has, as many as it allows.
        clock.advance(each.cooldown - 2);
        each.flood();
        EXPECT_EQ(pushesOf(each.peer, each.push), 0) << "before the cooldown ends";
        clock.advance(2);
        each.flood();
        EXPECT_EQ(pushesOf(each.peer, each.push), each.again);
    }

    // What waits ends with the session that was told it: after a new login the alliance invites bo again.
    Wire again(server, "bo");
    chief.flood(M_Guild::inviteInGuild, boId, kFlood);
    EXPECT_EQ(pushesOf(again, M_Guild::onFriendInvite), 1);
}

// Roles found an alliance, send a recruit link, invite a player and leave, which ends the alliance, and found the next,
// again and again. The paces of the link and of the invitation are the founder's as well as the alliance's, so the
// player hears of each founder once however many alliances he founds, and founding after leaving keeps the wait that
// joining keeps.
TEST_F(StandinPushes, FoundingAllianceAfterAllianceResetsNoneOfTheFoundersPaces) {
    constexpr int kFounders = 25;
    constexpr int kCycles = 100;
    constexpr std::int64_t kFounding = 200;
    server.player("bo");
    Wire bo(server, "bo");
    const RoleId boId(roleIdOf("bo"));
    std::vector<std::unique_ptr<Wire>> founders;
    for (int n = 0; n < kFounders; ++n) {
        const std::string account = fmt::format("founder{}", n);
        standin::Player& founder = server.player(account);
        server.run([&] {
            standin::changeRole(founder, {.level = 30});
            standin::grant(founder, {{GoodsId(100002), kFounding * (kCycles + 1)}});
        });
        founders.push_back(std::make_unique<Wire>(server, account));
    }
    pushesOf(bo, M_Chat::onMessageCast);
    const M_Guild::InviteLink link{
        .content = "<font color='#fff'>盟</font><font color='#fff'>盟主</font>诚邀道友<font>[加入]</font>"};
    std::map<std::string, int> taken;
    std::map<ErrorCode, int> refusedFoundings;
    std::optional<std::int64_t> inheritedLinkTime;
    for (int n = 0; n < kFounders; ++n) {
        Wire& founder = *founders[static_cast<size_t>(n)];
        std::int64_t linkTime = 0;
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            const ErrorCode founded =
                founder
                    .answer(
                        M_Guild::createGuild,
                        {.guildName = fmt::format("盟{}", n * kCycles + cycle), .declaration = "同心同德", .icon = 1})
                    .value_or(-1);
            if (founded != 0) {
                ++refusedFoundings[founded];
                continue;
            }
            ++taken["foundings"];
            // The new alliance's recruit popup counts down what is left of the founder's last link.
            if (n == 0 && cycle == 1) {
                const std::int64_t guildId =
                    server.run([&] { return standin::allianceIdOf(server.player("founder0")); });
                const std::optional<M_Guild::GuildDetails> details = founder.ask(M_Guild::reqGuildDetail, guildId);
                inheritedLinkTime = details ? details->lastSendInviteTime.orElse(0) : -1;
            }
            if (founder.answer(M_Guild::sendInviteLink, link) == 0) {
                ++taken["links"];
                linkTime = standin::now();
            }
            if (founder.answer(M_Guild::inviteInGuild, boId) == 0) ++taken["invitations"];
            EXPECT_EQ(founder.answer(M_Guild::leaveGuild), 0);
        }
        if (n == 0) {
            EXPECT_EQ(inheritedLinkTime, linkTime) << "the second alliance's last link";
        }
    }
    const std::vector<Packet> heard = bo.readAll();
    fmt::print(
        "{} founders x {} cycles: {} foundings, {} links and {} invitations taken; {} links and {} invitations "
        "reached the player\n",
        kFounders, kCycles, taken["foundings"], taken["links"], taken["invitations"],
        countOf(heard, M_Chat::onMessageCast), countOf(heard, M_Guild::onFriendInvite));
    // Two leaves call for a wait of half a day before the next alliance, as for joining one.
    EXPECT_EQ(taken["foundings"], 2 * kFounders);
    EXPECT_EQ(refusedFoundings[GuildError::inJoinGuildCD], (kCycles - 2) * kFounders);
    EXPECT_EQ(taken["links"], kFounders);
    EXPECT_EQ(taken["invitations"], kFounders);
    EXPECT_EQ(countOf(heard, M_Chat::onMessageCast), kFounders);
    EXPECT_EQ(countOf(heard, M_Guild::onFriendInvite), kFounders);

    // Once the wait has run, the founder founds again, and his link and invitation come as from one alliance.
    clock.advance(12 * 3600 + 1);
    Wire& first = *founders.front();
    ASSERT_TRUE(first.ask(M_Guild::createGuild, {.guildName = "新盟", .declaration = "同心同德", .icon = 1}));
    EXPECT_EQ(first.answer(M_Guild::sendInviteLink, link), 0);
    EXPECT_EQ(first.answer(M_Guild::inviteInGuild, boId), 0);
    const std::vector<Packet> again = bo.readAll();
    EXPECT_EQ(countOf(again, M_Chat::onMessageCast), 1);
    EXPECT_EQ(countOf(again, M_Guild::onFriendInvite), 1);
}

// A line of that index, as long as a line may be, of characters that no compression shortens.
std::string longLine(int said) {
    std::u32string characters;
    for (std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(said + 1);
         characters.size() < ChatConst::MAX_UTF8_STR - 8;) {
        state = state * 1664525u + 1013904223u;
        characters += static_cast<char32_t>(0x4e00 + (state >> 12) % 0x5000);
    }
    return fmt::format("{}:{}", said, utf8::encode(characters));
}

// An invitation that a chief sends another role, and the push by which it reaches him.
struct Invitation {
    const char* what;
    Wire& peer;
    const Message& push;
    std::function<std::optional<ErrorCode>()> invite;
};

// A chief's invitations to an alliance and to his palace team, to the first role, and to a treasure of his
// alliance's, to the second, a member.
std::vector<Invitation> invitationsOfAChief(Wire& chief, Wire& first, RoleId firstId, Wire& member, RoleId memberId,
                                            std::int64_t treasure) {
    return {
        {"an alliance's invitation", first, M_Guild::onFriendInvite,
         [&chief, firstId] { return chief.answer(M_Guild::inviteInGuild, firstId); }},
        {"a palace team's invitation", first, M_ZWG::onFriendInvited,
         [&chief, firstId] { return chief.answer(M_ZWG::inviteFriend, firstId.value()); }},
        {"a treasure's invitation", member, M_GodTreasure::onFriendInvited,
         [&chief, memberId, treasure] {
             return chief.answer(M_GodTreasure::inviteFriend, {.friendId = memberId.value(), .id = treasure});
         }},
    };
}

// The replies that the tests below wait for among the pushes.
bool isReply(const Packet& packet) {
    return packet.messageId == M_Auth::heartbeat.id || packet.messageId == M_Auth::reconnect.id;
}

// The content of each line among the packets, and whether the pushes' ids follow one another. A push whose id does
// not follow the last is passed over, as the client drops it and asks for what it misses: where lines said to the
// player alone were let go while his link was up, the server so tells him once.
struct Heard {
    std::vector<std::string> lines;
    std::vector<std::int64_t> fightPoints;
    int invitations = 0;
    std::vector<int> ids;
    int outOfTurn = 0;

    void take(const std::vector<Packet>& packets) {
        for (const Packet& packet : packets) {
            if (isReply(packet)) continue;
            if (!ids.empty() && packet.serial != nextSerial(ids.back())) {
                ++outOfTurn;
                continue;
            }
            ids.push_back(packet.serial);
            const std::string body = packet.unpackBody().value_or("");
            if (packet.messageId == M_Chat::onMessageCast.id) {
                M_Chat::Line line;
                EXPECT_TRUE(decodeBody(body, line));
                lines.push_back(*line.content);
            } else if (packet.messageId == M_Role::onDataChange.id) {
                M_Role::roleDetailInfo changes;
                EXPECT_TRUE(decodeBody(body, changes));
                if (changes.fightPoint.has()) fightPoints.push_back(*changes.fightPoint);
            } else if (packet.messageId == M_Relation::onApplicationFriend.id ||
                       packet.messageId == M_GodTreasure::onFriendInvited.id) {
                ++invitations;
            }
        }
    }
    bool idsInTurn() const {
        for (size_t n = 1; n < ids.size(); ++n) {
            if (ids[n] != nextSerial(ids[n - 1])) return false;
        }
        return true;
    }
};

// What others send a player is bounded by him, however many send and on whatever channel, each within every pace the
// server keeps: their lines and invitations are lossy for him, as the histories and lists keep them, so only their
// newest few wait for him, whether his link is down or reads slower than they come. They never end his session nor
// close his link, and what he is owed comes whole and in turn.
TEST_F(StandinPushes, WhatManySendAPlayerLeavesHimHisSessionHisLinkHisOwnPushesAndTheirNewest) {
    using namespace ChatConst;
    constexpr int kSenders = 24;
    constexpr int kRounds = 6;
    constexpr int kPrivateEachRound = 20;
    // What the slow link reads each time the server is polled.
    constexpr size_t kSlowRead = 512;
    std::vector<std::string> names;
    for (int n = 0; n < kSenders; ++n) names.push_back(fmt::format("sender{}", n));
    for (const char* account : {"veteran", "ann", "dee"}) server.player(account);
    for (const std::string& name : names) server.player(name);
    standin::Player& veteran = server.player("veteran");
    standin::Player& dee = server.player("dee");
    const std::vector<std::int64_t> hornCost = commonConfig<std::vector<std::int64_t>>("hornCost");
    std::set<std::string> members;
    server.run([&] {
        standin::takeOverAlliance(veteran);
        for (const char* account : {"ann", "dee"}) {
            standin::joinAlliance(server.player(account), standin::allianceIdOf(veteran));
        }
        // As many of them as the alliance seats.
        for (const std::string& name : names) {
            standin::grant(server.player(name), {{GoodsId(hornCost.at(0)), kRounds * hornCost.at(1)}});
            try {
                standin::joinAlliance(server.player(name), standin::allianceIdOf(veteran));
                members.insert(name);
            } catch (const standin::Refusal&) {
            }
        }
    });
    ASSERT_GE(members.size(), 10U);
    const double pace = chatCdOf(standin::levelOf(server.player(names[0])), 0) + 1;
    ASSERT_LT(pace * kRounds, 200) << "the one away is not given up for his silence";
    const RoleId annId(server.player("ann").roleId());
    const RoleId deeId(dee.roleId());
    Wire ann(server, "ann");
    Wire slow(server, "dee");
    std::list<Wire> senders;
    for (const std::string& name : names) senders.emplace_back(server, name);
    const std::optional<M_GodTreasure::TreasureList> treasures = senders.front().ask(M_GodTreasure::reqGodTreasure);
    auto sender = senders.begin();
    ASSERT_TRUE(treasures && !treasures->list->empty());
    const std::int64_t treasure = treasures->list->front().id;
    Heard heardLive;
    heardLive.take(slow.read());
    heardLive.ids.clear();
    ann.leave();

    int said = 0;
    int toAnn = 0;
    std::int64_t owed = 0;
    const auto accepted = [&](Wire& sender, const M_Chat::Line& line) {
        EXPECT_EQ(sender.answer(M_Chat::sendMessage, line), SystemError::success) << *line.content;
        sender.read();
    };
    for (int round = 0; round < kRounds; ++round) {
        for (size_t n = 0; n < names.size(); ++n, ++sender) {
            if (sender == senders.end()) sender = senders.begin();
            const bool member = members.contains(names[n]);
            if (round == 0) {
                for (const RoleId to : {annId, deeId}) {
                    EXPECT_EQ(sender->answer(M_Relation::applicationFriend, {.roleId = to}), SystemError::success);
                    if (!member) continue;
                    EXPECT_EQ(sender->answer(M_GodTreasure::inviteFriend, {.friendId = to.value(), .id = treasure}),
                              SystemError::success);
                }
            }
            for (const int channel : {Channel::WORLD, Channel::HORN, Channel::UNION}) {
                if (channel == Channel::UNION && !member) continue;
                // A horn's line is shorter.
                const std::string content = channel == Channel::HORN ? fmt::format("{}:号角", said) : longLine(said);
                ++said;
                accepted(*sender, {.messageType = channel, .content = content});
            }
            for (int line = 0; line < kPrivateEachRound; ++line) {
                for (const RoleId to : {annId, deeId}) {
                    toAnn += to == annId ? 1 : 0;
                    accepted(*sender, {.messageType = Channel::P2P, .content = longLine(said++), .receiverId = to});
                }
            }
            // What the player is owed meanwhile, as the server's own doing.
            server.run([&] { standin::changeRole(dee, {.fightPoint = ++owed}); });
            for (int poll = 0; poll < 4; ++poll) {
                server.poll();
                heardLive.take(slow.read(kSlowRead));
            }
        }
        clock.advance(pace);
    }
    const std::string newest = longLine(said - 1);
    const std::string newestToAnn = longLine(said - 2);

    // The one away comes back to his session, and finds the newest of what they said waiting.
    ASSERT_EQ(ann.comeBack(), SystemError::success) << "the session goes on";
    Heard heardAway;
    heardAway.take(ann.readAll());
    // The newest of each shared channel's lines (the world's, the horn's, the alliance's), and apart from them the
    // newest of those said to him alone.
    EXPECT_LE(heardAway.lines.size(), 4 * standin::LineBound::waiting);
    ASSERT_FALSE(heardAway.lines.empty());
    EXPECT_EQ(heardAway.lines.back(), newestToAnn);
    EXPECT_TRUE(heardAway.idsInTurn());
    EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value());

    // The slow link stayed, answers at once, and carried all that the player was owed, in turn, and their newest.
    EXPECT_FALSE(slow.isClosed());
    for (int round = 0; round < 2000 && !server.isIdle(); ++round) {
        server.poll();
        heardLive.take(slow.read(kSlowRead));
    }
    heardLive.take(slow.read());
    EXPECT_FALSE(slow.isClosed());
    EXPECT_TRUE(slow.ask(M_Auth::heartbeat).has_value());
    std::vector<std::int64_t> allOwed(static_cast<size_t>(owed));
    std::iota(allOwed.begin(), allOwed.end(), 1);
    EXPECT_EQ(heardLive.fightPoints, allOwed);
    EXPECT_TRUE(heardLive.idsInTurn());
    // A reader that never asks for what it misses is told that lines were let go at most once a burst that let some go,
    // and only where reading them again costs no more than a tenth of such lines as his link carried since he was last
    // told: his conversations here hold more than a tenth of those it carries.
    EXPECT_LE(heardLive.outOfTurn, kRounds) << "told more than once a burst";
    EXPECT_EQ(heardAway.outOfTurn, 0);
    ASSERT_FALSE(heardLive.lines.empty());
    EXPECT_EQ(heardLive.lines.back(), newest);
    fmt::print(
        "{} senders, {} lines each: the one away finds {} lines and {} invitations waiting; the slow link "
        "carried {} of {} lines and {} invitations, {} of {} pushes he was owed\n",
        kSenders, said / kSenders, heardAway.lines.size(), heardAway.invitations, heardLive.lines.size(), said - toAnn,
        heardLive.invitations, heardLive.fightPoints.size(), owed);
}

// The floods that ended the session of a player away while each sender kept every pace: many plain accounts' private
// lines, private and horn lines together, and world lines each as late as the world's pace allows. He comes back to
// his session and finds the newest of them.
TEST_F(StandinPushes, ManyAccountsLinesWithinEveryPaceLeaveAPlayerAwayHisSession) {
    using namespace ChatConst;
    struct Case {
        const char* what;
        int senders;
        int privateLines;
        int hornLines;
        int worldLines;
    };
    const std::vector<Case> cases{
        {"11 accounts x 100 private lines", 11, 100, 0, 0},
        {"7 accounts x (100 private + 50 horn lines)", 7, 100, 50, 0},
        {"22 accounts x 48 world lines", 22, 0, 0, 48},
    };
    // World lines from the lowest VIP level and level whose pace lets 48 of them come within the minutes that a session
    // is kept, yet keeps one.
    int level = 1;
    int vipLevel = 0;
    while (!(chatCdOf(level, vipLevel) > 0 && chatCdOf(level, vipLevel) <= 5)) {
        ASSERT_LT(vipLevel, 16);
        level = level == 60 ? 1 : level + 1;
        if (level == 1) ++vipLevel;
    }
    const std::int64_t hornGoods = commonConfig<std::vector<std::int64_t>>("hornCost").at(0);
    const std::int64_t hornPrice = commonConfig<std::vector<std::int64_t>>("hornCost").at(1);
    int run = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string player = fmt::format("away{}", run);
        const RoleId playerId(server.player(player).roleId());
        std::list<Wire> senders;
        for (int n = 0; n < each.senders; ++n) {
            const std::string name = fmt::format("plain{}x{}", run, n);
            server.run([&] {
                standin::grant(server.player(name), {{GoodsId(hornGoods), each.hornLines * hornPrice}});
                if (each.worldLines > 0)
                    standin::changeRole(server.player(name), {.level = level, .vipLevel = vipLevel});
            });
            senders.emplace_back(server, name);
        }
        ++run;
        Wire away(server, player);
        away.leave();
        standin::Player& first = server.player(fmt::format("plain{}x0", run - 1));
        const double pace = chatCdOf(standin::levelOf(first), standin::vipLevelOf(first));
        int said = 0;
        std::string newest;
        const auto say = [&](Wire& sender, M_Chat::Line line) {
            line.content = fmt::format("{}:{}", said++, *line.content);
            newest = *line.content;
            EXPECT_EQ(sender.answer(M_Chat::sendMessage, line), SystemError::success) << newest;
            sender.read();
        };
        for (Wire& sender : senders) {
            for (int n = 0; n < each.privateLines; ++n) {
                say(sender, {.messageType = Channel::P2P, .content = "道友可在？", .receiverId = playerId});
            }
            for (int n = 0; n < each.hornLines; ++n) say(sender, {.messageType = Channel::HORN, .content = "号角"});
        }
        for (int round = 0; round < each.worldLines; ++round) {
            for (Wire& sender : senders) say(sender, {.messageType = Channel::WORLD, .content = "同去百鬼洞"});
            clock.advance(pace);
        }
        ASSERT_EQ(away.comeBack(), SystemError::success) << "the session goes on";
        Heard heard;
        heard.take(away.readAll());
        fmt::print("{}, {:.0f} s apart: session kept, {} of {} lines waiting, the newest last\n", each.what,
                   each.worldLines > 0 ? pace : 0.0, heard.lines.size(), said);
        ASSERT_FALSE(heard.lines.empty());
        EXPECT_EQ(heard.lines.back(), newest);
        EXPECT_TRUE(heard.idsInTurn());
    }
}

// A line said to a player alone, and an application to him, wait for him apart from what a whole server says on its
// shared channels while he is away: the world's lines never push them out.
TEST_F(StandinPushes, WhatIsSaidToAPlayerAloneOutlastsAWorldsLinesWhileHeIsAway) {
    using namespace ChatConst;
    constexpr int kSpeakers = 120;
    std::vector<std::string> names;
    for (int n = 0; n < kSpeakers; ++n) names.push_back(fmt::format("speaker{}", n));
    for (const std::string& name : names) server.player(name);
    server.player("pal");
    const RoleId awayId(server.player("loner").roleId());
    Wire away(server, "loner");
    Wire pal(server, "pal");
    std::list<Wire> speakers;
    for (const std::string& name : names) speakers.emplace_back(server, name);
    standin::Player& first = server.player("speaker0");
    const double pace = chatCdOf(standin::levelOf(first), standin::vipLevelOf(first)) + 1;
    away.leave();

    const std::string toHim = "道友，明日同去论道";
    EXPECT_EQ(pal.answer(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = toHim, .receiverId = awayId}),
              SystemError::success);
    EXPECT_EQ(pal.answer(M_Relation::applicationFriend, {.roleId = awayId}), SystemError::success);
    std::string newest;
    for (int round = 0; round < 2; ++round) {
        int n = 0;
        for (Wire& speaker : speakers) {
            newest = fmt::format("第{}轮，道友{}路过", round, n++);
            EXPECT_EQ(speaker.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .content = newest}),
                      SystemError::success);
            speaker.read();
        }
        clock.advance(pace);
    }

    ASSERT_EQ(away.comeBack(), SystemError::success) << "the session goes on";
    Heard heard;
    heard.take(away.readAll());
    EXPECT_THAT(heard.lines, testing::Contains(toHim));
    EXPECT_EQ(heard.invitations, 1);
    ASSERT_FALSE(heard.lines.empty());
    EXPECT_EQ(heard.lines.back(), newest);
    EXPECT_LE(heard.lines.size(), standin::LineBound::waiting + 1);
    EXPECT_TRUE(heard.idsInTurn());
}

// Of the lines said to a player alone, those of whoever has the most waiting go first: one account's 150 private lines
// to him while he is away leave the one line of another waiting with the newest of theirs.
TEST_F(StandinPushes, OnesFloodOfPrivateLinesLeavesAnothersLineWaiting) {
    using namespace ChatConst;
    for (const char* account : {"loner", "pal", "flooder"}) server.player(account);
    const RoleId awayId(server.player("loner").roleId());
    Wire away(server, "loner");
    Wire pal(server, "pal");
    Wire flooder(server, "flooder");
    away.leave();
    const std::string toHim = "道友，明日同去论道";
    EXPECT_EQ(pal.answer(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = toHim, .receiverId = awayId}),
              SystemError::success);
    floodWith(server, flooder, 150, [&](int said) {
        flooder.send(M_Chat::sendMessage,
                     {.messageType = Channel::P2P, .content = longLine(said), .receiverId = awayId});
    });

    ASSERT_EQ(away.comeBack(), SystemError::success);
    Heard heard;
    heard.take(away.readAll());
    EXPECT_THAT(heard.lines, testing::Contains(toHim));
    ASSERT_FALSE(heard.lines.empty());
    EXPECT_EQ(heard.lines.back(), longLine(149));
    EXPECT_TRUE(heard.idsInTurn());
}

// A line from one the player has written to waits for him while he is away whatever 150 strangers say to him, one
// line each: strangers' lines go before those of his own conversations.
TEST_F(StandinPushes, AHundredAndFiftyStrangersLinesLeaveALineOfHisOwnConversationWaiting) {
    using namespace ChatConst;
    std::vector<standin::Player*> strangers;
    for (int n = 0; n < 150; ++n) strangers.push_back(&server.player(fmt::format("passer{}", n)));
    for (const char* account : {"loner", "pal"}) server.player(account);
    const RoleId awayId(server.player("loner").roleId());
    const RoleId palId(server.player("pal").roleId());
    Wire away(server, "loner");
    Wire pal(server, "pal");
    EXPECT_EQ(
        away.answer(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = "道友安好", .receiverId = palId}),
        SystemError::success);
    away.leave();
    const std::string toHim = "道友，明日同去论道";
    EXPECT_EQ(pal.answer(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = toHim, .receiverId = awayId}),
              SystemError::success);
    server.run([&] {
        for (standin::Player* stranger : strangers) {
            standin::speak(*stranger, {.messageType = Channel::P2P, .content = "路过", .receiverId = awayId});
        }
    });

    ASSERT_EQ(away.comeBack(), SystemError::success);
    Heard heard;
    heard.take(away.readAll());
    EXPECT_THAT(heard.lines, testing::Contains(toHim));
    // And his own line, which is his.
    EXPECT_LE(heard.lines.size(), standin::LineBound::waiting + 1);
    EXPECT_TRUE(heard.idsInTurn());
}

// No list keeps the invitations that a player was sent, so none is lossy for him: each waits for him while he is
// away, whatever 110 strangers say to him meanwhile, one line each, and an inviter who asks again once his pace has
// run leaves him the newest of his invitations of that kind waiting, not one more.
TEST_F(StandinPushes, EachInvitersNewestInvitationOfEachKindWaitsForAPlayerAwayAmidStrangersLines) {
    using namespace ChatConst;
    std::vector<standin::Player*> strangers;
    for (int n = 0; n < 110; ++n) strangers.push_back(&server.player(fmt::format("passer{}", n)));
    for (const char* account : {"veteran", "bo", "di"}) server.player(account);
    standin::Player& veteran = server.player("veteran");
    server.run([&] {
        standin::takeOverAlliance(veteran);
        standin::joinAlliance(server.player("di"), standin::allianceIdOf(veteran));
    });
    Wire chief(server, "veteran");
    Wire bo(server, "bo");
    Wire di(server, "di");
    const RoleId boId(roleIdOf("bo"));
    const RoleId diId(roleIdOf("di"));
    ASSERT_TRUE(chief.ask(M_Relation::applicationFriend, {.roleId = boId}).has_value());
    ASSERT_TRUE(bo.ask(M_Relation::agreeApplicationFriend, RoleId(veteran.roleId())).has_value());
    const std::int64_t treasure = treasureOf(chief);
    ASSERT_TRUE(chief.ask(M_ZWG::createTeam, 1).has_value());
    bool training = false;
    for (const ItemId& disciple : server.run([&] {
             std::vector<ItemId> found;
             for (const Item* item : standin::allItems(veteran)) {
                 if (item->discipleData.has()) found.push_back(item->itemId);
             }
             return found;
         })) {
        for (std::int64_t idx = 1; idx <= 6 && !training; ++idx) {
            training = chief.ask(M_Homeland::train, {.discItemId = disciple, .idx = idx}).has_value();
        }
        if (training) break;
    }
    ASSERT_TRUE(training);
    std::vector<Invitation> cases = invitationsOfAChief(chief, bo, boId, di, diId, treasure);
    cases.push_back({"farm help", bo, M_Homeland::onSynFarmBubble,
                     [&] { return chief.answer(M_Homeland::inviteHelpFarm, {.roleId = boId, .helpType = 2}); }});
    cases.push_back(
        {"guidance", bo, M_Homeland::onInviteDirect, [&] { return chief.answer(M_Homeland::inviteDirect, boId); }});
    bo.leave();
    di.leave();
    // Twice, a pace apart: farm help and guidance are asked of a friend once.
    for (int round = 0; round < 2; ++round) {
        for (const Invitation& each : cases) EXPECT_EQ(each.invite(), SystemError::success) << each.what;
        clock.advance(61);
    }
    server.run([&] {
        for (standin::Player* stranger : strangers) {
            for (const RoleId to : {boId, diId}) {
                standin::speak(*stranger, {.messageType = Channel::P2P, .content = "路过", .receiverId = to});
            }
        }
    });

    ASSERT_EQ(bo.comeBack(), SystemError::success) << "the session goes on";
    ASSERT_EQ(di.comeBack(), SystemError::success) << "the session goes on";
    const std::vector<Packet> toBo = bo.readAll();
    const std::vector<Packet> toDi = di.readAll();
    for (const Invitation& each : cases) {
        EXPECT_EQ(countOf(&each.peer == &bo ? toBo : toDi, each.push), 1) << each.what;
    }
}

// One account's private lines, which keep no pace, as fast as the server takes them, to a player whose link reads
// far slower: what he asks meanwhile is answered as soon as his link carries what it holds, his link stays, and the
// newest line reaches him.
TEST_F(StandinPushes, OneSendersPrivateLinesAsFastAsTheyGoNeitherHoldUpNorCloseASlowLink) {
    using namespace ChatConst;
    constexpr int kLines = 20000;
    constexpr size_t kSlowRead = 256;
    for (const char* account : {"bo", "dee"}) server.player(account);
    const RoleId deeId(server.player("dee").roleId());
    Wire talker(server, "bo");
    Wire slow(server, "dee");
    Heard heard;
    heard.take(slow.read());
    heard.ids.clear();
    // He asks something again and again, and waits for each answer, as the lines keep coming.
    int polls = 0;
    std::optional<int> askedAt;
    int answers = 0;
    int longestWait = 0;
    const auto pollAndRead = [&] {
        server.poll();
        ++polls;
        clock.advance(0.05);
        const std::vector<Packet> packets = slow.read(kSlowRead);
        heard.take(packets);
        if (askedAt && std::ranges::any_of(packets, isReply)) {
            longestWait = std::max(longestWait, polls - *askedAt);
            askedAt.reset();
            ++answers;
        }
    };
    for (int said = 0; said < kLines; ++said) {
        talker.send(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = longLine(said), .receiverId = deeId});
        if (said % 16 != 15) continue;
        pollAndRead();
        talker.read();
        if (askedAt || said < kLines / 10) continue;
        slow.send(M_Auth::heartbeat, {});
        askedAt = polls;
    }
    for (int round = 0; round < 100000 && (askedAt || !server.isIdle()) && !slow.isClosed(); ++round) pollAndRead();
    heard.take(slow.read());
    fmt::print(
        "{} private lines to a link that reads {} bytes a poll: {} of them read, {} answers, the longest wait "
        "{} polls ({} bytes)\n",
        kLines, kSlowRead, heard.lines.size(), answers, longestWait, static_cast<size_t>(longestWait) * kSlowRead);
    EXPECT_FALSE(slow.isClosed());
    EXPECT_GE(answers, 3);
    EXPECT_LT(static_cast<size_t>(longestWait) * kSlowRead, size_t{256} << 10);
    EXPECT_TRUE(heard.idsInTurn());
    EXPECT_EQ(heard.outOfTurn, 1) << "told once, when all had come, that lines said to him were let go";
    ASSERT_FALSE(heard.lines.empty());
    EXPECT_EQ(heard.lines.back(), longLine(kLines - 1));
}

// A client that takes pushes as the game's does, over a link of its own: in turn, and none while it asks for those
// that it missed, which it does at the first that breaks the turn; and that sends every request again under its id
// while it waits longer than 3 s for the answer. For each request it counts the bytes of others' lines that come
// before the answer.
class ClientRules {
public:
    ClientRules(Wire& wire, ManualClock& clock, int lastPush) : _wire(wire), _clock(clock), _lastPush(lastPush) {}

    void heartbeat() {
        _wire.send(M_Auth::heartbeat, {});
        waitFor(M_Auth::heartbeat.id,
                [this, serial = _wire.serial()] { _wire.sendAgain(serial, M_Auth::heartbeat, {}); });
    }
    // As after a reconnection, or as if the pushes after `last` had been lost.
    void askForMissingPushes(int last) {
        _lastPush = last;
        _asking = true;
        _wire.send(M_Auth::reqMissingPush, std::int64_t{last});
        waitFor(M_Auth::reqMissingPush.id, [this, serial = _wire.serial(), last] {
            _wire.sendAgain(serial, M_Auth::reqMissingPush, std::int64_t{last});
        });
    }
    void reconnect() {
        _wire.reconnect();
        waitFor(M_Auth::reconnect.id, {});
    }
    // A line of his own, whose echo he is to take.
    void say(const M_Chat::Line& line) {
        _wire.send(M_Chat::sendMessage, line);
        waitFor(M_Chat::sendMessage.id,
                [this, serial = _wire.serial(), line] { _wire.sendAgain(serial, M_Chat::sendMessage, line); });
    }

    void take(const std::vector<Packet>& packets) {
        for (const Packet& packet : packets) {
            const bool reply = packet.messageId == M_Auth::heartbeat.id ||
                               packet.messageId == M_Auth::reqMissingPush.id ||
                               packet.messageId == M_Auth::reconnect.id || packet.messageId == M_Chat::sendMessage.id;
            if (reply) {
                answered(packet);
                continue;
            }
            if (packet.messageId == M_Chat::onMessageCast.id) {
                for (auto& [serial, pending] : _pending) pending.lineBytes += packet.body.size() + kHeadBytes;
            }
            if (_asking) continue;
            if (packet.serial != nextSerial(_lastPush)) {
                ++gaps;
                askForMissingPushes(_lastPush);
                continue;
            }
            _lastPush = packet.serial;
            M_Chat::Line line;
            if (packet.messageId == M_Chat::onMessageCast.id && decodeBody(packet.unpackBody().value_or(""), line)) {
                newest = *line.content;
                if (line.senderRoleId.has() && line.senderRoleId->value() == self) {
                    echoes.insert(*line.content);
                    echoedMs.try_emplace(*line.content, _clock.nowMs());
                }
            }
        }
        for (auto& [serial, pending] : _pending) {
            if (!pending.resend || _clock.nowMs() - pending.sentMs < 3000) continue;
            pending.resend();
            pending.sentMs = _clock.nowMs();
            ++resent;
        }
    }

    bool waiting() const { return !_pending.empty(); }
    bool asking() const { return _asking; }
    int lastPush() const { return _lastPush; }

    // The most bytes of others' lines that came before an answer, and the longest wait for one.
    size_t mostLineBytesBefore = 0;
    double longestWaitMs = 0;
    int answers = 0;
    int resent = 0;
    int gaps = 0;
    std::string newest;
    // The role whose client it is, and the lines of its own that it took the echo of, and when.
    std::int64_t self = 0;
    std::set<std::string> echoes;
    std::map<std::string, double> echoedMs;

private:
    static constexpr size_t kHeadBytes = 7;
    struct Pending {
        MessageId messageId;
        double sentMs;
        std::function<void()> resend;
        size_t lineBytes = 0;
    };

    void waitFor(MessageId messageId, std::function<void()> resend) {
        _pending[_wire.serial()] = {messageId, _clock.nowMs(), std::move(resend)};
    }
    void answered(const Packet& reply) {
        const auto pending = _pending.find(reply.serial);
        if (pending == _pending.end() || pending->second.messageId != reply.messageId) return;
        mostLineBytesBefore = std::max(mostLineBytesBefore, pending->second.lineBytes);
        longestWaitMs = std::max(longestWaitMs, _clock.nowMs() - pending->second.sentMs);
        ++answers;
        if (reply.messageId == M_Auth::reqMissingPush.id) _asking = false;
        _pending.erase(pending);
    }

    Wire& _wire;
    ManualClock& _clock;
    int _lastPush;
    bool _asking = false;
    std::map<int, Pending> _pending;
};

// What a flood of one writer's lines offered while the player speaks left: how many were offered, and when each line
// of his was said.
struct Flooded {
    int offered = 0;
    std::map<std::string, double> saidMs;
};

// For that long, 800 private lines a second offered by `writer` to the player as fast as they go, while his client says
// a line of his own to a friend every quarter of a second, with a `step` of the link after each poll's worth.
Flooded floodWhileHeSpeaks(standin::Server& server, ManualClock& clock, ClientRules& client, standin::Player& writer,
                           RoleId to, RoleId friendId, double seconds, const std::function<void()>& step) {
    using namespace ChatConst;
    Flooded flooded;
    int own = 0;
    const double startMs = clock.nowMs();
    for (double sinceMs = 0; sinceMs < seconds * 1000; sinceMs = clock.nowMs() - startMs) {
        for (int line = 0; line < 40; ++line, ++flooded.offered) {
            server.run([&] {
                standin::speak(writer,
                               {.messageType = Channel::P2P, .content = longLine(flooded.offered), .receiverId = to});
            });
        }
        if (own < sinceMs / 250) {
            const std::string content = fmt::format("我的第{}句", own++);
            flooded.saidMs[content] = clock.nowMs();
            client.say({.messageType = Channel::P2P, .content = content, .receiverId = friendId});
        }
        step();
    }
    return flooded;
}

// One sender's private lines as fast as they go to a player whose link carries 10 KB a second: on every road that
// brings them to him (as they are said, sent again after a gap that his client asks to have filled, that asking sent
// again and again under its id while its answer is on its way, and after a reconnection) no more of them stand before
// an answer to him than their one bound lets a link hold unread, and a range sent again goes once. His session and
// his link stay, every push he takes follows the one before, and the newest line reaches him.
TEST_F(StandinPushes, OthersLinesKeepToOneBoundOnEveryRoadThatSendsThemAgain) {
    using namespace ChatConst;
    constexpr double kBytesASecond = 10'000;
    constexpr double kPollSeconds = 0.05;
    constexpr int kLinesAPoll = 20;
    for (const char* account : {"bo", "dee"}) server.player(account);
    standin::Player& dee = server.player("dee");
    const RoleId deeId(dee.roleId());
    Wire talker(server, "bo");
    Wire slow(server, "dee");
    slow.readAll();
    const int last = standin::Server::lastPushId(dee);
    // Nothing out of the server's sight: the lines before an answer are those that it let the link hold.
    server.setLinkRate(dee, kBytesASecond, 0);
    ClientRules client(slow, clock, last);
    int said = 0;
    size_t longestLine = 0;
    const auto step = [&] {
        for (int line = 0; line < kLinesAPoll; ++line) {
            const M_Chat::Line toDee{.messageType = Channel::P2P, .content = longLine(said++), .receiverId = deeId};
            longestLine = std::max(longestLine, framePush(M_Chat::onMessageCast.id, 1, encodeBody(toDee)).size());
            talker.send(M_Chat::sendMessage, toDee);
        }
        server.poll();
        talker.read();
        clock.advance(kPollSeconds);
        client.take(slow.read());
    };
    const auto untilAnswered = [&](const char* what) {
        for (int round = 0; round < 2000 && client.waiting(); ++round) step();
        ASSERT_FALSE(client.waiting()) << what;
    };
    // The lines fill what the link holds before he asks.
    for (int round = 0; round < 100; ++round) step();
    for (int beat = 0; beat < 3; ++beat) {
        client.heartbeat();
        untilAnswered("as they are said");
    }
    ASSERT_GT(client.lastPush(), last + 150);
    const size_t askingsBefore = server.count(M_Auth::reqMissingPush);
    // The link slows meanwhile, and the server, which learns its pace only by what it carries, lets it hold lines for
    // the faster pace a while: the asking waits long enough to be sent again.
    server.setLinkRate(dee, kBytesASecond / 5, 0);
    client.askForMissingPushes(client.lastPush() - 150);
    untilAnswered("the asking sent again");
    server.setLinkRate(dee, kBytesASecond, 0);
    EXPECT_GT(client.resent, 0) << "the asking waited long enough to be sent again";
    EXPECT_EQ(server.count(M_Auth::reqMissingPush), askingsBefore + 1) << "carried out once";
    client.heartbeat();
    untilAnswered("after the range sent again");
    slow.leave();
    for (int round = 0; round < 20; ++round) step();
    client.reconnect();
    untilAnswered("the reconnection");
    // Unless a push that broke the turn has had it ask already.
    if (!client.asking()) client.askForMissingPushes(client.lastPush());
    untilAnswered("the asking after the reconnection");
    client.heartbeat();
    untilAnswered("after the reconnection");

    // The flood stops, and what waits for him comes.
    const std::string newest = longLine(said - 1);
    for (int round = 0; round < 2000 && (!server.isIdle() || client.newest != newest); ++round) {
        server.poll();
        clock.advance(kPollSeconds);
        client.take(slow.read());
    }
    fmt::print(
        "{} lines to a link of {:.0f} KB/s: {} answers, {} requests sent again, at most {} bytes of lines before an "
        "answer, the longest wait {:.1f} s\n",
        said, kBytesASecond / 1000, client.answers, client.resent, client.mostLineBytesBefore,
        client.longestWaitMs / 1000);
    EXPECT_LE(client.mostLineBytesBefore, standin::LineBound::unread + longestLine);
    EXPECT_FALSE(slow.isClosed());
    EXPECT_LE(client.gaps, 2) << "only the reconnection, and the word that lines said to him were let go, may break "
                                 "the turn";
    EXPECT_EQ(client.lastPush(), standin::Server::lastPushId(dee));
    EXPECT_EQ(client.newest, newest);
}

// A request sent again under its id on a link that loses nothing, as the client sends again every request that waits
// 3 s for its answer, whatever it is (a heartbeat, a read, a reading of a list of others' lines, one that changes
// something, one refused, the asking for missed pushes) and whenever it comes (with the first, after its answer was
// handed to the link, or while it waits behind others on a slow link): it is carried out once and answered once, as
// its first answer is on its way.
TEST_F(StandinPushes, ARequestSentAgainOnALiveLinkIsCarriedOutAndAnsweredOnceWhateverItIs) {
    using namespace ChatConst;
    struct Kind {
        const char* what;
        Message message;
        std::function<void(Wire&)> send;
        std::function<void(Wire&, int)> sendAgain;
    };
    const M_GameSetup::Setup setting{.setupKey = 7, .setupParam = 1};
    const auto kind = [](const char* what, auto message, auto body) {
        return Kind{what, message, [=](Wire& wire) { wire.send(message, body); },
                    [=](Wire& wire, int serial) { wire.sendAgain(serial, message, body); }};
    };
    const std::vector<Kind> kinds{
        kind("a heartbeat", M_Auth::heartbeat, NoBody{}),
        kind("a read", M_Bag::getBagInfo, BagType::BAG),
        kind("a reading of the conversations", M_Chat::getP2pMsgCache, NoBody{}),
        kind("a reading of a history", M_Chat::getRecentMsg, std::int64_t{Channel::WORLD}),
        kind("a change", M_GameSetup::setGameSetup, setting),
        kind("a refusal", M_Chat::getRecentMsg, std::int64_t{99}),
        kind("the asking for missed pushes", M_Auth::reqMissingPush, std::int64_t{0}),
    };
    enum class When { withTheFirst, afterItsAnswerWasHanded, whileItWaitsOnASlowLink };
    standin::Player& dee = server.player("dee");
    Wire wire(server, "dee");
    wire.readAll();
    for (const When when : {When::withTheFirst, When::afterItsAnswerWasHanded, When::whileItWaitsOnASlowLink}) {
        for (const Kind& each : kinds) {
            SCOPED_TRACE(fmt::format("{}, sent again {}", each.what,
                                     when == When::withTheFirst              ? "with the first"
                                     : when == When::afterItsAnswerWasHanded ? "after its answer was handed"
                                                                             : "while it waits on a slow link"));
            if (when == When::whileItWaitsOnASlowLink) {
                server.setLinkRate(dee, 500, 0);
                // Answers that the link takes seconds to carry stand before it.
                for (int read = 0; read < 50; ++read) wire.send(M_GameSetup::getGameSetup, {});
                server.poll();
            }
            const size_t carriedOut = server.count(each.message);
            each.send(wire);
            const int serial = wire.serial();
            if (when != When::withTheFirst) server.poll();
            for (int again = 0; again < 3; ++again) each.sendAgain(wire, serial);
            int answers = 0;
            for (int round = 0; round < 400; ++round) {
                server.poll();
                clock.advance(0.05);
                for (const Packet& packet : wire.read()) {
                    answers += packet.messageId == each.message.id && packet.serial == serial;
                }
            }
            server.setLinkRate(dee, 0);
            EXPECT_EQ(server.count(each.message), carriedOut + 1) << "carried out";
            EXPECT_EQ(answers, 1) << "answered";
            EXPECT_FALSE(wire.isClosed());
        }
    }
}

// On a slow link, a reading of a list of others' lines whose answer has not begun on its way waits for what the
// player asks after it: that is answered first, and the reading then, with what the list holds by then.
TEST_F(StandinPushes, WhatThePlayerAsksForGoesBeforeAReadingThatHasNotBegun) {
    using namespace ChatConst;
    for (const char* account : {"bo", "dee"}) server.player(account);
    standin::Player& bo = server.player("bo");
    standin::Player& dee = server.player("dee");
    const RoleId deeId(dee.roleId());
    Wire wire(server, "dee");
    wire.readAll();
    for (int said = 0; said < 60; ++said) {
        server.run(
            [&] { standin::speak(bo, {.messageType = Channel::P2P, .content = longLine(said), .receiverId = deeId}); });
    }
    wire.readAll();
    server.setLinkRate(dee, 2'000, 0);
    // An answer that the link takes a while to carry, the reading behind it, and then what he taps for.
    wire.send(M_Bag::getBagInfo, BagType::BAG);
    wire.send(M_Chat::getP2pMsgCache, {});
    wire.send(M_GameSetup::getGameSetup, {});
    server.poll();
    server.run(
        [&] { standin::speak(bo, {.messageType = Channel::P2P, .content = "后来的一句", .receiverId = deeId}); });
    std::vector<MessageId> replies;
    bool readLate = false;
    for (int round = 0; round < 2000 && replies.size() < 3; ++round) {
        server.poll();
        clock.advance(0.05);
        for (const Packet& packet : wire.read()) {
            for (const Message& reply :
                 {Message(M_Bag::getBagInfo), Message(M_Chat::getP2pMsgCache), Message(M_GameSetup::getGameSetup)}) {
                if (packet.messageId == reply.id) replies.push_back(packet.messageId);
            }
            M_Chat::P2pMsgCache cache;
            if (packet.messageId == M_Chat::getP2pMsgCache.id && decodeBody(packet.unpackBody().value_or(""), cache)) {
                for (const M_Chat::PeerCache& peer : *cache.list) {
                    for (const M_Chat::Line& line : *peer.messageList)
                        readLate = readLate || *line.content == "后来的一句";
                }
            }
        }
    }
    EXPECT_EQ(replies,
              (std::vector<MessageId>{M_Bag::getBagInfo.id, M_GameSetup::getGameSetup.id, M_Chat::getP2pMsgCache.id}));
    EXPECT_TRUE(readLate) << "the reading holds what was said while it waited";
}

// A heartbeat's answer goes ahead only of what waited for room on the link: over 1 KB/s it passes the bags asked for
// seconds before it, which the link takes many seconds to carry, and comes within about two seconds, every bag after
// it, in turn; on a link with room it comes after what was asked just before it.
TEST_F(StandinPushes, AHeartbeatsAnswerGoesAheadOnlyOfWhatWaitedForRoomOnTheLink) {
    constexpr int kBags = 20;
    standin::Player& veteran = server.player("veteran");
    Wire wire(server, "veteran");
    wire.readAll();
    // The slow link first, whose pace the server learns as it carries the bags; then the same link with room, the
    // heartbeat sent just after the bags.
    for (const double bytesASecond : {1'000.0, 0.0}) {
        server.setLinkRate(veteran, bytesASecond, 0);
        std::vector<int> asked;
        for (int bag = 0; bag < kBags; ++bag) {
            wire.send(M_Bag::getBagInfo, BagType::BAG);
            asked.push_back(wire.serial());
        }
        // Seconds after, once the server has seen the link's pace: while it has not, the link is handed 4 KiB.
        for (int round = 0; bytesASecond > 0 && round < 60; ++round) {
            server.poll();
            clock.advance(0.05);
        }
        const double sentMs = clock.nowMs();
        wire.send(M_Auth::heartbeat, {});
        std::vector<int> bags;
        std::optional<double> beatMs;
        size_t bagsBeforeTheBeat = 0;
        size_t bytes = 0;
        for (int round = 0; round < 4000 && (bags.size() < asked.size() || !beatMs); ++round) {
            server.poll();
            for (const Packet& packet : wire.read()) {
                bytes += packet.body.size();
                if (packet.messageId == M_Auth::heartbeat.id) {
                    beatMs = clock.nowMs();
                    bagsBeforeTheBeat = bags.size();
                }
                if (packet.messageId == M_Bag::getBagInfo.id) bags.push_back(packet.serial);
            }
            clock.advance(0.05);
        }
        fmt::print(
            "a heartbeat after {} bags of {} bytes over {}: answered {:.1f} s after it was sent, after {} of "
            "them\n",
            kBags, bytes, bytesASecond > 0 ? fmt::format("{:.0f} KB/s", bytesASecond / 1000) : "a link with room",
            beatMs ? (*beatMs - sentMs) / 1000 : -1.0, bagsBeforeTheBeat);
        ASSERT_TRUE(beatMs) << bytesASecond;
        EXPECT_EQ(bags, asked) << bytesASecond;
        if (bytesASecond == 0) {
            EXPECT_EQ(bagsBeforeTheBeat, asked.size()) << "a heartbeat passed what had room";
            continue;
        }
        EXPECT_GT(bytes, 10 * bytesASecond) << "bags that the link carries in many seconds";
        EXPECT_LT(bagsBeforeTheBeat, asked.size() / 2);
        EXPECT_LT(*beatMs - sentMs, 2'500);
    }
}

// Six roles' private lines to a player far faster than his link of 10 KB a second carries them: once the server has
// seen the link's pace, what he asks for waits behind no more of them than the link carries in a second; a reading of
// his conversations answers with no more than it carries in five; and what he asks for just after that reading has
// begun on its way waits no longer than those six seconds and its own.
TEST_F(StandinPushes, WhatThePlayerAsksForWaitsBehindOthersLinesNoLongerThanHisLinkCarriesThemInAFewSeconds) {
    using namespace ChatConst;
    constexpr double kBytesASecond = 10'000;
    constexpr double kPollSeconds = 0.05;
    std::vector<standin::Player*> senders;
    for (int n = 0; n < 6; ++n) senders.push_back(&server.player(fmt::format("writer{}", n)));
    standin::Player& dee = server.player("dee");
    const RoleId deeId(dee.roleId());
    Wire wire(server, "dee");
    wire.readAll();
    // Nothing out of the server's sight, as on a real link whose peer reads at once.
    server.setLinkRate(dee, kBytesASecond, 0);
    int said = 0;
    size_t longestLine = 0;
    struct Answer {
        double seconds = -1;
        size_t lineBytes = 0;
        size_t bytes = 0;
    };
    // 600 lines a second, a poll at a time; what the last request sent waited, if it is answered meanwhile.
    const auto poll = [&](std::optional<MessageId> awaited, Answer& answer, double startMs, int serial) {
        for (int line = 0; line < 30; ++line) {
            const M_Chat::Line toDee{.messageType = Channel::P2P, .content = longLine(said), .receiverId = deeId};
            longestLine = std::max(longestLine, framePush(M_Chat::onMessageCast.id, 1, encodeBody(toDee)).size());
            server.run([&] { standin::speak(*senders[static_cast<size_t>(said++) % senders.size()], toDee); });
        }
        server.poll();
        clock.advance(kPollSeconds);
        for (const Packet& packet : wire.read()) {
            if (packet.messageId == M_Chat::onMessageCast.id) answer.lineBytes += packet.body.size();
            if (awaited && packet.messageId == *awaited && packet.serial == serial) {
                answer.seconds = (clock.nowMs() - startMs) / 1000;
                answer.bytes = packet.body.size();
            }
        }
    };
    const auto await = [&](MessageId id) {
        Answer answer;
        const double startMs = clock.nowMs();
        const int serial = wire.serial();
        for (int round = 0; round < 1000 && answer.seconds < 0; ++round) poll(id, answer, startMs, serial);
        EXPECT_GE(answer.seconds, 0) << "never answered";
        return answer;
    };
    // The lines fill the link for a few seconds.
    Answer none;
    for (int round = 0; round < 80; ++round) poll(std::nullopt, none, 0, 0);
    for (int beat = 0; beat < 3; ++beat) {
        wire.send(M_Auth::heartbeat, {});
        const Answer beating = await(M_Auth::heartbeat.id);
        // The pace as the server measures it, within a tenth.
        EXPECT_LE(beating.lineBytes,
                  static_cast<size_t>(1.1 * kBytesASecond * standin::LineBound::aheadSeconds) + longestLine)
            << "lines before a heartbeat";
    }
    wire.send(M_Chat::getP2pMsgCache, {});
    const Answer reading = await(M_Chat::getP2pMsgCache.id);
    EXPECT_LE(reading.bytes, static_cast<size_t>(kBytesASecond * standin::LineBound::readingSeconds))
        << "the conversations";
    EXPECT_GT(reading.bytes, static_cast<size_t>(kBytesASecond * standin::LineBound::readingSeconds / 2))
        << "the conversations give what the link carries in those seconds";
    // Another reading, and the bag asked for once its answer has begun on its way.
    const size_t readings = server.count(M_Chat::getP2pMsgCache);
    wire.send(M_Chat::getP2pMsgCache, {});
    for (int round = 0; round < 100 && server.count(M_Chat::getP2pMsgCache) == readings; ++round) {
        poll(std::nullopt, none, 0, 0);
    }
    ASSERT_GT(server.count(M_Chat::getP2pMsgCache), readings);
    wire.send(M_Bag::getBagInfo, BagType::BAG);
    const Answer bag = await(M_Bag::getBagInfo.id);
    EXPECT_LT(bag.seconds, standin::LineBound::aheadSeconds + standin::LineBound::readingSeconds + 1)
        << "the bag behind the reading";
}

// Between a client and the stand-in's game port, as a phone network's or a router's queue is: it takes at once all that
// the stand-in sends it, so that nothing of it stays in the stand-in's sight, and brings the client no more than so
// many bytes a second. What the client sends goes on at once.
class Forwarder {
public:
    explicit Forwarder(standin::Server& server) : _server(server) {}

    // From then on; until then it brings all at once.
    void slow(double bytesPerSecond) { _bytesPerSecond = bytesPerSecond; }
    int port() const { return _listener.port(); }
    size_t queued() const { return _queue.size(); }

    void step() {
        if (!_client) {
            std::optional<TcpSocket> accepted = _listener.accept();
            if (!accepted) return;
            _client.emplace(std::move(*accepted));
            _toServer.connect("127.0.0.1", _server.gamePort(), false);
            _atMs = service<Clock>().nowMs();
        }
        // A connection begun is seen made only once asked.
        if (_toServer.state() == TcpSocket::State::Connecting) return;
        std::string up;
        _client->receive(up);
        _toServer.send(up);
        std::string down;
        _toServer.receive(down);
        _queue += down;
        const double nowMs = service<Clock>().nowMs();
        _credit = std::min(_credit + (nowMs - _atMs) * _bytesPerSecond / 1000, _bytesPerSecond / 10);
        _atMs = nowMs;
        const size_t brought =
            _bytesPerSecond > 0 ? std::min(_queue.size(), static_cast<size_t>(std::max(_credit, 0.0))) : _queue.size();
        _client->send(_queue.substr(0, brought));
        _queue.erase(0, brought);
        _credit -= static_cast<double>(brought);
    }

private:
    standin::Server& _server;
    double _bytesPerSecond = 0;
    TcpListener _listener{0};
    std::optional<TcpSocket> _client;
    TcpSocket _toServer;
    std::string _queue;
    double _credit = 0;
    double _atMs = 0;
};

// A player whose client reaches the stand-in through a forwarder that brings him 10 KB a second, as it takes the rules.
struct BehindAForwarder {
    BehindAForwarder(standin::Server& server, ManualClock& clock)
        : id(server.player("dee").roleId()),
          forwarder(server),
          wire(server, "dee", standin::kHomeServerId, forwarder.port(), [this] { forwarder.step(); }),
          client(wire, clock, standin::Server::lastPushId(server.player("dee"))) {
        wire.readAll();
        forwarder.slow(10'000);
    }
    RoleId id;
    Forwarder forwarder;
    Wire wire;
    ClientRules client;
};

// Six roles' private lines to a player far faster than his link of 10 KB a second carries them, for 5 s, through a
// forwarder that takes all that the stand-in sends at once and holds it in a queue of its own, which the stand-in
// cannot see: his lines are meant for him, and no sign of such a queue holds them back, so they fill it, but nothing of
// his waits longer than what the queue held when he asked takes to drain, his link and session stay and every push
// comes in turn.
TEST_F(StandinPushes, WhatThePlayerAsksWaitsOnlyForWhatAQueueTheServerCannotSeeHeldBeforeIt) {
    using namespace ChatConst;
    constexpr double kPollSeconds = 0.05;
    constexpr double kSeconds = 5;
    constexpr double kBytesASecond = 10'000;
    std::vector<standin::Player*> senders;
    for (int n = 0; n < 6; ++n) senders.push_back(&server.player(fmt::format("writer{}", n)));
    BehindAForwarder dee(server, clock);
    const RoleId deeId = dee.id;
    Forwarder& forwarder = dee.forwarder;
    Wire& wire = dee.wire;
    ClientRules& client = dee.client;
    int said = 0;
    int answered = 0;
    double beyondTheQueue = 0;
    std::optional<double> askedMs;
    size_t queuedWhenAsked = 0;
    size_t mostQueued = 0;
    const double startMs = clock.nowMs();
    for (double sinceMs = 0; sinceMs < 300'000 && (sinceMs < kSeconds * 1000 || client.waiting());
         sinceMs = clock.nowMs() - startMs) {
        // 600 lines a second.
        for (int line = 0; line < 30 && sinceMs < kSeconds * 1000; ++line) {
            server.run([&] {
                standin::speak(*senders[static_cast<size_t>(said) % senders.size()],
                               {.messageType = Channel::P2P, .content = longLine(said), .receiverId = deeId});
            });
            ++said;
        }
        server.poll();
        forwarder.step();
        mostQueued = std::max(mostQueued, forwarder.queued());
        clock.advance(kPollSeconds);
        client.take(wire.read());
        if (askedMs && !client.waiting()) {
            const double waitedMs = clock.nowMs() - *askedMs;
            beyondTheQueue = std::max(beyondTheQueue, waitedMs - 1000 * queuedWhenAsked / kBytesASecond);
            ++answered;
            askedMs.reset();
        }
        if (!askedMs && !client.waiting() && std::fmod(sinceMs, 1000) < kPollSeconds * 1000) {
            client.heartbeat();
            askedMs = clock.nowMs();
            queuedWhenAsked = forwarder.queued();
        }
    }
    fmt::print(
        "{} lines in {:.0f} s through a forwarder of 10 KB/s: {} heartbeats answered, each within {:.1f} s of what the "
        "queue held before it; at most {} bytes in the forwarder's queue, {} gaps\n",
        said, kSeconds, answered, beyondTheQueue / 1000, mostQueued, client.gaps);
    EXPECT_FALSE(client.waiting()) << "a heartbeat left unanswered";
    EXPECT_FALSE(wire.isClosed());
    EXPECT_GE(answered, 2);
    EXPECT_EQ(client.gaps, 0);
    EXPECT_LT(beyondTheQueue, 2000) << "a heartbeat waited for more than the queue before it";
}

// One account's private lines to a player as fast as they go for 5 s, through a forwarder that takes all that the
// stand-in sends at once and brings him 10 KB a second, while he says a line of his own to a friend every quarter of a
// second: the echo of every line of his comes in turn, none lost, once the queue that the stand-in cannot see has
// brought what it held before it.
TEST_F(StandinPushes, TheEchoOfEveryLineOfHisComesInTurnThroughAQueueTheServerCannotSee) {
    using namespace ChatConst;
    constexpr double kPollSeconds = 0.05;
    constexpr double kSeconds = 5;
    standin::Player& writer = server.player("writer");
    const RoleId friendId(server.player("friend").roleId());
    BehindAForwarder dee(server, clock);
    const RoleId deeId = dee.id;
    Forwarder& forwarder = dee.forwarder;
    Wire& wire = dee.wire;
    ClientRules& client = dee.client;
    client.self = deeId.value();
    size_t mostQueued = 0;
    const auto step = [&] {
        server.poll();
        forwarder.step();
        mostQueued = std::max(mostQueued, forwarder.queued());
        clock.advance(kPollSeconds);
        client.take(wire.read());
    };
    const Flooded flooded = floodWhileHeSpeaks(server, clock, client, writer, deeId, friendId, kSeconds, step);
    const int offered = flooded.offered;
    const int own = static_cast<int>(flooded.saidMs.size());
    const double stoppedMs = clock.nowMs();
    const double drainMs = 1000 * static_cast<double>(forwarder.queued()) / 10'000;
    while (client.echoes.size() < static_cast<size_t>(own) && clock.nowMs() - stoppedMs < drainMs + 10'000) step();
    fmt::print(
        "{} of {} echoes of his own lines came, {:.1f} s after {} lines offered in {:.0f} s, the queue of {} bytes "
        "taking {:.1f} s to drain; {} gaps, {} sent again\n",
        client.echoes.size(), own, (clock.nowMs() - stoppedMs) / 1000, offered, kSeconds, mostQueued, drainMs / 1000,
        client.gaps, client.resent);
    EXPECT_EQ(client.echoes.size(), static_cast<size_t>(own));
    EXPECT_EQ(client.gaps, 0);
    EXPECT_FALSE(wire.isClosed());
}

// One account's private lines to a player as fast as they go for half a minute, over a link of 10 KB/s whose own
// buffers the stand-in sees, while he says a line of his own to a friend every quarter of a second: the echo of every
// line of his comes in turn within a few seconds of it, as others' lines never stand long before his own.
TEST_F(StandinPushes, TheEchoOfEveryLineOfHisComesSoonOverASlowLinkUnderAFlood) {
    using namespace ChatConst;
    constexpr double kPollSeconds = 0.05;
    constexpr double kSeconds = 30;
    standin::Player& writer = server.player("writer");
    standin::Player& dee = server.player("dee");
    const RoleId friendId(server.player("friend").roleId());
    const RoleId deeId(dee.roleId());
    Wire wire(server, "dee");
    wire.readAll();
    server.setLinkRate(dee, 10'000);
    ClientRules client(wire, clock, standin::Server::lastPushId(dee));
    client.self = deeId.value();
    const auto step = [&] {
        server.poll();
        clock.advance(kPollSeconds);
        client.take(wire.read());
    };
    const Flooded flooded = floodWhileHeSpeaks(server, clock, client, writer, deeId, friendId, kSeconds, step);
    const int offered = flooded.offered;
    const int own = static_cast<int>(flooded.saidMs.size());
    const std::map<std::string, double>& saidMs = flooded.saidMs;
    const double stoppedMs = clock.nowMs();
    while (client.echoes.size() < static_cast<size_t>(own) && clock.nowMs() - stoppedMs < 10'000) step();
    double latest = 0;
    for (const auto& [content, echoMs] : client.echoedMs) {
        if (saidMs.contains(content)) latest = std::max(latest, echoMs - saidMs.at(content));
    }
    fmt::print(
        "{} of {} echoes of his own lines came over 10 KB/s, {:.1f} s after {} lines offered in {:.0f} s; the latest "
        "{:.1f} s after its line; {} gaps, {} sent again\n",
        client.echoes.size(), own, (clock.nowMs() - stoppedMs) / 1000, offered, kSeconds, latest / 1000, client.gaps,
        client.resent);
    EXPECT_EQ(client.echoes.size(), static_cast<size_t>(own));
    // Behind no more than a second of others' lines and a part of a reading.
    EXPECT_LT(latest, 1000 * (standin::LineBound::aheadSeconds + standin::LineBound::readingSeconds + 1))
        << "an echo of his came long after his line";
    EXPECT_FALSE(wire.isClosed());
}

// The lines said, and how long after each was said it came, the longest of each channel.
struct Awaited {
    void said(const std::string& content) { saidMs[content] = service<Clock>().nowMs(); }
    // The lines among them that came.
    void take(const std::vector<Packet>& packets) {
        for (const Packet& packet : packets) {
            M_Chat::Line line;
            if (packet.messageId != M_Chat::onMessageCast.id || !decodeBody(packet.unpackBody().value_or(""), line))
                continue;
            const auto found = saidMs.find(*line.content);
            if (found == saidMs.end()) continue;
            double& latest = latestMs[static_cast<int>(*line.messageType)];
            latest = std::max(latest, service<Clock>().nowMs() - found->second);
            ++heard;
            ++heardOf[static_cast<int>(*line.messageType)];
            saidMs.erase(found);
        }
    }
    // Those that never came.
    std::map<std::string, double> saidMs;
    std::map<int, double> latestMs;
    size_t heard = 0;
    std::map<int, size_t> heardOf;
};

// 240 roles in the world, each saying a line as often as the world's pace lets him for a minute, every four seconds, to
// a player on a fast link: every line comes, each within half a second of being said, however many speak, where fewer
// than half came, seconds late, and the rest never.
TEST_F(StandinPushes, EveryLineOfABusyWorldComesAtOnceOverAFastLink) {
    using namespace ChatConst;
    constexpr int kSpeakers = 240;
    constexpr int kVipLevel = 10;
    constexpr double kSeconds = 60;
    constexpr double kPollSeconds = 0.05;
    std::vector<standin::Player*> speakers;
    for (int n = 0; n < kSpeakers; ++n) speakers.push_back(&server.player(fmt::format("speaker{}", n)));
    // Of a level and a VIP level whose pace lets each speak every few seconds.
    server.run([&] {
        for (standin::Player* speaker : speakers) {
            standin::raiseLevelTo(*speaker, 60);
            standin::changeRole(*speaker, {.vipLevel = kVipLevel});
        }
    });
    const double pace = chatCdOf(standin::levelOf(*speakers.front()), kVipLevel) + 1;
    server.player("dee");
    Wire dee(server, "dee");
    dee.readAll();
    Awaited lines;
    std::vector<double> nextMs;
    for (int n = 0; n < kSpeakers; ++n) nextMs.push_back(clock.nowMs() + 1000 * pace * n / kSpeakers);
    int said = 0;
    const double startMs = clock.nowMs();
    const auto take = [&] { lines.take(dee.read()); };
    while (clock.nowMs() - startMs < kSeconds * 1000) {
        for (int n = 0; n < kSpeakers; ++n) {
            if (clock.nowMs() < nextMs[n]) continue;
            const std::string content = longLine(said++);
            server.run([&] { standin::speak(*speakers[n], {.messageType = Channel::WORLD, .content = content}); });
            lines.said(content);
            nextMs[n] += 1000 * pace;
        }
        server.poll();
        clock.advance(kPollSeconds);
        take();
    }
    for (int round = 0; round < 40; ++round) {
        server.poll();
        clock.advance(kPollSeconds);
        take();
    }
    fmt::print(
        "{} speakers for {:.0f} s over a fast link: {} of {} lines came, the latest {:.2f} s after it was said\n",
        kSpeakers, kSeconds, lines.heard, said, lines.latestMs[Channel::WORLD] / 1000);
    EXPECT_EQ(lines.heard, static_cast<size_t>(said));
    EXPECT_LE(lines.latestMs[Channel::WORLD], 500) << "a line came later than half a second";
}

// A world busier than a player's link of 3 KB/s carries, and his alliance saying a line as often as its pace lets it:
// the world's oldest lines give way, but every line of his alliance comes, as his alliance's list would keep them,
// where the world's lines pushed them out of what waited for him.
TEST_F(StandinPushes, AWorldsLinesOverASlowLinkPushOutNoneOfHisAlliancesLines) {
    using namespace ChatConst;
    constexpr int kSpeakers = 120;
    constexpr int kVipLevel = 10;
    constexpr double kSeconds = 60;
    constexpr double kPollSeconds = 0.05;
    makeAlliance();
    standin::Player& ann = server.player("ann");
    std::vector<standin::Player*> speakers;
    for (int n = 0; n < kSpeakers; ++n) speakers.push_back(&server.player(fmt::format("speaker{}", n)));
    speakers.push_back(&ann);
    server.run([&] {
        for (standin::Player* speaker : speakers) {
            standin::raiseLevelTo(*speaker, 60);
            standin::changeRole(*speaker, {.vipLevel = kVipLevel});
        }
    });
    const double pace = chatCdOf(standin::levelOf(ann), kVipLevel) + 1;
    standin::Player& bo = server.player("bo");
    Wire wire(server, "bo");
    wire.readAll();
    server.setLinkRate(bo, 3'000);
    Awaited lines;
    std::vector<double> nextMs;
    for (size_t n = 0; n < speakers.size(); ++n) nextMs.push_back(clock.nowMs() + 1000 * pace * n / speakers.size());
    int said = 0;
    int alliance = 0;
    const double startMs = clock.nowMs();
    while (clock.nowMs() - startMs < kSeconds * 1000) {
        for (size_t n = 0; n < speakers.size(); ++n) {
            if (clock.nowMs() < nextMs[n]) continue;
            const bool ours = speakers[n] == &ann;
            const std::string content = longLine(said++);
            alliance += ours;
            server.run([&] {
                standin::speak(*speakers[n],
                               {.messageType = ours ? Channel::UNION : Channel::WORLD, .content = content});
            });
            lines.said(content);
            nextMs[n] += 1000 * pace;
        }
        server.poll();
        clock.advance(kPollSeconds);
        lines.take(wire.read());
    }
    for (int round = 0; round < 400 && !server.isIdle(); ++round) {
        server.poll();
        clock.advance(kPollSeconds);
        lines.take(wire.read());
    }
    fmt::print("{} lines in {:.0f} s to a link of 3 KB/s: {} came, {} of them of his alliance's {}\n", said, kSeconds,
               lines.heard, lines.heardOf[Channel::UNION], alliance);
    EXPECT_LT(lines.heard, static_cast<size_t>(said)) << "the link carried all";
    EXPECT_EQ(lines.heardOf[Channel::UNION], static_cast<size_t>(alliance)) << "lines of his alliance";
}

// A player on a fast link whose client sends one request again every 3 s for half a minute, as a client does whose
// answer it has not taken yet, while one he has written to says a line to him every second and a world speaker as
// often as its pace lets him: a resend is no sign of buffers beyond the stand-in's sight on a link that has carried
// all, and his lines come within two seconds, the world's within a few.
TEST_F(StandinPushes, ARequestSentAgainAndAgainHoldsBackNoLinesOfAFastLink) {
    using namespace ChatConst;
    constexpr double kPollSeconds = 0.05;
    constexpr double kSeconds = 30;
    standin::Player& bo = server.player("bo");
    standin::Player& speaker = server.player("speaker");
    standin::Player& dee = server.player("dee");
    const double pace = chatCdOf(standin::levelOf(speaker), 0) + 1;
    Wire wire(server, "dee");
    server.run([&] {
        standin::speak(dee, {.messageType = Channel::P2P, .content = "道友安好", .receiverId = RoleId(bo.roleId())});
    });
    wire.readAll();
    Awaited lines;
    const auto take = [&] { lines.take(wire.read()); };
    wire.send(M_Bag::getBagInfo, BagType::BAG);
    const int serial = wire.serial();
    int said = 0;
    double nextWorldMs = clock.nowMs();
    double nextLineMs = clock.nowMs();
    double nextAgainMs = clock.nowMs() + 3000;
    const double startMs = clock.nowMs();
    while (clock.nowMs() - startMs < kSeconds * 1000) {
        if (clock.nowMs() >= nextAgainMs) {
            wire.sendAgain(serial, M_Bag::getBagInfo, BagType::BAG);
            nextAgainMs += 3000;
        }
        if (clock.nowMs() >= nextLineMs) {
            const std::string content = longLine(said++);
            server.run([&] {
                standin::speak(bo,
                               {.messageType = Channel::P2P, .content = content, .receiverId = RoleId(dee.roleId())});
            });
            lines.said(content);
            nextLineMs += 1000;
        }
        if (clock.nowMs() >= nextWorldMs) {
            const std::string content = longLine(said++);
            server.run([&] { standin::speak(speaker, {.messageType = Channel::WORLD, .content = content}); });
            lines.said(content);
            nextWorldMs += 1000 * pace;
        }
        server.poll();
        clock.advance(kPollSeconds);
        take();
    }
    for (int round = 0; round < 100 && !lines.saidMs.empty(); ++round) {
        server.poll();
        clock.advance(kPollSeconds);
        take();
    }
    fmt::print(
        "a request sent again every 3 s for {:.0f} s on a fast link: his lines came within {:.2f} s, the world's "
        "within "
        "{:.2f} s; {} never came\n",
        kSeconds, lines.latestMs[Channel::P2P] / 1000, lines.latestMs[Channel::WORLD] / 1000, lines.saidMs.size());
    EXPECT_TRUE(lines.saidMs.empty()) << "lines that never came";
    EXPECT_LT(lines.latestMs[Channel::P2P], 2000) << "a line said to him";
    EXPECT_LT(lines.latestMs[Channel::WORLD], 3000) << "a line of the world";
}

// A link slow for a few seconds, while another's lines keep it busy, and then fast again: the pace that the server
// learnt of it follows it, and a reading of his conversations over the fast link gives another's hundred lines whole,
// as over a new link.
TEST_F(StandinPushes, ThePaceOfALinkFollowsItWhenItIsFastAgain) {
    using namespace ChatConst;
    constexpr double kPollSeconds = 0.05;
    for (const char* account : {"bo", "writer", "dee"}) server.player(account);
    standin::Player& bo = server.player("bo");
    standin::Player& writer = server.player("writer");
    standin::Player& dee = server.player("dee");
    const RoleId deeId(dee.roleId());
    Wire wire(server, "dee");
    const auto say = [&](standin::Player& sender, const std::string& content) {
        server.run(
            [&] { standin::speak(sender, {.messageType = Channel::P2P, .content = content, .receiverId = deeId}); });
    };
    for (int said = 0; said < 100; ++said) say(bo, longLine(said));
    wire.readAll();
    int said = 100;
    const auto poll = [&] {
        server.poll();
        clock.advance(kPollSeconds);
        wire.read();
    };
    server.setLinkRate(dee, 1'500, 0);
    for (int round = 0; round < 80; ++round) {
        say(writer, longLine(said++));
        poll();
    }
    server.setLinkRate(dee, 0);
    for (int round = 0; round < 20; ++round) poll();
    wire.send(M_Chat::getP2pMsgCache, {});
    const int serial = wire.serial();
    size_t bosLines = 0;
    bool answered = false;
    for (int round = 0; round < 200 && !answered; ++round) {
        server.poll();
        clock.advance(kPollSeconds);
        for (const Packet& packet : wire.read()) {
            M_Chat::P2pMsgCache cache;
            if (packet.messageId != M_Chat::getP2pMsgCache.id || packet.serial != serial) continue;
            answered = true;
            ASSERT_TRUE(decodeBody(packet.unpackBody().value_or(""), cache));
            for (const M_Chat::PeerCache& peer : *cache.list) {
                for (const M_Chat::Line& line : *peer.messageList) {
                    if (*line.senderRoleId == RoleId(bo.roleId())) ++bosLines;
                }
            }
        }
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(bosLines, 100u) << "his lines in the reading over the fast link";
}

// What others change of a thing that a player is owed the state of, changed as fast as the server takes it, to a
// player on a link that reads far slower: what a poll's changes leave is one push of the thing's newest state, so his
// link stays, what he asks meanwhile is answered, and the thing's state reaches him, the ids in turn.
TEST_F(StandinPushes, StateOthersChangeAsFastAsTheyCanNeitherHoldUpNorCloseASlowLink) {
    constexpr int kToggles = 20000;
    constexpr size_t kSlowRead = 16;
    makeAlliance();
    Wire chief(server, "veteran");
    Wire di(server, "di");
    Wire slow(server, "ann");
    const RoleId boId(server.player("bo").roleId());
    const RoleId diId(server.player("di").roleId());
    const std::int64_t treasure = treasureOf(di);
    ASSERT_NE(treasure, 0);
    struct Case {
        const char* what;
        Wire& changer;
        std::function<void(int)> change;
        Message pushed;
    };
    const std::vector<Case> cases{
        {"a member in and out of a treasure", di,
         [&](int n) {
             if (n % 2 == 0) return di.send(M_GodTreasure::enterTreasure, {.id = treasure});
             di.send(M_GodTreasure::leaveTreasure, treasure);
         },
         M_GodTreasure::onLeave},
        {"the chief's posts", chief,
         [&](int n) {
             chief.send(M_Guild::appoint, {.memberId = n % 2 == 0 ? diId : boId, .posType = GuildConst::VICE_CHIEF});
         },
         M_Guild::onSynGuildData},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Heard heard;
        slow.readAll();
        int polls = 0;
        std::optional<int> askedAt;
        int answers = 0;
        int longestWait = 0;
        int pushed = 0;
        std::vector<int> ids;
        const auto pollAndRead = [&] {
            server.poll();
            ++polls;
            const std::vector<Packet> packets = slow.read(kSlowRead);
            for (const Packet& packet : packets) {
                if (isReply(packet)) continue;
                ids.push_back(packet.serial);
                if (packet.messageId == each.pushed.id) ++pushed;
            }
            if (askedAt && std::ranges::any_of(packets, isReply)) {
                longestWait = std::max(longestWait, polls - *askedAt);
                askedAt.reset();
                ++answers;
            }
        };
        for (int n = 0; n < kToggles; ++n) {
            each.change(n);
            if (n % 16 != 15) continue;
            pollAndRead();
            each.changer.read();
            if (askedAt || n < kToggles / 10) continue;
            slow.send(M_Auth::heartbeat, {});
            askedAt = polls;
        }
        for (int round = 0; round < 100000 && (askedAt || !server.isIdle()) && !slow.isClosed(); ++round) {
            pollAndRead();
        }
        fmt::print(
            "{}, {} changes to a link that reads {} bytes a poll: {} pushes read, {} answers, the longest "
            "wait {} polls\n",
            each.what, kToggles, kSlowRead, ids.size(), answers, longestWait);
        ASSERT_FALSE(slow.isClosed()) << "his link stays";
        EXPECT_GE(answers, 3);
        EXPECT_LT(static_cast<size_t>(longestWait) * kSlowRead, size_t{256} << 10);
        EXPECT_TRUE(std::ranges::adjacent_find(ids, [](int a, int b) { return b != nextSerial(a); }) == ids.end());
        EXPECT_GT(pushed, 0);
    }
}

// An officer moving the alliance's tokens between its halls as fast as the server takes it changes what every
// member's lineup is given: a member away is left the newest of it waiting, and his session goes on.
TEST_F(StandinPushes, AnOfficerMovingTheAlliancesTokensLeavesAnAwayMemberHisSession) {
    makeAlliance();
    Wire chief(server, "veteran");
    Wire ann(server, "ann");
    ASSERT_TRUE(chief.ask(M_Lingfu::reqGuildLingfuInfo).has_value());
    ann.readAll();
    ann.leave();
    // The alliance holds the tokens 5 and 6, and one of its halls is given to each in turn.
    const int moves = 2 * static_cast<int>(standin::Mailbox::kept);
    const size_t timers = server.run([] { return timer().pendingCount(); });
    floodWith(server, chief, moves,
              [&](int n) { chief.send(M_Lingfu::setLingfu, {.branch = 2, .idx = 1, .lingfuId = n % 2 == 0 ? 6 : 5}); });
    EXPECT_EQ(server.count(M_Lingfu::setLingfu), static_cast<size_t>(moves));
    EXPECT_LE(server.run([] { return timer().pendingCount(); }), timers + 2) << "a token's end is waited for once";
    ASSERT_EQ(ann.comeBack(), SystemError::success) << "the session goes on";
    const std::vector<Packet> missed = ann.readAll();
    fmt::print("{} moves of a token: {} pushes waiting for a member away\n", moves, missed.size());
    EXPECT_EQ(countOf(missed, M_Lineup::onSynData), 1);
    EXPECT_EQ(countOf(missed, M_Lineup::onSynAttrs), 1);
    for (size_t n = 1; n < missed.size(); ++n) EXPECT_EQ(missed[n].serial, nextSerial(missed[n - 1].serial)) << n;
}

// The chief's letters to every member, as many as the alliance's funds pay for, to a member away: they wait in his
// letters, so he is left the newest of them waiting, and his session goes on.
TEST_F(StandinPushes, TheChiefsLettersLeaveAMemberAwayHisSession) {
    makeAlliance();
    const int letters = 2 * static_cast<int>(standin::Mailbox::kept);
    const GoodsAmount price = commonConfig<GoodsAmount>("guildSendConsum", GoodsAmount{});
    server.run([&] { standin::addAllianceFunds(server.player("veteran"), letters * price.amount + 1); });
    Wire chief(server, "veteran");
    Wire ann(server, "ann");
    ann.readAll();
    ann.leave();
    floodWith(server, chief, letters, [&](int n) { chief.send(M_Guild::sendMessage, fmt::format("道友{}", n)); });
    const size_t sent = server.count(M_Guild::sendMessage);
    ASSERT_EQ(ann.comeBack(), SystemError::success) << "the session goes on";
    const std::vector<Packet> missed = ann.readAll();
    fmt::print("{} letters asked of the chief: {} waiting for a member away\n", sent,
               countOf(missed, M_Mail::onRecvMail));
    EXPECT_GT(countOf(missed, M_Mail::onRecvMail), 0);
    EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value());
}

// A player who keeps another on his blacklist hears of none of his invitations, to an alliance, a palace team or a
// treasure; once he takes him off the list, they come again. The inviter is told nothing of it. An application is
// the alliance's, which every officer reads, so one that an officer keeps on his blacklist still stands in its list.
TEST_F(StandinPushes, NoInvitationOfOneOnTheBlacklistReachesWhoKeepsHim) {
    for (const char* account : {"veteran", "bo", "ann", "di"}) server.player(account);
    standin::Player& veteran = server.player("veteran");
    const std::int64_t alliance = server.run([&] {
        standin::takeOverAlliance(veteran);
        standin::joinAlliance(server.player("di"), standin::allianceIdOf(veteran));
        return standin::allianceIdOf(veteran);
    });
    Wire chief(server, "veteran");
    Wire bo(server, "bo");
    Wire ann(server, "ann");
    Wire di(server, "di");
    const RoleId chiefId(veteran.roleId());
    const RoleId boId(server.player("bo").roleId());
    const RoleId annId(server.player("ann").roleId());
    const std::optional<M_GodTreasure::TreasureList> treasures = chief.ask(M_GodTreasure::reqGodTreasure);
    ASSERT_TRUE(treasures && !treasures->list->empty());
    const std::int64_t treasure = treasures->list->front().id;
    ASSERT_TRUE(chief.ask(M_ZWG::createTeam, 1).has_value());
    const std::vector<Invitation> cases =
        invitationsOfAChief(chief, bo, boId, di, RoleId(server.player("di").roleId()), treasure);
    for (Wire* blocker : {&bo, &di}) ASSERT_TRUE(blocker->ask(M_Relation::addEnemy, chiefId).has_value());
    ASSERT_TRUE(chief.ask(M_Relation::addEnemy, annId).has_value());
    ASSERT_EQ(ann.answer(M_Guild::applyJoin, alliance), SystemError::success);
    const auto applicants = [&] {
        std::vector<std::int64_t> listed;
        const std::optional<M_Guild::ApplicantList> list = chief.ask(M_Guild::reqAuditList);
        EXPECT_TRUE(list.has_value());
        for (const M_Guild::Applicant& each : list ? *list->list : std::vector<M_Guild::Applicant>{}) {
            listed.push_back(each.roleId->value());
        }
        return listed;
    };
    for (const Invitation& each : cases) {
        SCOPED_TRACE(each.what);
        pushesOf(each.peer, each.push);
        EXPECT_EQ(each.invite(), SystemError::success);
        EXPECT_EQ(pushesOf(each.peer, each.push), 0);
    }
    EXPECT_EQ(std::ranges::count(applicants(), annId.value()), 1) << "ann's application";

    for (Wire* blocker : {&bo, &di}) ASSERT_TRUE(blocker->ask(M_Relation::delEnemy, chiefId).has_value());
    ASSERT_TRUE(chief.ask(M_Relation::delEnemy, annId).has_value());
    for (const Invitation& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.invite(), SystemError::success);
        EXPECT_EQ(pushesOf(each.peer, each.push), 1) << "off the list";
    }
}

// A team's room code is its members' own: the leader sets it, and one who joins by it is told it, but a player who is
// shown the team from the list of open teams is not, and still needs the code to join.
TEST_F(StandinPushes, ATeamsRoomCodeIsToldToItsMembersAlone) {
    for (const char* account : {"veteran", "bo", "ann"}) server.player(account);
    Wire leader(server, "veteran");
    Wire bo(server, "bo");
    Wire ann(server, "ann");
    const std::optional<M_ZWG::Team> team = leader.ask(M_ZWG::createTeam, 1);
    ASSERT_TRUE(team.has_value());
    ASSERT_TRUE(leader.ask(M_ZWG::changePwd, {.value = "042"}).has_value());
    const std::optional<M_ZWG::Team> joined = ann.ask(M_ZWG::joinTeam, {.teamUid = *team->teamUid, .pwd = "042"});
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(joined->pwd.orElse(""), "042");

    const std::optional<M_ZWG::Team> shown = bo.ask(M_ZWG::reqTeamData, *team->teamUid);
    ASSERT_TRUE(shown.has_value());
    EXPECT_FALSE(shown->pwd.has()) << *shown->pwd;
    EXPECT_EQ(shown->members->size(), 2u) << "the rest of the team is shown";
    EXPECT_EQ(bo.answer(M_ZWG::joinTeam, {.teamUid = *team->teamUid, .pwd = "000"}), ZWGError::pwdError);
    for (Wire* member : {&leader, &ann}) {
        const std::optional<M_ZWG::Team> own = member->ask(M_ZWG::reqTeamData, *team->teamUid);
        ASSERT_TRUE(own.has_value());
        EXPECT_EQ(own->pwd.orElse(""), "042");
    }
}

// The veteran and ann at home, the veteran on a wire, and bo on a wire to the first server, where he made a role.
class StandinPushesAway : public StandinPushes {
protected:
    void SetUp() override {
        for (const char* account : {"veteran", "ann"}) server.player(account);
        homeWire.emplace(server, "veteran");
        awayWire.emplace(server, "bo", standin::kFirstServerId);
        awayPlayer = newRoleAway(*awayWire, "bo");
        ASSERT_NE(awayPlayer, nullptr);
        awayRole = awayPlayer->roleId();
    }

    std::optional<Wire> homeWire;
    std::optional<Wire> awayWire;
    standin::Player* awayPlayer = nullptr;
    std::int64_t awayRole = 0;
};

// A role of another server is found nowhere that friends and teams are made: not among the recommendations, nor by its
// name, nor in the list of open teams or of those to invite into one.
TEST_F(StandinPushesAway, FriendsAndTeamsAreFoundOnTheRolesOwnServer) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    server.run([this] { standin::changeRole(*awayPlayer, {.nickname = "远方客", .changeNameCount = 1}); });
    server.run([&] { standin::changeRole(server.player("ann"), {.nickname = "近邻客", .changeNameCount = 1}); });

    EXPECT_FALSE(home.ask(M_Relation::searchRole, {.friendName = "远方客"}).has_value());
    const std::optional<M_Relation::Friend> found = home.ask(M_Relation::searchRole, {.friendName = "近邻客"});
    ASSERT_TRUE(found.has_value()) << "a role of the same server";
    // The recommendations go round all there are to recommend.
    int awayRecommended = 0;
    int neighbourRecommended = 0;
    for (int refresh = 0; refresh < 20; ++refresh) {
        const std::optional<M_Relation::Recommended> recommended = home.ask(M_Relation::getRecommendedFriend);
        ASSERT_TRUE(recommended.has_value());
        for (const M_Relation::Friend& each : *recommended->friendList) {
            awayRecommended += each.roleId->value() == awayRole ? 1 : 0;
            neighbourRecommended += each.roleId->value() == found->roleId->value() ? 1 : 0;
        }
    }
    EXPECT_EQ(awayRecommended, 0);
    EXPECT_GT(neighbourRecommended, 0);

    const std::optional<M_ZWG::Team> team = home.ask(M_ZWG::createTeam, 1);
    ASSERT_TRUE(team.has_value());
    const std::optional<M_ZWG::TeamList> teams = away.ask(M_ZWG::reqTeamList, {});
    ASSERT_TRUE(teams.has_value());
    for (const M_ZWG::ListEntry& each : *teams->list) EXPECT_NE(*each.teamUid, *team->teamUid) << "listed";
    EXPECT_FALSE(away.ask(M_ZWG::reqTeamData, *team->teamUid).has_value());
    const std::optional<M_ZWG::Candidates> candidates = home.ask(M_ZWG::reqInviteList);
    ASSERT_TRUE(candidates.has_value());
    for (const M_ZWG::Candidate& each : *candidates->list) EXPECT_NE(*each.roleId, awayRole) << "to invite";
}

// The alliances of the puppet event fight the roles of their own server: one of another is no one to be found.
TEST_F(StandinPushesAway, ThePuppetEventsFightsAreWithRolesOfTheOwnServer) {
    Wire& home = *homeWire;
    // The event runs from 16:00.
    clock.advance(4 * 3600 + 60);

    EXPECT_TRUE(home.ask(M_KLSZ::chalPlayer, server.player("ann").roleId()).has_value()) << "one of the own";
    // Once the cooldown after a fight has run.
    clock.advance(30);
    EXPECT_FALSE(home.ask(M_KLSZ::chalPlayer, awayRole).has_value()) << "a role of another server";
}

// The tokens that alliances fight over are their server's own: each server's are dealt among its alliances, and an
// alliance of another neither sees who holds them nor takes them.
TEST_F(StandinPushesAway, TheAlliancesTokensAreTheirServersOwn) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    standin::Player& veteran = server.player("veteran");
    server.run([&] {
        standin::takeOverAlliance(veteran);
        standin::joinAlliance(*awayPlayer, standin::allianceStandings(standin::kFirstServerId).front().guildId);
    });
    // The veteran's alliance bears a name that none of the other server bears.
    ASSERT_EQ(home.answer(M_Guild::changeGuildName, std::string("云中阁")), SystemError::success);
    const std::optional<M_Lingfu::Info> held = home.ask(M_Lingfu::reqGuildLingfuInfo);
    ASSERT_TRUE(held && !held->lingfuList->empty());
    const std::optional<M_Lingfu::RecordList> records = home.ask(M_Lingfu::reqLingfuRecords);
    ASSERT_TRUE(records.has_value());

    const std::optional<M_Lingfu::Info> awayHeld = away.ask(M_Lingfu::reqGuildLingfuInfo);
    ASSERT_TRUE(awayHeld.has_value());
    EXPECT_EQ(*awayHeld->lingfuList, *held->lingfuList) << "dealt on its server as on the veteran's";
    const std::optional<M_Lingfu::TokenList> all = away.ask(M_Lingfu::reqAllLingfu);
    ASSERT_TRUE(all.has_value());
    for (const M_Lingfu::Token& token : *all->list) {
        EXPECT_NE(token.guildName.orElse(""), "云中阁") << "token " << *token.lingfuId;
        away.answer(M_Lingfu::lootLingFu, *token.lingfuId);
    }
    const std::optional<M_Lingfu::Info> heldAfter = home.ask(M_Lingfu::reqGuildLingfuInfo);
    const std::optional<M_Lingfu::RecordList> recordsAfter = home.ask(M_Lingfu::reqLingfuRecords);
    ASSERT_TRUE(heldAfter && recordsAfter);
    EXPECT_EQ(encodeBody(*heldAfter), encodeBody(*held)) << "the veteran's tokens";
    EXPECT_EQ(encodeBody(*recordsAfter), encodeBody(*records)) << "the veteran's records";
}

// The arena's ladder is its server's own: a role of another server neither sees the veteran among its leaders nor
// takes his rank, and comes in at the foot of its own server's ladder.
TEST_F(StandinPushesAway, TheArenasLadderIsItsServersOwn) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    const RoleId veteranId(server.player("veteran").roleId());
    const std::optional<M_RankedGame::ChallengeList> own = home.ask(M_RankedGame::reqChallengeList);
    ASSERT_TRUE(own.has_value());
    const std::int64_t rank = *own->myRank;

    const std::optional<M_RankedGame::RankList> leaders = away.ask(M_RankedGame::getRankList);
    ASSERT_TRUE(leaders.has_value());
    for (const M_RankedGame::PlayerRow& entry : *leaders->list) {
        EXPECT_NE(entry.playerData->nickname.orElse(""), "云中客") << "among the leaders";
    }
    EXPECT_EQ(away.answer(M_RankedGame::challenge, {.crank = rank, .roleId = veteranId}),
              RankedGameError::rankChangeRefresh);
    const std::optional<M_RankedGame::ChallengeList> after = home.ask(M_RankedGame::reqChallengeList);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(*after->myRank, rank) << "the veteran's rank";
}

// The kill-star boss comes to each server on its own: a role of another server sees neither the veteran's damage in its
// ranking nor his lines in its records.
TEST_F(StandinPushesAway, TheKillStarBossIsEachServersOwn) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    const std::int64_t veteranId = server.player("veteran").roleId();
    // The daily boss stands from 19:00.
    clock.advance(7 * 3600 + 60);
    ASSERT_TRUE(home.ask(M_KillStar::chanenge).has_value());
    const auto ranks = [](const M_Homeland::KillStarPart& record) {
        std::vector<std::int64_t> ranked;
        for (const M_Homeland::KillStarRank& entry : *record.roleRankList) ranked.push_back(entry.roleId->value());
        return ranked;
    };
    const std::optional<M_Homeland::KillStarPart> own = home.ask(M_KillStar::reqOpenSysData);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(std::ranges::count(ranks(*own), veteranId), 1);

    const std::optional<M_Homeland::KillStarPart> seen = away.ask(M_KillStar::reqOpenSysData);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(std::ranges::count(ranks(*seen), veteranId), 0) << "the veteran in its ranking";
    EXPECT_EQ(seen->records->size() + 1, own->records->size()) << "his line in its records";
}

// The ghosts come out into the homelands of each server on their own: one that the veteran drives off still waits for
// the roles of another server.
TEST_F(StandinPushesAway, TheGhostsAreEachServersOwn) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    // The ghosts come out at 20:00.
    clock.advance(8 * 3600 + 60);
    const auto ghostOne = [](const std::optional<M_ZhuoGui::GhostData>& data) {
        EXPECT_TRUE(data.has_value());
        std::optional<M_ZhuoGui::Ghost> found;
        for (const M_ZhuoGui::Ghost& ghost : data ? *data->ghosts : std::vector<M_ZhuoGui::Ghost>{}) {
            if (ghost.idx == 1) found = ghost;
        }
        return found;
    };
    const std::optional<M_ZhuoGui::Ghost> ghost = ghostOne(home.ask(M_ZhuoGui::getGhostData));
    ASSERT_TRUE(ghost.has_value());
    const std::optional<M_ZhuoGui::FightResult> fought =
        home.ask(M_ZhuoGui::startBattle, {.hlRoleId = ghost->roleId, .mIndex = 1, .idx = 1});
    ASSERT_TRUE(fought.has_value());
    ASSERT_EQ(*fought->ret, 2) << "the veteran wins";
    EXPECT_EQ(ghostOne(home.ask(M_ZhuoGui::getGhostData))->flag.orElse(0), 2) << "driven off at home";
    EXPECT_EQ(ghostOne(away.ask(M_ZhuoGui::getGhostData))->flag.orElse(0), 1) << "out on the other server";
}

// The evil invasion is fought on each server on its own: what the veteran does in it shows in no log of another
// server, and a made-up player whom he fought is protected from him alone, not from the roles of another server.
TEST_F(StandinPushesAway, TheEvilInvasionIsEachServersOwn) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    // The bo of the other server sits in an alliance of the veteran's name there; the one they fight sits in another.
    const std::int64_t target = server.run([&] {
        const std::string own = standin::allianceNameOf(standin::allianceOfRole(server.player("veteran").roleId()));
        for (const standin::AllianceStanding& standing : standin::allianceStandings(standin::kFirstServerId)) {
            if (*standing.guild.guildName == own) standin::joinAlliance(*awayPlayer, standing.guildId);
        }
        for (const standin::Stranger& stranger : standin::strangers()) {
            if (stranger.player.guildName.has() && *stranger.player.guildName != own) {
                return stranger.player.roleId->value();
            }
        }
        return std::int64_t{0};
    });
    ASSERT_NE(target, 0);
    // The event runs from 16:00.
    clock.advance(4 * 3600 + 60);
    ASSERT_TRUE(home.ask(M_KLSZ::challenge).has_value());
    ASSERT_TRUE(home.ask(M_KLSZ::chalPlayer, target).has_value());
    const auto logged = [](const std::optional<M_KLSZ::ClientData>& data) {
        EXPECT_TRUE(data.has_value());
        int lines = 0;
        for (const M_KLSZ::LogRecord& record : data ? *data->records : std::vector<M_KLSZ::LogRecord>{}) {
            lines += std::ranges::count(*record.data, std::string("云中客")) > 0 ? 1 : 0;
        }
        return lines;
    };
    EXPECT_EQ(logged(home.ask(M_KLSZ::reqClientData)), 2);
    EXPECT_EQ(logged(away.ask(M_KLSZ::reqClientData)), 0) << "in the other server's log";
    EXPECT_EQ(away.answer(M_KLSZ::chalPlayer, target), SystemError::success) << "protected on the other server";
}

// The made-up players sit on every server, but the roles of each find their homelands and stalls as they alone left
// them: a relic that the veteran picks in a made-up friend's homeland, and goods that he buys from its stall, are still
// there for a role of another server who has befriended the same one.
TEST_F(StandinPushesAway, WhatARoleTakesFromAMadeUpFriendIsGoneOnItsServerAlone) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    const std::int64_t friendId = server.run([] { return standin::strangers().at(0).player.roleId->value(); });
    ASSERT_TRUE(away.ask(M_Relation::applicationFriend, {.roleId = RoleId(friendId)}).has_value());
    // The made-up player agrees a few seconds later.
    clock.advance(4);
    away.readAll();
    const auto relicsOf = [&](Wire& wire) {
        std::vector<std::int64_t> relics;
        const std::optional<M_Homeland::HomelandData> data = wire.ask(M_Homeland::reqFriendHomeland, RoleId(friendId));
        EXPECT_TRUE(data.has_value());
        for (const M_Homeland::Relic& relic : data ? *data->relics : std::vector<M_Homeland::Relic>{}) {
            relics.push_back(*relic.relicId);
        }
        return relics;
    };
    const std::vector<std::int64_t> relics = relicsOf(home);
    ASSERT_FALSE(relics.empty());
    ASSERT_TRUE(home.ask(M_Homeland::pickupRelic, {.relicId = relics.front(), .friendId = RoleId(friendId)}));
    EXPECT_EQ(relicsOf(home).size() + 1, relics.size());
    EXPECT_EQ(relicsOf(away), relics) << "the relics on the other server";

    const auto shelfOf = [&](Wire& wire) {
        const std::optional<M_HomelandTrade::TradeInfo> info =
            wire.ask(M_HomelandTrade::getTradeInfo, RoleId(friendId));
        EXPECT_TRUE(info && !info->sellList->empty());
        return info && !info->sellList->empty() ? info->sellList->front() : M_HomelandTrade::Slot{};
    };
    const M_HomelandTrade::Slot listed = shelfOf(home);
    ASSERT_GT(listed.count.orElse(0), 1);
    ASSERT_TRUE(home.ask(M_HomelandTrade::buyGoods,
                         {.goodsId = *listed.goodsId, .count = 1, .index = 1, .friendId = RoleId(friendId)}));
    EXPECT_EQ(shelfOf(home).count.orElse(0), *listed.count - 1);
    EXPECT_EQ(shelfOf(away).count.orElse(0), *listed.count) << "the stall on the other server";
}

// The ten-formations tower ranks each server's roles on their own: the veteran's run of a day stands in his server's
// ranking of the next, not in that of another server, whose rewards go by its own places.
TEST_F(StandinPushesAway, TheTowersRankingIsEachServersOwn) {
    Wire& home = *homeWire;
    Wire& away = *awayWire;
    // The veteran is half way through the tower today.
    standin::Player& veteran = server.player("veteran");
    clock.advance(24 * 3600);
    const auto ranked = [&](Wire& wire) {
        const std::optional<M_ShiJueZhen::Data> data = wire.ask(M_ShiJueZhen::getData);
        EXPECT_TRUE(data.has_value());
        return data ? std::ranges::count(*data->rankList, RoleId(veteran.roleId()), &M_ShiJueZhen::RankRow::roleId) : 0;
    };
    EXPECT_EQ(ranked(home), 1);
    EXPECT_EQ(ranked(away), 0) << "in the other server's ranking";
}

// A member who goes in and out of a treasure, a chief who hands a post to and fro, a player who joins a team and leaves
// it again: each change is told to the others at once, but a member whose link is down is left only the newest state
// of each thing waiting, and the changes since, so that he comes back to it whole and in order.
TEST_F(StandinPushes, TogglesLeaveAnAwayPeerOnlyTheNewestStateOfEachThing) {
    makeAlliance();
    server.run([&] { standin::grant(server.player("veteran"), {{GoodsId(100002), 1000 * kFlood}}); });
    Wire chief(server, "veteran");
    Wire ann(server, "ann");
    Wire di(server, "di");
    const RoleId boId(server.player("bo").roleId());
    const RoleId diId(server.player("di").roleId());
    const std::int64_t treasure = treasureOf(di);
    ASSERT_NE(treasure, 0);
    ASSERT_TRUE(di.ask(M_GodTreasure::enterTreasure, {.id = treasure}).has_value());
    ASSERT_TRUE(di.ask(M_GodTreasure::leaveTreasure, treasure).has_value());
    const std::optional<M_ZWG::Team> team = chief.ask(M_ZWG::createTeam, 1);
    ASSERT_TRUE(team.has_value());
    ASSERT_TRUE(ann.ask(M_ZWG::joinTeam, {.teamUid = *team->teamUid}).has_value());
    ann.readAll();

    ann.leave();
    floodWith(server, di, kFlood, [&](int n) {
        if (n % 2 == 0) return di.send(M_GodTreasure::enterTreasure, {.id = treasure});
        di.send(M_GodTreasure::leaveTreasure, treasure);
    });
    floodWith(server, chief, kFlood, [&](int n) {
        chief.send(M_Guild::appoint, {.memberId = n % 2 == 0 ? diId : boId, .posType = GuildConst::VICE_CHIEF});
    });
    floodWith(server, di, kFlood, [&](int n) {
        if (n % 2 == 0) return di.send(M_ZWG::joinTeam, {.teamUid = *team->teamUid});
        di.send(M_ZWG::leaveTeam, {});
    });
    const auto nameOf = [](int n) { return fmt::format("云中{}", n % 2 == 0 ? "阁" : "楼"); };
    floodWith(server, chief, kFlood, [&](int n) { chief.send(M_Guild::changeGuildName, nameOf(n)); });
    ASSERT_EQ(ann.comeBack(), SystemError::success) << "the session goes on";
    const std::vector<Packet> missed = ann.readAll();

    EXPECT_EQ(countOf(missed, M_GodTreasure::onEnter) + countOf(missed, M_GodTreasure::onLeave), 1) << "treasure";
    EXPECT_EQ(countOf(missed, M_Guild::onSynGuildData), 1) << "posts";
    EXPECT_EQ(countOf(missed, M_ZWG::onOtherJoinTeam), 1) << "the team";
    EXPECT_EQ(countOf(missed, M_ZWG::onMemberLeave), 1) << "a leave since";
    std::vector<std::string> renamed;
    for (const Packet& packet : missed) {
        M_Role::roleDetailInfo changes;
        if (packet.messageId != M_Role::onDataChange.id) continue;
        ASSERT_TRUE(decodeBody(packet.unpackBody().value_or(""), changes));
        if (changes.guildName.has()) renamed.push_back(*changes.guildName);
    }
    EXPECT_EQ(renamed, std::vector<std::string>{nameOf(kFlood - 1)}) << "the alliance's name";
    // The ids follow one another, as the client checks them, and the newest state is the one waiting.
    for (size_t n = 1; n < missed.size(); ++n) EXPECT_EQ(missed[n].serial, nextSerial(missed[n - 1].serial)) << n;
    const auto posts = std::ranges::find(missed | std::views::reverse, M_Guild::onSynGuildData.id, &Packet::messageId);
    ASSERT_NE(posts, (missed | std::views::reverse).end());
    M_Guild::GuildDetails details;
    ASSERT_TRUE(decodeBody(posts->unpackBody().value_or(""), details));
    EXPECT_EQ(details.viceChief->value(), boId.value()) << "the last vice chief";

    // A member online hears of each change as it is made.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(di.ask(M_GodTreasure::enterTreasure, {.id = treasure}).has_value());
        EXPECT_EQ(countOf(ann.readAll(), M_GodTreasure::onEnter), 1);
        ASSERT_TRUE(di.ask(M_GodTreasure::leaveTreasure, treasure).has_value());
        EXPECT_EQ(countOf(ann.readAll(), M_GodTreasure::onLeave), 1);
    }
}

}  // namespace
}  // namespace cloudstep
