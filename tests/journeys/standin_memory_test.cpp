// The stand-in keeps for its clients what a server keeps, however much they send it over the socket: a channel's
// history and a conversation are the lines that a channel shows, a role away from the game has no pushes queued
// without end, a connection that reads nothing of its answers is closed, and requests with ever new keys keep no more
// than a server keeps. None of its bounds turns on a player: connections that never log in cost none his link, one
// account's roles on every server keep what one role may, and the developers' accounts log in past any flood.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <numeric>
#include <ranges>

#include "game/base/goods/bag_const.h"
#include "game/social/chat/chat_const.h"
#include "game/social/mail/mail_const.h"
#include "game/stores/role/vip.h"
#include "net/net_proto.h"
#include "pb/auth.h"
#include "pb/bag.h"
#include "pb/chat.h"
#include "pb/errors/httpresultcode.h"
#include "pb/errors/system.h"
#include "pb/gamesetup.h"
#include "pb/guild.h"
#include "pb/homeland.h"
#include "pb/killstar.h"
#include "pb/klsz.h"
#include "pb/mail.h"
#include "pb/relation.h"
#include "pb/role.h"
#include "pb/zhuogui.h"
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/json.h"
#include "platform/lifetime.h"
#include "platform/md5.h"
#include "platform/services.h"
#include "platform/tcp_socket.h"
#include "platform/utf8.h"
#include "runtime/settings.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/chat.h"
#include "standin/features/guild.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "standin/server.h"
#include "support/game/wire.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace cloudstep {
namespace {

using namespace ChatConst;

// 900001 is one of the made-up players who talk.
constexpr std::int64_t kTalker = 900001;
// Enough to grow a server that keeps every line by many MiB, and few enough for the sanitizers.
constexpr int kFlood = 20000;
constexpr double kAFewMiB = 3;

double heapMiB() {
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
}

// Sends the request, reading nothing, a few at a time until the heap has grown by that many MiB, as the server holds
// for the link what its kernel's buffers no longer take, or the most have been sent.
template <class Body, class Reply>
void floodUnread(standin::Server& server, Wire& wire, Request<Body, Reply> message,
                 const std::type_identity_t<Body>& body, double mib, int most) {
    const double start = heapMiB();
    for (int sent = 0; sent < most && heapMiB() - start < mib; ++sent) {
        wire.send(message, body);
        if (sent % 4 == 3) server.poll();
    }
    server.poll();
}

// Sends that many private lines from one wire to the role of another as fast as the server takes them, both wires
// reading what comes; `before` runs before the n-th.
void sayTo(
    standin::Server& server, Wire& sender, Wire& receiver, std::int64_t receiverId, int count,
    const std::function<void(int)>& before = [](int) {}) {
    const M_Chat::Line line{.messageType = Channel::P2P, .content = "道友可在？", .receiverId = RoleId(receiverId)};
    for (int said = 0; said < count; ++said) {
        before(said);
        sender.send(M_Chat::sendMessage, line);
        if (said % 16 != 15) continue;
        server.poll();
        sender.read();
        receiver.read();
    }
}

// Logs in to the account service with each name, as the login window does, a few at a time; gives the error code of
// each.
std::vector<std::int64_t> logInOverHttp(standin::Server& server, const std::vector<std::string>& names) {
    constexpr size_t kAtOnce = 8;
    HttpClient client;
    Owner owner;
    const std::string sign = md5Hex("1login" + globalSettings().API_KEY);
    size_t sent = 0;
    size_t answered = 0;
    std::vector<std::int64_t> codes(names.size(), -1);
    while (answered < names.size()) {
        for (; sent < names.size() && sent - answered < kAtOnce; ++sent) {
            const HttpFields fields{{"method", "login"},          {"pid", "1"},     {"sign", sign}, {"noSdkLogin", "1"},
                                    {"accountName", names[sent]}, {"pwd", "123456"}};
            client.post(server.url("/auth"), fields, owner.guard([&, sent](const HttpResponse& answer) {
                EXPECT_EQ(answer.status, 200);
                const std::optional<Json> envelope = Json::tryParse(answer.body);
                if (envelope) codes[sent] = (*envelope)["errorCode"].asInt64(-1);
                ++answered;
            }));
        }
        client.poll();
        server.poll();
    }
    return codes;
}

class StandinMemory : public testing::Test {
protected:
    M_Chat::Line line(int channel) const {
        M_Chat::Line said{.messageType = channel, .content = "道友请留步，一同去百鬼洞如何？#12#"};
        if (channel == Channel::P2P) said.receiverId = RoleId(kTalker);
        return said;
    }

    // A role for each account, made before its first login.
    void makeRoles(std::initializer_list<const char*> accounts) {
        for (const char* account : accounts) server.player(account);
    }

    // The account's role at a level and VIP level whose lines to the world wait for no cooldown.
    void unpaced(const char* account) {
        standin::Player& role = server.player(account);
        server.run([&] {
            standin::changeRole(role, {.level = 60, .vipLevel = 15});
            EXPECT_EQ(chatCdOf(standin::levelOf(role), standin::vipLevelOf(role)), 0);
        });
    }

    // The account's roles on every server that is open, each logged in, and made unless they are there.
    std::vector<Wire> rolesOnEveryServer(const std::string& account, bool made = false) {
        std::vector<Wire> roles;
        for (std::int64_t serverId = standin::kFirstServerId; serverId <= standin::kHomeServerId; ++serverId) {
            if (serverId == standin::kStoppedServerId) continue;
            Wire& wire = roles.emplace_back(server, account, serverId);
            if (!made) {
                EXPECT_TRUE(wire.ask(M_Auth::createRole, {.gender = 1}).has_value());
            }
        }
        return roles;
    }

