// The Penglai grid of each role: four columns of enemies held by the cast and by robots, stones and chests. A fight
// won removes its cell, a silver enemy's blast takes its neighbours, a gold one adds a big chest, and the chests that
// reach the bottom row open; the grid cleared pays its grade.
#include "standin/features/penglai_grid.h"

#include <algorithm>
#include <array>
#include <set>

#include "game/base/battle_const.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/base/unit_config.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "pb/baigudong.h"
#include "pb/errors/number.h"
#include "pb/errors/system.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

using M_BaiGuDong::Cube;

// Builds, shows and plays a board of columns kept per player in GridState, which gridOfPenglaiGrid
// has layOut fill on first use. Requests count columns and rows from 1, the vectors from 0, and
// cellAt turns one into the other. A fight runs through fightCell: it spends a try, builds the
// holder's team and, on a win, lists the removals, marks them and has fall close the gaps and open
// chests. Once no enemy is left the grade is set, which bars further fights until a new layout.
// The test helpers change the same state that the handlers read.
constexpr int kPenglaiGridColumns = 4;
constexpr int kRows = 6;
constexpr int kRobotEvery = 4;
// Shares its index with the names below: a robot cell's holder encodes one place that picks from
// both, so the two arrays must keep the same length and order.
constexpr std::array<std::int64_t, 4> kRobotDisciples{920001, 920002, 920003, 920004};
constexpr std::array<std::string_view, 4> kPenglaiGridRobotNames{"洞中傀儡", "机关守卫", "白骨将军", "石室童子"};
// Indexed by cell type, empty to gold only. Stones have their own score and chests none, so check
// the type before indexing.
constexpr std::array<std::int64_t, 4> kScoreOfType{0, 10, 20, 40};
constexpr std::int64_t kStoneScore = 5;

// The numbers matter beyond their names: bronze to gold must stay adjacent for the enemy test,
// they index the scores and scale a holder's strength, and the chest types are also looked up as
// row ids in BgdTypeRow.
enum PenglaiGridKind {
    CELL_EMPTY = 0,
    CELL_BRONZE = 1,
    CELL_SILVER = 2,
    CELL_GOLD = 3,
    CELL_STONE = 4,
    CELL_CHEST = 5,
    CELL_BIG_CHEST = 6
};

// A cell as the server keeps it: the cube the client sees, and who holds it.
struct PenglaiGridCell {
    // Its rowId stays unset here, since a cell's row changes whenever the column falls;
    // dataOfPenglaiGrid fills it in on a copy.
    Cube cube;
    std::int64_t holder = 0;  // A stranger's role id, or a robot's name by its place.
    std::int64_t hp = 100;    // Percent kept from lost fights.
};

struct GridState {
    std::array<std::vector<PenglaiGridCell>, kPenglaiGridColumns> columns;  // Bottom first.
    // Runs on across layouts, unlike the three counts that layOut sets back to 0.
    std::int64_t sumScore = 0;
    // 0 while enemies remain, then the grade from 1 to 5. A value other than 0 makes fightCell
    // refuse.
    std::int64_t evaluat = 0;
    std::int64_t boxCount = 0;
    std::int64_t fights = 0;
    // Goes into the seeds of layOut, so that a refresh deals different cells to the same role.
    std::int64_t layouts = 0;
    double strength = 1;
    bool made = false;
};

constexpr int kGridRow = 3;  // Of phoenixSing_cfg.

NumberType fightsCounter() {
    return static_cast<NumberType>(config<PhoenixSingRow>().at(kGridRow).timesId);
}

// Comes from the same config row as the fights, but is a separate counter, so refreshing uses up
// no fights.
NumberType refreshCounter() {
    return static_cast<NumberType>(config<PhoenixSingRow>().at(kGridRow).freshTimesId);
}

bool isEnemyPenglaiGrid(std::int64_t type) {
    return type >= CELL_BRONZE && type <= CELL_GOLD;
}

bool isChestPenglaiGrid(std::int64_t type) {
    return type == CELL_CHEST || type == CELL_BIG_CHEST;
}

