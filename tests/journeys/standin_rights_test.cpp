// The stand-in answers as a game server does: a request is carried out only for those who may make it, and one it
// refuses changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <tuple>

#include <fmt/ranges.h>

#include "game/base/guild_config.h"
#include "game/social/chat/chat_const.h"
#include "game/social/guild/guild_const.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "net/session.h"
#include "pb/activity.h"
#include "pb/auction.h"
#include "pb/chat.h"
#include "pb/errors/activity.h"
#include "pb/errors/chat.h"
#include "pb/errors/guild.h"
#include "pb/guild.h"
#include "pb/homelandtrade.h"
#include "pb/klsz.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/exchange.h"
#include "standin/features/guild.h"
#include "standin/features/guild_auction.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

// The server's answer to a request sent as the client sends it: its error code, 0 when it was carried out, and the
// reply's bytes.
struct Answer {
    ErrorCode code = -1;
    std::string reply;
};

template <class Body, class Reply>
Answer ask(Game& game, Request<Body, Reply> message, const std::type_identity_t<Body>& body = {}) {
    Owner owner;
    std::optional<Answer> answer;
    const auto accepted = [&answer](const auto& reply) { answer = Answer{0, encodeBody(reply)}; };
    const auto refused = [&answer](ErrorCode code) { answer = Answer{code, {}}; };
    session().request(message, body, owner.guard(accepted), owner.guard(refused));
    EXPECT_TRUE(game.waitUntil([&answer] { return answer.has_value(); })) << message.name;
    return answer.value_or(Answer{});
}

Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

M_Chat::Line command(const std::string& text) {
    return {.messageType = Channel::GMCOMMAND, .content = text};
}

// A new account, and a long-time player whom the server does not name: whatever they send, nothing is granted.
TEST(StandinRights, ConsoleCommandsRunOnlyForTheAccountsThatTheServerNames) {
    for (const char* account : {"wanderer", "veteran3"}) {
        SCOPED_TRACE(account);
        Game game;
        standin::Player& player = game.enter(account);
        const Amount before = yuanbao();
        for (const char* text : {"#@additem 100002 1000000", "#@charge 1", "#@testPay 6 act_5|2", "#@charge 1"}) {
            EXPECT_EQ(ask(game, M_Chat::sendMessage, command(text)).code, GuildError::permissionDenied) << text;
        }
        game.awaitReplies();
        EXPECT_EQ(yuanbao(), before);
        EXPECT_EQ(game.server().run([&] { return standin::resourceOf(player, ResType::YUANBAO); }), before);
    }

    // Typed into the chat, a line that begins with the console's mark goes as a command, and its refusal is told;
    // the same line from a named account is carried out.
    for (const auto& [account, gained] : {std::pair{"veteran3", 0}, std::pair{"veteran", 500}}) {
        SCOPED_TRACE(account);
        Game game;
        game.enter(account);
        const Amount before = yuanbao();
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatWorld");
        game.type("pop_chat/editText", "#@additem 100002 500");
        game.tap("pop_chat/btnSend");
        if (gained == 0) game.expectToast("无权限");
        game.awaitReplies();
        EXPECT_EQ(yuanbao(), before + gained);
    }
}