    // All that the wire is sent until the server has no more for it, a tenth of a second passing between its polls, as
    // others' lines go no faster than a player reads.
    std::vector<Packet> readAllAsTimePasses(Wire& wire) {
        std::vector<Packet> packets;
        for (int round = 0; round < 2000; ++round) {
            for (Packet& packet : wire.readAll()) packets.push_back(std::move(packet));
            if (server.isIdle()) break;
            clock.advance(0.1);
        }
        return packets;
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

TEST_F(StandinMemory, AConversationKeepsTheLinesThatAChannelShows) {
    makeRoles({"ann"});
    Wire ann(server, "ann");
    // What a server keeps of the answers and pushes of a login is full by then.
    ann.flood(M_Chat::sendMessage, line(Channel::P2P), 2000);
    const double before = heapMiB();
    ann.flood(M_Chat::sendMessage, line(Channel::P2P), kFlood);
    const double after = heapMiB();
    fmt::print("{} private lines: {:.1f} MiB before, {:.1f} MiB after\n", kFlood, before, after);
    EXPECT_LT(after - before, kAFewMiB);

    const std::optional<M_Chat::P2pMsgCache> cache = ann.ask(M_Chat::getP2pMsgCache);
    ASSERT_TRUE(cache && !cache->list->empty());
    EXPECT_EQ(cache->list->front().messageList->size(), MAX_MSG_NUM);
    EXPECT_EQ(*cache->list->front().messageList->back().content, *line(Channel::P2P).content);
}

// A player founds an alliance, fills its channel with long lines and leaves it, which ends it, and founds the next once
// the wait after a leave has run, again and again: what its channel said goes with it, and the next alliance's
// channel begins empty.
TEST_F(StandinMemory, AlliancesFoundedAndEndedKeepNoneOfTheirLines) {
    constexpr int kAlliances = 200;
    constexpr std::int64_t kFounding = 200;
    makeRoles({"ann"});
    unpaced("ann");
    server.run([&] { standin::grant(server.player("ann"), {{GoodsId(100002), kFounding * (kAlliances + 1)}}); });
    Wire ann(server, "ann");
    const auto longLine = [](int said) {
        std::string content;
        for (int n = 0; n < MAX_UTF8_STR; ++n) utf8::append(content, U'\u4e00' + (said * MAX_UTF8_STR + n) % 20000);
        return M_Chat::Line{.messageType = Channel::UNION, .content = content};
    };
    const auto foundAndEnd = [&](int n) {
        ASSERT_TRUE(ann.ask(M_Guild::createGuild,
                            {.guildName = fmt::format("道盟{}", n), .declaration = "同心同德", .icon = 1}));
        ann.floodEach(M_Chat::sendMessage, longLine, MAX_MSG_NUM);
        const std::optional<M_Chat::RecentMsg> history =
            ann.ask(M_Chat::getRecentMsg, static_cast<std::int64_t>(Channel::UNION));
        ASSERT_TRUE(history && !history->messageList->empty());
        ASSERT_EQ(ann.answer(M_Guild::leaveGuild), 0);
        clock.advance(24 * 3600 + 1);
    };
    foundAndEnd(0);
    const double before = heapMiB();
    for (int n = 1; n <= kAlliances; ++n) foundAndEnd(n);
    const double after = heapMiB();
    fmt::print("{} alliances founded and ended: {:.1f} MiB before, {:.1f} MiB after\n", kAlliances, before, after);
    EXPECT_LT(after - before, kAFewMiB);

    ASSERT_TRUE(ann.ask(M_Guild::createGuild, {.guildName = "新道盟", .declaration = "同心同德", .icon = 1}));
    const std::optional<M_Chat::RecentMsg> fresh =
        ann.ask(M_Chat::getRecentMsg, static_cast<std::int64_t>(Channel::UNION));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->messageList->empty());
}

// A chief renames his alliance again and again, each time paying for it: its log keeps the lines that a channel shows,
// the newest last.
TEST_F(StandinMemory, AnAlliancesLogKeepsItsNewestLines) {
    constexpr int kRenames = 300;
    makeRoles({"veteran"});
    server.run([&] {
        standin::Player& chief = server.player("veteran");
        standin::takeOverAlliance(chief);
        standin::grant(chief, {{GoodsId(100002), 1000 * kRenames}});
    });
    Wire chief(server, "veteran");
    chief.floodEach(
        M_Guild::changeGuildName, [](int n) { return fmt::format("云中{}", n % 2 == 0 ? "阁" : "楼"); }, kRenames);
    const std::optional<M_Guild::LogLines> log = chief.ask(M_Guild::reqGuildDTS);
    ASSERT_TRUE(log && !log->list->empty());
    EXPECT_EQ(log->list->size(), MAX_MSG_NUM);
    EXPECT_EQ(log->list->back().substr(log->list->back().size() - std::string("云中楼").size()), "云中楼");
}

// A chief writes to his members again and again, each letter paid from the alliance's funds: each member keeps his
// newest letters, as many as a conversation keeps, and so loads no more of them as he enters the game.
TEST_F(StandinMemory, AMemberKeepsHisNewestLetters) {
    constexpr int kLetters = 150;
    makeRoles({"veteran", "bo"});
    server.run([&] {
        standin::Player& chief = server.player("veteran");
        standin::takeOverAlliance(chief);
        standin::joinAlliance(server.player("bo"), standin::allianceIdOf(chief));
    });
    Wire chief(server, "veteran");
    Wire bo(server, "bo");
    chief.floodEach(
        M_Guild::sendMessage, [](int n) { return fmt::format("第{}封书信", n); }, kLetters);
    const std::optional<M_Mail::MailList> letters = bo.ask(M_Mail::getMails, MailType::LETTER);
    ASSERT_TRUE(letters && !letters->list->empty());
    EXPECT_EQ(letters->list->size(), MAX_MSG_NUM);
    EXPECT_EQ(
        std::ranges::count_if(*letters->list, [](const M_Mail::Mail& mail) { return *mail.content == "第149封书信"; }),
        1)
        << "the newest";
}

// A friend visits the veteran's homeland every day for months: what the homeland keeps of friends' deeds, its visitors
// and its friends' events, is the newest that a conversation keeps.
TEST_F(StandinMemory, AHomelandKeepsItsNewestVisits) {
    constexpr int kDays = 120;
    makeRoles({"veteran", "bo"});
    Wire veteran(server, "veteran");
    Wire bo(server, "bo");
    const RoleId veteranId(server.player("veteran").roleId());
    ASSERT_TRUE(bo.ask(M_Relation::applicationFriend, {.roleId = veteranId}).has_value());
    ASSERT_TRUE(veteran.ask(M_Relation::agreeApplicationFriend, RoleId(server.player("bo").roleId())).has_value());
    for (int day = 0; day < kDays; ++day) {
        clock.advance(24 * 3600);
        ASSERT_TRUE(bo.ask(M_Homeland::visitFriendDisc, {.friendId = veteranId, .answer = 1}).has_value()) << day;
    }
    const std::optional<M_Homeland::Visitors> visitors = veteran.ask(M_Homeland::reqVisitorRecord);
    const std::optional<M_Homeland::FriendEvents> events = veteran.ask(M_Homeland::reqFriendEvents);
    ASSERT_TRUE(visitors && events);
    EXPECT_EQ(visitors->list->size(), MAX_MSG_NUM);
    EXPECT_EQ(events->list->size(), MAX_MSG_NUM);
    EXPECT_EQ(*visitors->list->back().time, server.run([] { return standin::now(); })) << "the newest visit";
}

// Other players talk to a role whose link is down: once it is back, the role is given every line that it missed, in
// order, unless there were more than it keeps; then its session has ended, and its reconnection is refused, so
// that its client logs in anew in place of waiting for ever for what nobody can give it. Each of them leaves it no more
// than the newest lines that their conversation keeps, so that it takes many.
TEST_F(StandinMemory, ARoleAwayIsGivenAllItIsOwedAndOthersNewestLinesOrItsReconnectionIsRefused) {
    makeRoles({"ann"});
    standin::Player& annRole = server.player("ann");
    std::vector<standin::Player*> talkers;
    for (size_t n = 0; n <= 2 * standin::Mailbox::kept / MAX_MSG_NUM; ++n) {
        talkers.push_back(&server.player(fmt::format("talker{}", n)));
    }
    Wire ann(server, "ann");
    const M_Chat::Line toAnn{
        .messageType = Channel::P2P, .content = "道友可在？", .receiverId = RoleId(annRole.roleId())};
    // What the server tells her of her own, among twice as many lines of others, each talker saying as many as a
    // conversation keeps before the next begins.
    const auto meanwhile = [&](int owed) {
        server.run([&] {
            for (int n = 0; n < owed; ++n) {
                annRole.push(M_Role::onDataChange, {.fightPoint = n + 1});
                for (const int said : {2 * n, 2 * n + 1}) {
                    standin::speak(*talkers[static_cast<size_t>(said) / MAX_MSG_NUM], toAnn);
                }
            }
        });
    };
    for (const int owed : {100, static_cast<int>(standin::Mailbox::kept)}) {
        SCOPED_TRACE(owed);
        ann.leave();
        meanwhile(owed);
        const int missed = standin::Server::lastPushId(annRole);
        EXPECT_EQ(ann.comeBack(), SystemError::success);
        std::vector<int> serials;
        std::vector<std::int64_t> fightPoints;
        size_t lines = 0;
        for (int round = 0; round < 100; ++round) {
            server.poll();
            for (const Packet& packet : ann.read()) {
                serials.push_back(packet.serial);
                lines += packet.messageId == M_Chat::onMessageCast.id ? 1 : 0;
                M_Role::roleDetailInfo changes;
                if (packet.messageId == M_Role::onDataChange.id &&
                    decodeBody(packet.unpackBody().value_or(""), changes) && changes.fightPoint.has()) {
                    fightPoints.push_back(*changes.fightPoint);
                }
            }
        }
        ASSERT_EQ(fightPoints.size(), static_cast<size_t>(owed));
        EXPECT_EQ(fightPoints.back(), owed);
        EXPECT_EQ(lines, standin::LineBound::waiting);
        ASSERT_FALSE(serials.empty());
        EXPECT_EQ(serials.back(), missed);
        EXPECT_TRUE(std::ranges::adjacent_find(serials, [](int a, int b) { return b != nextSerial(a); }) ==
                    serials.end());
    }
    ann.leave();
    meanwhile(static_cast<int>(standin::Mailbox::kept) + 1);
    EXPECT_EQ(ann.comeBack(), SystemError::failReConnect);
    Wire again(server, "ann");
    EXPECT_TRUE(again.ask(M_Auth::heartbeat).has_value());
}

// A client that lost with its link more of others' lines than the server keeps asks for the pushes after the last that
// came: those lines are lossy for it, so it is given what it is owed and the newest of them, the ids in turn, and its
// session goes on.
TEST_F(StandinMemory, AClientThatLostMoreOfOthersLinesThanAreKeptIsGivenTheRestAndGoesOn) {
    const int kLines = 3 * static_cast<int>(standin::Mailbox::kept) / 2;
    makeRoles({"ann", "bo"});
    standin::Player& annRole = server.player("ann");
    Wire ann(server, "ann");
    Wire bo(server, "bo");
    int last = 0;
    for (const Packet& packet : ann.readAll()) last = packet.serial;
    std::int64_t owed = 0;
    sayTo(server, bo, ann, annRole.roleId(), kLines, [&](int said) {
        if (said % 100 == 1) server.run([&] { annRole.push(M_Role::onDataChange, {.fightPoint = ++owed}); });
    });
    // All of it came to her socket, and she lost it with her link.
    readAllAsTimePasses(ann);
    ann.leave();
    ASSERT_EQ(ann.comeBack(), SystemError::success);
    ASSERT_EQ(ann.answer(M_Auth::reqMissingPush, std::int64_t{last}), SystemError::success) << "the session goes on";
    std::vector<int> serials;
    std::vector<std::int64_t> fightPoints;
    for (const Packet& packet : readAllAsTimePasses(ann)) {
        serials.push_back(packet.serial);
        M_Role::roleDetailInfo changes;
        if (packet.messageId == M_Role::onDataChange.id && decodeBody(packet.unpackBody().value_or(""), changes)) {
            fightPoints.push_back(*changes.fightPoint);
        }
    }
    std::vector<std::int64_t> allOwed(static_cast<size_t>(owed));
    std::iota(allOwed.begin(), allOwed.end(), 1);
    EXPECT_EQ(fightPoints, allOwed);
    ASSERT_FALSE(serials.empty());
    EXPECT_EQ(serials.front(), nextSerial(last));
    EXPECT_TRUE(std::ranges::adjacent_find(serials, [](int a, int b) { return b != nextSerial(a); }) == serials.end());
    EXPECT_EQ(serials.back(), standin::Server::lastPushId(annRole));
    EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value());
}

// A request whose answer was lost with the link, sent again after the pushes that the client missed were given it
// renumbered past others' forgotten lines: the pushes of its answer come again under the ids that they were given
// last, so that the client, which takes a push whose id follows its last as new, neither takes one twice nor misses
// the one that the server numbers next.
TEST_F(StandinMemory, ARequestSentAgainAfterItsPushesWereRenumberedBringsThemUnderTheirNewIds) {
    // Just enough of others' lines before the answer that as many are forgotten as are kept from the answer's push on.
    const int before = static_cast<int>(standin::Mailbox::kept) + 1;
    constexpr int kAfter = 10;
    makeRoles({"ann", "bo"});
    standin::Player& annRole = server.player("ann");
    Wire ann(server, "ann");
    Wire bo(server, "bo");
    int last = 0;
    for (const Packet& packet : ann.readAll()) last = packet.serial;
    const auto linesToAnn = [&](int count) {
        sayTo(server, bo, ann, annRole.roleId(), count);
        bo.readAll();
        readAllAsTimePasses(ann);
    };
    linesToAnn(before);
    const M_Chat::Line toBo{
        .messageType = Channel::P2P, .content = "在，何事？", .receiverId = RoleId(server.player("bo").roleId())};
    ASSERT_EQ(ann.answer(M_Chat::sendMessage, toBo), SystemError::success);
    int ownId = 0;
    for (const Packet& packet : ann.read()) {
        if (packet.messageId == M_Chat::onMessageCast.id) ownId = packet.serial;
    }
    ASSERT_NE(ownId, 0) << "her own line is pushed to her";
    linesToAnn(kAfter);
    // All of it came to her socket, and she lost it with her link.
    ann.leave();
    ASSERT_EQ(ann.comeBack(), SystemError::success);
    ASSERT_EQ(ann.answer(M_Auth::reqMissingPush, std::int64_t{last}), SystemError::success);
    int clientLast = last;
    int renumbered = 0;
    for (const Packet& packet : readAllAsTimePasses(ann)) {
        ASSERT_EQ(packet.serial, nextSerial(clientLast));
        clientLast = packet.serial;
        M_Chat::Line line;
        if (packet.messageId == M_Chat::onMessageCast.id && decodeBody(packet.unpackBody().value_or(""), line) &&
            *line.content == "在，何事？") {
            renumbered = packet.serial;
        }
    }
    ASSERT_NE(renumbered, 0) << "her own line is among what she missed";
    ASSERT_NE(renumbered, ownId) << "the lines forgotten before it renumbered it";
    fmt::print("her own line went as {}, came again as {}; her last push {}\n", ownId, renumbered, clientLast);

    // Her client, which lost the answer, sends the request again under its id, before her reconnection and her asking
    // for what she missed, and then one more.
    ann.leap(kLargestSerial - 3);
    ASSERT_EQ(ann.answer(M_Chat::sendMessage, toBo), SystemError::success);
    ann.leap(2);
    M_Chat::Line next = toBo;
    next.content = "那便同去。";
    ASSERT_EQ(ann.answer(M_Chat::sendMessage, next), SystemError::success);
    // As the client takes pushes: one whose id follows the last is new, any other is let go.
    std::vector<std::string> taken;
    for (const Packet& packet : readAllAsTimePasses(ann)) {
        if (packet.serial != nextSerial(clientLast)) continue;
        clientLast = packet.serial;
        M_Chat::Line line;
        if (packet.messageId == M_Chat::onMessageCast.id && decodeBody(packet.unpackBody().value_or(""), line)) {
            taken.push_back(*line.content);
        }
    }
    EXPECT_EQ(taken, std::vector<std::string>{"那便同去。"}) << "her line sent again comes under the id it came with";
    EXPECT_EQ(clientLast, standin::Server::lastPushId(annRole));
}

// A session not heard from for longer than a client stays silent before it logs in anew cannot be resumed, whatever the
// client's clock made of the silence, as after a night in which its machine slept: its client starts anew.
TEST_F(StandinMemory, ASessionSilentForLongerThanAClientWaitsIsNotResumed) {
    makeRoles({"ann"});
    for (const auto& [seconds, code] : {std::pair{290, SystemError::success}, {310, SystemError::failReConnect}}) {
        SCOPED_TRACE(seconds);
        Wire ann(server, "ann");
        ann.leave();
        clock.advance(seconds);
        EXPECT_EQ(ann.comeBack(), code);
    }
    Wire again(server, "ann");
    EXPECT_TRUE(again.ask(M_Auth::heartbeat).has_value());
}

TEST_F(StandinMemory, RolesAwayFromTheGameHaveNoPushesQueuedWithoutEnd) {
    makeRoles({"ann", "bo", "cy", "di"});
    unpaced("ann");
    for (const char* account : {"bo", "cy", "di"}) const Wire away(server, account);
    Wire ann(server, "ann");
    ann.flood(M_Chat::sendMessage, line(Channel::WORLD), 2000);
    const double before = heapMiB();
    ann.flood(M_Chat::sendMessage, line(Channel::WORLD), kFlood);
    const double after = heapMiB();
    fmt::print("{} world lines, three roles away: {:.1f} MiB before, {:.1f} MiB after\n", kFlood, before, after);
    EXPECT_LT(after - before, kAFewMiB);

    const std::optional<M_Chat::RecentMsg> history = ann.ask(M_Chat::getRecentMsg, Channel::WORLD);
    ASSERT_TRUE(history.has_value());
    EXPECT_LE(history->messageList->size(), MAX_MSG_NUM);
}

// A link that logs in as another role leaves the first as its end would: she is offline, keeps of her own pushes what a
// role away keeps, and past them her session is over, so that a reconnection with her login is refused.
TEST_F(StandinMemory, ALinkLoggedInAsAnotherRoleLeavesTheFirstAsItsEndWould) {
    makeRoles({"ann", "bo"});
    standin::Player& annRole = server.player("ann");
    Wire link(server, "ann");
    const std::int64_t time = service<Clock>().wallMs() / 1000;
    const M_Auth::LoginRequest bo{
        .uid = "bo", .signTime = time, .token = server.tokenFor("bo", time), .sid = standin::kHomeServerId};
    EXPECT_TRUE(link.ask(M_Auth::login, bo).has_value());
    EXPECT_FALSE(standin::GameServer::isOnline(annRole));
    EXPECT_TRUE(standin::GameServer::isOnline(server.player("bo")));
    const double before = heapMiB();
    server.run([&] {
        for (int n = 0; n < kFlood; ++n) {
            annRole.push(M_Role::onDataChange, {.fightPoint = n + 1, .guildName = std::string(200, 'a')});
        }
    });
    server.poll();
    const double after = heapMiB();
    fmt::print("{} pushes of her own after another role's login on her link: {:.1f} MiB before, {:.1f} MiB after\n",
               kFlood, before, after);
    EXPECT_LT(after - before, kAFewMiB);
    EXPECT_EQ(link.comeBack(), SystemError::failReConnect);
    Wire again(server, "ann");
    EXPECT_TRUE(again.ask(M_Auth::heartbeat).has_value());
}

TEST_F(StandinMemory, AConnectionThatReadsNothingOfItsAnswersIsClosed) {
    makeRoles({"ann"});
    Wire(server, "ann").flood(M_Chat::sendMessage, line(Channel::P2P), MAX_MSG_NUM);
    Wire unread(server, "ann");
    const double before = heapMiB();
    // Each answer holds the whole conversation.
    unread.flood(M_Chat::getP2pMsgCache, {}, kFlood, false);
    const double after = heapMiB();
    fmt::print("{} unread answers: {:.1f} MiB before, {:.1f} MiB after\n", kFlood, before, after);
    EXPECT_LT(after - before, kAFewMiB);
    EXPECT_TRUE(unread.closedByServer());
}

// What a client can send again and again with a new key or to the same made-up player, each a request that a
// server answers without keeping more: a reconnection for accounts that never logged in, settings under new keys,
// the chief's recruit links, logins with new names, connections that never finish a request, and friend
// applications to a made-up player who has not answered yet.
TEST_F(StandinMemory, RequestsWithNewKeysOrRepeatedKeepNoMoreThanAServerKeeps) {
    struct Flood {
        const char* what;
        // Those whose requests would each keep less are sent more often.
        int times;
        std::function<void(Wire&, int)> send;
    };
    int named = 0;
    std::list<TcpSocket> held;
    // One of the made-up players whom the long-time player has not befriended, blocked or been asked by.
    const std::int64_t stranger = server.run([] { return standin::strangers().at(2).player.roleId->value(); });
    const std::vector<Flood> floods{
        {"reconnections for made-up accounts", kFlood,
         [](Wire& wire, int times) {
             wire.floodEach(
                 M_Auth::reconnect,
                 [](int n) {
                     return M_Auth::LoginRequest{
                         .uid = fmt::format("ghost{}", n), .token = "t", .sid = standin::kHomeServerId};
                 },
                 times);
         }},
        {"settings under new keys", kFlood,
         [](Wire& wire, int times) {
             wire.floodEach(
                 M_GameSetup::setGameSetup,
                 [](int n) { return M_GameSetup::Setup{.setupKey = 1000 + n, .stringParam = std::string(300, 'x')}; },
                 times);
         }},
        {"recruit links", 3 * kFlood,
         [](Wire& wire, int times) {
             const M_Guild::InviteLink link{
                 .content =
                     "<font color='#fff'>太虚观</font><font color='#fff'>云中客</font>诚邀道友<font>[加入]</font>"};
             wire.flood(M_Guild::sendInviteLink, link, times);
         }},
        {"logins with new long names", kFlood / 4,
         [&](Wire&, int times) {
             std::vector<std::string> names;
             for (int n = 0; n < times; ++n) names.push_back(fmt::format("{}{:05}", std::string(7900, 'a'), named++));
             logInOverHttp(server, names);
         }},
        {"connections that each send most of a long request", 400,
         [&](Wire& wire, int times) {
             // A request's length, the longest there is, and all but the end of it.
             const std::string partial = "\xff\xff" + std::string(60000, 'x');
             for (int opened = 0; opened < times; ++opened) {
                 // The chief's client beats its heart meanwhile.
                 clock.advance(0.01);
                 wire.ask(M_Auth::heartbeat);
                 TcpSocket& socket = held.emplace_back();
                 socket.connect("127.0.0.1", server.gamePort(), false);
                 for (int round = 0; round < 1000 && socket.state() == TcpSocket::State::Connecting; ++round) {
                     server.poll();
                 }
                 socket.send(partial);
                 server.poll();
                 // What the server closed is let go.
                 std::erase_if(held, [](TcpSocket& each) {
                     std::string bytes;
                     return !each.receive(bytes);
                 });
             }
         }},
        {"friend applications to a made-up player", 3 * kFlood,
         [stranger](Wire& wire, int times) {
             wire.flood(M_Relation::applicationFriend, {.roleId = RoleId(stranger)}, times);
         }},
    };
    makeRoles({"veteran"});
    server.run([&] { standin::takeOverAlliance(server.player("veteran")); });
    Wire chief(server, "veteran");
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        flood.send(chief, std::min(flood.times, 2000));
        const double before = heapMiB();
        flood.send(chief, flood.times);
        const double after = heapMiB();
        fmt::print("{} {}: {:.1f} MiB before, {:.1f} MiB after\n", flood.times, flood.what, before, after);
        EXPECT_LT(after - before, kAFewMiB);
    }
    const std::optional<M_GameSetup::SetupList> setup = chief.ask(M_GameSetup::getGameSetup);
    ASSERT_TRUE(setup.has_value());
    EXPECT_LE(setup->setupList->size(), 256u);
}