// The same seed and cast give the same holder, so layouts can be repeated. Seed 1020 divides by 4,
// so it is a robot: 1020 / 4 = 255, and 255 % 4 = 3 picks the last one.
PenglaiGridCell enemyCell(std::int64_t seed, int type) {
    PenglaiGridCell cell{.cube = {.type = type}};
    const auto& cast = strangers();
    // An empty cast falls back to robots, which also keeps the modulo by the cast's size below
    // from dividing by zero.
    if (seed % kRobotEvery == 0 || cast.empty()) {
        const std::size_t which = static_cast<std::size_t>(seed / kRobotEvery) % kRobotDisciples.size();
        cell.cube.robot = 1;
        cell.cube.leadingId = kRobotDisciples[which];
        cell.cube.icon = 3 + static_cast<std::int64_t>(which);
        // Robots take negative holders, -1 for place 0 down to -4 for place 3, and readers get the
        // place back as -holder - 1.
        cell.holder = -static_cast<std::int64_t>(which) - 1;
        return cell;
    }
    const Stranger& enemy = cast[static_cast<std::size_t>(seed) % cast.size()];
    cell.cube.leadingId = enemy.disciples.empty() ? 0 : enemy.disciples.front();
    cell.cube.icon = enemy.player.icon.orElse(1);
    // Type sets the floor and the seed adds 0 to 2: bronze gets 2 to 4, silver 3 to 5, gold 4 to
    // 6.
    cell.cube.quality = 1 + type + seed % 3;
    cell.holder = enemy.player.roleId.orElse(RoleId{}).value();
    return cell;
}

// Mostly bronze enemies, a few silver and gold ones, stones, and a chest high up in every other column.
void layOut(GridState& grid, std::int64_t roleId) {
    // The first layout is turn 0, which puts the chests in columns 2 and 4; the next turn moves
    // them to 1 and 3.
    const std::int64_t turn = grid.layouts++;
    for (int column = 1; column <= kPenglaiGridColumns; ++column) {
        std::vector<PenglaiGridCell>& cells = grid.columns[static_cast<std::size_t>(column - 1)];
        cells.clear();
        for (int row = 1; row <= kRows; ++row) {
            // The order of the tests below decides when a seed fits several: 252 divides by 9, 7
            // and 4 and becomes a stone. Silver needs a seed that divides by 4, which enemyCell
            // also reads as a robot, so the silver cells laid here are held by robots.
            const std::int64_t seed = roleId + column * 7 + row * 13 + turn * 5;
            int type = CELL_BRONZE;
            if (row == kRows - 1 && (column + turn) % 2 == 0) {
                type = CELL_CHEST;
            } else if (seed % 9 == 0) {
                type = CELL_STONE;
            } else if (seed % 7 == 0) {
                type = CELL_GOLD;
            } else if (seed % 4 == 0) {
                type = CELL_SILVER;
            }
            cells.push_back(isEnemyPenglaiGrid(type) ? enemyCell(seed, type) : PenglaiGridCell{.cube = {.type = type}});
        }
    }
    // Setting the grade back to 0 lets fights start again. The total score and the strength set by
    // a test are left as they were.
    grid.evaluat = 0;
    grid.boxCount = 0;
    grid.fights = 0;
}

// Every entry point reaches the state through here, so a grid is laid out before anyone reads it,
// and a layout set by a test is not dealt over later.
GridState& gridOfPenglaiGrid(Player& player) {
    GridState& grid = player.state<GridState>();
    if (!grid.made) {
        grid.made = true;
        layOut(grid, player.roleId());
    }
    return grid;
}

M_BaiGuDong::GridData dataOfPenglaiGrid(const GridState& grid) {
    M_BaiGuDong::GridData data{.evaluat = grid.evaluat, .sumScore = grid.sumScore};
    for (const std::vector<PenglaiGridCell>& cells : grid.columns) {
        M_BaiGuDong::Column column;
        for (std::size_t row = 0; row < cells.size(); ++row) {
            Cube cube = cells[row].cube;
            cube.rowId = static_cast<std::int64_t>(row) + 1;
            column.dataList.push_back(cube);
        }
        data.placeInfo.push_back(column);
    }
    return data;
}

