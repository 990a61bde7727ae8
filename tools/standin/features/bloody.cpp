// The ten-formations tower: a run of the day through the stages, three enemies a stage picked from the tower's
// monster groups, stars by how the fight went, buffs bought with stars every third stage, the rewards of each group of
// five, first clears, revives after a defeat, two runs a day and yesterday's ranking after the day turns.
#include "standin/features/bloody.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/challenges/bloody/bloody_config.h"
#include "pb/errors/shijuezhen.h"
#include "pb/shijuezhen.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/people.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr int kFirstLevel = 1001;
constexpr std::int64_t kRunsPerDay = 2;
constexpr std::int64_t kRevivesPerRun = 2;
constexpr int kBloodyGroupSize = 5;
constexpr int kBuffEvery = 3;
constexpr int kBloodyWon = 2;
constexpr int kBloodyLost = 3;
// The values of today.state. A new day sets 1, a start or a revive sets kRunning, a defeat sets
// kOver, and winning the last stage of a group sets kGroupOnOffer. Claiming that group leads back
// to kRunning, or to kCleared when no stage follows. kBloodyWon and kBloodyLost share the numbers
// 2 and 3 but are results of a fight, not states.
constexpr int kRunning = 2;
constexpr int kOver = 3;
constexpr int kGroupOnOffer = 4;
constexpr int kCleared = 5;
constexpr int kBloodyFirstGroup = 57001;
constexpr int kBloodyGroups = 12;
constexpr std::int64_t kBloodyServerZone = 8 * 3600;
constexpr int kRankedStrangers = 8;
constexpr int kRankLength = 50;
constexpr std::int64_t kPaidStars = 15;
constexpr int kDiscountFunction = 2;
constexpr int kRuneStone = 101029;  // The tower shop's second currency.
constexpr std::array<int, 3> kDiscountGoods{101009, 101016, 103001};

std::int64_t dayOfBloody(std::int64_t time) {
    // The shift makes the day turn at midnight of UTC+8: 57600, which is 16:00 UTC, gives (57600 +
    // 28800) / 86400 = 1, and one second earlier gives 0.
    return (time + kBloodyServerZone) / 86400;
}

// One role's tower. newDayBloody replaces `today`, `yesterday`, the group's stars and the defeat
// flag, while first clears, rewarded chapters and the enemy strength outlast the day. The initial
// day of -1 differs from the current one, so the first access sets everything up.
struct BloodyState {
    std::int64_t day = -1;
    M_ShiJueZhen::TodayData today;
    std::vector<std::int64_t> groupStars;  // Stars won on each stage of the current group, by its place.
    std::set<int> firstCleared;
    std::set<int> chaptersRewarded;                           // Chapters whose passing was rewarded.
    std::vector<M_ShiJueZhen::ChapterReward> chapterRewards;  // Offered with the run, until claimed.
    // Set together with kOver by a defeat and dropped by a start, a revive, a win or a new day;
    // revive asks for both.
    bool justLost = false;
    std::optional<M_ShiJueZhen::LastChal> yesterday;
    // Factor on the strength of the tower's monsters, before the additions for the card and the
    // stage.
    double strength = 0.6;
};

// One role's best run of a day.
struct BoardEntry {
    std::int64_t roleId = 0;
    std::int64_t stars = 0;
    int levelId = 0;
};

// The best runs of each day of the roles, from which the next day's ranking of each server is drawn.
struct BloodyBoard {
    // Keyed by day, then by role, and shared by the roles rather than kept in a player's state.
    // The ordered outer map lets bloodyPassedTwoDaysRunning walk the days in sequence.
    std::map<std::int64_t, std::map<std::int64_t, BoardEntry>> byDay;
};

const SjzLevelRow& levelOfBloody(int levelId) {
    const SjzLevelRow* row = config<SjzLevelRow>().find(levelId);
    // An unknown id ends the request here. Callers that may hold 0 for "no stage yet" must test
    // for it before they come this way, directly or through globalOf.
    require(row != nullptr, SystemError::argument);
    return *row;
}

// Place of a stage in the whole tower, counted from 1: the lengths of the chapters with a lower
// id, plus the place in its own chapter. After a first chapter of 10 stages, stage 3 of the second
// is 13. Level ids are not compared directly, this number is.
int globalOf(int levelId) {
    const SjzLevelRow& row = levelOfBloody(levelId);
    int before = 0;
    for (const SjzChapterRow& chapter : config<SjzChapterRow>()) {
        if (chapter.id < row.chapterId) before += chapter.totalLvNum;
    }
    return before + row.stageIdx;
}

// The first stage of the group of five that holds the stage.
int groupStartOf(int levelId) {
    const SjzLevelRow& row = levelOfBloody(levelId);
    // For level 1007 at stage 7 the offset is 6 % 5 = 1, which gives 1006. This relies on
    // consecutive ids within a group.
    return levelId - (row.stageIdx - 1) % kBloodyGroupSize;
}