// Raw connections that each send a byte every 100 ms and never log in, connecting again whenever they are closed:
// the player who was playing keeps his link, one who comes meanwhile logs in and plays, and each of them is closed
// within a few seconds of connecting.
TEST_F(StandinMemory, ConnectionsThatNeverLogInCostNoPlayerHisLink) {
    constexpr int kRaw = 200;
    constexpr int kRounds = 150;
    struct Raw {
        TcpSocket socket;
        double openedAt = 0;
    };
    makeRoles({"ann", "bo"});
    Wire ann(server, "ann");
    double now = 0;
    double longestOpen = 0;
    int closed = 0;
    std::vector<Raw> raws(kRaw);
    const auto open = [&](Raw& raw) {
        raw.socket = {};
        raw.socket.connect("127.0.0.1", server.gamePort(), false);
        raw.openedAt = now;
    };
    for (Raw& raw : raws) open(raw);
    std::optional<Wire> bo;
    for (int round = 0; round < kRounds; ++round) {
        const bool flooding = round < kRounds - 70;
        clock.advance(0.1);
        now += 0.1;
        for (Raw& raw : raws) {
            std::string bytes;
            if (raw.socket.state() == TcpSocket::State::Connecting) continue;
            if (raw.socket.state() == TcpSocket::State::Connected && raw.socket.receive(bytes)) {
                raw.socket.send("\xff");
                continue;
            }
            if (raw.openedAt < 0) continue;
            ++closed;
            longestOpen = std::max(longestOpen, now - raw.openedAt);
            raw.openedAt = -1;
            if (flooding) open(raw);
        }
        server.poll();
        if (round % 20 == 19) {
            EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value()) << "ann's link, round " << round;
        }
        if (round == 40) bo.emplace(server, "bo");
        if (bo && round % 20 == 0) {
            EXPECT_TRUE(bo->ask(M_GameSetup::setGameSetup, {.setupKey = round, .setupParam = 1}).has_value());
        }
    }
    fmt::print("{} raw connections closed, each within {:.1f} s\n", closed, longestOpen);
    EXPECT_GT(closed, kRaw);
    EXPECT_TRUE(std::ranges::all_of(raws, [](const Raw& raw) { return raw.openedAt < 0; }));
    EXPECT_LE(longestOpen, 6.0);
    const std::optional<M_GameSetup::SetupList> setup = bo->ask(M_GameSetup::getGameSetup);
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(setup->setupList->size(), 6u);
}

