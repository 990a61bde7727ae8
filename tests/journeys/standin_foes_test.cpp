// Every battle that the stand-in fights against a robot or another role fights the lineup that its preview shows:
// each mode's preview of its foe, asked as the client asks it, against the foe's units in the report of the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "game/base/unit_config.h"
#include "game/battle/report/battle_report.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "pb/baigudong.h"
#include "pb/ebi.h"
#include "pb/fight.h"
#include "pb/lackchapter.h"
#include "pb/lingfu.h"
#include "pb/qinglongguan.h"
#include "pb/rankedgame.h"
#include "pb/relation.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/services.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/arena.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/penglai_palace.h"
#include "standin/features/people.h"
#include "standin/server.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

using Kinds = std::vector<int>;

// The reply to the request, or an empty one and a failure when it is refused.
template <class Body, class Reply>
Reply replyTo(Wire& wire, Request<Body, Reply> message, const std::type_identity_t<Body>& body = {}) {
    std::optional<Reply> reply = wire.ask(message, body);
    if (!reply) ADD_FAILURE() << "refused: " << message.name;
    return reply ? *reply : Reply{};
}

Kinds sorted(Kinds kinds) {
    std::ranges::sort(kinds);
    return kinds;
}

// The kinds of a preview's rows, those that name one.
template <class Rows>
Kinds kindsOf(const Rows& rows) {
    Kinds kinds;
    for (const auto& row : rows) {
        if (row.confId->value() != 0) kinds.push_back(static_cast<int>(row.confId->value()));
    }
    return kinds;
}

// The kinds of the units that the report's first defending team fields, its aid with them.
Kinds foesOf(const M_Fight::BattleRecord& record) {
    if (record.report->empty()) return {};
    const BattleReport report = decodeReport(Json::parse(*record.report));
    Kinds kinds;
    if (report.defender.empty()) return kinds;
    for (const auto* members : {&report.defender[0].members, &report.defender[0].subMembers}) {
        for (const BattleMember& member : *members) kinds.push_back(member.confId.value_or(0));
    }
    return sorted(kinds);
}

// The arena's opponent of the player's list that the test takes: a robot, or a role.
M_RankedGame::Target arenaTarget(Wire& wire, bool robot) {
    const M_RankedGame::ChallengeList list = replyTo(wire, M_RankedGame::reqChallengeList);
    // The nearest first, as the top ten are out of a far player's reach.
    for (const M_RankedGame::Opponent& opponent : std::views::reverse(*list.list)) {
        if (opponent.rank == list.myRank || (opponent.robotId.has() && *opponent.robotId != 0) != robot) continue;
        M_RankedGame::Target target{.crank = opponent.rank};
        if (robot) {
            target.robotId = opponent.robotId;
        } else {
            target.roleId = opponent.roleId;
        }
        return target;
    }
    ADD_FAILURE() << "no " << (robot ? "robot" : "role") << " in the arena's list";
    return {};
}

// The fragment raid's victims, a robot at each odd place and one of the cast at each even one.
constexpr GoodsId kFragment{5104014};

// Penglai's grid: its first cell of an enemy, a robot's or not.
M_BaiGuDong::Position gridCell(Wire& wire, bool robot) {
    const M_BaiGuDong::GridData grid = replyTo(wire, M_BaiGuDong::getData);
    for (size_t column = 0; column < grid.placeInfo->size(); ++column) {
        const auto& cubes = *(*grid.placeInfo)[column].dataList;
        for (const M_BaiGuDong::Cube& cube : cubes) {
            const bool enemy = cube.type >= 1 && cube.type <= 3;
            if (enemy && (cube.robot != 0) == robot) {
                return {.colum = static_cast<std::int64_t>(column) + 1, .rowId = cube.rowId};
            }
        }
    }
    ADD_FAILURE() << "no " << (robot ? "robot's" : "player's") << " cell in the grid";
    return {};
}

// Penglai's island: its first point that may be fought, a robot's or not.
M_Ebi::Place islandPoint(Wire& wire, bool robot) {
    const M_Ebi::ChapterData chapter = replyTo(wire, M_Ebi::getChapterData);
    for (const M_Ebi::Point& point : *chapter.teamList) {
        if (point.canChanenge && !point.isDefeat && point.isRobot == robot) {
            return {.chapter = chapter.chapter, .pointId = point.pointId};
        }
    }
    ADD_FAILURE() << "no " << (robot ? "robot's" : "player's") << " point open on the island";
    return {};
}

RoleId castMember() {
    return RoleId(standin::strangers().front().player.roleId->value());
}

struct ManualTime {
    ManualTime() { services.provide<Clock, ManualClock>(); }
    Services services;
};