// The format of a card: so many of the player's against so many of the enemy's.
SjzModeRow formatOf(std::int64_t mode) {
    const SjzModeRow* row = config<SjzModeRow>().find(static_cast<int>(mode));
    return row ? *row : SjzModeRow{};
}

// The monsters at the first seats of the group, as many as the format fields; fewer where the group has gaps there.
std::vector<int> seatsFielded(const MonsterGroupRow& group, int count) {
    std::vector<int> fielded;
    // An empty seat is skipped but still uses up one of the `count` seats. Seats {a, 0, b} with a
    // count of 3 give two monsters, and the search does not go on to a fourth seat.
    for (int seat = 0; seat < count && seat < std::ssize(group.seats); ++seat) {
        if (const int monster = group.seats[static_cast<std::size_t>(seat)]) fielded.push_back(monster);
    }
    return fielded;
}

// The tower's group at that place of the cycle, or the first after it whose seats fill the format.
int groupFilling(int place, int count) {
    for (int step = 0; step < kBloodyGroups; ++step) {
        // Place 14 starts at 14 % 12 = 2, so group 57003, and the search wraps round through the
        // twelve groups at most once.
        const int groupId = kBloodyFirstGroup + (place + step) % kBloodyGroups;
        const MonsterGroupRow* group = config<MonsterGroupRow>().find(groupId);
        if (group && std::ssize(seatsFielded(*group, count)) == count) return groupId;
    }
    // No group fills the format, so the one at the place itself is taken and the card fields fewer
    // monsters.
    return kBloodyFirstGroup + place % kBloodyGroups;
}

std::vector<M_ShiJueZhen::Enemy> enemiesOf(int levelId) {
    const int global = globalOf(levelId);
    std::vector<M_ShiJueZhen::Enemy> enemies;
    for (int k = 1; k <= 3; ++k) {
        // Each stage takes the next three places of the cycle: stage 1 asks for places 4, 5 and 6,
        // so the search for its cards begins at 57005, 57006 and 57007. Nothing here is random, so
        // building the same stage again gives the same cards.
        M_ShiJueZhen::Enemy enemy{.groupId = groupFilling(global * 3 + k, formatOf(k).monsterDisciple), .mode = k};
        // The strongest card now and then carries a little more.
        if (k == 3 && global % 2 == 0)
            enemy.reward = std::vector<Goods>{{.goodsId = ResType::JINGJIN, .count = 30 + global * 5}};
        enemies.push_back(enemy);
    }
    return enemies;
}

std::vector<M_ShiJueZhen::BuffOption> buffsAt(int levelId) {
    const int global = globalOf(levelId);
    std::vector<M_ShiJueZhen::BuffOption> options;
    const auto& buffs = config<SjzBuffRow>();
    for (int k = 0; k < 3; ++k) {
        // The options step by two through the buff table, starting at the stage's place and
        // wrapping at its end.
        const SjzBuffRow& buff = buffs.begin()[(global + k * 2) % buffs.size()];
        // Prices rise with the option and with the height: at stage 1 they are 0, 3 and 6 stars,
        // at stage 4 they are 1, 4 and 7. The free first option matters at the start of a run,
        // when the player has no stars and cannot fight before choosing.
        options.push_back({.attrType = buff.attribute, .value = 5 + k * 5, .stars = k * 3 + global / kBuffEvery});
    }
    return options;
}

std::vector<std::int64_t> statusOfBloody(const BloodyState& state, int levelId) {
    // Rounds up to the number of the group: stages 1 to 5 give row 1, stages 6 to 10 give row 2.
    // stageReward finds its row in the same way, and the two must agree.
    const SjzStageRewardRow* row =
        config<SjzStageRewardRow>().find((globalOf(levelId) + kBloodyGroupSize - 1) / kBloodyGroupSize);
    std::vector<std::int64_t> status;
    if (!row) return status;
    std::int64_t won = 0;
    // These are the plain 1 to 3 stars of each stage, without the card's multiplier, so a group
    // holds 15 at most.
    for (const std::int64_t stars : state.groupStars) won += stars;
    const bool groupDone = std::ssize(state.groupStars) >= kBloodyGroupSize;
    // 1 is not reached and 2 is ready to claim; stageReward later writes 3 for claimed. Nothing
    // becomes ready before the fifth stage is won, even if the stars already suffice.
    for (const SjzGroupReward& reward : row->rewards) status.push_back(groupDone && won >= reward.stars ? 2 : 1);
    return status;
}

M_ShiJueZhen::StageData stageOfBloody(int levelId, std::vector<std::int64_t> status) {
    return {
        .curLvId = levelId, .startLvId = groupStartOf(levelId), .rewardStatus = status, .monsters = enemiesOf(levelId)};
}

// The level at a place of the whole tower, the last one beyond its end.
int levelAtGlobal(int global) {
    int before = 0;
    int last = kFirstLevel;
    for (const SjzChapterRow& chapter : config<SjzChapterRow>()) {
        // The reverse of globalOf: with a first chapter of 10 stages, place 13 is the third level
        // of the second chapter. A place below 1 is raised to the chapter's first level. The
        // chapters must come in the order of the tower for the running sum to hold.
        if (global <= before + chapter.totalLvNum) return chapter.startLvId + std::max(global - before, 1) - 1;
        before += chapter.totalLvNum;
        last = chapter.startLvId + chapter.totalLvNum - 1;
    }
    return last;
}