// An account has a role on each server, and settings that a role may keep on one of them are too much for all.
TEST_F(StandinMemory, OneAccountsSettingsOverEveryServerKeepNoMoreThanAServerKeeps) {
    constexpr int kKeys = 8;
    std::vector<Wire> roles = rolesOnEveryServer("ann");
    const auto longSetting = [](int n) {
        return M_GameSetup::Setup{.setupKey = 1000 + n, .stringParam = std::string(60000, 'x')};
    };
    roles.front().floodEach(M_GameSetup::setGameSetup, longSetting, 1);
    const double before = heapMiB();
    for (Wire& wire : roles) wire.floodEach(M_GameSetup::setGameSetup, longSetting, kKeys);
    const double after = heapMiB();
    fmt::print("{} long settings on each of {} servers: {:.1f} MiB before, {:.1f} MiB after\n", kKeys, roles.size(),
               before, after);
    EXPECT_LT(after - before, kAFewMiB);

    // The bound is the account's own.
    makeRoles({"bo"});
    Wire bo(server, "bo");
    EXPECT_TRUE(bo.ask(M_GameSetup::setGameSetup, longSetting(0)).has_value());
}

// The pushes and answers that a role keeps for a reconnection are too many for an account's roles on every server.
TEST_F(StandinMemory, OneAccountsRolesOverEveryServerKeepNoMorePushesThanAFewRoles) {
    std::vector<Wire> roles = rolesOnEveryServer("ann");
    Wire& talker = roles.back();
    unpaced("ann");
    const double before = heapMiB();
    // Each role reads what it is sent as it comes, as a client does.
    for (int batch = 0; batch < 32; ++batch) {
        talker.flood(M_Chat::sendMessage, line(Channel::WORLD), 64);
        for (Wire& wire : roles) wire.read();
    }
    const double after = heapMiB();
    fmt::print("2048 world lines to {} roles of one account: {:.1f} MiB before, {:.1f} MiB after\n", roles.size(),
               before, after);
    EXPECT_LT(after - before, kAFewMiB);
}

