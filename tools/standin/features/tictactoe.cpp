// The board duel, played live: matching against another player who is matching or else against a robot of the
// cast, both sides entering, turns that pass on a move or when their time runs out, occupations and attacks whose
// battles the report maker fights, the robot's own moves, three in a line or the end of the game's time, surrender,
// and the weekly achievements, the level they raise and the career goals.
#include "standin/features/tictactoe.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "game/base/number_const.h"
#include "game/base/res_type.h"
#include "game/base/unit_config.h"
#include "game/challenges/tictactoe/tictactoe_config.h"
#include "pb/errors/number.h"
#include "pb/errors/pvp.h"
#include "pb/pvp.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Cells are numbered from 1 to 9, row by row, as the client sends them.
constexpr int kTictactoeCells = 9;
// These delays are in seconds. A player in the queue gets a robot after this one, unless another
// player has taken him by then.
constexpr double kTictactoeRobotAfter = 3;
// The pairing of two players is held back this long, and either may still cancel in that time.
constexpr double kTictactoePairAfter = 1;
constexpr double kBeginAfter = 0.5;
constexpr double kEnterAtMost = 8;
constexpr double kRobotThinks = 1.5;
constexpr int kTurnSeconds = 30;
constexpr int kGameSeconds = 300;
constexpr int kRobotPieces = 5;
constexpr int kTictactoeScene = 3018;
// The result of a battle as its attacker sees it, whichever side the viewer is on.
constexpr std::int64_t kTictactoeWon = 2;
constexpr std::int64_t kTictactoeLost = 1;
// Robot ids run from here without a gap, so 910001 to 910006 must be the ones meant to be shown.
constexpr int kRobotIdFrom = 910001;
constexpr int kRobotIds = 6;
// Rows, then columns, then diagonals. The order matters to the robot, which acts on the first line
// that fits.
constexpr std::array<std::array<int, 3>, 8> kTictactoeLines{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

// A piece leaves `standby` once and never returns to it: it takes a cell or falls in its attack,
// and one on the board can only fall.
enum Status : std::int64_t { standby = 1, onBoard = 2, fallen = 3 };

// `index` counts from 1 within its side and is what moves and cells refer to. `hp` stays at the
// full value for showing ratios, while `leftHp` carries the damage from one battle to the next.
// `fighter` keeps its starting strength.
struct Piece {
    std::int64_t index = 0;
    ItemId itemId;  // None for a robot's.
    GoodsId confId;
    std::int64_t hp = 0;
    std::int64_t leftHp = 0;
    std::int64_t status = standby;
    reportmaker::Fighter fighter;
};

struct TictactoeSide {
    std::int64_t roleId = 0;
    bool robot = false;
    bool entered = false;
    M_Pvp::Player info;
    std::vector<Piece> pieces;
};

// `lineupIndex` is the `index` of a piece of that `side`, and means nothing while `side` is -1.
// `revealed` is set when the piece here has beaten off an attack.
struct TictactoeCell {
    int side = -1;  // 0 or 1; -1 for none.
    std::int64_t lineupIndex = 0;
    bool revealed = false;
};

// Timers hold the game's `id` and look it up again, never a pointer, as the game may have ended by
// the time they run. `moving` is an index into `sides`. `begun` guards the start and `over` the
// end, since several timers can lead to each.
struct Game {
    int id = 0;
    std::array<TictactoeSide, 2> sides;
    std::array<TictactoeCell, kTictactoeCells + 1> cells;
    int moving = 0;
    int turn = 0;  // Each turn counts one, so that a stale timer does nothing.
    int turnSeconds = kTurnSeconds;
    std::int64_t roundEnd = 0;
    std::int64_t gameEnd = 0;
    bool begun = false;
    bool over = false;
    bool robotMoves = true;
};

struct Attainment {
    std::int64_t streak = 0;
    std::int64_t weekWins = 0;
    std::int64_t games = 0;
    std::int64_t level = 0;
    std::int64_t exp = 0;
    std::vector<M_Pvp::LastWeek> lastWeek;
    // Having the key is what marks a career goal as claimed; the value is not read.
    std::map<int, bool> careerGot;
    std::int64_t winDays = 0;
};

struct TicState {
    bool matching = false;
    // Each request for a match raises this, so that the timers of an earlier request can tell that
    // they are out of date.
    int round = 0;
    int gameId = 0;
    bool playerFirst = true;
    bool robotMoves = true;
    // Copied into a game when it is made; between two players, the setting of the one who waited
    // counts.
    int turnSeconds = kTurnSeconds;
    std::int64_t taking = 0;  // The one it took from the waiting, until the two are paired.
    Attainment attainment;
};

// `byId` owns the running games, and a game leaves it when it ends. `waiting` holds role ids, the
// longest waiting first; an entry may be stale, so it is checked before it is used.
struct Games {
    std::map<int, std::shared_ptr<Game>> byId;
    std::deque<std::int64_t> waiting;
    int next = 0;
};

TicState& stateOfTictactoe(Player& player) {
    return player.state<TicState>();
}

Games& games() {
    return service<Games>();
}

std::shared_ptr<Game> gameOf(Player& player) {
    // Game ids start at 1, so a `gameId` of 0 is never found. The id of a game that has ended
    // gives null as well.
    const auto found = games().byId.find(stateOfTictactoe(player).gameId);
    return found == games().byId.end() ? nullptr : found->second;
}

int sideOf(const Game& game, std::int64_t roleId) {
    // Whoever is not the first side is taken for the second, so the role must belong to the game.
    return game.sides[0].roleId == roleId ? 0 : 1;
}

void toEach(Game& game, const std::function<void(Player&, int side)>& send) {
    for (int side = 0; side < 2; ++side) {
        if (game.sides[side].robot) continue;
        // A player who cannot be found is passed over, and the game goes on for the other.
        if (Player* player = findPlayer(game.sides[side].roleId)) send(*player, side);
    }
}

// Whoever keeps the game's clocks: its first human side.
Player* keeperOf(Game& game) {
    for (const TictactoeSide& side : game.sides) {
        // Timers have to hang on a player, and a robot is none. Against a robot the human is the
        // keeper; between two players, it is the one who waited. Null means that no timer can be
        // set.
        if (!side.robot) return findPlayer(side.roleId);
    }
    return nullptr;
}

Piece* pieceAt(TictactoeSide& side, std::int64_t index) {
    for (Piece& piece : side.pieces) {
        if (piece.index == index) return &piece;
    }
    return nullptr;
}

TictactoeSide sideOfPlayer(Player& player) {
    TictactoeSide side{.roleId = player.roleId()};
    const PlayerData data = playerDataOf(player);
    const reportmaker::Team team = teamOf(player);
    std::vector<reportmaker::Fighter> fighters = team.members;
    // The aid is joined to the members, so that a disciple placed in either is found below.
    fighters.insert(fighters.end(), team.aid.begin(), team.aid.end());
    std::int64_t index = 0;
    for (const LineupGrid* grid : fightersOf(player)) {
        const Item& disciple = itemOf(player, *grid->discItemId);
        for (const reportmaker::Fighter& fighter : fighters) {
            // The lineup knows a disciple by item and the battle team by configuration id, so the
            // two are matched here. A disciple without a fighter gets no piece, and the index
            // rises only with a match, which keeps it free of gaps.
            if (fighter.confId != static_cast<int>(disciple.goodsId->value())) continue;
            side.pieces.push_back({.index = ++index,
                                   .itemId = *grid->discItemId,
                                   .confId = *disciple.goodsId,
                                   .hp = fighter.hp,
                                   .leftHp = fighter.hp,
                                   .fighter = fighter});
            break;
        }
    }
    side.info = {.roleId = player.roleId(),
                 .confId = side.pieces.empty() ? GoodsId() : side.pieces.front().confId,
                 .nickname = *data.nickname,
                 .quality = *data.quality,
                 .icon = *data.icon};
    return side;
}

TictactoeSide sideOfRobot(const Stranger& robot, int robotId) {
    // A robot never sends an entry, so it counts as entered from the start; otherwise the game
    // would only begin when the time for entering runs out.
    TictactoeSide side{.roleId = robot.player.roleId->value(), .robot = true, .entered = true};
    const reportmaker::Team team = teamOfAnyone(side.roleId);
    std::int64_t index = 0;
    // Each fighter is a copy, so weakening it leaves the team itself as it is.
    for (reportmaker::Fighter fighter : team.members) {
        if (index >= kRobotPieces) break;
        // The product comes before the division, as whole numbers are cut off: 1005 becomes 3015
        // and then 301, while 3 / 10 on its own would be 0.
        fighter.attack = fighter.attack * 3 / 10;
        fighter.hp = fighter.hp * 3 / 10;
        side.pieces.push_back({.index = ++index,
                               .confId = GoodsId(fighter.confId),
                               .hp = fighter.hp,
                               .leftHp = fighter.hp,
                               .fighter = fighter});
    }
    // A robot shows the disciple of its robot id, which its leader stands for on the board and fights as.
    if (const RobotDiscipleRow* row = config<RobotDiscipleRow>().find(robotId); row && !side.pieces.empty()) {
        Piece& leader = side.pieces.front();
        leader.confId = row->discipleId;
        leader.fighter.confId = static_cast<int>(row->discipleId.value());
        leader.fighter.quality = 0;
    }
    // The robot's `confId` is its robot id, whereas a player's is the disciple of his first piece.
    side.info = {.roleId = side.roleId,
                 .confId = GoodsId(robotId),
                 .nickname = *robot.player.nickname,
                 .quality = *robot.player.quality,
                 .icon = *robot.player.icon};
    return side;
}

M_Pvp::Lattice latticeOf(const Game& game, int pos, int viewer) {
    const TictactoeCell& cell = game.cells[static_cast<size_t>(pos)];
    if (cell.side < 0) return {.pos = pos, .occupant = 0};
    const TictactoeSide& owner = game.sides[static_cast<size_t>(cell.side)];
    const Piece* piece = nullptr;
    for (const Piece& each : owner.pieces) {
        // Pieces are found by their index, not by their place in the list.
        if (each.index == cell.lineupIndex) piece = &each;
    }
    return {.pos = pos,
            .occupant = owner.roleId,
            .hp = piece ? piece->hp : 0,
            .leftHp = piece ? piece->leftHp : 0,
            .isAttack = cell.side != viewer && cell.revealed ? 1 : 0,
            .confId = piece ? piece->confId : GoodsId(),
            .lineupIndex = cell.lineupIndex};
}

M_Pvp::Game viewOfTictactoe(const Game& game, int viewer) {
    M_Pvp::Game view{.roundRole = game.sides[static_cast<size_t>(game.moving)].roleId,
                     .roundEndTime = game.roundEnd,
                     .gameEndTime = game.gameEnd};
    for (const TictactoeSide& side : game.sides) view.playerInfo.push_back(side.info);
    for (int pos = 1; pos <= kTictactoeCells; ++pos) {
        // Only taken cells are sent; a cell missing from the map is empty.
        if (game.cells[static_cast<size_t>(pos)].side >= 0) view.chessbrd.edit()[pos] = latticeOf(game, pos, viewer);
    }
    // The viewer gets his own pieces in full, but of the other side only index, status and
    // disciple. Health on that side shows only through the cells its pieces hold.
    for (const Piece& piece : game.sides[static_cast<size_t>(viewer)].pieces) {
        view.lineup.push_back({.itemId = piece.itemId,
                               .index = piece.index,
                               .hp = piece.hp,
                               .leftHp = piece.leftHp,
                               .status = piece.status,
                               .confId = piece.confId});
    }
    for (const Piece& piece : game.sides[static_cast<size_t>(1 - viewer)].pieces) {
        view.otherStusList.push_back({.index = piece.index, .status = piece.status, .confId = piece.confId});
    }
    return view;
}

void pushStatus(Game& game, int side, const Piece& piece) {
    // Both sides are told, the mover too, since a status is shown in both lineups.
    toEach(game, [&](Player& player, int) {
        player.push(M_Pvp::onStatus, {.roleId = game.sides[static_cast<size_t>(side)].roleId,
                                      .lineupIndex = piece.index,
                                      .status = piece.status});
    });
}

std::optional<int> lineWinner(const Game& game) {
    for (const std::array<int, 3>& line : kTictactoeLines) {
        const int side = game.cells[static_cast<size_t>(line[0])].side;
        // One empty cell is enough to rule out the line, and it keeps -1 from matching three empty
        // cells as a winner.
        if (side < 0) continue;
        if (std::ranges::all_of(line, [&](int pos) { return game.cells[static_cast<size_t>(pos)].side == side; }))
            return side;
    }
    return std::nullopt;
}

bool canMove(const TictactoeSide& side) {
    // Only pieces on standby can occupy or attack, so a side without one has no move left, even if
    // it holds cells.
    return std::ranges::any_of(side.pieces, [](const Piece& piece) { return piece.status == standby; });
}

void startTurn(Game& game, int moving);
void robotMove(Game& game, int turn);

// The table's current tier of a type: the first whose wins are not yet reached, else the last.
const TictactoeAchiveRow* tierOf(int type, std::int64_t count) {
    const TictactoeAchiveRow* last = nullptr;
    for (const TictactoeAchiveRow& row : config<TictactoeAchiveRow>()) {
        if (row.type != type) continue;
        last = &row;
        // Needs the rows of a type in rising order of `para`. With tiers at 3, 5 and 10, a count
        // of 4 gives the tier of 5, a count of 5 already that of 10, and 12 stays at that of 10.
        // Null means that the type has no rows.
        if (row.para > count) return &row;
    }
    return last;
}

std::int64_t careerCount(const Attainment& attainment, const TictactoeCareerRow& row) {
    return row.type == 1 ? attainment.games : attainment.weekWins;
}

bool careerFinished(const Attainment& attainment, const TictactoeCareerRow& row) {
    // A goal with two values asks for days first and wins after that, and is finished by the days;
    // one with a single value is finished by the count for its type.
    if (row.para.size() >= 2) return attainment.winDays >= row.para[0];
    return !row.para.empty() && careerCount(attainment, row) >= row.para[0];
}

M_Pvp::Attainment attainmentOf(Player& player) {
    const Attainment& held = stateOfTictactoe(player).attainment;
    M_Pvp::Attainment reply{.achiveLevel = held.level, .achiveExp = held.exp};
    // The order follows the achievement types: type 1 reads the streak, type 2 the wins of the
    // week.
    const std::array<std::int64_t, 2> counts{held.streak, held.weekWins};
    for (int type = 1; type <= 2; ++type) {
        const TictactoeAchiveRow* tier = tierOf(type, counts[static_cast<size_t>(type - 1)]);
        reply.achiveList.push_back({.id = tier ? tier->id : 0, .num = counts[static_cast<size_t>(type - 1)]});
    }
    reply.lastWeekAward = held.lastWeek;
    for (const TictactoeCareerRow& row : config<TictactoeCareerRow>()) {
        M_Pvp::Career career{.id = row.id,
                             .num = std::min(careerCount(held, row), row.para.empty() ? 0 : row.para.back()),
                             .finish = careerFinished(held, row),
                             .isGet = held.careerGot.contains(row.id)};
        // The days shown stop at the number asked for, as the count above stops at its own target.
        if (row.para.size() >= 2) career.days = std::min(held.winDays, row.para[0]);
        reply.careerList.push_back(career);
    }
    return reply;
}

void gainExpTictactoe(Attainment& attainment, std::int64_t exp) {
    attainment.exp += exp;
    // `needExp` is the price of the next level and is taken off, so the rest carries over and one
    // gain can raise several levels. At level 1 with 120, a win makes 150; if level 2 needs 100,
    // 50 is left. The climb ends at the last row or at one that needs nothing.
    while (const TictactoeAchiveLvRow* row =
               config<TictactoeAchiveLvRow>().find(static_cast<int>(attainment.level + 1))) {
        if (row->needExp <= 0 || attainment.exp < row->needExp) break;
        attainment.exp -= row->needExp;
        ++attainment.level;
    }
}

void settleTictactoe(Player& player, bool won) {
    TicState& state = stateOfTictactoe(player);
    // The player leaves the game before anything else, so that whatever the counters and the push
    // below set off finds him free.
    state.gameId = 0;
    Attainment& attainment = state.attainment;
    ++attainment.games;
    // `won` is false for a draw as well, so a draw breaks the streak and earns the smaller reward.
    attainment.streak = won ? attainment.streak + 1 : 0;
    if (won) {
        ++attainment.weekWins;
        attainment.winDays = std::max<std::int64_t>(attainment.winDays, 1);
    }
    gainExpTictactoe(attainment, won ? 30 : 10);
    countTask(player, "ticPlay");
    if (won) countTask(player, "ticWin");
    const GoodsAmounts rewards =
        won ? GoodsAmounts{{ResType::TIEJUAN, 30}, {ResType::SILBER, 20000}} : GoodsAmounts{{ResType::TIEJUAN, 10}};
    grant(player, rewards);
    M_Pvp::Over over{.flag = won ? 1 : 0};
    for (const GoodsAmount& reward : rewards)
        over.rewards.push_back({.goodsId = reward.goodsId, .count = reward.amount});
    player.push(M_Pvp::onOver, over);
}

// `winner` -1 for a draw. A side that gave up hears nothing more.
void endGame(Game& game, int winner, int quiet = -1) {
    // The end can be reached from a move, a turn timer, the game timer or a surrender; only the
    // first one settles.
    if (game.over) return;
    game.over = true;
    for (int side = 0; side < 2; ++side) {
        if (game.sides[static_cast<size_t>(side)].robot || side == quiet) continue;
        if (Player* player = findPlayer(game.sides[static_cast<size_t>(side)].roleId)) {
            settleTictactoe(*player, side == winner);
        }
    }
    // The side that gave up still has the game counted and its streak broken, but gets no reward,
    // experience, task count or push.
    for (int side = 0; side < 2; ++side) {
        if (side != quiet) continue;
        if (Player* player = findPlayer(game.sides[static_cast<size_t>(side)].roleId)) {
            stateOfTictactoe(*player).gameId = 0;
            ++stateOfTictactoe(*player).attainment.games;
            stateOfTictactoe(*player).attainment.streak = 0;
        }
    }
    // This may destroy the game, so it comes last, and no caller may touch `game` after `endGame`.
    games().byId.erase(game.id);
}

void endByCount(Game& game) {
    std::array<int, 2> held{};
    for (int pos = 1; pos <= kTictactoeCells; ++pos) {
        const int side = game.cells[static_cast<size_t>(pos)].side;
        if (side >= 0) ++held[static_cast<size_t>(side)];
    }
    // More cells win, so 5 against 4 goes to the one with 5, and equal numbers make a draw.
    endGame(game, held[0] == held[1] ? -1 : (held[0] > held[1] ? 0 : 1));
}

// After a move: three in a line ends the game, a board or a bench with nothing left to do ends it by count, and
// otherwise the turn passes.
void afterMove(Game& game) {
    // The line is looked for first, so that it wins even when the same move uses up the last
    // piece.
    if (const std::optional<int> winner = lineWinner(game)) return endGame(game, *winner);
    const bool full = std::ranges::all_of(game.cells.begin() + 1, game.cells.end(),
                                          [](const TictactoeCell& cell) { return cell.side >= 0; });
    if (!canMove(game.sides[0]) && !canMove(game.sides[1])) return endByCount(game);
    const int next = 1 - game.moving;
    if (full && !canMove(game.sides[static_cast<size_t>(next)]) &&
        !canMove(game.sides[static_cast<size_t>(game.moving)]))
        return endByCount(game);
    // A side with no piece on standby is passed over, and the one who has just moved goes again.
    startTurn(game, canMove(game.sides[static_cast<size_t>(next)]) ? next : game.moving);
}

void startTurn(Game& game, int moving) {
    game.moving = moving;
    // Raising the turn puts the earlier turn's timers out of date, so a move made in time cancels
    // them without any bookkeeping.
    const int turn = ++game.turn;
    // No turn outlasts the game: with 10 seconds of it left, a turn of 30 ends after those 10.
    game.roundEnd = std::min(now() + game.turnSeconds, game.gameEnd);
    const M_Pvp::Begin begin{.roundRole = game.sides[static_cast<size_t>(moving)].roleId,
                             .roundEndTime = game.roundEnd,
                             .gameEndTime = game.gameEnd};
    toEach(game, [&](Player& player, int) { player.push(M_Pvp::onBegin, begin); });
    Player* keeper = keeperOf(game);
    if (!keeper) return;
    const int id = game.id;
    keeper->after(static_cast<double>(game.roundEnd - now()), [id, turn](Player&) {
        const auto found = games().byId.find(id);
        // The game may have ended, or a move may have started another turn since.
        if (found == games().byId.end() || found->second->turn != turn) return;
        Game& late = *found->second;
        // A turn cut short by the game's end closes the game here instead of starting a turn with
        // no time left.
        if (now() >= late.gameEnd) return endByCount(late);
        // Time ran out: the other side moves.
        startTurn(late, canMove(late.sides[static_cast<size_t>(1 - late.moving)]) ? 1 - late.moving : late.moving);
    });
    // The turn is handed on, so that `robotMove` can tell whether it is still the one it was set
    // for. Without `robotMoves` the robot lets its time run out.
    if (game.sides[static_cast<size_t>(moving)].robot && game.robotMoves) {
        keeper->after(kRobotThinks, [id, turn](Player&) {
            const auto found = games().byId.find(id);
            if (found != games().byId.end()) robotMove(*found->second, turn);
        });
    }
}

void begin(Game& game) {
    // The entry of both sides and the limit on waiting for them each set a timer that leads here,
    // and only the first may start the game.
    if (game.begun || game.over) return;
    game.begun = true;
    // The end is set before the first turn starts, as `startTurn` caps the turn by it.
    game.gameEnd = now() + kGameSeconds;
    startTurn(game, game.moving);
    Player* keeper = keeperOf(game);
    if (!keeper) return;
    const int id = game.id;
    keeper->after(kGameSeconds, [id](Player&) {
        const auto found = games().byId.find(id);
        if (found != games().byId.end()) endByCount(*found->second);
    });
}

std::shared_ptr<Game> newGame(TictactoeSide first, TictactoeSide second, int moving) {
    auto game = std::make_shared<Game>();
    // Raised before use, so the first game gets 1 and 0 stays free to mean no game.
    game->id = ++games().next;
    game->sides = {std::move(first), std::move(second)};
    game->moving = moving;
    games().byId[game->id] = game;
    for (const TictactoeSide& side : game->sides) {
        if (side.robot) continue;
        if (Player* player = findPlayer(side.roleId)) {
            TicState& state = stateOfTictactoe(*player);
            state.matching = false;
            state.gameId = game->id;
            // A try is used only when the game is made, so a search that is cancelled costs
            // nothing.
            useTries(*player, NumberType::NUM_TIC);
            player->push(M_Pvp::onMatch);
        }
    }
    return game;
}

void scheduleBegin(Game& game) {
    Player* keeper = keeperOf(game);
    if (!keeper) return;
    const int id = game.id;
    // A side that never enters does not hold the other for long.
    keeper->after(kEnterAtMost, [id](Player&) {
        const auto found = games().byId.find(id);
        if (found != games().byId.end()) begin(*found->second);
    });
}

void playAgainstRobotTictactoe(Player& player, int round) {
    TicState& state = stateOfTictactoe(player);
    // The player may have cancelled, been matched or started a new search since this timer was
    // set.
    if (!state.matching || state.round != round) return;
    std::erase(games().waiting, player.roleId());
    const auto& cast = strangers();
    // The round moves the choice on, so the next search meets the next one of the cast. With role
    // id 1001, round 2 and a cast of 10, the place is 3 and the robot id 910004. The cast must not
    // be empty.
    const size_t place = static_cast<size_t>(player.roleId() + round) % cast.size();
    const int robotId = kRobotIdFrom + static_cast<int>(place % kRobotIds);
    // The player is side 0, so `playerFirst` gives him the first turn.
    const std::shared_ptr<Game> game =
        newGame(sideOfPlayer(player), sideOfRobot(cast[place], robotId), state.playerFirst ? 0 : 1);
    // The settings go in before the start is scheduled, since the first turn reads them.
    game->turnSeconds = state.turnSeconds;
    game->robotMoves = state.robotMoves;
    scheduleBegin(*game);
}

// One who was taken from the waiting by another who then went no further waits again first, as he did.
void waitAgainTictactoe(std::int64_t roleId) {
    Player* waiter = findPlayer(roleId);
    std::deque<std::int64_t>& waiting = games().waiting;
    if (!waiter || !stateOfTictactoe(*waiter).matching) return;
    // The check keeps one role from standing in the queue twice.
    if (std::ranges::count(waiting, roleId) == 0) waiting.push_front(roleId);
}

void waitForAMatchTictactoe(Player& player, int round) {
    games().waiting.push_back(player.roleId());
    // The round goes along, so that this timer does nothing for a later search.
    player.after(kTictactoeRobotAfter, [round](Player& self) { playAgainstRobotTictactoe(self, round); });
}

void match(Player& player) {
    TicState& state = stateOfTictactoe(player);
    require(!state.matching, PvpError::isMatching);
    require(!gameOf(player), PvpError::isMatching);
    // The try is only checked here; it is used when the game is made.
    require(triesLeft(player, NumberType::NUM_TIC) >= 1, NumberError::noFreeNumber);
    state.matching = true;
    const int round = ++state.round;
    std::deque<std::int64_t>& waiting = games().waiting;
    // Whoever has gone or stopped matching is cleared out first, so the front of the queue is
    // someone who is still searching.
    std::erase_if(waiting, [](std::int64_t roleId) {
        Player* other = findPlayer(roleId);
        return !other || !stateOfTictactoe(*other).matching;
    });
    if (!waiting.empty()) {
        const std::int64_t otherId = waiting.front();
        // Taking him out keeps a third player from choosing him too. `taking` remembers him, so
        // that `cancelMatch` can put him back.
        waiting.pop_front();
        state.taking = otherId;
        player.after(kTictactoePairAfter, [otherId, round](Player& self) {
            // A cancel followed by a new search within the delay raises the round; the old timer
            // must then leave `taking` alone, as it belongs to the new search.
            if (stateOfTictactoe(self).round != round) return;
            stateOfTictactoe(self).taking = 0;
            // One who was matched meanwhile, as another took him, leaves the one he took waiting as he was; one who
            // stopped has left him so already.
            if (!stateOfTictactoe(self).matching) {
                if (gameOf(self)) waitAgainTictactoe(otherId);
                return;
            }
            Player* waiter = findPlayer(otherId);
            // One who stopped waiting meanwhile leaves the player waiting as if no one had been there.
            if (!waiter || !stateOfTictactoe(*waiter).matching) return waitForAMatchTictactoe(self, round);
            // The one who waited moves first.
            const std::shared_ptr<Game> game = newGame(sideOfPlayer(*waiter), sideOfPlayer(self), 0);
            game->turnSeconds = stateOfTictactoe(*waiter).turnSeconds;
            scheduleBegin(*game);
        });
        return;
    }
    waitForAMatchTictactoe(player, round);
}

void cancelMatch(Player& player) {
    TicState& state = stateOfTictactoe(player);
    require(state.matching, PvpError::notMatching);
    state.matching = false;
    std::erase(games().waiting, player.roleId());
    // `taking` is cleared as it is read, so the other is put back once only. He goes to the front,
    // where he stood.
    if (const std::int64_t taken = std::exchange(state.taking, 0)) waitAgainTictactoe(taken);
}

M_Pvp::Game enterTictactoe(Player& player) {
    const std::shared_ptr<Game> game = gameOf(player);
    // Without a game the answer is an empty view, not an error.
    if (!game) return {};
    const int side = sideOf(*game, player.roleId());
    // The other side hears of an entry once, however often the client enters the game again.
    bool& entered = game->sides[static_cast<size_t>(side)].entered;
    // A client that enters again just gets the board as it stands.
    if (entered) return viewOfTictactoe(*game, side);
    entered = true;
    toEach(*game, [&](Player& other, int otherSide) {
        if (otherSide != side) other.push(M_Pvp::onEnter, {.value = 1});
    });
    const bool all = std::ranges::all_of(game->sides, [](const TictactoeSide& each) { return each.entered; });
    // Against a robot the player's own entry completes the pair, so the game begins shortly after
    // it.
    if (all && !game->begun) {
        const int id = game->id;
        // The short delay lets the reply with the board go out before the first turn is announced.
        player.after(kBeginAfter, [id](Player&) {
            const auto found = games().byId.find(id);
            if (found != games().byId.end()) begin(*found->second);
        });
    }
    return viewOfTictactoe(*game, side);
}

M_Pvp::Game offline(Player& player) {
    const std::shared_ptr<Game> game = gameOf(player);
    // A game that has not begun yet is treated like none.
    if (!game || !game->begun) return {};
    return viewOfTictactoe(*game, sideOf(*game, player.roleId()));
}

// Checks a move of `side` and gives its piece.
Piece& movingPiece(Game& game, int side, const M_Pvp::Move& move) {
    require(game.begun && !game.over, PvpError::isGameOver);
    require(game.moving == side, PvpError::notYourRound);
    require(*move.pos >= 1 && *move.pos <= kTictactoeCells, SystemError::argument);
    Piece* piece = pieceAt(game.sides[static_cast<size_t>(side)], *move.lineupIndex);
    require(piece != nullptr, SystemError::argument);
    // A piece on the board gets an error of its own; after that, the standby check can only fail
    // for a fallen one.
    require(piece->status != onBoard, PvpError::repeatOccupy);
    require(piece->status == standby, SystemError::argument);
    return *piece;
}

void occupyFor(Game& game, int side, const M_Pvp::Move& move) {
    Piece& piece = movingPiece(game, side, move);
    TictactoeCell& cell = game.cells[static_cast<size_t>(*move.pos)];
    require(cell.side < 0, PvpError::isOccupy);
    // The whole cell is replaced, which also clears `revealed`.
    cell = {.side = side, .lineupIndex = piece.index};
    piece.status = onBoard;
    const int pos = static_cast<int>(*move.pos);
    toEach(game, [&](Player& player, int viewer) {
        // The mover is left out, as his client places the piece on the reply; the status below
        // goes to both.
        if (viewer != side) player.push(M_Pvp::onOccupyChessBrd, latticeOf(game, pos, viewer));
    });
    pushStatus(game, side, piece);
}

M_Pvp::BattleReply battleFor(Game& game, int side, const M_Pvp::Move& move) {
    Piece& attacker = movingPiece(game, side, move);
    const int pos = static_cast<int>(*move.pos);
    TictactoeCell& cell = game.cells[static_cast<size_t>(pos)];
    // The target must belong to the other side, so an empty cell and one's own are both refused.
    require(cell.side == 1 - side, SystemError::argument);
    TictactoeSide& defenders = game.sides[static_cast<size_t>(cell.side)];
    // A taken cell always holds the index of a piece of its side, so the pointer is not null here.
    Piece& defender = *pieceAt(defenders, cell.lineupIndex);
    reportmaker::Fighter guard = defender.fighter;
    // The defender fights on a copy with the health it has left, so attacks on one cell wear it
    // down. The attacker has not fought before and comes in at full strength.
    guard.hp = defender.leftHp;
    const reportmaker::Outcome outcome = reportmaker::fight(
        {.attacker = {.name = *game.sides[static_cast<size_t>(side)].info.nickname, .members = {attacker.fighter}},
         .waves = {{.name = *defenders.info.nickname, .members = {guard}}},
         .sceneId = kTictactoeScene,
         .battleType = BATTLE_TYPE::RANKED_GAME});
    // Damage beyond what the defender had left is not counted, so the ratios stay within its full
    // health.
    const std::int64_t damage = std::min(outcome.damageDealt, defender.leftHp);
    M_Pvp::BattleReply reply{
        .ret = outcome.won ? kTictactoeWon : kTictactoeLost, .damage = damage, .report = recordOf(outcome)};
    // At least 1, as it divides the ratios below.
    const std::int64_t full = std::max<std::int64_t>(defender.hp, 1);
    if (outcome.won) {
        defender.leftHp = 0;
        defender.status = fallen;
        attacker.status = onBoard;
        // The attacker takes over the cell, and from here `cell.side` is the winner's. The pushes
        // below therefore name the loser as `1 - side`.
        cell = {.side = side, .lineupIndex = attacker.index};
        reply.leftHpRatio = 0;
        // Measured against the defender's full health, not what it had left: a defender of 200
        // with 50 left that falls gives 25 percent.
        reply.attHpRatio = damage * 100 / full;
    } else {
        // A defender that holds its cell keeps at least 1, even if the damage equals all it had
        // left.
        defender.leftHp = std::max<std::int64_t>(defender.leftHp - damage, 1);
        attacker.status = fallen;
        attacker.leftHp = 0;
        // From now on the attacker's side sees this cell marked as attacked, in `latticeOf`.
        cell.revealed = true;
        reply.leftHpRatio = defender.leftHp * 100 / full;
        reply.attHpRatio = damage * 100 / full;
    }
    toEach(game, [&](Player& player, int viewer) {
        if (viewer == side) return;
        if (outcome.won) {
            player.push(M_Pvp::onOccupyChessBrd, latticeOf(game, pos, viewer));
        } else {
            player.push(M_Pvp::onHpUpdate, {.pos = pos, .leftHp = defender.leftHp});
        }
    });
    pushStatus(game, side, attacker);
    pushStatus(game, 1 - side, defender);
    return reply;
}

// The robot completes its own line, else blocks the player's, else takes the centre or the first empty cell; with
// nothing empty it attacks, and with no one left it waits for the turn to pass.
void robotMove(Game& game, int turn) {
    // The turn may have passed while the robot was thinking; a late move would be made for the
    // wrong turn.
    if (game.over || game.turn != turn) return;
    const int self = game.moving;
    TictactoeSide& robot = game.sides[static_cast<size_t>(self)];
    if (!robot.robot) return;
    const auto standbyPiece =
        std::ranges::find_if(robot.pieces, [](const Piece& piece) { return piece.status == standby; });
    if (standbyPiece == robot.pieces.end()) return;
    // Finds the empty cell of a line in which `side` has the other two. With 1 and 3 held and 2
    // empty, it gives 2; if the third cell is taken by the other side, the line is passed over.
    const auto pick = [&](int side) -> std::optional<int> {
        for (const std::array<int, 3>& line : kTictactoeLines) {
            int mine = 0;
            std::optional<int> empty;
            for (const int pos : line) {
                const int owner = game.cells[static_cast<size_t>(pos)].side;
                if (owner == side) ++mine;
                if (owner < 0) empty = pos;
            }
            if (mine == 2 && empty) return empty;
        }
        return std::nullopt;
    };
    // Winning comes before blocking, as a finished line ends the game at once.
    std::optional<int> target = pick(self);
    if (!target) target = pick(1 - self);
    if (!target && game.cells[5].side < 0) target = 5;
    for (int pos = 1; !target && pos <= kTictactoeCells; ++pos) {
        if (game.cells[static_cast<size_t>(pos)].side < 0) target = pos;
    }
    const M_Pvp::Move move{.lineupIndex = standbyPiece->index};
    if (target) {
        M_Pvp::Move occupy = move;
        occupy.pos = *target;
        occupyFor(game, self, occupy);
    } else {
        for (int pos = 1; pos <= kTictactoeCells; ++pos) {
            // The first cell of the other side is attacked, whatever health its piece has left.
            if (game.cells[static_cast<size_t>(pos)].side != 1 - self) continue;
            M_Pvp::Move attack = move;
            attack.pos = pos;
            battleFor(game, self, attack);
            break;
        }
    }
    afterMove(game);
}

Game& runningGame(Player& player) {
    const std::shared_ptr<Game> game = gameOf(player);
    require(game != nullptr, PvpError::isGameOver);
    // The reference outlives the local pointer because `byId` still owns the game; it is good
    // until the game ends.
    return *game;
}

void occupy(Player& player, const M_Pvp::Move& move) {
    Game& game = runningGame(player);
    occupyFor(game, sideOf(game, player.roleId()), move);
    // The turn passes after the reply, so that the player's board takes the piece first.
    const int id = game.id;
    // The game is looked up again by id, as it may have ended before this runs.
    player.after(0, [id](Player&) {
        const auto found = games().byId.find(id);
        if (found != games().byId.end()) afterMove(*found->second);
    });
}

M_Pvp::BattleReply battle(Player& player, const M_Pvp::Move& move) {
    Game& game = runningGame(player);
    M_Pvp::BattleReply reply = battleFor(game, sideOf(game, player.roleId()), move);
    const int id = game.id;
    // As with `occupy`, the turn waits for the reply, which here carries the report of the battle.
    player.after(0, [id](Player&) {
        const auto found = games().byId.find(id);
        if (found != games().byId.end()) afterMove(*found->second);
    });
    return reply;
}

void giveup(Player& player) {
    Game& game = runningGame(player);
    const int side = sideOf(game, player.roleId());
    // The other side wins at once, whatever the board shows, and this one is settled quietly.
    endGame(game, 1 - side, side);
}

void reqReward(Player& player, const M_Pvp::RewardRequest& request) {
    const TictactoeCareerRow* row = config<TictactoeCareerRow>().find(static_cast<int>(*request.id));
    require(*request.type == 2 && row != nullptr, SystemError::argument);
    Attainment& attainment = stateOfTictactoe(player).attainment;
    // A goal can be claimed once, and only when finished; both failures give the same error.
    require(careerFinished(attainment, *row) && !attainment.careerGot.contains(row->id), SystemError::argument);
    attainment.careerGot[row->id] = true;
    grant(player, row->reward);
}

void reqAchiveReward(Player& player, std::int64_t type) {
    Attainment& attainment = stateOfTictactoe(player).attainment;
    // The entries hold reward ids, so the type asked for has to be looked up through the table.
    // The first entry of that type is taken.
    const auto found = std::ranges::find_if(attainment.lastWeek, [type](const M_Pvp::LastWeek& entry) {
        const TictactoeAchiveRow* row = config<TictactoeAchiveRow>().find(static_cast<int>(*entry.rewardId));
        return row && row->type == type;
    });
    require(found != attainment.lastWeek.end(), SystemError::argument);
    const TictactoeAchiveRow& row = config<TictactoeAchiveRow>().at(static_cast<int>(*found->rewardId));
    const TictactoeAchiveLvRow* level = config<TictactoeAchiveLvRow>().find(static_cast<int>(attainment.level + 1));
    // A share in ten-thousandths, taken from the row of the next level: a reward of 50 with 12000
    // becomes 60. Past the last row the reward is given as it stands.
    const Amount para = level ? level->para : 10000;
    if (!row.reward.empty()) grant(player, {{row.reward[0].goodsId, row.reward[0].amount * para / 10000}});
    // Removing the entry is what keeps the reward from being claimed again.
    attainment.lastWeek.erase(found);
}

}  // namespace