// The cast's runs of a day: a few of them play the tower every day, some days better than others.
std::vector<BoardEntry> robotsOf(std::int64_t day) {
    std::vector<BoardEntry> runs;
    const auto& cast = strangers();
    for (int k = 0; k < kRankedStrangers && k < std::ssize(cast); ++k) {
        // Between 12 and 41 stars, worked out from the day and the place in the cast alone, so a
        // past day's ranking comes out the same however often it is drawn. On day 20000 the first
        // of them has 12 + 140000 % 30 = 32 stars and stands at place 32 / 2 + 3 = 19.
        const std::int64_t stars = 12 + (day * 7 + k * 11) % 30;
        runs.push_back({.roleId = cast[static_cast<std::size_t>(k)].player.roleId->value(),
                        .stars = stars,
                        .levelId = levelAtGlobal(static_cast<int>(stars / 2 + 3))});
    }
    return runs;
}

// The ranking of a day's runs on the server, as a ranking is of one server: most stars first, then the furthest stage,
// then the oldest role.
std::vector<BoardEntry> rankingOf(std::int64_t serverId, std::int64_t day) {
    // The cast joins the ranking of whichever server is asked for; the entries from the board are
    // filtered by server below.
    std::vector<BoardEntry> runs = robotsOf(day);
    const auto& board = service<BloodyBoard>().byDay;
    if (const auto found = board.find(day); found != board.end()) {
        for (const auto& [roleId, entry] : found->second) {
            const Player* role = findPlayer(roleId);
            if (role && role->serverId() == serverId) runs.push_back(entry);
        }
    }
    // The three keys are compared in turn, and the stage by its place in the tower. The cut to
    // kRankLength has to follow the sort, or strong runs at the end of the list would be dropped.
    std::ranges::stable_sort(runs, [](const BoardEntry& a, const BoardEntry& b) {
        if (a.stars != b.stars) return a.stars > b.stars;
        const int ga = globalOf(a.levelId);
        const int gb = globalOf(b.levelId);
        if (ga != gb) return ga > gb;
        return a.roleId < b.roleId;
    });
    if (std::ssize(runs) > kRankLength) runs.resize(kRankLength);
    return runs;
}

std::optional<std::int64_t> placeOfBloody(const std::vector<BoardEntry>& ranking, std::int64_t roleId) {
    for (std::size_t k = 0; k < ranking.size(); ++k) {
        // Places count from 1. A role that was cut off gives nullopt, which callers turn into
        // kRankLength + 1.
        if (ranking[k].roleId == roleId) return static_cast<std::int64_t>(k + 1);
    }
    return std::nullopt;
}

// The role's best run of the day so far goes on the board.
void recordRun(Player& player, const BloodyState& state) {
    const int best = static_cast<int>(state.today.topLvId.orElse(0));
    // Without a stage won today there is nothing to rank, and levelId 0 on the board would make
    // globalOf refuse when the ranking is sorted.
    if (best == 0) return;
    // Replaces the role's earlier entry of the day. Most stars and furthest stage are separate
    // maxima of the day and may stem from different runs.
    service<BloodyBoard>().byDay[state.day][player.roleId()] = {
        .roleId = player.roleId(), .stars = state.today.topStars.orElse(0), .levelId = best};
}

// What the role earned by yesterday's run: the reward of its place (or of the places beyond the list), and for a
// run of many stars a little more.
std::optional<M_ShiJueZhen::LastChal> yesterdayOf(Player& player, std::int64_t day) {
    const auto& board = service<BloodyBoard>().byDay;
    const auto found = board.find(day);
    // `day` is the day that was played, not the current one. A role that won no stage then gets no
    // claim at all.
    if (found == board.end() || !found->second.contains(player.roleId())) return std::nullopt;
    const BoardEntry& run = found->second.at(player.roleId());
    // A role beyond the list is treated as place 51, so a reward row whose range holds 51 serves
    // those outside the ranking.
    const std::int64_t rank =
        placeOfBloody(rankingOf(player.serverId(), day), player.roleId()).value_or(kRankLength + 1);
    const SjzLevelRow& level = levelOfBloody(run.levelId);
    M_ShiJueZhen::LastChal last{
        .isYesterday = true, .got = false, .chapter = level.chapterId, .levelNum = level.stageIdx, .stars = run.stars};
    for (const SjzRankRewardRow& row : config<SjzRankRewardRow>()) {
        if (!row.holds(rank)) continue;
        for (const GoodsAmount& goods : row.rankReward)
            last.localRankRewards.push_back({.goodsId = goods.goodsId, .count = goods.amount});
    }
    // From 15 stars on, which at 15 pays 15000 SILBER and 150 JINGJIN. Everything here is only put
    // on offer; lastChalReward hands it over.
    if (run.stars >= kPaidStars) {
        last.payments = std::vector<Goods>{{.goodsId = ResType::SILBER, .count = run.stars * 1000},
                                           {.goodsId = ResType::JINGJIN, .count = run.stars * 10}};
    }
    return last;
}