// What a role may keep on one server, kept by the account's role on each, is too much for the account:
// conversations, the answers that a resent request gets again, and what their links hold while their clients leave
// answers unread. Each flood is sent by the first role, which the figure before holds, and then by every other.
TEST_F(StandinMemory, OneAccountsRolesOverEveryServerKeepNoMoreThanOneAccountMay) {
    constexpr int kTimes = 1100;
    // What each link leaves unread, below what one link may leave, once its kernel's buffers are full: the most
    // answers are far more than those take. An account's links leave no more than one may, in buffers that hold up to
    // twice what they keep.
    constexpr double kUnreadMiB = 3;
    constexpr int kMostUnread = 600;
    constexpr double kMostUnreadMiB = 2 * 4 + kAFewMiB;
    // The longest line that a channel takes, a new one each time, that no compression makes shorter.
    const auto longLine = [](int channel, std::int64_t receiver) {
        return [channel, receiver](int said) {
            std::string content;
            for (int n = 0; n < MAX_UTF8_STR; ++n) {
                utf8::append(content, U'\u4e00' + ((said * MAX_UTF8_STR + n) * 7919 + receiver) % 20000);
            }
            M_Chat::Line line{.messageType = channel, .content = content};
            if (channel == Channel::P2P) line.receiverId = RoleId(receiver);
            return line;
        };
    };
    struct Flood {
        const char* what;
        // What one role of the account does, or what is done to it.
        std::function<void(Wire&)> send;
        // What the account's roles may keep of it together, beyond what the first holds.
        double mostMiB = kAFewMiB;
    };
    makeRoles({"bo"});
    Wire bo(server, "bo");
    const std::int64_t boId = server.player("bo").roleId();
    std::vector<Wire> roles = rolesOnEveryServer("ann");
    // A full conversation with a made-up player, which every answer below holds whole.
    for (Wire& wire : roles) wire.floodEach(M_Chat::sendMessage, longLine(Channel::P2P, kTalker), MAX_MSG_NUM);
    const std::vector<Flood> floods{
        {"full conversations with the other made-up players who talk and with a player",
         [&](Wire& wire) {
             for (const std::int64_t peer : {std::int64_t{900002}, std::int64_t{900004}, boId}) {
                 wire.floodEach(M_Chat::sendMessage, longLine(Channel::P2P, peer), MAX_MSG_NUM);
             }
         }},
        {"answers that hold a whole conversation",
         [&](Wire& wire) {
             // Each read before the next is sent, as the client does.
             for (int asked = 0; asked < kTimes; ++asked) EXPECT_TRUE(wire.ask(M_Chat::getP2pMsgCache));
         }},
        {"answers left unread",
         [&](Wire& wire) { floodUnread(server, wire, M_Chat::getP2pMsgCache, {}, kUnreadMiB, kMostUnread); },
         kMostUnreadMiB},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        flood.send(roles.front());
        const double before = heapMiB();
        for (Wire& wire : roles | std::views::drop(1)) flood.send(wire);
        const double after = heapMiB();
        fmt::print("{} on each of {} servers: {:.1f} MiB before, {:.1f} MiB after\n", flood.what, roles.size(), before,
                   after);
        EXPECT_LT(after - before, flood.mostMiB);
        // Each flood begins with the roles in the game anew.
        roles.clear();
        roles = rolesOnEveryServer("ann", true);
    }

    // The role played first has lost all its lines, and lists no one it talked with.
    const std::optional<M_Chat::PeerCards> peers = roles.front().ask(M_Chat::getP2pRoleInfo);
    ASSERT_TRUE(peers.has_value());
    EXPECT_TRUE(peers->list->empty());

    // What goes first is the oldest: the role played last has its last conversation whole, and the player to whom
    // it talked sees its newest lines, beside those of the account's other roles.
    Wire ann(server, "ann");
    const std::optional<M_Chat::P2pMsgCache> cache = ann.ask(M_Chat::getP2pMsgCache);
    ASSERT_TRUE(cache.has_value());
    const auto withBo = std::ranges::find_if(*cache->list, [&](const M_Chat::PeerCache& peer) {
        return std::ranges::any_of(*peer.messageList,
                                   [&](const M_Chat::Line& said) { return *said.receiverId == RoleId(boId); });
    });
    ASSERT_NE(withBo, cache->list->end());
    ASSERT_EQ(withBo->messageList->size(), MAX_MSG_NUM);
    EXPECT_EQ(*withBo->messageList->back().content, *longLine(Channel::P2P, boId)(MAX_MSG_NUM - 1).content);
    const std::optional<M_Chat::P2pMsgCache> boSees = bo.ask(M_Chat::getP2pMsgCache);
    ASSERT_TRUE(boSees.has_value());
    EXPECT_TRUE(std::ranges::any_of(*boSees->list, [&](const M_Chat::PeerCache& peer) {
        return *peer.messageList->back().senderRoleId == RoleId(server.player("ann").roleId()) &&
               *peer.messageList->back().content == *withBo->messageList->back().content;
    }));
}