// A role in no alliance, before the other roles: a made-up player and one whose role has no name yet.
TEST(StandinRights, ARoleInNoAllianceNeitherBidsNorFightsForOneAndAPrivateLineNeedsItsReceiver) {
    Game game;
    standin::Player& unnamed = game.server().player("drifter");
    game.enter("wanderer");
    ASSERT_EQ(model<RoleModel>().getGuildId().value_or(0), 0);
    ASSERT_TRUE(game.server().run([&] { return standin::roleOf(unnamed).nickname->empty(); }));
    const Amount before = yuanbao();

    // The lots of an alliance of the server, as one of its members is shown them.
    standin::Player& member = game.server().player("veteran2");
    const auto lotsOf = [&](int kind) {
        M_AuctionHouse::Info shown;
        shown.itemList = game.server().run([&] { return standin::auctionLotsOf(member, kind); });
        return shown;
    };
    const M_AuctionHouse::Info campaign = lotsOf(1);
    const M_AuctionHouse::Info invasion = lotsOf(2);
    ASSERT_FALSE(campaign.itemList->empty() || invasion.itemList->empty());
    const Answer lots = ask(game, M_AuctionHouse::getAuctionInfo, 1);
    ASSERT_EQ(lots.code, 0);
    for (const std::int64_t flagId : {*campaign.itemList->front().flagId, *invasion.itemList->front().flagId}) {
        EXPECT_EQ(ask(game, M_AuctionHouse::reqAuction, {.flagId = flagId, .price = 100000}).code,
                  GuildError::notJoinedGuild);
    }
    EXPECT_EQ(ask(game, M_AuctionHouse::getAuctionInfo, 1).reply, lots.reply);
    EXPECT_EQ(encodeBody(lotsOf(1)), encodeBody(campaign)) << "no lot changed hands";
    EXPECT_EQ(ask(game, M_KLSZ::challenge).code, GuildError::notJoinedGuild);
    EXPECT_EQ(ask(game, M_KLSZ::chalPlayer, 900002).code, GuildError::notJoinedGuild);
    EXPECT_EQ(ask(game, M_Guild::guildContri, 1).code, GuildError::notJoinedGuild);

    const std::string privateLines = ask(game, M_Chat::getP2pMsgCache).reply;
    for (const M_Chat::Line& line :
         {M_Chat::Line{.messageType = Channel::P2P, .content = "在吗"},
          M_Chat::Line{.messageType = Channel::P2P, .content = "在吗", .receiverName = ""},
          M_Chat::Line{.messageType = Channel::P2P, .content = "在吗", .receiverId = RoleId(77777)}}) {
        EXPECT_EQ(ask(game, M_Chat::sendMessage, line).code, ChatError::targetnotExist);
    }
    EXPECT_EQ(ask(game, M_Chat::getP2pMsgCache).reply, privateLines) << "no line was kept, to the nameless or anyone";
    game.awaitReplies();
    EXPECT_EQ(yuanbao(), before);

    // The server-wide sale is open to all.
    M_AuctionHouse::Info sale;
    ASSERT_TRUE(decodeBody(ask(game, M_AuctionHouse::getAuctionInfo, 4).reply, sale));
    const auto bidding =
        std::ranges::find(*sale.itemList, 4, [](const M_AuctionHouse::Item& lot) { return *lot.state; });
    ASSERT_NE(bidding, sale.itemList->end());
    EXPECT_EQ(ask(game, M_AuctionHouse::reqAuction, {.flagId = bidding->flagId, .price = 200}).code, 0);
}

// Who sits where with which post, and what the details say, of an alliance.
struct AllianceState {
    std::vector<std::tuple<std::int64_t, int, bool, bool, bool, bool>> seats;
    std::vector<std::string> details;
    bool operator==(const AllianceState&) const = default;
};

void PrintTo(const AllianceState& state, std::ostream* out) {
    for (const auto& [roleId, branch, leader, chief, vice, captain] : state.seats) {
        *out << fmt::format("{}@{}{}{}{}{} ", roleId, branch, leader ? "L" : "", chief ? "C" : "", vice ? "V" : "",
                            captain ? "T" : "");
    }
    *out << fmt::format("{}", fmt::join(state.details, "|"));
}

AllianceState stateOf(Game& game, std::int64_t guildId) {
    AllianceState state;
    for (const standin::AllianceSeat& seat : game.server().run([guildId] { return standin::seatsOf(guildId); })) {
        state.seats.emplace_back(seat.roleId, seat.branch, seat.leader, seat.chief, seat.viceChief, seat.captain);
    }
    M_Guild::GuildDetails details;
    EXPECT_TRUE(decodeBody(ask(game, M_Guild::reqGuildDetail, guildId).reply, details));
    state.details = {details.notice,
                     details.declaration,
                     details.leaderName,
                     details.chiefName,
                     std::to_string(details.viceChief.orElse(RoleId(0)).value()),
                     std::to_string(details.funds)};
    return state;
}

