// A role that never set a name is shown to everyone else by the name it bears, the default name of its sex, in each
// text of the stand-in that names it: what it does in its alliance, its recruit lines and invitations, its lineup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/social/chat/chat_const.h"
#include "net/message.h"
#include "net/net_proto.h"
#include "pb/chat.h"
#include "pb/errors/auth.h"
#include "pb/errors/chat.h"
#include "pb/errors/relation.h"
#include "pb/errors/system.h"
#include "pb/guild.h"
#include "pb/relation.h"
#include "pb/role.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "standin/features/guild.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

constexpr const char* kDefaultName = "神秘仙君";

// The bodies of the pushes of that message that reach the wire.
template <class Body>
std::vector<Body> pushesOf(standin::Server& server, Wire& wire, Push<Body> message) {
    std::vector<Body> bodies;
    for (int round = 0; round < 100; ++round) {
        server.poll();
        for (const Packet& packet : wire.read()) {
            Body body{};
            if (packet.messageId == message.id && decodeBody(packet.unpackBody().value_or(""), body)) {
                bodies.push_back(body);
            }
        }
    }
    return bodies;
}

// A stand-in on a clock of its own, with nob, who never set a name, a member of veteran's alliance.
struct ManualTime {
    ManualTime() { services.provide<Clock, ManualClock>(); }
    Services services;
};
struct NamelessMember : ManualTime {
    standin::Server server{{.keepsRequests = false}};
    standin::Player& veteran = server.player("veteran");
    standin::Player& nob = server.player("nob");
    const std::int64_t guildId = server.run([&] {
        const std::int64_t id = standin::allianceIdOf(veteran);
        standin::joinAlliance(nob, id);
        return id;
    });
};

