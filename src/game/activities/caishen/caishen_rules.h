// The caishen treasure's rows read from its configuration, the store's key prices, the orders of its lists and
// the texts of its countdowns and dig log.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

inline constexpr int kCaishen = 20014;
inline constexpr int kOneDig = 90;
inline constexpr int kTenDigs = 91;

using ActivityConst::CSBZ_SUB_TYPE;

// The kind of a row by its `actType`; the general row is none.
std::optional<CSBZ_SUB_TYPE> caishenKind(const ActivityConfRow& row);

// What the windows read of the activity, once per draw. A row of a kind that lacks what its list needs is logged
// and left out; a missing key row leaves the key purchase without a row.
struct CaishenRows {
    std::int64_t advanceSend = 0;  // Hours before the end at which digging, key purchases and charge claims end.
    std::int64_t freeTimes = 0;
    const ActivityConfRow* keyRow = nullptr;
    std::vector<const ActivityConfRow*> charges;    // By `order`.
    std::vector<const ActivityConfRow*> exchanges;  // By `order`.
    std::vector<const ActivityConfRow*> ranks;      // By `order`.
    std::optional<int> poolId;                      // The goods_drop_conf row of the prize pool.

    GoodsId keyGoods() const;
};
CaishenRows readCaishenRows(const ActConfView& conf);

// The state's numbers: the free digs used and the treasure value.
std::int64_t caishenFreeUsed(const ActivityState* state);
std::int64_t caishenTreasure(const ActivityState* state);

// The price of each key in buying order; beyond the list every key costs the last.
const std::vector<Amount>& caishenKeyPrices();
Amount caishenKeyPrice(std::int64_t bought);

// Charge rows: used up, claimable, or waiting for a recharge, in the order they sort.
enum class ChargeLook { claimable, waiting, usedUp };
ChargeLook chargeLook(std::int64_t recharges, std::int64_t claims, std::int64_t times);

// The goods of the prize pool, highest quality first.
GoodsAmounts caishenPool(std::optional<int> poolId);
// Columns of two, in order: goods 1 and 2 in the first, 3 and 4 in the next; the last may hold one.
std::vector<std::vector<GoodsAmount>> poolColumns(const GoodsAmounts& goods);

// "[3-3 9:05]" in the device's time zone.
std::string caishenLogTime(std::int64_t time);
// One line of the dig log as rich text, every inserted text escaped.
std::string caishenLogMarkup(const CsbzLogLine& line);

// "1" for one place, "11~20" for a band.
std::string caishenPlaces(std::int64_t first, std::int64_t last);

}  // namespace cloudstep