// A voice line whose file id is as long as a player chose it, of letters that no compression shortens.
M_Chat::Line voiceLine(int channel, size_t idBytes, int said) {
    std::string fileId;
    for (std::uint32_t state = 2654435761u * static_cast<std::uint32_t>(said + 1); fileId.size() < idBytes;) {
        state = state * 1664525u + 1013904223u;
        fileId += static_cast<char>('a' + (state >> 24) % 26);
    }
    M_Chat::Line line{.messageType = channel, .content = "", .fileId = fileId, .recordTime = 15};
    if (channel == Channel::P2P) line.receiverId = RoleId(std::array{900001, 900002, 900004}[said % 3]);
    return line;
}

constexpr size_t kLongVoiceId = 50000;
constexpr size_t kLongestVoiceIdTaken = 256;

// A request whose answer was lost with the link, sent again under its id after others have sent or asked for much:
// whatever another account sends never pushes out the answer, which comes again as it was; the account's own answers
// may, and then the request is refused as one whose answer did not come in time. It is carried out once.
TEST_F(StandinMemory, ARequestSentAgainIsCarriedOutOnceWhateverComesMeanwhile) {
    struct Flood {
        const char* what;
        std::function<void()> send;
        ErrorCode answer;
    };
    makeRoles({"bo"});
    unpaced("bo");
    Wire bo(server, "bo");
    // An account whose roles on every server keep together what a few roles keep.
    std::vector<Wire> roles = rolesOnEveryServer("ann");
    Wire& ann = roles.front();
    // Each role reads what it is sent as it comes, as a client does.
    const auto fromBo = [&](size_t idBytes, int lines) {
        for (int sent = 0; sent < lines; sent += 64) {
            bo.floodEach(
                M_Chat::sendMessage, [&](int said) { return voiceLine(Channel::WORLD, idBytes, sent + said); },
                std::min(64, lines - sent));
            for (Wire& wire : roles) wire.read();
        }
    };
    const std::vector<Flood> floods{
        {"another account's 40 world voice lines with long file ids", [&] { fromBo(kLongVoiceId, 40); },
         SystemError::success},
        {"another account's 3,000 world voice lines of the longest taken", [&] { fromBo(kLongestVoiceIdTaken, 3000); },
         SystemError::success},
        {"more answers to the role than it keeps",
         [&] {
             for (int asked = 0; asked < 200; ++asked) {
                 EXPECT_TRUE(ann.ask(M_Chat::readRoleP2pMsgCache, RoleId(kTalker)));
             }
         },
         SystemError::timeout},
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        const size_t done = server.count(M_GameSetup::setGameSetup);
        const M_GameSetup::Setup setting{.setupKey = 7, .setupParam = static_cast<std::int64_t>(done)};
        ASSERT_TRUE(ann.ask(M_GameSetup::setGameSetup, setting).has_value());
        const int serial = ann.serial();
        flood.send();
        // On a new link, which its answer may never have reached.
        ASSERT_EQ(ann.comeBack(), SystemError::success);
        EXPECT_EQ(ann.askAgain(serial, M_GameSetup::setGameSetup, setting), flood.answer);
        EXPECT_EQ(server.count(M_GameSetup::setGameSetup), done + 1);
    }
}

