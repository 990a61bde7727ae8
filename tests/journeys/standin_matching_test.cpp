// A matching of two players ends for each side that is still in it, whatever became of the other, and a login whose
// role is not made yet is served nothing but the making of it: so a player can always match again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/social/chat/chat_const.h"
#include "net/net_proto.h"
#include "pb/auth.h"
#include "pb/chat.h"
#include "pb/errors/system.h"
#include "pb/errors/zwg.h"
#include "pb/god_treasure.h"
#include "pb/guild.h"
#include "pb/pvp.h"
#include "pb/record.h"
#include "pb/threelineup.h"
#include "pb/zwg.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/game_server.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

class StandinMatching : public testing::Test {
protected:
    // Lets that much of the server's time pass, a little at a time, and gives the messages that the wire was sent
    // meanwhile.
    std::vector<MessageId> pass(double seconds, Wire& wire) {
        std::vector<MessageId> sent;
        for (double passed = 0; passed < seconds; passed += 0.5) {
            clock.advance(0.5);
            server.poll();
            for (const Packet& packet : wire.read()) sent.push_back(packet.messageId);
        }
        return sent;
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

TEST_F(StandinMatching, NothingButMakingTheRoleIsServedBeforeTheRoleExists) {
    Wire newcomer(server, "newcomer");
    const M_Chat::Line line{.messageType = ChatConst::Channel::WORLD, .content = "你好"};
    const std::vector<std::pair<const char*, std::function<std::optional<ErrorCode>()>>> refused{
        {"the three lineups' matching", [&] { return newcomer.answer(M_ThreeLineup::startMatching); }},
        {"the board's matching", [&] { return newcomer.answer(M_Pvp::jzqMatch); }},
        {"a palace team", [&] { return newcomer.answer(M_ZWG::createTeam, 1); }},
        {"a world line", [&] { return newcomer.answer(M_Chat::sendMessage, line); }},
        {"an alliance",
         [&] { return newcomer.answer(M_Guild::createGuild, {.guildName = "云中阁", .declaration = "同心同德"}); }},
    };
    for (const auto& [what, send] : refused) EXPECT_EQ(send(), SystemError::notLogin) << what;
    // What the client sends before it has a role.
    EXPECT_EQ(newcomer.answer(M_Auth::heartbeat), 0);
    EXPECT_EQ(newcomer.answer(M_Record::record, {.uiRec = M_Record::UiRec{.op = 1, .name = "sys_xuzhang_pre"}}), 0);
    EXPECT_EQ(newcomer.answer(M_Record::noRoleGuideRecord, {.id = 7}), 0);

    ASSERT_EQ(newcomer.answer(M_Auth::createRole, {.gender = 2}), 0);
    EXPECT_EQ(newcomer.answer(M_ZWG::createTeam, 1), 0);
}

// Each matching pairs a player with another who then logs out, who stops waiting just as he is taken, or who has no
// role: the player is given a match and its end, and can match again, also after a new login.
TEST_F(StandinMatching, AMatchedPlayerCanAlwaysMatchAgain) {
    struct Matching {
        const char* what;
        std::function<std::optional<ErrorCode>(Wire&)> start;
        std::function<std::optional<ErrorCode>(Wire&)> stop;
        const Message& matched;
        const Message& ended;
        // How long a match takes to end, unplayed.
        double lasts;
    };
    const std::vector<Matching> matchings{
        {"the three lineups", [](Wire& wire) { return wire.answer(M_ThreeLineup::startMatching); },
         [](Wire& wire) { return wire.answer(M_ThreeLineup::cancelMatching); }, M_ThreeLineup::onMatchingSuc,
         M_ThreeLineup::onBattleOver, 10},
        {"the board", [](Wire& wire) { return wire.answer(M_Pvp::jzqMatch); },
         [](Wire& wire) { return wire.answer(M_Pvp::jzqCannelMatch); }, M_Pvp::onMatch, M_Pvp::onOver, 320},
    };
    enum Other { LogsOut, StopsWaiting, HasNoRole };
    int accounts = 0;
    for (const Matching& matching : matchings) {
        for (const Other other : {LogsOut, StopsWaiting, HasNoRole}) {
            SCOPED_TRACE(fmt::format("{}, the other {}", matching.what,
                                     other == LogsOut        ? "logs out"
                                     : other == StopsWaiting ? "stops waiting"
                                                             : "has no role"));
            const std::string account = fmt::format("veteran{}", 10 + accounts++);
            auto player = std::make_unique<Wire>(server, account);
            if (other == HasNoRole) {
                Wire newcomer(server, fmt::format("newcomer{}", accounts));
                ASSERT_EQ(matching.start(*player), 0);
                EXPECT_EQ(matching.start(newcomer), SystemError::notLogin);
                for (int again = 0; again < 5; ++again) {
                    pass(0.2, newcomer);
                    matching.stop(newcomer);
                    matching.start(newcomer);
                }
            } else {
                Wire peer(server, fmt::format("veteran{}", 10 + accounts++));
                if (other == LogsOut) {
                    ASSERT_EQ(matching.start(*player), 0);
                    ASSERT_EQ(matching.start(peer), 0);
                    peer.leave();
                } else {
                    // The peer waits; the player takes him, and he stops waiting before the two are paired.
                    ASSERT_EQ(matching.start(peer), 0);
                    ASSERT_EQ(matching.start(*player), 0);
                    EXPECT_EQ(matching.stop(peer), 0);
                }
            }
            const std::vector<MessageId> sent = pass(5 + matching.lasts, *player);
            EXPECT_EQ(std::ranges::count(sent, matching.matched.id), 1) << "matched";
            EXPECT_EQ(std::ranges::count(sent, matching.ended.id), 1) << "the match ended";
            EXPECT_EQ(matching.start(*player), 0) << "matches again";
            EXPECT_EQ(matching.stop(*player), 0) << "and stops";
            player = std::make_unique<Wire>(server, account);
            EXPECT_EQ(matching.start(*player), 0) << "matches again after a new login";
            pass(5 + matching.lasts, *player);
        }
    }
}

// A palace team holds no one: a member whose team-mate has gone leaves and teams up again, and a login without a role
// joins no team.
// One who is taken by a player and, before the two are paired, stops waiting and starts again, taking a third, is
// matched once: with the first, and the third goes on to wait, where he was matched with both and used two tries.
TEST_F(StandinMatching, OneTakenTwiceAtOnceIsMatchedOnce) {
    Wire taken(server, "veteran11");
    Wire first(server, "veteran12");
    Wire third(server, "veteran13");
    const auto tries = [&] {
        return server.run([&] { return standin::triesLeft(server.player("veteran11"), NumberType::NUM_SANZHENRONG); });
    };
    const Amount before = tries();
    ASSERT_EQ(taken.answer(M_ThreeLineup::startMatching), 0);
    ASSERT_EQ(first.answer(M_ThreeLineup::startMatching), 0);
    ASSERT_EQ(third.answer(M_ThreeLineup::startMatching), 0);
    ASSERT_EQ(taken.answer(M_ThreeLineup::cancelMatching), 0);
    ASSERT_EQ(taken.answer(M_ThreeLineup::startMatching), 0);
    const std::vector<MessageId> sent = pass(10, taken);
    EXPECT_EQ(std::ranges::count(sent, M_ThreeLineup::onMatchingSuc.id), 1) << "matched";
    EXPECT_EQ(std::ranges::count(sent, M_ThreeLineup::onBattleOver.id), 1) << "fought";
    EXPECT_EQ(before - tries(), 1) << "tries used";
    const std::vector<MessageId> toThird = pass(1, third);
    EXPECT_EQ(std::ranges::count(toThird, M_ThreeLineup::onMatchingSuc.id), 1) << "the third matched too";
}

// One who takes a waiting player and stops waiting before the two are paired leaves him waiting for the next, who
// is matched with him, where he was out of the waiting and the next waited beside him until each met a robot.
TEST_F(StandinMatching, OneWhoTakesAWaiterAndStopsLeavesHimToTheNext) {
    Wire waiter(server, "veteran21");
    Wire taker(server, "veteran22");
    Wire next(server, "veteran23");
    const std::int64_t nextId = server.player("veteran23").roleId();
    const std::string nextName = server.run([&] { return standin::shownNameOf(server.player("veteran23")); });
    {
        SCOPED_TRACE("the three lineups");
        ASSERT_EQ(waiter.answer(M_ThreeLineup::startMatching), 0);
        ASSERT_EQ(taker.answer(M_ThreeLineup::startMatching), 0);
        ASSERT_EQ(taker.answer(M_ThreeLineup::cancelMatching), 0);
        ASSERT_EQ(next.answer(M_ThreeLineup::startMatching), 0);
        std::vector<std::string> foes;
        for (double passed = 0; passed < 10; passed += 0.5) {
            clock.advance(0.5);
            server.poll();
            for (const Packet& packet : waiter.read()) {
                M_ThreeLineup::Match match;
                if (packet.messageId == M_ThreeLineup::onMatchingSuc.id &&
                    decodeBody(packet.unpackBody().value_or(""), match)) {
                    foes.push_back(*match.enemyData->nickname);
                }
            }
        }
        EXPECT_EQ(foes, std::vector<std::string>{nextName});
    }
    {
        SCOPED_TRACE("the board");
        ASSERT_EQ(waiter.answer(M_Pvp::jzqMatch), 0);
        ASSERT_EQ(taker.answer(M_Pvp::jzqMatch), 0);
        ASSERT_EQ(taker.answer(M_Pvp::jzqCannelMatch), 0);
        ASSERT_EQ(next.answer(M_Pvp::jzqMatch), 0);
        pass(2, waiter);
        const std::optional<M_Pvp::Game> game = waiter.ask(M_Pvp::jzqEnter);
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(std::ranges::count(*game->playerInfo, nextId, [](const M_Pvp::Player& side) { return *side.roleId; }),
                  1)
            << "the board's game is not with the next";
    }
}

// A palace team whose members have all fought its monster is over: no one else is shown it or joins it, where every
// team that a player fought alone stayed in the list for good, a team to join that refused everyone.
TEST_F(StandinMatching, APalaceTeamWhoseMembersHaveAllFoughtIsListedNoMore) {
    Wire leader(server, "veteran");
    Wire other(server, "veteran2");
    const std::optional<M_ZWG::Team> team = leader.ask(M_ZWG::createTeam, 1);
    ASSERT_TRUE(team.has_value());
    const std::optional<M_ZWG::ChallengeReply> fought = leader.ask(M_ZWG::challenge);
    ASSERT_TRUE(fought.has_value());
    ASSERT_EQ(fought->ret, 2) << "the monster was beaten";
    const std::optional<M_ZWG::TeamList> listed = other.ask(M_ZWG::reqTeamList, {});
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(
        std::ranges::count(*listed->list, *team->teamUid, [](const M_ZWG::ListEntry& entry) { return *entry.teamUid; }),
        0)
        << "the team is listed still";
    EXPECT_EQ(other.answer(M_ZWG::joinTeam, {.teamUid = *team->teamUid}), ZWGError::teamNotExist);
}

TEST_F(StandinMatching, APalaceTeamHoldsNoOneWhoseTeamMateIsGone) {
    Wire leader(server, "veteran");
    const std::optional<M_ZWG::Team> team = leader.ask(M_ZWG::createTeam, 1);
    ASSERT_TRUE(team.has_value());
    {
        Wire member(server, "veteran2");
        ASSERT_TRUE(member.ask(M_ZWG::joinTeam, {.teamUid = *team->teamUid}).has_value());
        member.leave();
    }
    Wire newcomer(server, "newcomer");
    EXPECT_EQ(newcomer.answer(M_ZWG::joinTeam, {.teamUid = *team->teamUid}), SystemError::notLogin);
    const std::optional<M_ZWG::Team> seen = leader.ask(M_ZWG::reqTeamData, *team->teamUid);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->members->size(), 2u);
    EXPECT_EQ(leader.answer(M_ZWG::leaveTeam), 0);
    EXPECT_TRUE(leader.ask(M_ZWG::createTeam, 2).has_value());
    Wire member(server, "veteran2");
    EXPECT_EQ(member.answer(M_ZWG::leaveTeam), 0);
    EXPECT_TRUE(member.ask(M_ZWG::joinTeam, {.teamUid = *leader.ask(M_ZWG::createTeam, 3)->teamUid}).has_value());
}

// A member who holds a hole of one of the alliance's treasures and then leaves the alliance, or is expelled, holds it
// no more: the members see it free and take it, where it stayed his, and the treasure broke with a share that no member
// could open.
TEST_F(StandinMatching, ATreasuresHolesAreHeldByTheAlliancesMembersAlone) {
    for (const bool expelled : {false, true}) {
        SCOPED_TRACE(expelled ? "expelled" : "left");
        standin::Server realm{{.keepsRequests = false}};
        standin::Player& veteran = realm.player("veteran");
        standin::Player& nob = realm.player("nob");
        realm.run([&] {
            standin::takeOverAlliance(veteran);
            standin::joinAlliance(nob, standin::allianceIdOf(veteran));
        });
        Wire chief(realm, "veteran");
        Wire gone(realm, "nob");
        const std::optional<M_GodTreasure::TreasureList> treasures = chief.ask(M_GodTreasure::reqGodTreasure);
        ASSERT_TRUE(treasures.has_value());
        const auto open = std::ranges::find_if(*treasures->list, [](const M_GodTreasure::Treasure& treasure) {
            return !treasure.isBreak && treasure.enterCount == 0;
        });
        ASSERT_NE(open, treasures->list->end());
        const std::int64_t treasure = open->id;
        ASSERT_EQ(gone.answer(M_GodTreasure::enterTreasure, {.id = treasure}), 0);
        if (expelled) {
            ASSERT_EQ(chief.answer(M_Guild::expelMember, RoleId(nob.roleId())), 0);
        } else {
            ASSERT_EQ(gone.answer(M_Guild::leaveGuild), 0);
        }
        const std::optional<M_GodTreasure::Detail> detail = chief.ask(M_GodTreasure::reqTreasureDetail, treasure);
        ASSERT_TRUE(detail.has_value());
        EXPECT_EQ(std::ranges::count(*detail->enterList, nob.roleId()), 0) << "he holds a hole still";
        // Every hole taken, by the chief and by the members he invites.
        ASSERT_EQ(chief.answer(M_GodTreasure::enterTreasure, {.id = treasure}), 0);
        const std::vector<standin::AllianceSeat> seats =
            realm.run([&] { return standin::seatsOf(standin::allianceIdOf(veteran)); });
        for (const standin::AllianceSeat& seat : seats) {
            if (seat.roleId != veteran.roleId())
                chief.answer(M_GodTreasure::inviteFriend, {.friendId = seat.roleId, .id = treasure});
        }
        EXPECT_EQ(chief.answer(M_GodTreasure::reqBreak, treasure), 0);
        const std::optional<M_GodTreasure::Detail> broken = chief.ask(M_GodTreasure::reqTreasureDetail, treasure);
        ASSERT_TRUE(broken.has_value());
        for (const std::int64_t holder : *broken->enterList) {
            EXPECT_TRUE(std::ranges::any_of(seats, [&](const auto& seat) { return seat.roleId == holder; }))
                << holder << " holds a share of it, not a member";
        }
    }
}

}  // namespace
}  // namespace cloudstep