// A made-up member of the alliance.
RoleId memberWhere(Game& game, std::int64_t guildId, const std::function<bool(const standin::AllianceSeat&)>& test) {
    for (const standin::AllianceSeat& seat : game.server().run([guildId] { return standin::seatsOf(guildId); })) {
        if (!game.server().findRole(seat.roleId) && test(seat)) return RoleId(seat.roleId);
    }
    ADD_FAILURE() << "no such member";
    return RoleId(0);
}

M_Guild::Appointment appointment(std::int64_t guildId, RoleId member, int post, std::int64_t hall = 0) {
    M_Guild::Appointment asked{.guildId = guildId, .memberId = member, .posType = post};
    if (hall != 0) asked.branch = hall;
    return asked;
}

// The player leads the veteran's alliance and is its chief, its made-up head before is vice chief, and the peer sits
// in it without a post, as does a made-up member.
struct Officers {
    std::int64_t guildId = 0;
    RoleId self;
    RoleId head;
    RoleId plain;
    RoleId peer;
};

Officers takeOverBesideThePeer(TwoClients& game) {
    standin::Player& veteran = game.enter("veteran");
    Officers officers{.guildId = model<RoleModel>().getGuildId().value_or(0), .self = model<RoleModel>().getRoleId()};
    EXPECT_NE(officers.guildId, 0);
    game.server().run([&] { standin::takeOverAlliance(veteran); });
    officers.head = memberWhere(game, officers.guildId, [](const auto& seat) { return seat.viceChief; });
    officers.plain = memberWhere(game, officers.guildId, [&](const auto& seat) {
        return !seat.leader && !seat.chief && !seat.viceChief && !seat.captain;
    });
    game.startPeer("veteran2");
    officers.peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    return officers;
}