// A request whose answer was lost with the link, sent again once the role's later requests have pushed its answer out:
// one that only reads is answered again, and one that changes something is refused as one whose answer did not come in
// time, carried out once.
TEST_F(StandinMemory, ARequestSentAgainWhoseAnswerIsForgottenIsAnsweredAgainOnlyIfItReads) {
    struct Case {
        const char* what;
        std::function<void(Wire&)> ask;
        std::function<std::optional<ErrorCode>(Wire&)> askAgain;
        ErrorCode answer;
    };
    const M_GameSetup::Setup setting{.setupKey = 7, .setupParam = 1};
    const std::vector<Case> cases{
        {"the bag", [](Wire& wire) { EXPECT_TRUE(wire.ask(M_Bag::getBagInfo, BagType::BAG)); },
         [](Wire& wire) { return wire.askAgain(M_Bag::getBagInfo, BagType::BAG); }, SystemError::success},
        {"the settings", [](Wire& wire) { EXPECT_TRUE(wire.ask(M_GameSetup::getGameSetup)); },
         [](Wire& wire) { return wire.askAgain(M_GameSetup::getGameSetup, {}); }, SystemError::success},
        {"a setting stored", [&](Wire& wire) { EXPECT_TRUE(wire.ask(M_GameSetup::setGameSetup, setting)); },
         [&](Wire& wire) { return wire.askAgain(M_GameSetup::setGameSetup, setting); }, SystemError::timeout},
    };
    makeRoles({"veteran"});
    Wire veteran(server, "veteran");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const size_t stored = server.count(M_GameSetup::setGameSetup);
        each.ask(veteran);
        // More requests than the role's answers keep, each of which the stand-in carries out once.
        veteran.flood(M_Chat::readRoleP2pMsgCache, RoleId(kTalker), 1100);
        EXPECT_EQ(each.askAgain(veteran), each.answer);
        EXPECT_LE(server.count(M_GameSetup::setGameSetup), stored + 1);
    }
}

// A client left open for a day sends a whole ring of request ids in heartbeats: its next request under the id of one
// carried out a ring before is a new one, and is carried out.
TEST_F(StandinMemory, ARequestAfterARingOfHeartbeatsIsCarriedOut) {
    makeRoles({"ann"});
    Wire ann(server, "ann");
    const M_GameSetup::Setup setting{.setupKey = 7, .setupParam = 1};
    ASSERT_TRUE(ann.ask(M_GameSetup::setGameSetup, setting).has_value());
    ann.flood(M_Auth::heartbeat, {}, kLargestSerial - 1);
    EXPECT_TRUE(ann.ask(M_GameSetup::setGameSetup, setting).has_value());
    EXPECT_EQ(server.count(M_GameSetup::setGameSetup), 2u);
}

// Voice lines with long file ids, to the world from another account while a player reads nothing, and into
// conversations from one account's roles on every server: the stand-in takes those that a client could send, keeps a
// few MiB of them at most once its links are quiet, and the player who read nothing keeps his link and reads them all
// afterwards.
TEST_F(StandinMemory, LongVoiceLinesCostNoPlayerTheServersMemoryOrHisLink) {
    constexpr int kWorldLines = 400;
    constexpr int kPrivateLinesOfEachRole = 60;
    // Once each has been answered, and the stand-in has let go of what it read.
    const auto quietly = [this](std::vector<Wire*> wires) {
        for (Wire* wire : wires) EXPECT_TRUE(wire->ask(M_Auth::heartbeat).has_value());
        server.poll();
        return heapMiB();
    };
    makeRoles({"ann", "bo"});
    unpaced("bo");
    Wire reader(server, "ann");
    Wire bo(server, "bo");
    bo.floodEach(
        M_Chat::sendMessage, [](int said) { return voiceLine(Channel::WORLD, kLongestVoiceIdTaken, said); }, 64);
    double before = quietly({&bo});
    for (const size_t idBytes : {kLongVoiceId, kLongestVoiceIdTaken}) {
        for (int said = 0; said < kWorldLines; ++said) {
            bo.send(M_Chat::sendMessage, voiceLine(Channel::WORLD, idBytes, said));
            if (said % 8 != 7) continue;
            server.poll();
            bo.read();
        }
    }
    double after = quietly({&bo});
    fmt::print("{} world voice lines of each length, a player reading none: {:.1f} MiB before, {:.1f} MiB after\n",
               kWorldLines, before, after);
    EXPECT_LT(after - before, kAFewMiB);
    // What his link did not take while he read none, others' lines, waited in the mailbox, the newest taking the place
    // of older ones.
    std::vector<std::string> heard;
    for (int round = 0; round < 1000 && (round < 100 || !server.isIdle()); ++round) {
        server.poll();
        clock.advance(0.1);
        for (const Packet& packet : reader.read()) {
            M_Chat::Line line;
            if (packet.messageId == M_Chat::onMessageCast.id && decodeBody(packet.unpackBody().value_or(""), line)) {
                heard.push_back(*line.fileId);
            }
        }
    }
    EXPECT_GE(heard.size(), standin::LineBound::waiting);
    EXPECT_LE(heard.size(), static_cast<size_t>(64 + kWorldLines));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), *voiceLine(Channel::WORLD, kLongestVoiceIdTaken, kWorldLines - 1).fileId);
    EXPECT_TRUE(reader.ask(M_Auth::heartbeat).has_value());

    std::vector<Wire> roles = rolesOnEveryServer("cy");
    std::vector<Wire*> wires;
    for (Wire& wire : roles) wires.push_back(&wire);
    before = quietly(wires);
    for (Wire& wire : roles) {
        wire.floodEach(
            M_Chat::sendMessage, [](int said) { return voiceLine(Channel::P2P, 8000, said); }, kPrivateLinesOfEachRole);
    }
    after = quietly(wires);
    fmt::print("{} private voice lines with long file ids on each of {} servers: {:.1f} MiB before, {:.1f} MiB after\n",
               kPrivateLinesOfEachRole, roles.size(), before, after);
    EXPECT_LT(after - before, kAFewMiB);
}