// The bounds are checked before the casts to unsigned, as 0 or a negative number would turn into a
// huge index. Columns differ in height, so the row is checked against its own column. The
// reference lasts only until that column is changed.
PenglaiGridCell& cellAt(GridState& grid, std::int64_t column, std::int64_t row) {
    require(column >= 1 && column <= kPenglaiGridColumns, SystemError::argument);
    std::vector<PenglaiGridCell>& cells = grid.columns[static_cast<std::size_t>(column - 1)];
    require(row >= 1 && row <= std::ssize(cells), SystemError::argument);
    return cells[static_cast<std::size_t>(row - 1)];
}

// A robot fields as many disciples as the player does, and fights with those that its cell shows.
reportmaker::Team holderTeamPenglaiGrid(Player& player, const PenglaiGridCell& cell, double strength) {
    reportmaker::Team team;
    // The leading disciple comes from the cell and the head count from the player's own team, so a
    // robot set by a test fights with the disciple that its cell shows.
    if (cell.cube.robot.orElse(0) != 0) {
        team = robotTeamOf(
            player,
            std::string(
                kPenglaiGridRobotNames[static_cast<std::size_t>(-cell.holder - 1) % kPenglaiGridRobotNames.size()]),
            UNIT_CONF_TYPE::ROBOT, penglaiRobotRows(cell.cube.leadingId.orElse(0), teamOf(player).members.size()));
    } else {
        team = teamOfAnyone(cell.holder);
    }
    // Bronze fights at 2/3 of the team's figures, silver at 3/3 and gold at 4/3. A gold fighter of
    // 3000 health in a cell at 70 percent gets 3000 * 70 / 100 = 2100, then 2100 * 4 / 3 = 2800,
    // before strength. The floor of 1 keeps a very low strength from fielding fighters with no
    // health.
    const std::int64_t type = cell.cube.type.orElse(CELL_BRONZE);
    for (reportmaker::Fighter& fighter : team.members) {
        fighter.hp = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(static_cast<double>(fighter.hp * cell.hp / 100 * (1 + type) / 3) * strength));
        // Attack leaves out the cell's remaining health, so a worn-down holder hits as hard as a
        // fresh one.
        fighter.attack = static_cast<std::int64_t>(static_cast<double>(fighter.attack * (1 + type) / 3) * strength);
    }
    return team;
}

// Expects an enemy or a stone, which penglaiGridCell checks: the score table ends at gold, and a
// chest's type would index past it.
M_BaiGuDong::RoleInfo infoOfPenglaiGrid(Player& player, const PenglaiGridCell& cell) {
    const std::int64_t type = cell.cube.type.orElse(0);
    M_BaiGuDong::RoleInfo info{.score =
                                   type == CELL_STONE ? kStoneScore : kScoreOfType[static_cast<std::size_t>(type)]};
    if (type == CELL_STONE) return info;
    // Built at strength 1, so the power shown stays that of the grid as made, whatever strength a
    // test has set for the fights.
    const reportmaker::Team team = holderTeamPenglaiGrid(player, cell, 1);
    const bool robot = cell.cube.robot.orElse(0) != 0;
    std::int64_t power = 0;
    for (std::size_t seat = 0; seat < team.members.size(); ++seat) {
        const reportmaker::Fighter& fighter = team.members[seat];
        // People count double: attack 100 and health 900 make 1500 for a robot and 3000 for a
        // stranger.
        const std::int64_t fightPoint = (fighter.attack * 6 + fighter.hp) * (robot ? 1 : 2);
        power += fightPoint;
        info.lineup.push_back({.idx = static_cast<std::int64_t>(seat) + 1,
                               .confId = GoodsId(fighter.confId),
                               .quality = robot                 ? config<RobotDiscipleRow>().at(fighter.confId).quality
                                          : fighter.quality > 0 ? fighter.quality
                                                                : 4,
                               .leftHPRate = cell.hp,
                               .fightPoint = fightPoint});
    }
    info.fightPoint = power;
    if (robot) {
        // The modulo covers a robot whose disciple is not in the list: setPenglaiGridRobot gives
        // it holder -5, which comes to place 4 and wraps to 0.
        const std::size_t which = static_cast<std::size_t>(-cell.holder - 1) % kPenglaiGridRobotNames.size();
        info.nickname = std::string(kPenglaiGridRobotNames[which]);
        info.quality = config<RobotDiscipleRow>().at(static_cast<int>(kRobotDisciples[which])).quality;
        info.level = levelOf(player);
    } else if (const std::optional<PlayerData> holder = anyoneById(cell.holder)) {
        info.nickname = holder->nickname.orElse("");
        info.quality = holder->quality.orElse(1);
        info.level = holder->level.orElse(1);
        if (holder->godNameLv.orElse(0) != 0) info.godNameLv = *holder->godNameLv;
    }
    return info;
}