// While the tower's discount is open to the role, one goods a day is sold cheap.
void offerDiscountBloody(BloodyState& state, std::int64_t day) {
    // An offer made today stays, bought or not, so this may be called again whenever the best
    // stage may have risen. newDayBloody clears the old offer by replacing `today`.
    if (state.today.disGoods.has()) return;
    const SjzFunctionRow* discount = config<SjzFunctionRow>().find(kDiscountFunction);
    const int best = static_cast<int>(state.today.historyTopLvId.orElse(0));
    // The zero test must come before globalOf, which refuses an unknown level.
    if (!discount || best == 0 || globalOf(best) < discount->openLv) return;
    // The goods change with the day: day 20000 gives 20000 % 3 = 2, the third of the list.
    const std::size_t pick = static_cast<std::size_t>(day) % std::size(kDiscountGoods);
    state.today.disGoods = M_ShiJueZhen::Discount{.goodsId = GoodsId(kDiscountGoods[pick]),
                                                  .count = 5,
                                                  .original = 600,
                                                  .discount = 300,
                                                  .percent = 50,
                                                  .currency = ResType::YUANBAO,
                                                  .bought = false};
}

void newDayBloody(Player& player, BloodyState& state, std::int64_t day) {
    // Settled once, at the role's first access of the new day. It replaces the former claim, so
    // one that was not collected by then is gone.
    state.yesterday = yesterdayOf(player, day - 1);
    // Read before `today` is overwritten below, since the best stage ever reached is the one value
    // carried over.
    const std::int64_t history = state.today.historyTopLvId.orElse(0);
    state.today = {.state = 1,
                   .leftStars = 0,
                   .totalStars = 0,
                   .chalTimes = 0,
                   .leftTimes = kRunsPerDay,
                   .topStars = 0,
                   .topLvId = 0,
                   .historyTopLvId = history,
                   .leftReviveTimes = 0,
                   .localRank = 0};
    state.today.stageData = stageOfBloody(kFirstLevel, {});
    state.groupStars.clear();
    state.justLost = false;
    // Comes after the reset, because it looks at the carried best stage and at the now empty offer
    // in the new `today`.
    offerDiscountBloody(state, day);
}

// The way to the state for handlers and helpers alike. The day turns here on access, without a
// timer, so reading player.state directly could show yesterday's run. A run still going when the
// day turns is dropped.
BloodyState& stateOfBloody(Player& player) {
    BloodyState& state = player.state<BloodyState>();
    const std::int64_t today = dayOfBloody(now());
    if (state.day != today) {
        // state.day is still the old day during this call, so newDayBloody and what it calls must
        // not use stateOfBloody, or they would recurse without end.
        newDayBloody(player, state, today);
        state.day = today;
    }
    return state;
}

int currentLevel(const BloodyState& state) {
    return static_cast<int>(state.today.stageData->curLvId.orElse(kFirstLevel));
}

// Today's forecast: the role's place among today's runs as they stand.
std::int64_t forecastRank(Player& player, const BloodyState& state) {
    // The board has to hold the latest result before the ranking is drawn, or the role would be
    // placed by its previous fight.
    recordRun(player, state);
    return placeOfBloody(rankingOf(player.serverId(), state.day), player.roleId()).value_or(kRankLength + 1);
}

std::vector<M_ShiJueZhen::RankRow> rankList(std::int64_t serverId, std::int64_t day) {
    std::vector<M_ShiJueZhen::RankRow> rows;
    std::int64_t place = 0;
    for (const BoardEntry& run : rankingOf(serverId, day)) {
        const std::optional<PlayerData> who = anyoneById(run.roleId);
        // Numbers are given after this check, so a role that is no longer found leaves no gap in
        // the list.
        if (!who) continue;
        const SjzLevelRow& level = levelOfBloody(run.levelId);
        M_ShiJueZhen::RankRow row{.rank = ++place,
                                  .roleId = RoleId(run.roleId),
                                  .playerData = *who,
                                  .serverName = "青云一服",
                                  .sjzRankData = M_ShiJueZhen::SjzRankData{.stars = run.stars,
                                                                           .top50Days = 1 + (run.roleId + day) % 9,
                                                                           .levelNum = level.stageIdx,
                                                                           .chapter = level.chapterId}};
        if (who->guildName.has() && !who->guildName->empty())
            row.guildData = M_ShiJueZhen::GuildData{.guildName = *who->guildName};
        rows.push_back(std::move(row));
    }
    return rows;
}