TEST(StandinFoes, EachBattleFightsTheLineupThatItsPreviewShows) {
    struct Case {
        const char* what;
        // The kinds the preview shows, and the record of the battle then fought.
        std::function<Kinds(standin::Server&, Wire&)> preview;
        std::function<M_Fight::BattleRecord(standin::Server&, Wire&)> battle;
    };
    const auto arena = [](bool robot) {
        return Case{robot ? "the arena's robot" : "the arena's role",
                    [robot](standin::Server&, Wire& wire) {
                        return kindsOf(*replyTo(wire, M_RankedGame::getEmBattle, arenaTarget(wire, robot)).list);
                    },
                    [robot](standin::Server&, Wire& wire) {
                        return *replyTo(wire, M_RankedGame::challenge, arenaTarget(wire, robot)).report;
                    }};
    };
    const auto raid = [](std::int64_t place, const char* what) {
        return Case{
            what,
            [place](standin::Server&, Wire& wire) {
                const auto victims = *replyTo(wire, M_LackChapter::reqLootList, kFragment).list;
                return std::ssize(victims) < place ? Kinds{}
                                                   : kindsOf(*victims[static_cast<size_t>(place - 1)].lineupList);
            },
            [place](standin::Server&, Wire& wire) { return *replyTo(wire, M_LackChapter::challenge, place).report; }};
    };
    // The spar's own preview is the look at the lineup that the chat card offers.
    const auto spar = [](const char* what, std::function<RoleId(standin::Server&)> whom) {
        return Case{what,
                    [whom](standin::Server& server, Wire& wire) {
                        const M_Relation::LineupShow show =
                            replyTo(wire, M_Relation::reqPlayerLineupShow, whom(server));
                        Kinds kinds;
                        for (const auto& grid : *show.gridList) {
                            if (grid.discConfId->value() != 0) kinds.push_back(grid.discConfId->value());
                        }
                        return kinds;
                    },
                    [whom](standin::Server& server, Wire& wire) {
                        return *replyTo(wire, M_Relation::compete, whom(server)).report;
                    }};
    };
    const auto grid = [](bool robot) {
        return Case{
            robot ? "Penglai's grid, a robot" : "Penglai's grid, a player",
            [robot](standin::Server&, Wire& wire) {
                return kindsOf(*replyTo(wire, M_BaiGuDong::getRoleInfo, gridCell(wire, robot)).lineup);
            },
            [robot](standin::Server&, Wire& wire) {
                const M_BaiGuDong::Position cell = gridCell(wire, robot);
                return *replyTo(wire, M_BaiGuDong::challenge, {.colum = cell.colum, .rowId = cell.rowId}).report;
            }};
    };
    const auto island = [](bool robot) {
        return Case{robot ? "Penglai's island, a robot" : "Penglai's island, a player",
                    [robot](standin::Server&, Wire& wire) {
                        return kindsOf(*replyTo(wire, M_Ebi::getLineupData, islandPoint(wire, robot)).list);
                    },
                    [robot](standin::Server&, Wire& wire) {
                        return *replyTo(wire, M_Ebi::chanenge, islandPoint(wire, robot)).report;
                    }};
    };
    const std::vector<Case> cases{
        arena(true),
        arena(false),
        raid(1, "a fragment raid's robot"),
        raid(2, "a fragment raid's player"),
        spar("a spar with a role", [](standin::Server& server) { return RoleId(server.player("veteran2").roleId()); }),
        spar("a spar with one of the cast", [](standin::Server&) { return castMember(); }),
        grid(true),
        grid(false),
        island(true),
        island(false)};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ManualTime time;
        standin::Server server{{.keepsRequests = false}};
        server.player("veteran2");
        Wire wire(server, "veteran");
        const Kinds shown = sorted(each.preview(server, wire));
        const Kinds fought = foesOf(each.battle(server, wire));
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(fought, shown) << fmt::format("{} fights {} where its preview shows {}", each.what, fought, shown);
    }
}

// The island's robot shows the painting of its leading disciple on its card; its lineup and its battle have that
// disciple at their head, and robots' disciples behind it, never the player's own.
TEST(StandinFoes, AnIslandRobotFightsWithTheDiscipleOfItsPainting) {
    ManualTime time;
    standin::Server server{{.keepsRequests = false}};
    Wire wire(server, "veteran");
    const M_Ebi::ChapterData chapter = replyTo(wire, M_Ebi::getChapterData);
    int robots = 0;
    for (const M_Ebi::Point& point : *chapter.teamList) {
        if (!point.isRobot) continue;
        ++robots;
        SCOPED_TRACE(fmt::format("point {}", *point.pointId));
        const RobotRow& robot = config<RobotRow>().at(static_cast<int>(point.playerData->roleId->value()));
        const M_Ebi::Place place{.chapter = chapter.chapter, .pointId = point.pointId};
        const Kinds shown = kindsOf(*replyTo(wire, M_Ebi::getLineupData, place).list);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), robot.leadingId) << fmt::format("the lineup {} leads with another", shown);
        for (const int kind : shown) {
            EXPECT_NE(config<RobotDiscipleRow>().find(kind), nullptr) << kind << " is no robot's disciple";
        }
        if (point.canChanenge) {
            const Kinds fought = foesOf(*replyTo(wire, M_Ebi::chanenge, place).report);
            EXPECT_EQ(fought, sorted(shown));
        }
    }
    EXPECT_GT(robots, 0);
}