// The cells a won fight removes, bout by bout: the enemy itself, then around each silver enemy removed its
// bronze, stone and silver neighbours, a silver one among them blasting on in the next bout.
std::vector<M_BaiGuDong::Bout> removalsOf(GridState& grid, std::int64_t column, std::int64_t row) {
    // Only reads the grid. Positions are those before anything falls, and fightCell relies on that
    // when it marks them.
    std::vector<M_BaiGuDong::Bout> bouts;
    std::vector<std::array<std::int64_t, 2>> wave{{column, row}};
    // Holds each position from the moment it is queued, so that two silver enemies side by side do
    // not remove each other again and the loop comes to an end.
    std::set<std::array<std::int64_t, 2>> taken{{column, row}};
    while (!wave.empty()) {
        M_BaiGuDong::Bout bout{.bout = std::ssize(bouts) + 1};
        std::vector<std::array<std::int64_t, 2>> next;
        for (const auto& [c, r] : wave) {
            const std::int64_t type = cellAt(grid, c, r).cube.type.orElse(0);
            const std::int64_t score = type == CELL_STONE         ? kStoneScore
                                       : isEnemyPenglaiGrid(type) ? kScoreOfType[static_cast<std::size_t>(type)]
                                                                  : 0;
            M_BaiGuDong::Removal removal{.colum = c, .rowId = r, .type = type};
            if (score > 0) removal.score = score;
            bout.dataInfo.push_back(removal);
            // A blast starts from silver alone. If the fight is won at 2,2 and 3,2 is silver too,
            // bout 1 removes 2,2, bout 2 its neighbours with 3,2 among them, and bout 3 the
            // neighbours of 3,2.
            if (type != CELL_SILVER) continue;
            for (const auto& [dc, dr] :
                 std::array<std::array<std::int64_t, 2>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
                const std::int64_t nc = c + dc;
                const std::int64_t nr = r + dr;
                // Rules out the left, right and bottom edges before the cast to an index; the top
                // edge depends on the height of the neighbouring column and is tested next.
                if (nc < 1 || nc > kPenglaiGridColumns || nr < 1) continue;
                const std::vector<PenglaiGridCell>& cells = grid.columns[static_cast<std::size_t>(nc - 1)];
                if (nr > std::ssize(cells) || taken.contains({nc, nr})) continue;
                const std::int64_t around = cells[static_cast<std::size_t>(nr - 1)].cube.type.orElse(0);
                // Gold enemies and chests withstand a blast: gold has to be fought, and chests
                // open by falling.
                if (around == CELL_BRONZE || around == CELL_STONE || around == CELL_SILVER) {
                    taken.insert({nc, nr});
                    next.push_back({nc, nr});
                }
            }
        }
        bouts.push_back(std::move(bout));
        wave = std::move(next);
    }
    return bouts;
}