M_ShiJueZhen::Data dataOfBloody(Player& player) {
    BloodyState& state = stateOfBloody(player);
    // The list shows yesterday's ranking, while today's standing reaches the client as localRank
    // within todayData.
    M_ShiJueZhen::Data data{.rankList = rankList(player.serverId(), state.day - 1), .todayData = state.today};
    if (state.yesterday) data.lastChalData = *state.yesterday;
    return data;
}

// Each chapter that the role's best stage has passed is rewarded once, offered with each run until claimed.
void offerChapterRewards(BloodyState& state) {
    // Rebuilt from nothing at each start, so unclaimed rewards are offered again without being
    // listed twice.
    state.chapterRewards.clear();
    const int best = static_cast<int>(state.today.historyTopLvId.orElse(0));
    if (best == 0) return;
    const int reached = globalOf(best);
    int before = 0;
    for (const SjzChapterRow& chapter : config<SjzChapterRow>()) {
        before += chapter.totalLvNum;
        // `before` already includes this chapter, so it is the place of the chapter's last stage.
        // With 10 stages in chapter 1, a best place of 10 offers its reward and 9 does not.
        if (before > reached || state.chaptersRewarded.contains(chapter.id)) continue;
        state.chapterRewards.push_back(
            {.rewards = std::vector<Goods>{{.goodsId = ResType::YUANBAO, .count = 100 * chapter.id},
                                           {.goodsId = ResType::JINGJIN, .count = 500 * chapter.id}}});
    }
}

M_ShiJueZhen::ChapterRewards chapterRewards(Player& player) {
    BloodyState& state = stateOfBloody(player);
    // The list is filled by startBloody, so there is nothing to claim before a run was started.
    require(!state.chapterRewards.empty(), ShiJueZhenError::noChapterReward);
    GoodsAmounts goods;
    for (const M_ShiJueZhen::ChapterReward& entry : state.chapterRewards) {
        for (const Goods& one : entry.rewards) goods.push_back({one.goodsId, one.count});
    }
    grant(player, goods);
    const int reached = globalOf(static_cast<int>(state.today.historyTopLvId.orElse(kFirstLevel)));
    int before = 0;
    for (const SjzChapterRow& chapter : config<SjzChapterRow>()) {
        before += chapter.totalLvNum;
        if (before <= reached) state.chaptersRewarded.insert(chapter.id);
    }
    // Moving the list out answers the client and empties the state at once, so a second claim
    // meets the check at the top.
    return {.chapterRewards = std::exchange(state.chapterRewards, {})};
}

void buyDiscount(Player& player) {
    BloodyState& state = stateOfBloody(player);
    require(state.today.disGoods.has(), SystemError::illegalOperation);
    M_ShiJueZhen::Discount& offer = state.today.disGoods.edit();
    require(!offer.bought.orElse(false), ShiJueZhenError::discountSold);
    const GoodsAmounts price{{*offer.currency, *offer.discount}};
    requireGoods(player, price);
    spend(player, price);
    grant(player, {{*offer.goodsId, *offer.count}});
    // Set last, so a purchase refused for lack of currency leaves the offer open.
    offer.bought = true;
}

M_ShiJueZhen::Start startBloody(Player& player) {
    BloodyState& state = stateOfBloody(player);
    const std::int64_t now = state.today.state.orElse(1);
    require(now != kCleared, ShiJueZhenError::towerCleared);
    // A run under way, or one waiting at a group's rewards, cannot be restarted; a lost one can,
    // which gives up its remaining revives.
    require(now == 1 || now == kOver, SystemError::illegalOperation);
    require(state.today.leftTimes.orElse(0) > 0, ShiJueZhenError::noChalTimes);
    state.today.state = kRunning;
    ++state.today.chalTimes;
    --state.today.leftTimes;
    // The stars of the run begin again, while topStars and topLvId keep the best of the day.
    state.today.leftStars = 0;
    state.today.totalStars = 0;
    state.today.attrBonus = std::vector<M_ShiJueZhen::Bonus>{};
    state.today.leftReviveTimes = kRevivesPerRun;
    // Must precede statusOfBloody below, which would otherwise count the last run's stars towards
    // the first group.
    state.groupStars.clear();
    state.justLost = false;
    state.today.stageData = stageOfBloody(kFirstLevel, statusOfBloody(state, kFirstLevel));
    state.today.optionalAttrs = buffsAt(kFirstLevel);
    offerDiscountBloody(state, state.day);
    offerChapterRewards(state);
    M_ShiJueZhen::Start reply{.optionalAttrs = state.today.optionalAttrs, .stageData = state.today.stageData};
    if (!state.chapterRewards.empty()) reply.chapterRewards = state.chapterRewards;
    return reply;
}

