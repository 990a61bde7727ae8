/*
 * Answers what the boss is doing now by setting its record against the day's moments from the
 * config tables. The server's data enters through the setters, and the time questions build a
 * fresh Windows at each call, so they follow the server clock past midnight without any reset. The
 * table lookups for rewards, costs and enemies are static and use no record. Setting the homeland
 * or the record fires the update event, which tells views to read again.
 */
#include "game/homeland/killstar/killstar_model.h"

#include <algorithm>

#include "game/base/monster_seats.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

const KillstarConfRow* confRow(int id) {
    return config<KillstarConfRow>().find(id);
}

// Today's moment of a time of day of the table; nothing without one.
std::optional<std::int64_t> todayAtKillstarModel(int row, std::string KillstarConfRow::*column) {
    const KillstarConfRow* found = confRow(row);
    if (!found) return std::nullopt;
    const std::optional<std::int64_t> seconds = parseTimeOfDay(found->*column);
    // An empty column is turned down on its own, so a moment left out of the table does not pass
    // for a time of day.
    if (!seconds || (found->*column).empty()) return std::nullopt;
    // "21:00:00" gives the start of the server's day plus 75600 seconds.
    return serverTime().getDayTime(0, 0, 0) + *seconds;
}

// A moment that is missing from the table stays empty here, and within() then answers false for
// any window it bounds.
struct Windows {
    std::optional<std::int64_t> nightStart = todayAtKillstarModel(1, &KillstarConfRow::showTime);
    std::optional<std::int64_t> nightEnd = todayAtKillstarModel(1, &KillstarConfRow::endTime);
    std::optional<std::int64_t> notice = todayAtKillstarModel(2, &KillstarConfRow::comnoticeTime);
    std::optional<std::int64_t> appearance = todayAtKillstarModel(2, &KillstarConfRow::comshowTime);
};

// The start is in and the end is out, so windows that meet do not overlap: at the very second of
// the appearance the notice window is already over.
bool within(std::optional<std::int64_t> from, std::optional<std::int64_t> to, std::int64_t at) {
    return from && to && *from <= at && at < *to;
}

// Guild rows derive from the rank rows, so both tables can be returned as pointers to the one base
// type. The pointers lead to the table's rows, not to copies.
template <class Row>
std::vector<const KillstarRankRewardRow*> rowsOfKillstarModel() {
    std::vector<const KillstarRankRewardRow*> rows;
    for (const Row& row : config<Row>()) rows.push_back(&row);
    return rows;
}

template <class Row>
std::optional<GoodsAmounts> rewardOf(std::int64_t rank) {
    // The first range that holds the rank wins, so the order of the table matters if ranges
    // overlap. No match gives no value, which differs from a range that pays an empty list.
    for (const Row& row : config<Row>()) {
        if (row.holds(rank)) return row.rewardItem;
    }
    return std::nullopt;
}

}  // namespace

void KillstarModel::setHomelandData(const M_Homeland::HomelandData& data) {
    _homeland = data;
    if (!_record && data.killStarData.has()) _record = *data.killStarData;
    EVENT_KILLSTAR_UPDATA.fire();
}

void KillstarModel::setKSData(const KillStarRecord& record) {
    _record = record;
    EVENT_KILLSTAR_UPDATA.fire();
}

// Does nothing while no record is held, and fires no event, unlike the setters above.
void KillstarModel::stampBegan(std::int64_t when) {
    if (_record) _record->bTime = when;
}

std::vector<const KillstarRankRewardRow*> KillstarModel::getRewardConf() {
    return rowsOfKillstarModel<KillstarRankRewardRow>();
}

std::vector<const KillstarRankRewardRow*> KillstarModel::getGuildRewardConf() {
    return rowsOfKillstarModel<KillstarGuildRewardRow>();
}

std::optional<GoodsAmounts> KillstarModel::getRewardByRankPosition(std::int64_t rank) {
    return rewardOf<KillstarRankRewardRow>(rank);
}

std::optional<GoodsAmounts> KillstarModel::getGuildRewardByRankPosition(std::int64_t rank) {
    return rewardOf<KillstarGuildRewardRow>(rank);
}