TEST(StandinRights, APostIsNeededForWhatItGivesAndARefusalChangesNoMemberOrDetail) {
    TwoClients game;
    standin::Player& veteran = game.enter("veteran");
    const std::int64_t guildId = model<RoleModel>().getGuildId().value_or(0);
    ASSERT_NE(guildId, 0);
    const RoleId self = model<RoleModel>().getRoleId();
    const auto noPost = [](const standin::AllianceSeat& seat) {
        return !seat.leader && !seat.chief && !seat.viceChief && !seat.captain;
    };
    const RoleId plain = memberWhere(game, guildId, [&](const auto& seat) { return noPost(seat) && seat.branch == 3; });
    const RoleId captain = memberWhere(game, guildId, [](const auto& seat) { return seat.captain; });
    const ErrorCode denied = GuildError::permissionDenied;

    // A plain member.
    AllianceState before = stateOf(game, guildId);
    EXPECT_EQ(ask(game, M_Guild::expelMember, plain).code, denied);
    EXPECT_EQ(ask(game, M_Guild::appoint, appointment(guildId, self, GuildConst::VICE_CHIEF)).code, denied);
    EXPECT_EQ(ask(game, M_Guild::transferPos, appointment(guildId, plain, GuildConst::LEADER)).code, denied);
    EXPECT_EQ(ask(game, M_Guild::changeBranch, {.guildId = guildId, .branch = 3, .memberId = self}).code, denied);
    EXPECT_EQ(ask(game, M_Guild::modProperties, {.notice = "都来听我的"}).code, denied);
    EXPECT_EQ(ask(game, M_Guild::sendMessage, "全体集合，听我号令").code, denied);
    EXPECT_EQ(stateOf(game, guildId), before);

    // The leader and chief: a hall that does not exist, and a second post.
    game.server().run([&] { standin::takeOverAlliance(veteran); });
    before = stateOf(game, guildId);
    EXPECT_EQ(ask(game, M_Guild::changeBranch, {.guildId = guildId, .branch = 9, .memberId = plain}).code,
              SystemError::argument);
    EXPECT_EQ(ask(game, M_Guild::appoint, appointment(guildId, plain, GuildConst::CAPTION, 5)).code,
              SystemError::argument);
    EXPECT_EQ(ask(game, M_Guild::appoint, appointment(guildId, self, GuildConst::VICE_CHIEF)).code,
              GuildError::cancelOldPos);
    EXPECT_EQ(stateOf(game, guildId), before);

    // A captain expels the members of his own hall who hold no post, and no one else: neither an officer nor a
    // member of another hall.
    game.startPeer("veteran2");
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    ASSERT_EQ(ask(game, M_Guild::appoint, appointment(guildId, peer, GuildConst::CAPTION, 3)).code, 0);
    ASSERT_EQ(ask(game, M_Guild::removePosition, {.memberId = captain}).code, 0);
    const auto captainExpels = [&](RoleId target) {
        return game.onPeer([&] { return ask(game, M_Guild::expelMember, target).code; });
    };
    before = stateOf(game, guildId);
    EXPECT_EQ(captainExpels(captain), denied);
    EXPECT_EQ(captainExpels(self), denied);
    EXPECT_EQ(stateOf(game, guildId), before);
    EXPECT_EQ(captainExpels(plain), 0);
    EXPECT_EQ(game.server().run([&] { return standin::allianceOfRole(plain.value()); }), 0);

    // Only the leader hands the leadership on; the notice is the chief's, whoever leads.
    EXPECT_EQ(ask(game, M_Guild::transferPos, appointment(guildId, peer, GuildConst::LEADER)).code, 0);
    before = stateOf(game, guildId);
    EXPECT_EQ(ask(game, M_Guild::transferPos, appointment(guildId, self, GuildConst::LEADER)).code, denied);
    EXPECT_EQ(game.onPeer([&] { return ask(game, M_Guild::modProperties, {.notice = "新领袖有令"}).code; }), denied);
    EXPECT_EQ(stateOf(game, guildId), before);
    const std::vector<standin::AllianceSeat> seats = game.server().run([&] { return standin::seatsOf(guildId); });
    const auto leader = std::ranges::find_if(seats, &standin::AllianceSeat::leader);
    ASSERT_NE(leader, seats.end());
    EXPECT_EQ(leader->roleId, peer.value());
}

// The leader ranks above the chief, who ranks above the vice chief: none of them expels, moves or appoints one who is
// not below, and a refusal changes nothing, while each still acts on those below.
TEST(StandinRights, APostActsOnlyOnThoseBelowIt) {
    TwoClients game;
    const auto [guildId, self, head, plain, peer] = takeOverBesideThePeer(game);
    // The made-up head of the alliance leads it again, the player is its chief and the peer its vice chief.
    ASSERT_EQ(ask(game, M_Guild::removePosition, {.memberId = head}).code, 0);
    ASSERT_EQ(ask(game, M_Guild::appoint, appointment(guildId, peer, GuildConst::VICE_CHIEF)).code, 0);
    ASSERT_EQ(ask(game, M_Guild::transferPos, appointment(guildId, head, GuildConst::LEADER)).code, 0);

    const auto actions = [&](RoleId target, int hall) {
        return std::vector<std::function<ErrorCode()>>{
            [&, target] { return ask(game, M_Guild::expelMember, target).code; },
            [&, target, hall] {
                return ask(game, M_Guild::changeBranch, {.guildId = guildId, .branch = hall, .memberId = target}).code;
            },
            [&, target] { return ask(game, M_Guild::removePosition, {.memberId = target}).code; },
            [&, target, hall] {
                return ask(game, M_Guild::appoint, appointment(guildId, target, GuildConst::CAPTION, hall)).code;
            },
        };
    };
    const auto hallBeside = [&](RoleId member) {
        for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
            if (seat.roleId == member.value()) return seat.branch % 4 + 1;
        }
        return 1;
    };
    const AllianceState before = stateOf(game, guildId);
    for (const auto& act : actions(head, hallBeside(head))) {
        EXPECT_EQ(act(), GuildError::permissionDenied) << "the chief on the leader";
    }
    for (const RoleId above : {head, self}) {
        for (const auto& act : actions(above, hallBeside(above))) {
            EXPECT_EQ(game.onPeer(act), GuildError::permissionDenied) << "the vice chief on " << above.value();
        }
    }
    EXPECT_EQ(stateOf(game, guildId), before);
    const std::vector<standin::AllianceSeat> seats = game.server().run([&] { return standin::seatsOf(guildId); });
    EXPECT_EQ(std::ranges::count_if(seats, &standin::AllianceSeat::leader), 1);

    EXPECT_EQ(game.onPeer([&] { return ask(game, M_Guild::expelMember, plain).code; }), 0);
    EXPECT_EQ(ask(game, M_Guild::removePosition, {.memberId = peer}).code, 0);
    EXPECT_EQ(game.server().run([&] { return standin::allianceOfRole(plain.value()); }), 0);
}