// The run moves past a won stage.
void advance(BloodyState& state, int levelId, std::int64_t stars) {
    state.groupStars.push_back(stars);
    const SjzLevelRow& row = levelOfBloody(levelId);
    const int global = globalOf(levelId);
    // 0 means no stage yet and is tested first, since globalOf would refuse it.
    if (state.today.topLvId.orElse(0) == 0 || globalOf(static_cast<int>(*state.today.topLvId)) < global)
        state.today.topLvId = levelId;
    if (state.today.historyTopLvId.orElse(0) == 0 || globalOf(static_cast<int>(*state.today.historyTopLvId)) < global) {
        state.today.historyTopLvId = levelId;
    }
    state.today.topStars = std::max(state.today.topStars.orElse(0), state.today.totalStars.orElse(0));
    // Stages 5, 10, 15 and so on stop here with the stage unchanged, and stageReward does the
    // moving on.
    if (global % kBloodyGroupSize == 0) {
        // The group is closed: the run waits at this stage until its rewards are claimed.
        state.today.stageData.edit().rewardStatus = statusOfBloody(state, levelId);
        state.today.state = kGroupOnOffer;
        return;
    }
    // Read without a check: a stage without a successor must therefore close a group, so that the
    // branch above has already returned.
    const int next = *row.nextLevel;
    state.today.stageData = stageOfBloody(next, statusOfBloody(state, next));
    // Reached for stages 3, 6, 9 and 12 but not 15, which also closes a group; there stageReward
    // makes the offer.
    if (global % kBuffEvery == 0) state.today.optionalAttrs = buffsAt(next);
}

M_ShiJueZhen::Fight fightBloody(Player& player, std::int64_t index) {
    BloodyState& state = stateOfBloody(player);
    const std::int64_t now = state.today.state.orElse(1);
    require(now != kGroupOnOffer, ShiJueZhenError::groupRewardWaiting);
    require(now == kRunning, ShiJueZhenError::notInRun);
    // An open buff offer has to be settled through choseBuff before the next fight.
    require(state.today.optionalAttrs.empty(), SystemError::illegalOperation);
    const std::vector<M_ShiJueZhen::Enemy>& monsters = state.today.stageData->monsters;
    require(index >= 1 && index <= std::ssize(monsters), SystemError::argument);
    const int levelId = currentLevel(state);
    // Taken as a copy, since advance replaces the stage data that `monsters` refers to.
    const M_ShiJueZhen::Enemy enemy = monsters[static_cast<std::size_t>(index - 1)];
    const MonsterGroupRow& group = config<MonsterGroupRow>().at(static_cast<int>(*enemy.groupId));
    const SjzMonsterRow* level = config<SjzMonsterRow>().find(levelId);
    const int monsterLv = level ? level->monsterLv : 10;
    // The second and third cards add 15 and 30 percent, and each stage 2 percent. At the default
    // 0.6, card 3 at place 10 gives 0.6 * 1.3 * 1.2 = 0.936.
    const double strength =
        state.strength * (1 + 0.15 * static_cast<double>(index - 1)) * (1 + 0.02 * globalOf(levelId));
    // The card's format: the first places of the player's battle order against the first seats of the group.
    const SjzModeRow format = formatOf(*enemy.mode);
    const std::vector<int> fielded = seatsFielded(group, format.monsterDisciple);
    std::vector<reportmaker::Fighter> fighters;
    for (const int seat : fielded) fighters.push_back(monster(seat, monsterLv, strength));
    const auto outcome = reportmaker::fight({.attacker = teamOf(player, static_cast<std::size_t>(format.myDisciple)),
                                             .waves = {{.members = std::move(fighters)}}});
    // After a win the health shown falls with rounds and losses: 4 rounds and one disciple lost
    // give 95 - 24 - 15 = 56, and it does not go below 20. A defeat shows 0.
    M_ShiJueZhen::Fight reply{
        .ret = outcome.won ? kBloodyWon : kBloodyLost,
        .dead = outcome.attackersLost,
        .leftHPRatio =
            outcome.won ? std::max<std::int64_t>(20, 95 - outcome.rounds * 6 - outcome.attackersLost * 15) : 0,
        .report = recordOf(outcome)};
    int place = 0;
    for (const int seat : fielded) {
        // After a defeat the enemies show varied remains, without regard to the report: 25, 42,
        // 59, 76, then 25 + 68 % 60 = 33.
        reply.enemyHp.push_back({.confId = seat, .leftHPRate = outcome.won ? 0 : 25 + (place++ * 17) % 60});
    }
    if (outcome.won) {
        // One star for the win, one for losing nobody, one for more than 60 health. Without
        // losses, 5 rounds leave 65 and earn three stars, 6 rounds leave 59 and earn two.
        const std::int64_t stars = 1 + (reply.dead == 0 ? 1 : 0) + (reply.leftHPRatio > 60 ? 1 : 0);
        const std::vector<int> rates = commonConfig<std::vector<int>>("sjzStarRate", {1, 2, 3});
        // The card multiplies the stars: with the default rates three stars on the third card
        // count as 9. This amount goes to the run's totals, where it buys buffs and decides the
        // ranking.
        const std::int64_t won = stars * rates.at(static_cast<std::size_t>(index - 1) % rates.size());
        state.today.totalStars += won;
        state.today.leftStars += won;
        // The star race of the limited events counts them too.
        countTask(player, "towerStars", won);
        const GoodsAmounts pass{{ResType::SILBER, 2000 + globalOf(levelId) * 300},
                                {ResType::JINGJIN, 20 + globalOf(levelId) * 4}};
        reply.rewards = grant(player, pass);
        // The card's extra goes to the player here but is not part of reply.rewards.
        if (!enemy.reward.empty()) grant(player, toAmounts(enemy.reward));
        const SjzLevelRow& row = levelOfBloody(levelId);
        // insert tells whether the stage is new to the set, so the drop is given once per role. A
        // stage without a drop is not entered, because the first test fails before the insert.
        if (row.rewardDrop != 0 && state.firstCleared.insert(levelId).second) {
            reply.firstRewards = grant(player, getDropGoods(row.rewardDrop));
        }
        advance(state, levelId, stars);
        state.justLost = false;
    } else {
        state.today.state = kOver;
        state.justLost = true;
    }
    // After advance, so that the entry on the board includes the stage just won.
    state.today.localRank = forecastRank(player, state);
    // Copied last, so that the client sees the new stage, state and place together.
    reply.todayData = state.today;
    return reply;
}