// Lets the cells fall and opens each chest that lands on the bottom row, over and over, as the client plays it.
void fall(Player& player, GridState& grid, std::array<std::vector<bool>, kPenglaiGridColumns>& removed,
          std::array<std::vector<bool>, kPenglaiGridColumns>& moving, M_BaiGuDong::Challenge& reply) {
    // Opening a chest removes it, which may drop another one, so passes repeat until one opens
    // nothing. With bronze, chest, chest and the bronze removed, pass 1 opens the first chest,
    // pass 2 the second, and pass 3 ends the loop.
    bool opened = true;
    while (opened) {
        opened = false;
        for (std::size_t c = 0; c < kPenglaiGridColumns; ++c) {
            std::vector<PenglaiGridCell> kept;
            std::vector<bool> moved;
            for (std::size_t r = 0; r < grid.columns[c].size(); ++r) {
                if (removed[c][r]) continue;
                // A cell has moved if its caller said so or if something below it was dropped,
                // which leaves fewer kept cells than its old row.
                moved.push_back(moving[c][r] || kept.size() != r);
                kept.push_back(grid.columns[c][r]);
            }
            grid.columns[c] = std::move(kept);
            // Both flag arrays must match the column cell for cell, so they are resized with it.
            // On return no removal is pending, and fightCell can call again after adding a chest.
            removed[c].assign(grid.columns[c].size(), false);
            moving[c].assign(grid.columns[c].size(), false);
            // The empty test has to come first, as the other two read the bottom cell. A chest
            // that already lay on the bottom row without moving stays shut.
            if (grid.columns[c].empty() || !moved[0] || !isChestPenglaiGrid(grid.columns[c][0].cube.type.orElse(0)))
                continue;
            const std::int64_t type = grid.columns[c][0].cube.type.orElse(0);
            const PenglaiChest chest = penglaiChestOf(player, static_cast<int>(type));
            reply.chalRewars.push_back({.colum = static_cast<std::int64_t>(c) + 1,
                                        .rowId = 1,
                                        .type = type,
                                        .goodsList = grant(player, chest)});
            ++grid.boxCount;
            removed[c][0] = true;
            opened = true;
        }
    }
}

// The grade of a cleared grid, 1 the best: every four fights cost a step.
std::int64_t gradeOfPenglaiGrid(const GridState& grid) {
    // Fights 1 to 4 give 1, fight 5 gives (5 + 3) / 4 = 2, and from fight 17 on the grade stays at
    // 5.
    return std::clamp<std::int64_t>((grid.fights + 3) / 4, 1, 5);
}