// A post change acts on two members, the one who takes the post and the one whom it displaces, and both must be below
// the member who makes it; the leader and the chief give their own post to any member, the leader among them. The
// steps run in order on one alliance, each refusal changing nothing.
TEST(StandinRights, APostChangeDisplacesOnlyThoseBelowAndAHolderGivesHisOwnPostToAnyone) {
    TwoClients game;
    const auto [guildId, self, head, plain, peer] = takeOverBesideThePeer(game);
    const RoleId captain = memberWhere(game, guildId, [](const auto& seat) { return seat.captain; });

    const auto by = [&](bool onPeer, auto message, auto body) -> std::function<ErrorCode()> {
        return [&game, onPeer, message, body] {
            return onPeer ? game.onPeer([&] { return ask(game, message, body).code; }) : ask(game, message, body).code;
        };
    };
    const auto appoint = [&](bool onPeer, RoleId member, int post, std::int64_t hall = 0) {
        return by(onPeer, M_Guild::appoint, appointment(guildId, member, post, hall));
    };
    const auto transfer = [&](bool onPeer, RoleId member, int post) {
        return by(onPeer, M_Guild::transferPos, appointment(guildId, member, post));
    };
    const auto unseat = [&](RoleId member) {
        return by(false, M_Guild::removePosition, M_Guild::PositionOf{.memberId = member});
    };
    constexpr bool kPlayer = false;
    constexpr bool kPeer = true;
    const ErrorCode denied = GuildError::permissionDenied;
    // The hall of the made-up captain.
    int hall = 1;
    for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
        if (seat.captain) hall = seat.branch;
    }
    const struct {
        const char* what;
        std::function<ErrorCode()> act;
        ErrorCode expected;
    } steps[] = {
        {"the leader takes the made-up head's post", unseat(head), 0},
        {"the chief gives his own post away", transfer(kPlayer, head, GuildConst::CHIEF), 0},
        {"the leader names the peer vice chief", appoint(kPlayer, peer, GuildConst::VICE_CHIEF), 0},
        {"the vice chief displaces a captain", appoint(kPeer, plain, GuildConst::CAPTION, hall), 0},
        {"the leader captains the hall himself", appoint(kPlayer, self, GuildConst::CAPTION, hall), 0},
        {"the vice chief would displace the leader's captaincy", appoint(kPeer, captain, GuildConst::CAPTION, hall),
         denied},
        {"the leader leaves the hall's captaincy", unseat(self), 0},
        {"the leader gives the chief's post to the vice chief", appoint(kPlayer, peer, GuildConst::CHIEF), 0},
        {"the chief names a vice chief", appoint(kPeer, head, GuildConst::VICE_CHIEF), 0},
        {"the chief displaces a vice chief", appoint(kPeer, captain, GuildConst::VICE_CHIEF), 0},
        {"the leader takes the vice chief's post himself", appoint(kPlayer, self, GuildConst::VICE_CHIEF), 0},
        {"the chief would displace the leader's vice-chief post", appoint(kPeer, head, GuildConst::VICE_CHIEF), denied},
        {"the chief hands his own post to the leader", transfer(kPeer, self, GuildConst::CHIEF), 0},
    };
    for (const auto& step : steps) {
        const AllianceState before = stateOf(game, guildId);
        EXPECT_EQ(step.act(), step.expected) << step.what;
        if (step.expected != 0) {
            EXPECT_EQ(stateOf(game, guildId), before) << step.what;
        }
    }
    const std::vector<standin::AllianceSeat> seats = game.server().run([&] { return standin::seatsOf(guildId); });
    const auto own = std::ranges::find(seats, self.value(), &standin::AllianceSeat::roleId);
    ASSERT_NE(own, seats.end());
    EXPECT_TRUE(own->leader && own->chief) << "the leader is chief too";
    EXPECT_FALSE(own->viceChief) << "and no longer vice chief";
    EXPECT_EQ(std::ranges::count_if(seats, &standin::AllianceSeat::chief), 1);
    EXPECT_EQ(std::ranges::count_if(seats, &standin::AllianceSeat::viceChief), 0);
}