void revive(Player& player) {
    BloodyState& state = stateOfBloody(player);
    // A new run or a new day clears the flag, so an older defeat cannot be revived. Stage, stars
    // and buffs were left as they stood, and the run resumes at the stage that was lost.
    require(state.justLost && state.today.state.orElse(1) == kOver, ShiJueZhenError::notInRun);
    require(state.today.leftReviveTimes.orElse(0) > 0, ShiJueZhenError::noReviveTimes);
    --state.today.leftReviveTimes;
    state.today.state = kRunning;
    state.justLost = false;
}

void choseBuff(Player& player, std::int64_t index) {
    BloodyState& state = stateOfBloody(player);
    std::vector<M_ShiJueZhen::BuffOption>& options = state.today.optionalAttrs.edit();
    require(!options.empty(), ShiJueZhenError::buffNotOffered);
    require(index >= 1 && index <= std::ssize(options), SystemError::argument);
    const M_ShiJueZhen::BuffOption option = options[static_cast<std::size_t>(index - 1)];
    require(state.today.leftStars.orElse(0) >= option.stars.orElse(0), ShiJueZhenError::starsLack);
    // Buying spends leftStars alone; totalStars, which counts for the ranking, stays as it is.
    state.today.leftStars -= option.stars.orElse(0);
    std::vector<M_ShiJueZhen::Bonus>& bonus = state.today.attrBonus.edit();
    const auto same = std::ranges::find_if(
        bonus, [&](const M_ShiJueZhen::Bonus& entry) { return *entry.attrType == *option.attrType; });
    // A type bought before is added up, so 10 and later 5 make one entry of 15.
    if (same != bonus.end()) {
        same->value += *option.value;
    } else {
        bonus.push_back({.attrType = *option.attrType, .value = *option.value});
    }
    // Closes the offer, which also lets fightBloody proceed again.
    state.today.optionalAttrs.unset();
}

M_ShiJueZhen::StageReward stageReward(Player& player) {
    BloodyState& state = stateOfBloody(player);
    std::vector<std::int64_t>& status = state.today.stageData.edit().rewardStatus.edit();
    require(std::ranges::find(status, 2) != status.end(), ShiJueZhenError::rewardNotReached);
    const int cur = currentLevel(state);
    const SjzStageRewardRow& row =
        config<SjzStageRewardRow>().at((globalOf(cur) + kBloodyGroupSize - 1) / kBloodyGroupSize);
    GoodsAmounts goods;
    // Place k of the status belongs to place k of the row's rewards, as statusOfBloody built them.
    // Taken entries become 3, so a repeated claim finds no 2 and is refused.
    for (std::size_t k = 0; k < status.size() && k < row.rewards.size(); ++k) {
        if (status[k] != 2) continue;
        goods.push_back(row.rewards[k].goods);
        status[k] = 3;
    }
    M_ShiJueZhen::StageReward reply{.rewards = grant(player, goods)};
    if (state.today.state.orElse(1) == kGroupOnOffer) {
        // On to the next group, or the tower is cleared.
        const SjzLevelRow& last = levelOfBloody(cur);
        // Has to come before the next stage's status is built, or the five old results would make
        // the new group look finished.
        state.groupStars.clear();
        if (last.nextLevel) {
            state.today.state = kRunning;
            // `status` refers into the stage data replaced here and must not be used from this
            // point on.
            state.today.stageData = stageOfBloody(*last.nextLevel, statusOfBloody(state, *last.nextLevel));
            if (globalOf(cur) % kBuffEvery == 0) state.today.optionalAttrs = buffsAt(*last.nextLevel);
        } else {
            // The stage data stays at the last stage with its rewards marked as claimed, and
            // startBloody refuses a further run in this state.
            state.today.state = kCleared;
        }
    }
    reply.stageData = state.today.stageData;
    return reply;
}

