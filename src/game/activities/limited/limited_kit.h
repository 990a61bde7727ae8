// What the pages of limited events share: their rows joined with the role's state, the orders they list them in,
// the goods a row gives, and the countdown texts.
//
//     const ActRowSet set = joinActRows(actId, [](const ActivityConfRow& row) { return needsNumber(row, "params"); });
//     std::vector<ActRowView> rows = set.rows;
//     sortClaimedLast(rows);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

// A row as a page shows it at one redraw: a copy of its configuration and of its state, by sub-id. Pages keep
// these only until the next redraw.
struct ActRowView {
    int subId = 0;
    ActivityConfRow conf;
    bool hasState = false;
    bool complete = false;
    bool claimed = false;
    std::int64_t num = 0;             // The server's count towards the row's condition.
    std::int64_t targetNum = 0;       // The count that meets it.
    std::int64_t joinTimes = 0;       // Times taken or bought.
    bool joinTimesSent = false;       // Whether the server counted them at all.
    std::vector<std::int64_t> extra;  // The row's own numbers, by the event's meaning.

    std::int64_t extraAt(std::size_t index) const { return index < extra.size() ? extra[index] : 0; }

    bool claimable() const { return complete && !claimed; }
};

// What is wrong with a row for a page, or empty when the page can show it.
using ActRowCheck = std::function<std::string(const ActivityConfRow&)>;
std::string needsNumber(const ActivityConfRow& row, std::string_view column);

struct ActRowSet {
    ActConfView conf;
    bool ended = true;  // The role has no state of it, or its end time has passed.
    std::vector<std::int64_t> extraData;
    std::vector<ActRowView> rows;  // The rows above 0 that pass the check, by sub-id.

    std::int64_t extra(std::size_t index) const { return index < extraData.size() ? extraData[index] : 0; }
};

// The rows of a limited activity with the role's state; a row that fails the check is logged and left out.
ActRowSet joinActRows(int actId, const ActRowCheck& check = {});
bool limitedEnded(int actId);
// The sub-ids of the rows of one type in an activity's own table, ascending.
std::vector<int> localRowsOfType(int actId, std::int64_t type);

// Unclaimed rows first, then claimed ones; each part by sub-id, ascending, or the claimed part descending.
enum class ClaimedOrder { ascending, reversed };
void sortClaimedLast(std::vector<ActRowView>& rows, ClaimedOrder claimed = ClaimedOrder::ascending);

// Claimable rows first, then unmet ones, then claimed ones; each part by sub-id, or the claimed part descending. A
// row taken though never met is claimed where the taking alone counts, else it stays with the unmet.
enum class ClaimedIs { taken, metAndTaken };
void sortClaimableFirst(std::vector<ActRowView>& rows, ClaimedOrder claimed = ClaimedOrder::ascending,
                        ClaimedIs claimedIs = ClaimedIs::taken);

// Rows not yet taken first, the met ones among them first; each part by sub-id.
void sortUntakenMetFirst(std::vector<ActRowView>& rows);

// Rows the server has no state of first, then the others; each part by sub-id.
void sortStatelessFirst(std::vector<ActRowView>& rows);

// A row of single recharges: `made` qualifying recharges, `taken` claims, `limit` claims at most.
enum class SingleRowLook { usedUp, claimable, waiting };
SingleRowLook singleRowLook(std::int64_t made, std::int64_t taken, std::int64_t limit);
// Claimable rows first, then those waiting for a recharge, then those used up; each part by sub-id. The row's
// recharges are its extra number 0, its claims its join times, and its most claims its `limitTimes`.
void sortSingleRows(std::vector<ActRowView>& rows);

// The goods of a row: its reward columns, else its list of choices.
GoodsAmounts rowGoods(const ActivityConfRow& row, int most = 6);

// The looks of a chest on a bar of progress, 1 to 4, each closed, ready to open, and opened.
enum class ChestState { locked = 1, claimable, claimed };
std::string chestImage(int look, ChestState state);

// Races. The end of play, `advanceSend` hours before the event's end, after which only what was won is given out;
// nothing while the event has no end.
std::optional<std::int64_t> playEnd(const ActConfView& conf);
// "<prefix>3名奖励" for one place, "<prefix>4-10名奖励" for a band.
std::string rankBandTitle(std::string_view prefix, std::int64_t first, std::int64_t last);
bool inRankBand(std::optional<std::int64_t> rank, std::int64_t first, std::int64_t last);

// How a row of a power threshold looks. Once play is over every row says so; a row taken stays taken even when
// the role's power has since fallen below it.
enum class PowerRowLook { over, taken, short_, open };
PowerRowLook powerRowLook(std::int64_t now, std::int64_t playEnd, std::int64_t power, std::int64_t need, bool taken);
// "战力达到5.5万可以领取".
std::string powerRowTitle(std::int64_t need);

// The same with its own words: 10时59分59秒.
std::string clockLeftWords(std::int64_t left);
// Whole days apart: "03天 04:05:06", and "00:00:59" under a day.
std::string daysClockLeft(std::int64_t left);
// The next local midnight after `now`.
std::int64_t nextMidnight(std::int64_t now);

}  // namespace cloudstep