std::optional<std::int64_t> KillstarModel::timeStr2Int2(std::string_view text) {
    return parseTimeOfDay(text);
}

bool KillstarModel::isBeganKillStar() const {
    // At the exact second of the escape the difference is 0 and the boss counts as gone.
    return _record && _record->eTime.has() && *_record->eTime - serverTime().getTime() > 0;
}

bool KillstarModel::isCurrencyKillstar() const {
    const Windows today;
    return within(today.nightStart, today.nightEnd, serverTime().getTime());
}

int KillstarModel::isPrevueKillstar() const {
    const Windows today;
    return within(today.appearance, today.nightStart, serverTime().getTime()) ? 2 : 1;
}

bool KillstarModel::isNightBeganAndOver() const {
    const Windows today;
    if (!_record || !_record->bTime.has() || !today.nightStart || !today.nightEnd) return false;
    // Both ends count here, unlike in within(). A boss that began on an earlier night lies before
    // today's start and gives false.
    return *today.nightStart <= *_record->bTime && *_record->bTime <= *today.nightEnd;
}

std::optional<int> KillstarModel::isShowKillstarIcon() const {
    const Windows today;
    const std::int64_t now = serverTime().getTime();
    // The notice window is tested first and gives 2 whatever the record says. In the night window
    // 1 is given only while no boss is present and none has begun tonight, so the preview does not
    // return after tonight's boss has gone.
    if (within(today.notice, today.appearance, now)) return 2;
    if (within(today.nightStart, today.nightEnd, now)) {
        if (isBeganKillStar() || isNightBeganAndOver()) return std::nullopt;
        return 1;
    }
    return std::nullopt;
}

std::optional<std::int64_t> KillstarModel::prevueCountTime(int index) {
    const Windows today;
    // Index 1 counts down to the end of the night window, any other to the daily appearance.
    return index == 1 ? today.nightEnd : today.appearance;
}

std::optional<GoodsAmount> KillstarModel::getConstGoodsAndCount(int costId, std::int64_t chalTimes) {
    const KillstarCostRow* row = config<KillstarCostRow>().find(costId);
    if (!row || row->numCost.empty()) return std::nullopt;
    // The first step whose bound lies above the challenges made sets the count. With steps [3, 1]
    // and [6, 2], 0 to 2 challenges cost 1 and 3 to 5 cost 2; from 6 on no bound is higher and the
    // last step's count of 2 stays in force.
    for (const std::vector<Amount>& step : row->numCost) {
        if (step.size() >= 2 && step[0] > chalTimes) return GoodsAmount{row->itemId, step[1]};
    }
    const std::vector<Amount>& last = row->numCost.back();
    return GoodsAmount{row->itemId, last.size() >= 2 ? last[1] : 0};
}

double KillstarModel::hpRatio(const KillStarRecord& record, std::int64_t now) {
    const std::int64_t begin = record.bTime.orElse(0);
    const std::int64_t span = record.eTime.orElse(0) - begin;
    // Also keeps the division below from a span of 0, as when both times are missing.
    if (span <= 0) return 0;
    // Health follows the clock and not the damage done: with a start at 1000, an escape at 1600
    // and now 1150, it is 1 - 150 / 600 = 0.75. The casts keep the division from being cut to a
    // whole number.
    return std::clamp(1 - static_cast<double>(now - begin) / static_cast<double>(span), 0.0, 1.0);
}

void KillstarModel::hidingKillstar(bool flag) {
    _hiding = flag;
    // Fires on each call, even when the flag has not changed.
    EVENT_HIDDING_KILLSTAR.fire(flag);
}

std::vector<EnemyPreview> KillstarModel::getEnemy(int levelId) {
    const KillstarLevelRow* level = config<KillstarLevelRow>().find(levelId);
    // An unknown level gives an empty list, so callers need no check of their own for it.
    return level ? enemySeatsOf(level->monsterGroup) : std::vector<EnemyPreview>();
}

NumberType KillstarModel::challengeCounter() {
    return NumberType{commonConfig<int>("killStarNumberId", 0)};
}

}  // namespace cloudstep