M_ShiJueZhen::LastChalReward lastChalReward(Player& player) {
    BloodyState& state = stateOfBloody(player);
    require(state.yesterday && !state.yesterday->got.orElse(false), ShiJueZhenError::rewardNotReached);
    // Marked before anything is granted, so a second request is refused.
    state.yesterday->got = true;
    M_ShiJueZhen::LastChalReward reply{.rankRewards = grant(player, toAmounts(state.yesterday->localRankRewards))};
    if (state.yesterday->payments.has()) reply.payments = grant(player, toAmounts(*state.yesterday->payments));
    return reply;
}

}  // namespace

void setBloodyRun(Player& player, BloodyRunSetup setup) {
    BloodyState& state = stateOfBloody(player);
    state.today.state = kRunning;
    state.today.leftReviveTimes = setup.revives;
    state.today.leftStars = setup.stars;
    state.today.totalStars = setup.stars;
    state.today.optionalAttrs.unset();
    // Earlier stages of the group count as won with 3 stars each: level 1007 at stage 7 gets 6 % 5
    // = 1 entry. Without them the group would lack its five results at its last stage. The status
    // below reads this list, so it is filled first.
    state.groupStars.assign(static_cast<std::size_t>((levelOfBloody(setup.levelId).stageIdx - 1) % kBloodyGroupSize),
                            3);
    state.today.stageData = stageOfBloody(setup.levelId, statusOfBloody(state, setup.levelId));
}

int bloodyStateOf(Player& player) {
    return static_cast<int>(stateOfBloody(player).today.state.orElse(1));
}

int bloodyLevelOf(Player& player) {
    return currentLevel(stateOfBloody(player));
}

void setBloodyBest(Player& player, int levelId) {
    stateOfBloody(player).today.historyTopLvId = levelId;
}

bool bloodyPassed(Player& player, int levelId) {
    const int best = static_cast<int>(stateOfBloody(player).today.historyTopLvId.orElse(0));
    // A level id absent from the tower gives false here instead of the refusal that globalOf would
    // raise.
    return best != 0 && config<SjzLevelRow>().has(levelId) && globalOf(best) >= globalOf(levelId);
}

// Looks at the recorded days, so today counts once a fight has put the role's run on the board.
bool bloodyPassedTwoDaysRunning(Player& player, int levelId) {
    if (!config<SjzLevelRow>().has(levelId)) return false;
    const int needed = globalOf(levelId);
    std::optional<std::int64_t> lastDay;
    for (const auto& [day, runs] : service<BloodyBoard>().byDay) {
        const auto run = runs.find(player.roleId());
        const bool passed = run != runs.end() && globalOf(run->second.levelId) >= needed;
        // lastDay is the day visited just before, if it was passed. Passing on days 10 and 11
        // gives true; 10 and 12 does not, even if the board holds nothing for day 11.
        if (passed && lastDay == day - 1) return true;
        lastDay = passed ? std::optional(day) : std::nullopt;
    }
    return false;
}

void setBloodyEnemyStrength(Player& player, double strength) {
    // Stays in force through later runs and days until it is set again.
    stateOfBloody(player).strength = strength;
}

STANDIN_FEATURE(bloody) {
    on(M_ShiJueZhen::getData, [](Player& player) { return dataOfBloody(player); });
    on(M_ShiJueZhen::start, [](Player& player) { return startBloody(player); });
    on(M_ShiJueZhen::startBattle, [](Player& player, std::int64_t index) { return fightBloody(player, index); });
    on(M_ShiJueZhen::choseBuff, [](Player& player, std::int64_t index) { choseBuff(player, index); });
    on(M_ShiJueZhen::getStageReward, [](Player& player) { return stageReward(player); });
    on(M_ShiJueZhen::revive, [](Player& player) { revive(player); });
    on(M_ShiJueZhen::getLastChalReward, [](Player& player) { return lastChalReward(player); });
    on(M_ShiJueZhen::getCHapterReward, [](Player& player) { return chapterRewards(player); });
    on(M_ShiJueZhen::buyDiscountGoods, [](Player& player) { buyDiscount(player); });
    onVeteran([](Player& player) {
        BloodyState& state = stateOfBloody(player);
        // The bests are set first: the board entry and the discount below are both worked out from
        // them.
        state.today.historyTopLvId = 1012;
        state.today.topLvId = 1004;
        state.today.topStars = 14;
        state.today.chalTimes = 1;
        state.today.leftTimes = 1;
        state.today.attrBonus =
            std::vector<M_ShiJueZhen::Bonus>{{.attrType = 201, .value = 10}, {.attrType = 203, .value = 5}};
        // Leaves attrBonus and the counts of runs alone, so the values set above survive. The run
        // stands at the second stage of its group.
        setBloodyRun(player, {.levelId = 1007, .revives = 2, .stars = 14});
        state.today.localRank = forecastRank(player, state);
        state.firstCleared = {1003, 1005};
        // The call made when the day was set up may have found no best stage and offered nothing,
        // so it is repeated now that one is there.
        offerDiscountBloody(state, state.day);
        grant(player, {{GoodsId(kRuneStone), 12}});
    });
}

}  // namespace cloudstep::standin