// A captain leads his hall: moved to another, he is refused with the word to take his post back first, and stays where
// he was with his post; once it is taken back he moves. The move took the captaincy from him and told no one.
TEST(StandinRights, ACaptainMovesToAnotherHallOnlyOnceHisPostIsTakenBack) {
    Game game;
    standin::Player& veteran = game.enter("veteran");
    const std::int64_t guildId = model<RoleModel>().getGuildId().value_or(0);
    ASSERT_NE(guildId, 0);
    game.server().run([&] { standin::takeOverAlliance(veteran); });
    const RoleId captain = memberWhere(game, guildId, [](const auto& seat) { return seat.captain && !seat.leader; });
    int hall = 1;
    for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
        if (seat.roleId == captain.value()) hall = seat.branch;
    }
    const M_Guild::BranchMove move{.guildId = guildId, .branch = hall % 4 + 1, .memberId = captain};

    const AllianceState before = stateOf(game, guildId);
    EXPECT_EQ(ask(game, M_Guild::changeBranch, move).code, GuildError::cancelOldPos);
    EXPECT_EQ(stateOf(game, guildId), before);
    ASSERT_EQ(ask(game, M_Guild::removePosition, {.memberId = captain}).code, 0);
    EXPECT_EQ(ask(game, M_Guild::changeBranch, move).code, 0);
    for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
        if (seat.roleId == captain.value()) {
            EXPECT_EQ(seat.branch, hall % 4 + 1);
        }
    }
}

// A hall holds no more than its cap: a member moved into a full one, or made its captain from another, is refused and
// stays where he was, and one moved out of it makes room, where the move and the appointment let a hall of 7 take an
// eighth member and more.
TEST(StandinRights, AMemberMovesOnlyIntoAHallWithRoom) {
    Game game;
    standin::Player& veteran = game.enter("veteran");
    const std::int64_t guildId = model<RoleModel>().getGuildId().value_or(0);
    ASSERT_NE(guildId, 0);
    game.server().run([&] {
        standin::takeOverAlliance(veteran);
        for (int n = 0; n < 8; ++n) {
            standin::joinAlliance(service<standin::GameServer>().role(fmt::format("hall{}", n), veteran.serverId()),
                                  guildId);
        }
    });
    const GuildLevelRow* level = config<GuildLevelRow>().find(
        static_cast<int>(game.server().run([&] { return standin::allianceLevelOf(guildId); })));
    ASSERT_NE(level, nullptr);
    const auto hallOf = [&](std::int64_t roleId) {
        for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
            if (seat.roleId == roleId) return seat.branch;
        }
        return 0;
    };
    const auto move = [&](std::int64_t roleId, int hall) {
        return ask(game, M_Guild::changeBranch, {.guildId = guildId, .branch = hall, .memberId = RoleId(roleId)}).code;
    };
    std::vector<std::int64_t> others;
    int inHall = 0;
    for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
        if (seat.branch == 1)
            ++inHall;
        else if (!seat.leader && !seat.chief && !seat.viceChief && !seat.captain)
            others.push_back(seat.roleId);
    }
    ASSERT_GT(inHall + std::ssize(others), level->memberMax);
    auto next = others.begin();
    for (; inHall < level->memberMax; ++inHall) ASSERT_EQ(move(*next++, 1), 0);

    // Nor made captain of it, which would move him there.
    const M_Guild::Appointment captain{
        .guildId = guildId, .branch = 1, .memberId = RoleId(*next), .posType = GuildConst::CAPTION};
    const AllianceState before = stateOf(game, guildId);
    EXPECT_EQ(move(*next, 1), GuildError::branchMemberFull);
    EXPECT_EQ(ask(game, M_Guild::appoint, captain).code, GuildError::branchMemberFull);
    EXPECT_EQ(stateOf(game, guildId), before);
    ASSERT_EQ(move(others.front(), 2), 0);
    EXPECT_EQ(move(*next, 1), 0);
    EXPECT_EQ(hallOf(*next), 1);
}