// A nameless male role does each thing that names it to others; a named member of its alliance reads the text that
// names it, which begins with its default name.
TEST(StandinNames, ANamelessRoleIsNamedToOthersByTheNameItBears) {
    struct Case {
        const char* what;
        // What the nameless role does, and then the text that the other one reads of it.
        std::function<void(standin::Server&, Wire& nameless)> done;
        std::function<std::string(standin::Server&, Wire& peer, std::int64_t guildId, RoleId nameless)> read;
    };
    const auto newestLog = [](standin::Server&, Wire& peer, std::int64_t, RoleId) {
        const std::optional<M_Guild::LogLines> log = peer.ask(M_Guild::reqGuildDTS);
        return log && !log->list->empty() ? log->list->back() : std::string("no log");
    };
    const auto takesOver = [](standin::Server& server, Wire&) {
        server.run([&] { standin::takeOverAlliance(server.player("nob")); });
    };
    const M_Guild::InviteLink link{
        .content = "<font color='#fff'>太虚观</font><font color='#fff'>云中客</font>诚邀道友<font>[加入]</font>"};
    const std::vector<Case> cases{
        {"the leadership taken over, in the log", takesOver, newestLog},
        {"the leadership taken over, the chief's name", takesOver,
         [](standin::Server&, Wire& peer, std::int64_t guildId, RoleId) {
             return *peer.ask(M_Guild::reqGuildDetail, guildId).value_or(M_Guild::GuildDetails{}).chiefName;
         }},
        {"the leadership taken over, the leader's name", takesOver,
         [](standin::Server&, Wire& peer, std::int64_t guildId, RoleId) {
             return *peer.ask(M_Guild::reqGuildDetail, guildId).value_or(M_Guild::GuildDetails{}).leaderName;
         }},
        {"a donation", [](standin::Server&, Wire& nob) { ASSERT_EQ(nob.answer(M_Guild::guildContri, 1), 0); },
         newestLog},
        {"leaving", [](standin::Server&, Wire& nob) { ASSERT_EQ(nob.answer(M_Guild::leaveGuild), 0); }, newestLog},
        {"a recruit line",
         [&](standin::Server& server, Wire& nob) {
             takesOver(server, nob);
             ASSERT_EQ(nob.answer(M_Guild::sendInviteLink, link), 0);
         },
         [](standin::Server& server, Wire& peer, std::int64_t, RoleId) {
             const std::vector<M_Chat::Line> lines = pushesOf(server, peer, M_Chat::onMessageCast);
             // The chief's name is the run after the words that call him so.
             if (lines.empty()) return std::string("no line");
             const std::string& content = *lines.back().content;
             const size_t chief = content.find("道盟的盟主");
             return chief == std::string::npos ? content : content.substr(content.find('>', chief) + 1);
         }},
        {"its lineup shown", [](standin::Server&, Wire&) {},
         [](standin::Server&, Wire& peer, std::int64_t, RoleId nameless) {
             return *peer.ask(M_Relation::reqPlayerLineupShow, nameless).value_or(M_Relation::LineupShow{}).nickname;
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        NamelessMember stage;
        Wire peer(stage.server, "veteran");
        Wire nameless(stage.server, "nob");
        each.done(stage.server, nameless);
        const std::string read = each.read(stage.server, peer, stage.guildId, RoleId(stage.nob.roleId()));
        EXPECT_TRUE(read.starts_with(kDefaultName)) << read;
    }
}

// An invitation to an alliance tells the invited player who asks him by the name the inviter bears.
TEST(StandinNames, AnInvitationNamesANamelessInviterByTheNameItBears) {
    NamelessMember stage;
    standin::Server& server = stage.server;
    standin::Player& ann = server.player("ann");
    Wire invited(server, "ann");
    Wire nameless(server, "nob");
    ASSERT_EQ(nameless.answer(M_Guild::inviteInGuild, RoleId(ann.roleId())), 0);
    const std::vector<M_Guild::Invitation> invitations = pushesOf(server, invited, M_Guild::onFriendInvite);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(*invitations[0].friendName, kDefaultName);
}

// The chief and the leader of an alliance who set a first name are named by it to its members from then on, in what
// they ask and in what they are told, where the alliance went on naming them by the name they bore when they rose.
TEST(StandinNames, AnAllianceNamesItsChiefAndLeaderByTheNameTheyBearNow) {
    NamelessMember stage;
    standin::Server& server = stage.server;
    const std::int64_t guildId = stage.guildId;
    server.run([&] { standin::takeOverAlliance(stage.nob); });
    Wire peer(server, "veteran");
    Wire named(server, "nob");
    pushesOf(server, peer, M_Guild::onSynGuildData);
    ASSERT_EQ(named.answer(M_Role::changeName, std::string("沈问天")), 0);
    const std::vector<M_Guild::GuildDetails> told = pushesOf(server, peer, M_Guild::onSynGuildData);
    EXPECT_EQ(told.empty() ? std::string("nothing told") : *told.back().chiefName, "沈问天");
    EXPECT_EQ(told.empty() ? std::string("nothing told") : *told.back().leaderName, "沈问天");
    const M_Guild::GuildDetails details = peer.ask(M_Guild::reqGuildDetail, guildId).value_or(M_Guild::GuildDetails{});
    EXPECT_EQ(*details.chiefName, "沈问天");
    EXPECT_EQ(*details.leaderName, "沈问天");
}

// No role takes a default name as its own, nor a name that another role or one of the made-up players bears, and a
// default name or an empty text finds no one, by a search or as the receiver of a private line; a name that a role
// set finds it. In turn, on one server where veteran bears 云中客 and nob and eve have set no name.
TEST(StandinNames, ADefaultNameOrAnEmptyOneFindsNoOne) {
    NamelessMember stage;
    standin::Server& server = stage.server;
    server.player("eve");
    Wire veteran(server, "veteran");
    Wire eve(server, "eve");
    const auto renames = [&](std::string name) { return eve.answer(M_Role::changeName, name); };
    const auto searches = [&](std::string name) {
        return veteran.answer(M_Relation::searchRole, {.friendName = std::move(name)});
    };
    const auto writesTo = [&](std::string name) {
        return veteran.answer(
            M_Chat::sendMessage,
            {.messageType = ChatConst::Channel::P2P, .content = "在吗", .receiverName = std::move(name)});
    };
    struct Step {
        const char* what;
        std::function<std::optional<ErrorCode>()> done;
        ErrorCode expected;
    };
    const std::vector<Step> steps{
        {"a rename to 神秘仙君", [&] { return renames("神秘仙君"); }, AuthError::nicknameIsExists},
        {"a search for 神秘仙君", [&] { return searches("神秘仙君"); }, RelationError::notFindRole},
        {"a private line to 神秘仙君", [&] { return writesTo("神秘仙君"); }, ChatError::targetnotExist},
        {"a rename to 神秘仙子", [&] { return renames("神秘仙子"); }, AuthError::nicknameIsExists},
        {"a search for 神秘仙子", [&] { return searches("神秘仙子"); }, RelationError::notFindRole},
        {"a search for an empty text", [&] { return searches(""); }, RelationError::notFindRole},
        {"a rename to a made-up player's name", [&] { return renames("太虚子"); }, AuthError::nicknameIsExists},
        {"a rename to another role's name", [&] { return renames("云中客"); }, AuthError::nicknameIsExists},
        {"a rename to a name of its own", [&] { return renames("沈问天"); }, SystemError::success},
        {"a search for the name it set", [&] { return searches("沈问天"); }, SystemError::success},
        {"a private line to the name it set", [&] { return writesTo("沈问天"); }, SystemError::success},
    };
    for (const Step& step : steps) EXPECT_EQ(step.done(), step.expected) << step.what;
    const std::optional<M_Relation::Friend> found = veteran.ask(M_Relation::searchRole, {.friendName = "沈问天"});
    EXPECT_EQ(found ? found->roleId->value() : 0, server.player("eve").roleId());
}

// A veteran's role, made once a player has set its name, bears another, so that each name finds the one who bears it.
TEST(StandinNames, AVeteranMadeAfterAPlayerTookItsNameBearsAnother) {
    ManualTime time;
    standin::Server server{{.keepsRequests = false}};
    server.player("veteran");
    server.player("ann");
    Wire ann(server, "ann");
    ASSERT_EQ(ann.answer(M_Role::changeName, std::string("风吟子")), 0);
    const std::string veteranName = server.run([&] { return standin::shownNameOf(server.player("veteran2")); });
    EXPECT_NE(veteranName, "风吟子");
    Wire veteran(server, "veteran");
    const auto found = [&](const std::string& name) {
        const std::optional<M_Relation::Friend> one = veteran.ask(M_Relation::searchRole, {.friendName = name});
        return one ? one->roleId->value() : 0;
    };
    EXPECT_EQ(found("风吟子"), server.player("ann").roleId());
    EXPECT_EQ(found(veteranName), server.player("veteran2").roleId()) << "the name veteran2 bears finds another";
}

// The stand-in shows a role to others by the name it bears alone: the nickname of a role's own detail or of its
// account's server list is read only where the role itself is told it, or to find a role by the name it set.
TEST(StandinNames, AreReadForOthersOnlyAsTheNameARoleBears) {
    namespace fs = std::filesystem;
    const std::regex raw(R"((roleOf\([^()]*\)|\bsummary|\brole|\bdetail)\.nickname\b(?!\s*[!=]=))");
    // The role's own detail and its account's server list.
    const std::vector<std::string> own{"role.cpp", "account.cpp"};
    size_t read = 0;
    for (const auto& entry : fs::recursive_directory_iterator("tools/standin")) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        if (std::ranges::count(own, file) > 0) continue;
        std::ifstream source(entry.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, raw)) << entry.path().string() << ":" << number << ": " << line;
        }
        ++read;
    }
    EXPECT_GT(read, 50u);
}

}  // namespace
}  // namespace cloudstep