void setTicFirstMove(Player& player, bool playerFirst) {
    // This and `setTicRobotMoves` count only for games against a robot, and only for those made
    // afterwards.
    stateOfTictactoe(player).playerFirst = playerFirst;
}

void setTicRobotMoves(Player& player, bool moves) {
    stateOfTictactoe(player).robotMoves = moves;
}

void setTicTurnSeconds(Player& player, int seconds) {
    // A running game keeps the length it was made with.
    stateOfTictactoe(player).turnSeconds = seconds;
}

bool inTicGame(Player& player) {
    return gameOf(player) != nullptr;
}

std::int64_t ticCellOwner(Player& player, int pos) {
    const std::shared_ptr<Game> game = gameOf(player);
    // 0 stands for no game, a cell outside the board and an empty cell alike.
    if (!game || pos < 1 || pos > kTictactoeCells) return 0;
    const int side = game->cells[static_cast<size_t>(pos)].side;
    return side < 0 ? 0 : game->sides[static_cast<size_t>(side)].roleId;
}

int ticWinsOf(Player& player) {
    return static_cast<int>(stateOfTictactoe(player).attainment.weekWins);
}

STANDIN_FEATURE(tictactoe) {
    on(M_Pvp::jzqMatch, match);
    on(M_Pvp::jzqCannelMatch, cancelMatch);
    on(M_Pvp::jzqEnter, enterTictactoe);
    on(M_Pvp::getOffLineInfo, offline);
    on(M_Pvp::occupy, occupy);
    on(M_Pvp::battle, battle);
    on(M_Pvp::giveup, giveup);
    on(M_Pvp::getJZQData, attainmentOf);
    on(M_Pvp::reqReward, reqReward);
    on(M_Pvp::reqAchiveReward, reqAchiveReward);
    // Each of these goods used gives one more try for a match.
    onUseGoods(GoodsId(101041), [](Player& player, Amount count) { addTries(player, NumberType::NUM_TIC, count); });
    onVeteran([](Player& player) {
        Attainment& attainment = stateOfTictactoe(player).attainment;
        attainment.level = 1;
        attainment.exp = 120;
        attainment.streak = 2;
        attainment.weekWins = 4;
        attainment.games = 12;
        attainment.winDays = 3;
        // This goal shows as claimed from the start and cannot be claimed again.
        attainment.careerGot[301] = true;
        // A reward of last week is left open, so `reqAchiveReward` has something to give.
        attainment.lastWeek.push_back({.rewardId = 102, .num = 6});
        grant(player, {{GoodsId(101041), 2}, {ResType::TIEJUAN, 600}});
    });
}

}  // namespace cloudstep::standin