// A role that plays here and has emptied a grid is set against another, in every mode that does so, with the
// disciples of his lineup alone: the arena's look at him, the guards of a token he defends, his disciples of the
// palace's lines. None of them sends his empty grid as a seat of his.
TEST(StandinFoes, ARolesEmptyGridsAreNoSeatsOfHisWhereverHeIsSetAgainstAnother) {
    ManualTime time;
    standin::Server server{{.keepsRequests = false}};
    Wire wire(server, "veteran");
    standin::Player& asker = server.player("veteran");
    standin::Player& other = server.player("veteran2");
    // The tokens are dealt as the asker's alliance first asks, the one in its second hall to a member of that hall
    // who plays here.
    const M_Lingfu::Info info = replyTo(wire, M_Lingfu::reqGuildLingfuInfo);
    const auto guarded = std::ranges::find_if(*info.loadList, [&](const M_Lingfu::Slot& slot) {
        return slot.defender.orElse(0) == other.roleId() && slot.lingfuId.orElse(0) != 0;
    });
    ASSERT_NE(guarded, info.loadList->end()) << "he guards no token";
    const Kinds held = server.run([&] {
        standin::arenaRankOf(asker);
        standin::arenaRankOf(other);
        // One grid among those the palace's lines take, besides his aid's, which he leaves empty.
        standin::gridOf(other, GridId(3)).discItemId = ItemId{};
        standin::refreshLineup(other);
        standin::enterPalaceLines(asker);
        std::vector<M_QingLongGuan::EnemyPlayer>& players = standin::palaceOf(asker).playerInfo.edit();
        players.front().roleId = RoleId(other.roleId());
        Kinds kinds;
        for (const LineupGrid& grid : *standin::lineupOf(other).gridList) {
            if (grid.discItemId)
                kinds.push_back(static_cast<int>(standin::itemOf(other, grid.discItemId).goodsId->value()));
        }
        return sorted(kinds);
    });
    ASSERT_LT(held.size(), 6u) << "he has emptied grids";

    const M_RankedGame::ChallengeList ladder = replyTo(wire, M_RankedGame::reqChallengeList);
    const auto his = std::ranges::find_if(*ladder.list, [&](const M_RankedGame::Opponent& one) {
        return one.roleId.orElse(RoleId{}).value() == other.roleId();
    });
    ASSERT_NE(his, ladder.list->end()) << "he is not on the asker's ladder";
    const auto seats = *replyTo(wire, M_RankedGame::getEmBattle, {.crank = his->rank, .roleId = his->roleId}).list;
    Kinds arena;
    for (const M_RankedGame::EnemySeat& seat : seats) arena.push_back(static_cast<int>(seat.confId->value()));
    EXPECT_EQ(sorted(arena), held) << "the arena's look at him";

    const M_Lingfu::Guards guards = replyTo(wire, M_Lingfu::reqLootEmBattle, *guarded->lingfuId);
    EXPECT_FALSE(guards.isMonster);
    Kinds guarding;
    for (const M_Lingfu::Guard& guard : *guards.list) guarding.push_back(static_cast<int>(*guard.confId));
    EXPECT_EQ(sorted(guarding), held) << "the guards of his token";

    const M_QingLongGuan::PlayerDiscInfo lines = replyTo(wire, M_QingLongGuan::getPlayerDiscInfo);
    const auto theirs = std::ranges::find_if(
        *lines.lineup, [](const M_QingLongGuan::PlayerLineup& lineup) { return lineup.colum.orElse(0) == 1; });
    ASSERT_NE(theirs, lines.lineup->end());
    ASSERT_FALSE(theirs->gridList->empty());
    for (const M_QingLongGuan::LineDisciple& line : *theirs->gridList) {
        const int kind = static_cast<int>(line.gridData->discConfId->value());
        EXPECT_TRUE(std::ranges::binary_search(held, kind))
            << fmt::format("line {} is given {}, none of his disciples {}", *line.row, kind, held);
    }
}

}  // namespace
}  // namespace cloudstep