// A donation of a count that the day does not allow is refused and leaves the day's count as it was: none, fewer than
// none, more than are left, and one whose sum with those made overflows, which passed and gave the member as many
// donations more as he asked.
TEST(StandinRights, ADonationOfACountThatTheDayDoesNotAllowIsRefused) {
    Game game;
    game.enter("veteran");
    game.awaitReplies();
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const Amount allowed = getVipBuyNum(22);
    ASSERT_GE(allowed, 2);
    ASSERT_EQ(ask(game, M_Guild::guildContri, 1).code, 0);
    for (const std::int64_t count : {std::int64_t{0}, std::int64_t{-1}, allowed, kLargest}) {
        EXPECT_EQ(ask(game, M_Guild::guildContri, count).code, GuildError::todayCantGetTaskReward) << count;
    }
    std::int64_t made = 1;
    while (made < allowed + 3 && ask(game, M_Guild::guildContri, 1).code == 0) ++made;
    EXPECT_EQ(made, allowed);
}

// A bid near the largest price holds the next one at the largest, for the player and the member who tops it.
TEST(StandinRights, TheNextPriceOfABidNearTheLargestIsTheLargest) {
    Game game;
    standin::Player& player = game.enter("veteran");
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const auto lots = [&] {
        M_AuctionHouse::Info shown;
        EXPECT_TRUE(decodeBody(ask(game, M_AuctionHouse::getAuctionInfo, 2).reply, shown));
        return *shown.itemList;
    };
    const auto premium = [](const M_AuctionHouse::Item& lot) { return *lot.state == 2 && *lot.form == 2; };
    std::vector<M_AuctionHouse::Item> shown = lots();
    const auto lot = std::ranges::find_if(shown, premium);
    ASSERT_NE(lot, shown.end());
    const std::int64_t flagId = *lot->flagId;

    const std::int64_t bid = kLargest - 5;
    game.server().run([&] {
        standin::changeResources(player, {{ResType::YUANBAO, bid - standin::resourceOf(player, ResType::YUANBAO)}});
    });
    ASSERT_EQ(ask(game, M_AuctionHouse::reqAuction, {.flagId = flagId, .price = bid}).code, 0);
    std::int64_t next = 0;
    ASSERT_TRUE(decodeBody(ask(game, M_AuctionHouse::getAuctionPrice, flagId).reply, next));
    EXPECT_EQ(next, kLargest);

    // Twenty seconds later a member of the alliance tops it, and the bid goes back.
    game.wait(21);
    game.awaitReplies();
    shown = lots();
    const auto topped = std::ranges::find(shown, flagId, [](const M_AuctionHouse::Item& each) { return *each.flagId; });
    ASSERT_NE(topped, shown.end());
    EXPECT_EQ(*topped->price, kLargest);
    EXPECT_NE(*topped->roleId, player.roleId());
    EXPECT_EQ(game.server().run([&] { return standin::resourceOf(player, ResType::YUANBAO); }), bid);
}