// A client whose request ids leap half the ring at each request costs the stand-in's one thread no more than one that
// numbers them in order, however far behind they leave the ids that it carried out.
TEST_F(StandinMemory, RequestIdsThatLeapRoundTheRingCostTheServerNoMoreThanOnesInOrder) {
    constexpr int kRequests = 3000;
    makeRoles({"ann"});
    Wire ann(server, "ann");
    const auto servedIn = [&](int leap) {
        const auto start = std::chrono::steady_clock::now();
        for (int sent = 0; sent < kRequests; ++sent) {
            ann.leap(leap);
            ann.send(M_Auth::heartbeat, {});
            if (sent % 64 != 63) continue;
            server.poll();
            ann.read();
        }
        EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double inOrder = servedIn(0);
    const double leaping = servedIn(kLargestSerial / 2 - 1);
    fmt::print("{} requests: {:.2f} s with ids in order, {:.2f} s with ids leaping half the ring\n", kRequests, inOrder,
               leaping);
    EXPECT_LT(leaping, 2 * inOrder);
}

// Many players each say to one role as much as a conversation keeps, in the longest lines taken: what the role is given
// of its conversations as it enters the game is a small part of what a link carries, the newest lines of the most
// recent, and it keeps its link. A friend's conversation, and one where the role has spoken, are given whatever the
// others say.
TEST_F(StandinMemory, WhatManyPlayersSayToOneRoleStaysWithinWhatItsLinkCarries) {
    constexpr int kPeers = 400;
    makeRoles({"ann", "bo", "cy"});
    const RoleId annId(server.player("ann").roleId());
    const RoleId boId(server.player("bo").roleId());
    const RoleId cyId(server.player("cy").roleId());
    // Characters that no compression shortens.
    std::uint32_t state = 12345;
    const auto longest = [&] {
        std::u32string characters;
        while (characters.size() < MAX_UTF8_STR) {
            state = state * 1664525u + 1013904223u;
            characters += static_cast<char32_t>(0x4e00 + (state >> 12) % 0x5000);
        }
        return utf8::encode(characters);
    };
    const auto longestTo = [&](RoleId to, int said) {
        M_Chat::Line line = voiceLine(Channel::P2P, kLongestVoiceIdTaken, said);
        line.content = longest();
        line.receiverId = to;
        return line;
    };
    // A friend's line and a conversation where the role has spoken, each line as long as the others', so that none
    // fits where theirs do not.
    std::vector<std::string> saidFirst;
    {
        Wire ann(server, "ann");
        Wire bo(server, "bo");
        Wire cy(server, "cy");
        ASSERT_TRUE(ann.ask(M_Relation::applicationFriend, {.roleId = boId}));
        ASSERT_TRUE(bo.ask(M_Relation::agreeApplicationFriend, annId));
        for (auto [from, to] : {std::pair{&bo, annId}, std::pair{&cy, annId}, std::pair{&ann, cyId}}) {
            const M_Chat::Line line = longestTo(to, 0);
            EXPECT_TRUE(from->ask(M_Chat::sendMessage, line));
            saidFirst.push_back(*line.content);
        }
    }
    std::vector<standin::Player*> peers;
    for (int peer = 0; peer < kPeers; ++peer) peers.push_back(&server.player(fmt::format("talker{}", peer)));
    server.run([&] {
        for (standin::Player* peer : peers) {
            for (int said = 0; said < static_cast<int>(MAX_MSG_NUM); ++said) {
                standin::speak(*peer, longestTo(annId, said));
            }
        }
        standin::speak(*peers.front(), {.messageType = Channel::P2P, .content = "最后一句", .receiverId = annId});
    });
    Wire ann(server, "ann");
    const std::optional<M_Chat::P2pMsgCache> cache = ann.ask(M_Chat::getP2pMsgCache);
    ASSERT_TRUE(cache.has_value());
    const auto saidLast = [&](const std::string& content) {
        return std::ranges::count_if(
            cache->list, [&](const M_Chat::PeerCache& peer) { return *peer.messageList.back().content == content; });
    };
    EXPECT_EQ(saidLast("最后一句"), 1);
    // The friend's line, and the role's own in its conversation.
    EXPECT_EQ(saidLast(saidFirst[0]), 1);
    EXPECT_EQ(saidLast(saidFirst[2]), 1);
    EXPECT_LT(encodeBody(*cache).size(), standin::Mailbox::keptBytesOfAccount / 4);
    EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value());
}

// A role that logs in again and again is told of each moment of the day once, as one that logged in once is: the
// kill star's notice and boss, the ghosts and the puppets, where each login waited for each moment anew on the
// server and the moment came as many times as the role had logged in.
TEST_F(StandinMemory, ARoleThatLogsInAgainAndAgainIsToldOfEachMomentOnce) {
    const std::vector<MessageId> told{M_KillStar::synData.id, M_ZhuoGui::synOpen.id, M_ZhuoGui::synStart.id,
                                      M_ZhuoGui::synOver.id, M_KLSZ::onShow.id};
    const auto aDay = [&](int logins) {
        clock.setTimeOfDay(0, 5);
        standin::Server day{{.keepsRequests = false}};
        Wire wire(day, "veteran");
        const std::int64_t time = service<Clock>().wallMs() / 1000;
        const M_Auth::LoginRequest login{
            .uid = "veteran", .signTime = time, .token = day.tokenFor("veteran", time), .sid = standin::kHomeServerId};
        for (int again = 1; again < logins; ++again) EXPECT_TRUE(wire.ask(M_Auth::login, login).has_value());
        std::map<MessageId, int> counts;
        for (int minute = 0; minute < 23 * 60; ++minute) {
            clock.advance(60);
            day.poll();
            for (const Packet& packet : wire.read()) {
                if (std::ranges::count(told, packet.messageId) > 0) ++counts[packet.messageId];
            }
        }
        return counts;
    };
    const std::map<MessageId, int> once = aDay(1);
    EXPECT_FALSE(once.empty());
    EXPECT_EQ(aDay(200), once);
}

TEST_F(StandinMemory, TheDevelopersAccountsLogInPastAFloodOfNewNames) {
    std::vector<std::string> names;
    for (int n = 0; n < 120; ++n) names.push_back(fmt::format("drifter{}", n));
    const std::vector<std::int64_t> strangers = logInOverHttp(server, names);
    EXPECT_EQ(std::ranges::count(strangers, HttpResultCode::success), 100);
    EXPECT_EQ(strangers.back(), HttpResultCode::userNotExist);
    EXPECT_EQ(logInOverHttp(server, {"veteran", "novice", "newcomer", "pupil"}),
              std::vector<std::int64_t>(4, HttpResultCode::success));
    Wire veteran(server, "veteran");
    EXPECT_TRUE(veteran.ask(M_GameSetup::getGameSetup).has_value());
}

}  // namespace
}  // namespace cloudstep
