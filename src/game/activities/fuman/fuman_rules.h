// The fuman celebration's rows by tab, their order, the looks of their buttons, its dated login days and the texts
// of its two end lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"
#include "pb/roleshop.h"

namespace cloudstep {

inline constexpr int kFuman = 20013;
inline constexpr int kFumanShop = 10000;
// The last day before the end only takes claims and exchanges.
inline constexpr std::int64_t kFumanClaimDay = 86400;
inline constexpr int kFumanTabs = 4;

enum class FumanKind { single = 1, dated = 2, condition = 3, exchange = 4, discount = 5 };

// The kind of a row by its `actType`; none for the general row or an unknown kind.
std::optional<FumanKind> fumanKind(const ActivityConfRow& row);

// The rows of each tab, 1 to 4, by their `label`. A row of no known tab or kind is logged and left out.
using FumanTabs = std::array<std::vector<const ActivityConfRow*>, kFumanTabs>;
FumanTabs groupFumanRows(const ActConfView& conf);

// The end of the participation phase; none once the activity has closed.
std::optional<std::int64_t> fumanPlayEnd(const ActConfView& conf);

// A dated login row against the first three days of the activity, counted from local midnight of its start.
enum class DatedDay { before, today, after, expired };
DatedDay fumanDatedDay(std::int64_t start, std::int64_t day, std::int64_t now);
// The local date shown on a dated row: "05月02日登录可领取".
std::string fumanDatedText(std::int64_t start, std::int64_t day);

// What an exchange or discount row needs of the shop's entry and of the bag.
struct FumanShopSide {
    const M_RoleShop::Entry* entry = nullptr;  // Null before the shop has answered.
    Amount held = 0;                           // Of the row's currency.
    Amount price = 0;                          // Its `nowPrice`.
};
bool fumanCanExchange(const FumanShopSide& side);

// The key by which a row sorts in its tab, lower first; none for a shop row without its entry. `times` is a
// single-recharge row's, `dated` a dated row's day.
std::optional<int> fumanOrderKey(FumanKind kind, std::int64_t times, const ActivitySubState* sub, DatedDay dated,
                                 const FumanShopSide& shop);

// Each tab by key, then `order`; rows without a key go last, and a tab of no keys keeps `order` alone.
struct FumanSortRow {
    const ActivityConfRow* row = nullptr;
    std::optional<int> key;
};
std::vector<const ActivityConfRow*> sortFumanTab(std::vector<FumanSortRow> rows);

// The buttons and marks of a tab-1 or tab-3 row.
enum class FumanAction { none, recharge, claim, makeUp, go, claimed, notYet, ended };
struct FumanLook {
    FumanAction action = FumanAction::none;
    std::string remaining;  // "剩余次数:1/2", single-recharge rows only.
};
FumanLook fumanSingleLook(const ActivitySubState* sub, std::int64_t times, bool playing);
FumanLook fumanDatedLook(const ActivitySubState* sub, DatedDay dated);
FumanLook fumanConditionLook(const ActivitySubState* sub, bool playing);

// "活动截止时间:05月02日20时", in the device's time zone.
std::string fumanEndDate(std::string_view caption, std::int64_t time);
// "活动截止时间:74:03:09" while time is left, hours run on past a day; else the end text.
std::string fumanCountdown(std::string_view caption, std::int64_t left, std::string_view over);

}  // namespace cloudstep