// The first recharge's days are the first purchase's: a demo battle watched before it counts no day, a day's reward
// is not given without it, and after it each day counts once, however many demo battles are watched.
TEST(StandinRights, TheFirstRechargesDaysCountOnlyAfterThePurchaseAndOnceADay) {
    constexpr int kFirstRecharge = 10001;
    Game game;
    standin::Player& player = game.enter("wanderer");
    const auto report = [&] {
        return ask(game, M_Activity::reqOperate, {.actId = kFirstRecharge, .extraData = std::vector<std::int64_t>{10}});
    };
    const auto claim = [&](std::int64_t row) {
        return ask(game, M_Activity::reqOperate, {.actId = kFirstRecharge, .extraData = std::vector<std::int64_t>{row}})
            .code;
    };
    const auto days = [&] {
        return game.server().run([&] { return standin::dailyStateOf(player, kFirstRecharge).extraData->at(1); });
    };
    for (int watched = 0; watched < 7; ++watched) EXPECT_EQ(report().code, 0);
    EXPECT_EQ(days(), 0);
    for (std::int64_t row = 11; row <= 17; ++row) EXPECT_EQ(claim(row), ActivityError::notFinish) << row;

    game.server().run([&] { standin::deliverCharge(player, 1); });
    game.awaitReplies();
    for (int watched = 0; watched < 3; ++watched) report();
    EXPECT_EQ(days(), 1);
    EXPECT_EQ(claim(11), 0);
    EXPECT_EQ(claim(12), ActivityError::notFinish);
    game.clock().advance(kSecondsPerDay);
    game.awaitReplies();
    for (int watched = 0; watched < 3; ++watched) report();
    EXPECT_EQ(days(), 2);
    EXPECT_EQ(claim(12), 0);
    EXPECT_EQ(game.server().run([&] { return standin::dailyStateOf(player, kFirstRecharge).subList->size(); }), 2u);
}

// A listing's day ends with what it did not trade back with its owner, and the slot free again.
TEST(StandinRights, AnExpiredListingGivesItsGoodsAndItsPrepaidPriceBack) {
    Game game;
    standin::Player& player = game.enter("veteran");
    constexpr GoodsId kGrain{132001};
    constexpr GoodsId kWanted{134002};
    constexpr GoodsId kXuanjing{100045};
    const Amount grain = model<BagModel>().getGoodsCountById(kGrain);
    const Amount xuanjing = model<BagModel>().getGoodsCountById(kXuanjing);
    game.server().run([&] {
        M_HomelandTrade::Slot* sold = standin::stallSlotOf(player.serverId(), player.roleId(), true, 1);
        M_HomelandTrade::Slot* wanted = standin::stallSlotOf(player.serverId(), player.roleId(), false, 1);
        ASSERT_TRUE(sold && wanted);
        ASSERT_EQ(*sold->goodsId, kGrain);
        ASSERT_EQ(*wanted->goodsId, kWanted);
        sold->count = 5;
        sold->expireTime = standin::now() - 1;
        wanted->expireTime = standin::now() - 1;
    });

    enterHomeland(game);
    game.tap("sys_xuanjing/btnShiEr");
    game.waitFor("sys_exchange_main/unit_paoshang/btnLog");
    game.tap("sys_exchange_main/nodeTopBar/imgBtn2");
    game.waitFor("sys_exchange_main/unit_exchange/pnlSellCell1/pnlAdd");
    game.waitFor("sys_exchange_main/unit_exchange/pnlBuyingCell1/pnlAdd");
    game.awaitReplies();
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kGrain), grain + 5);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kXuanjing), xuanjing + 2 * 45);

    // Given back once: the slot takes a new listing, and a second look gives nothing more.
    EXPECT_EQ(ask(game, M_HomelandTrade::putaway,
                  {.goodsId = kGrain, .count = 2, .index = 1, .friendId = RoleId(player.roleId())})
                  .code,
              0);
    ask(game, M_HomelandTrade::getTradeInfo, RoleId(player.roleId()));
    game.awaitReplies();
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kGrain), grain + 3);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kXuanjing), xuanjing + 2 * 45);
}

}  // namespace
}  // namespace cloudstep