// Checks the grid, the position and the type before spending a try, so those refusals cost the
// player nothing. Lost fights count towards the grade as well as won ones.
M_BaiGuDong::Challenge fightCell(Player& player, GridState& grid, const M_BaiGuDong::Fight& fight) {
    const std::int64_t column = fight.colum.orElse(0);
    const std::int64_t row = fight.rowId.orElse(0);
    require(grid.evaluat == 0, SystemError::illegalOperation);
    PenglaiGridCell& cell = cellAt(grid, column, row);
    require(isEnemyPenglaiGrid(cell.cube.type.orElse(0)), SystemError::illegalOperation);
    useTries(player, fightsCounter());
    const reportmaker::Team enemy = holderTeamPenglaiGrid(player, cell, grid.strength);
    const auto outcome = reportmaker::fight(
        {.attacker = teamOf(player), .waves = {enemy}, .sceneId = 3018, .battleType = BATTLE_TYPE::RANKED_GAME});
    ++grid.fights;
    M_BaiGuDong::Challenge reply{.ret = retOf(outcome), .report = recordOf(outcome)};
    // These figures go into the reply alone: after a lost fight seats show 80, 50, 20, then 0.
    // What the next fight starts from is the cell's own health below.
    for (std::size_t seat = 0; seat < enemy.members.size(); ++seat) {
        const std::int64_t left =
            outcome.won ? 0 : std::max<std::int64_t>(0, 80 - 30 * static_cast<std::int64_t>(seat));
        reply.hpList.push_back({.confId = GoodsId(enemy.members[seat].confId), .leftHPRate = left});
    }
    if (!outcome.won) {
        // Each loss makes the next try easier, 100 to 70, 40 and 10, where it stays.
        cell.hp = std::max<std::int64_t>(10, cell.hp - 30);
        return reply;
    }
    // Must be read before fall, which replaces the column vectors and leaves the cell reference
    // dangling.
    const bool gold = cell.cube.type.orElse(0) == CELL_GOLD;
    reply.delData = removalsOf(grid, column, row);
    std::array<std::vector<bool>, kPenglaiGridColumns> removed;
    std::array<std::vector<bool>, kPenglaiGridColumns> moving;
    // The flags are sized to the columns as they stand, and the removals are marked all at once,
    // so that no position shifts before the last one is used.
    for (std::size_t c = 0; c < kPenglaiGridColumns; ++c) {
        removed[c].assign(grid.columns[c].size(), false);
        moving[c].assign(grid.columns[c].size(), false);
    }
    for (const M_BaiGuDong::Bout& bout : *reply.delData) {
        for (const M_BaiGuDong::Removal& removal : bout.dataInfo) {
            removed[static_cast<std::size_t>(*removal.colum - 1)][static_cast<std::size_t>(*removal.rowId - 1)] = true;
            grid.sumScore += removal.score.orElse(0);
        }
    }
    fall(player, grid, removed, moving, reply);
    if (gold) {
        // The big chest drops into the lowest column.
        const auto lowest = std::ranges::min_element(
            grid.columns, [](const std::vector<PenglaiGridCell>& a, const std::vector<PenglaiGridCell>& b) {
                return a.size() < b.size();
            });
        // Of columns equally low, the leftmost is taken, since min_element returns the first.
        const std::size_t c = static_cast<std::size_t>(lowest - grid.columns.begin());
        grid.columns[c].push_back({.cube = {.type = CELL_BIG_CHEST}});
        removed[c].push_back(false);
        // Marked as moving because nothing below it was removed: in an empty column the chest
        // lands on row 1 at once and would otherwise stay shut.
        moving[c].push_back(true);
        reply.addBox.push_back({.colum = static_cast<std::int64_t>(c) + 1, .rowId = std::ssize(grid.columns[c])});
        fall(player, grid, removed, moving, reply);
    }
    // Stones and chests left over do not hold up the clearing; only enemies do.
    const bool cleared = std::ranges::none_of(grid.columns, [](const std::vector<PenglaiGridCell>& cells) {
        return std::ranges::any_of(
            cells, [](const PenglaiGridCell& cell) { return isEnemyPenglaiGrid(cell.cube.type.orElse(0)); });
    });
    if (cleared) {
        grid.evaluat = gradeOfPenglaiGrid(grid);
        reply.evaluat = grid.evaluat;
        reply.evaluatRewars =
            grant(player, {{ResType::YUELI, 150 * grid.evaluat}, {ResType::YUANBAO, 10 * grid.evaluat}});
        reply.boxCount = grid.boxCount;
    }
    return reply;
}

}  // namespace

// Leading 920003 with a count of 4 gives 920003, 920004, 920001, 920002. A leading one outside the
// list comes first and the list follows from its start. A count of 0 gives no rows.
std::vector<int> penglaiRobotRows(std::int64_t leading, std::size_t count) {
    const auto start = std::ranges::find(kRobotDisciples, leading);
    std::vector<int> rows;
    if (start == kRobotDisciples.end() && count > 0) rows.push_back(static_cast<int>(leading));
    const std::size_t first =
        start == kRobotDisciples.end() ? 0 : static_cast<std::size_t>(start - kRobotDisciples.begin());
    for (std::size_t seat = 0; rows.size() < count; ++seat) {
        rows.push_back(static_cast<int>(kRobotDisciples[(first + seat) % kRobotDisciples.size()]));
    }
    return rows;
}

