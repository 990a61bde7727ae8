// Who hears a line through the stand-in, and when a line is taken. A line of the world, the horn or a recruit link
// reaches the roles of its server alone, one of the alliance its members and a private line its receiver; whoever
// keeps the sender on his blacklist hears none of them and gets none of his letters. A line that a client sends as
// its countdown ends is taken however its clock's seconds fall against the server's.
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "game/social/chat/chat_const.h"
#include "game/stores/role/vip.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "pb/errors/chat.h"
#include "pb/guild.h"
#include "pb/mail.h"
#include "pb/relation.h"
#include "pb/role.h"
#include "platform/clock.h"
#include "platform/utf8.h"
#include "runtime/config.h"
#include "runtime/server_time.h"
#include "standin/features/bag.h"
#include "standin/features/chat.h"
#include "standin/features/guild.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

constexpr std::int64_t kHome = standin::kHomeServerId;
constexpr std::int64_t kNext = standin::kHomeServerId - 1;

class StandinChat : public testing::Test {
protected:
    // The server's clock in milliseconds.
    std::int64_t serverMs() {
        return server.run([] { return serverTime().getMilliTime(); });
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

// What a role heard: a line by its text, or its file id for a voice line, "recruit" for a recruit link, and a letter
// by its title.
std::string labelOf(const M_Chat::Line& line) {
    if (line.linkType == LinkType::GUILD) return fmt::format("recruit from {}", line.senderRoleId->value());
    return line.fileId.has() && !line.fileId->empty() ? *line.fileId : *line.content;
}

std::set<std::string> heardBy(Wire& wire) {
    std::set<std::string> heard;
    for (const Packet& packet : wire.read()) {
        const std::string body = packet.unpackBody().value_or("");
        if (packet.messageId == M_Chat::onMessageCast.id) {
            M_Chat::Line line;
            EXPECT_TRUE(decodeBody(body, line));
            EXPECT_TRUE(heard.insert(labelOf(line)).second) << "twice: " << labelOf(line);
        } else if (packet.messageId == M_Mail::onRecvMail.id) {
            M_Mail::Mail letter;
            EXPECT_TRUE(decodeBody(body, letter));
            heard.insert("letter " + *letter.title);
        }
    }
    return heard;
}

// Roles on two servers, in alliances and not, some keeping another on their blacklist, one account with a role of the
// same name on each server: each says a line on every channel that it may, a voice line and a private line to each
// other role of its server, by its id and by its name, and the chief of one alliance posts a recruit link and writes to
// his members. Each role hears exactly what the rules let it hear, whoever said it, and its channels' histories and its
// private cache hold nothing else.
TEST_F(StandinChat, EachLineReachesThoseWhoMayHearItAndNoOneElse) {
    struct Role {
        const char* account;
        std::int64_t serverId;
        // By its place among its server's alliances, or none.
        int alliance = -1;
    };
    const std::vector<Role> roles{{"ann", kHome, 0}, {"bo", kHome, 0},  {"cy", kHome, 1},  {"dee", kHome, 0},
                                  {"eve", kHome},    {"ann", kNext, 0}, {"fay", kNext, 0}, {"gus", kNext}};
    // Who keeps whom on his blacklist, by their places above.
    const std::set<std::pair<size_t, size_t>> blocks{{3, 0}, {4, 1}, {6, 5}};
    constexpr size_t kChief = 0;
    std::vector<std::int64_t> roleIds;
    std::vector<std::int64_t> allianceOf;
    server.run([&] {
        const auto horn = commonConfig<std::vector<std::int64_t>>("hornCost").at(0);
        for (const Role& role : roles) {
            standin::Player& player = service<standin::GameServer>().role(role.account, role.serverId);
            standin::changeRole(player, {.nickname = role.account,
                                         .changeNameCount = 1,
                                         .level = 60,
                                         .vipLevel = 15,
                                         .fightPoint = 1'000'000'000});
            ASSERT_EQ(chatCdOf(standin::levelOf(player), standin::vipLevelOf(player)), 0);
            standin::grant(player, {{GoodsId(horn), 5}});
            allianceOf.push_back(0);
            if (role.alliance >= 0) {
                allianceOf.back() = standin::allianceStandings(role.serverId).at(role.alliance).guildId;
                standin::joinAlliance(player, allianceOf.back());
            }
            roleIds.push_back(player.roleId());
        }
        standin::takeOverAlliance(service<standin::GameServer>().role("ann", kHome));
    });
    std::deque<Wire> wires;
    for (const Role& role : roles) wires.emplace_back(server, role.account, role.serverId);
    for (const auto& [blocker, blocked] : blocks) {
        ASSERT_TRUE(wires[blocker].ask(M_Relation::addEnemy, RoleId(roleIds[blocked])));
    }
    for (Wire& wire : wires) heardBy(wire);

    // Each line that was said, by who said it, on which channel and to whom.
    struct Said {
        size_t sender;
        int channel;
        std::string label;
        std::optional<size_t> receiver;
    };
    std::vector<Said> said;
    const auto speak = [&](size_t sender, M_Chat::Line line, std::optional<size_t> receiver = {}) {
        if (receiver && !line.receiverName.has()) line.receiverId = RoleId(roleIds[*receiver]);
        EXPECT_EQ(wires[sender].answer(M_Chat::sendMessage, line), 0) << labelOf(line);
        said.push_back({sender, static_cast<int>(line.messageType), labelOf(line), receiver});
    };
    for (size_t sender = 0; sender < roles.size(); ++sender) {
        const std::string who = fmt::format("{}@{}", roles[sender].account, roles[sender].serverId);
        speak(sender, {.messageType = Channel::WORLD, .content = who + " to the world"});
        speak(sender, {.messageType = Channel::WORLD, .fileId = who + " in voice", .recordTime = 3});
        speak(sender, {.messageType = Channel::HORN, .content = who + " on the horn"});
        if (allianceOf[sender] != 0)
            speak(sender, {.messageType = Channel::UNION, .content = who + " to the alliance"});
        for (size_t receiver = 0; receiver < roles.size(); ++receiver) {
            if (receiver == sender || roles[receiver].serverId != roles[sender].serverId) continue;
            const std::string to = who + " to " + roles[receiver].account;
            speak(sender, {.messageType = Channel::P2P, .content = to}, receiver);
            speak(sender,
                  {.messageType = Channel::P2P, .content = to + " by name", .receiverName = roles[receiver].account},
                  receiver);
        }
    }
    const M_Guild::InviteLink link{
        .content = "<font color='#fff'>太虚观</font><font color='#fff'>云中客</font>诚邀道友<font>[加入]</font>"};
    EXPECT_EQ(wires[kChief].answer(M_Guild::sendInviteLink, link), 0);
    said.push_back({kChief, Channel::WORLD, fmt::format("recruit from {}", roleIds[kChief])});
    EXPECT_EQ(wires[kChief].answer(M_Guild::sendMessage, std::string("今夜集合")), 0);

    const auto hears = [&](size_t reader, const Said& line) {
        if (reader == line.sender) return true;
        if (blocks.contains({reader, line.sender})) return false;
        if (line.channel == Channel::P2P) return line.receiver == reader;
        if (roles[reader].serverId != roles[line.sender].serverId) return false;
        return line.channel != Channel::UNION || allianceOf[reader] == allianceOf[line.sender];
    };
    for (size_t reader = 0; reader < roles.size(); ++reader) {
        SCOPED_TRACE(fmt::format("{}@{}", roles[reader].account, roles[reader].serverId));
        std::set<std::string> expected;
        for (const Said& line : said) {
            if (hears(reader, line)) expected.insert(line.label);
        }
        const bool lettered = allianceOf[reader] == allianceOf[kChief] && !blocks.contains({reader, kChief});
        if (lettered) expected.insert("letter 道盟传信");
        const std::set<std::string> heard = heardBy(wires[reader]);
        std::vector<std::string> strange, missing;
        std::ranges::set_difference(heard, expected, std::back_inserter(strange));
        std::ranges::set_difference(expected, heard, std::back_inserter(missing));
        EXPECT_TRUE(strange.empty()) << "heard what it may not: " << fmt::format("{}", strange);
        EXPECT_TRUE(missing.empty()) << "missed: " << fmt::format("{}", missing);

        // Of the lines above, its channels' histories and its private cache give only what it heard.
        std::vector<std::string> given;
        const auto give = [&](const M_Chat::Line& line) {
            if (std::ranges::count(roleIds, line.senderRoleId->value()) > 0) given.push_back(labelOf(line));
        };
        for (const int channel : {Channel::WORLD, Channel::HORN, Channel::UNION}) {
            const std::optional<M_Chat::RecentMsg> history =
                wires[reader].ask(M_Chat::getRecentMsg, static_cast<std::int64_t>(channel));
            ASSERT_TRUE(history);
            std::ranges::for_each(*history->messageList, give);
        }
        const std::optional<M_Chat::P2pMsgCache> cache = wires[reader].ask(M_Chat::getP2pMsgCache);
        ASSERT_TRUE(cache);
        for (const M_Chat::PeerCache& peer : *cache->list) std::ranges::for_each(*peer.messageList, give);
        std::erase_if(given, [&](const std::string& label) { return expected.contains(label); });
        EXPECT_TRUE(given.empty()) << "given what it may not: " << fmt::format("{}", given);
    }
}

// A private line is of one server, as friends are: one to a role of another, by its id, is refused as one to no one,
// and that role hears nothing of it and is given nothing of it, whether another account's or the sender's own.
TEST_F(StandinChat, APrivateLineToARoleOfAnotherServerIsRefused) {
    const auto roleOf = [&](const char* account, std::int64_t serverId) {
        return server.run([&] { return service<standin::GameServer>().role(account, serverId).roleId(); });
    };
    server.player("ann");
    for (const auto& [account, serverId] : {std::pair{"fay", kNext}, std::pair{"ann", kNext}}) {
        SCOPED_TRACE(fmt::format("{}@{}", account, serverId));
        const RoleId farId(roleOf(account, serverId));
        Wire far(server, account, serverId);
        Wire ann(server, "ann", kHome);
        EXPECT_EQ(
            ann.answer(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = "隔服传音", .receiverId = farId}),
            ChatError::targetnotExist);
        EXPECT_EQ(heardBy(far), std::set<std::string>{});
        const std::optional<M_Chat::P2pMsgCache> cache = far.ask(M_Chat::getP2pMsgCache);
        ASSERT_TRUE(cache);
        for (const M_Chat::PeerCache& peer : *cache->list) {
            for (const M_Chat::Line& line : *peer.messageList) EXPECT_NE(*line.content, "隔服传音");
        }
    }
}

// A player talks with another and then keeps him on his blacklist: what that one said before, beside what he says
// meanwhile, is given in no conversation of the player's and lists him as no one the player talks with, until the
// player takes him off; then what he said before comes again as it does in the channels' histories, and what he says
// next is heard, while what he said meanwhile stays unheard.
TEST_F(StandinChat, ABlacklistedSendersLinesAreGivenNowhereUntilHeIsTakenOff) {
    for (const char* account : {"ann", "bo"}) server.player(account);
    const RoleId annId(server.player("ann").roleId());
    const RoleId boId(server.player("bo").roleId());
    Wire ann(server, "ann");
    Wire bo(server, "bo");
    const auto say = [&](const char* content) {
        EXPECT_EQ(
            bo.answer(M_Chat::sendMessage, {.messageType = Channel::P2P, .content = content, .receiverId = annId}), 0);
    };
    // What ann is given of bo: his lines in her conversations, and him among those she talks with.
    const auto given = [&] {
        std::set<std::string> lines;
        const std::optional<M_Chat::P2pMsgCache> cache = ann.ask(M_Chat::getP2pMsgCache);
        EXPECT_TRUE(cache);
        for (const M_Chat::PeerCache& peer : *cache->list) {
            for (const M_Chat::Line& line : *peer.messageList) {
                if (*line.senderRoleId == boId) lines.insert(*line.content);
            }
        }
        const std::optional<M_Chat::PeerCards> peers = ann.ask(M_Chat::getP2pRoleInfo);
        EXPECT_TRUE(peers);
        if (std::ranges::count(*peers->list, boId, [](const M_Chat::PeerInfo& peer) { return *peer.friendRoleId; }))
            lines.insert("listed");
        return lines;
    };
    say("拉黑之前");
    EXPECT_EQ(given(), (std::set<std::string>{"拉黑之前", "listed"}));
    ASSERT_TRUE(ann.ask(M_Relation::addEnemy, boId));
    say("拉黑之时");
    EXPECT_EQ(heardBy(ann), std::set<std::string>{});
    EXPECT_EQ(given(), std::set<std::string>{});

    ASSERT_TRUE(ann.ask(M_Relation::delEnemy, boId));
    EXPECT_EQ(given(), (std::set<std::string>{"拉黑之前", "listed"}));
    say("解除之后");
    EXPECT_EQ(heardBy(ann), std::set<std::string>{"解除之后"});
    EXPECT_EQ(given(), (std::set<std::string>{"拉黑之前", "解除之后", "listed"}));
}

// A player who has written to many others, each a few of the longest voice lines that a channel takes, more than he
// is given at his login: a newcomer's line to him comes with them all the same, and so does the newest of each of his,
// all of it within the 128 KiB that a role is given.
TEST_F(StandinChat, ANewcomersLineIsGivenToOneWhoHasWrittenToManyOthers) {
    constexpr int kWrittenTo = 150;
    constexpr int kLinesEach = 3;
    const auto longest = [](int said) {
        std::string content;
        for (int n = 0; n < MAX_UTF8_STR; ++n) utf8::append(content, U'\u4e00' + (said * MAX_UTF8_STR + n) % 20000);
        return M_Chat::Line{
            .messageType = Channel::P2P, .content = content, .fileId = fmt::format("{:0>256}", said), .recordTime = 15};
    };
    standin::Player& ann = server.player("ann");
    standin::Player& newcomer = server.player("newcomer");
    std::vector<standin::Player*> others;
    for (int n = 0; n < kWrittenTo; ++n) others.push_back(&server.player(fmt::format("other{}", n)));
    std::set<std::string> newest;
    server.run([&] {
        for (int line = 0; line < kLinesEach; ++line) {
            for (int n = 0; n < kWrittenTo; ++n) {
                M_Chat::Line said = longest(line * kWrittenTo + n);
                said.receiverId = RoleId(others[n]->roleId());
                if (line == kLinesEach - 1) newest.insert(*said.content);
                standin::speak(ann, said);
            }
        }
        standin::speak(
            newcomer, {.messageType = Channel::P2P, .content = "道友可还记得我？", .receiverId = RoleId(ann.roleId())});
    });
    Wire wire(server, "ann");
    const std::optional<M_Chat::P2pMsgCache> cache = wire.ask(M_Chat::getP2pMsgCache);
    ASSERT_TRUE(cache);
    size_t own = 0;
    bool newcomers = false;
    for (const M_Chat::PeerCache& peer : *cache->list) {
        const std::string& last = *peer.messageList->back().content;
        own += newest.contains(last);
        newcomers = newcomers || last == "道友可还记得我？";
    }
    fmt::print("the newest lines of {} of {} conversations given, the newcomer's {}, in {} bytes\n", own, kWrittenTo,
               newcomers ? "too" : "not", encodeBody(*cache).size());
    EXPECT_TRUE(newcomers);
    EXPECT_EQ(own, kWrittenTo);
    EXPECT_LE(encodeBody(*cache).size(), 128u << 10);
}

// Players log in at each moment of the server's second, and their clients set their clock of the server from the
// start time that the role's detail gives in whole seconds, so that it lags the server's by up to a second. Each says
// a world line, and another as his client's countdown, run on that clock, ends: every one of them is taken. A line
// sent when a second less than the cooldown has run since the first is refused, and so is a voice line as soon after
// the last.
TEST_F(StandinChat, ALineSentAsTheClientsCountdownEndsIsTakenAndOneASecondEarlyIsRefused) {
    constexpr int kPlayers = 24;
    // Moves the clock on until the server's is that many milliseconds into its second.
    const auto toPhase = [&](std::int64_t ms) {
        clock.advance(static_cast<double>((ms - serverMs() % 1000 + 1000) % 1000) / 1000);
    };
    int taken = 0;
    for (int n = 0; n < kPlayers; ++n) {
        SCOPED_TRACE(n);
        const std::string account = fmt::format("talker{}", n);
        standin::Player& player = server.player(account);
        const double cooldown =
            server.run([&] { return chatCdOf(standin::levelOf(player), standin::vipLevelOf(player)); });
        ASSERT_GT(cooldown, 2);
        toPhase(n * 1000 / kPlayers + 10);
        Wire wire(server, account);
        const std::optional<M_Role::roleDetailInfo> detail = wire.ask(M_Role::getDetailInfo);
        ASSERT_TRUE(detail);
        // The client's clock of the server, as the role model sets it from the detail.
        const double setAt = clock.nowMs();
        const std::int64_t startMs = detail->startTime * 1000 + detail->nowTime * 10;
        const auto clientSeconds = [&] {
            const std::int64_t ms = startMs + std::llround(clock.nowMs() - setAt);
            return ms / 1000;
        };
        toPhase((n * 11 % kPlayers) * 1000 / kPlayers + 5);
        const std::int64_t firstMs = serverMs();
        ASSERT_EQ(wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .content = "第一句"}), 0);
        // The client stamps the line it was told was taken, and lets the next go once its cooldown has run.
        const std::int64_t stamped = clientSeconds();
        const std::int64_t allowedAt = static_cast<std::int64_t>(std::ceil(static_cast<double>(stamped) + cooldown));

        clock.advance(static_cast<double>(firstMs + std::llround(cooldown * 1000) - 1000 - serverMs()) / 1000);
        EXPECT_EQ(wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .content = "早了一秒"}),
                  ChatError::speakTooOfen);
        while (clientSeconds() < allowedAt) clock.advance(0.001);
        const std::optional<ErrorCode> second =
            wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .content = "第二句"});
        EXPECT_EQ(second, 0) << (serverMs() - firstMs) << " ms after the first, of a cooldown of " << cooldown << " s";
        if (second == 0) ++taken;
        EXPECT_EQ(wire.answer(M_Chat::sendMessage, {.messageType = Channel::WORLD, .fileId = "v1", .recordTime = 3}),
                  ChatError::speakTooOfen);
    }
    fmt::print("{} of {} lines sent as the countdown ended were taken\n", taken, kPlayers);
}

}  // namespace
}  // namespace cloudstep