PenglaiChest penglaiChestOf(Player& player, int cellType) {
    const BgdTypeRow* row = config<BgdTypeRow>().find(cellType);
    if (!row) return {};
    // The first step whose level reaches the role's own wins, so the steps must run from low to
    // high. A role above the last step gets an empty chest.
    for (const std::vector<std::int64_t>& step : row->param1) {
        if (step.size() >= 2 && step[0] >= levelOf(player)) return getDropGoods(static_cast<int>(step[1]));
    }
    return {};
}

std::vector<std::vector<M_BaiGuDong::Cube>> penglaiGridOf(Player& player) {
    std::vector<std::vector<M_BaiGuDong::Cube>> columns;
    for (const M_BaiGuDong::Column& column : dataOfPenglaiGrid(gridOfPenglaiGrid(player)).placeInfo)
        columns.push_back(column.dataList);
    return columns;
}

// Columns not given are left empty, and those given may be of any height. The total score, the
// layout count and the strength stay as they were.
void setPenglaiGrid(Player& player, const std::vector<std::vector<int>>& types) {
    GridState& grid = gridOfPenglaiGrid(player);
    for (std::size_t c = 0; c < kPenglaiGridColumns; ++c) {
        grid.columns[c].clear();
        if (c >= types.size()) continue;
        for (std::size_t r = 0; r < types[c].size(); ++r) {
            const int type = types[c][r];
            const std::int64_t seed = player.roleId() + static_cast<std::int64_t>(c * 7 + r * 13) + 1;
            grid.columns[c].push_back(isEnemyPenglaiGrid(type) ? enemyCell(seed, type)
                                                               : PenglaiGridCell{.cube = {.type = type}});
        }
    }
    grid.evaluat = 0;
    grid.boxCount = 0;
    grid.fights = 0;
}

// Changes who holds the cell, while its type, icon and remaining health stay, so the type must
// already be an enemy's for the cell to be fought.
void setPenglaiGridRobot(Player& player, int column, int row, std::int64_t robotDisciple) {
    PenglaiGridCell& cell = cellAt(gridOfPenglaiGrid(player), column, row);
    const auto which = std::ranges::find(kRobotDisciples, robotDisciple);
    cell.cube.robot = 1;
    cell.cube.leadingId = robotDisciple;
    cell.cube.quality.unset();
    // A disciple outside the list finds the end, place 4, and gets holder -5.
    cell.holder = -static_cast<std::int64_t>(which - kRobotDisciples.begin()) - 1;
}

void setPenglaiGridStrength(Player& player, double strength) {
    gridOfPenglaiGrid(player).strength = strength;
}

M_BaiGuDong::RoleInfo penglaiGridCell(Player& player, const M_BaiGuDong::Position& position) {
    GridState& grid = gridOfPenglaiGrid(player);
    const PenglaiGridCell& cell = cellAt(grid, position.colum.orElse(0), position.rowId.orElse(0));
    const std::int64_t type = cell.cube.type.orElse(0);
    require(isEnemyPenglaiGrid(type) || type == CELL_STONE, SystemError::illegalOperation);
    return infoOfPenglaiGrid(player, cell);
}

M_BaiGuDong::Challenge penglaiGridFight(Player& player, const M_BaiGuDong::Fight& fight) {
    return fightCell(player, gridOfPenglaiGrid(player), fight);
}

STANDIN_FEATURE(penglai_grid) {
    on(M_BaiGuDong::getData, [](Player& player) { return dataOfPenglaiGrid(gridOfPenglaiGrid(player)); });
    on(M_BaiGuDong::getRoleInfo, penglaiGridCell);
    on(M_BaiGuDong::refresh, [](Player& player) {
        GridState& grid = gridOfPenglaiGrid(player);
        // Spent before the cells change, so an error raised here leaves the present layout in
        // place. A refresh needs no cleared grid.
        useTries(player, refreshCounter());
        layOut(grid, player.roleId());
        return dataOfPenglaiGrid(grid);
    });
    on(M_BaiGuDong::challenge, penglaiGridFight);
}

}  // namespace cloudstep::standin
