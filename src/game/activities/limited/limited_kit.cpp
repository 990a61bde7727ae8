/*
 * Joins an activity's config rows with the role's state, and derives the orders, looks and texts
 * that pages show from them. joinActRows builds the row views, and the sort functions then
 * rearrange such a list in place, with the sub-id as the last part of each key. The look and title
 * functions work only from the numbers passed in, while the join and the end check read
 * ActivityModel afresh on each call.
 */
#include "game/activities/limited/limited_kit.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "platform/services.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {

// An empty string means the row passes; any other text is the reason joinActRows logs when it
// leaves a row out.
std::string needsNumber(const ActivityConfRow& row, std::string_view column) {
    if (row[column].isNumber()) return {};
    return fmt::format("its {} is not a number", column);
}

ActRowSet joinActRows(int actId, const ActRowCheck& check) {
    const ActivityModel& acts = model<ActivityModel>();
    ActRowSet set{.conf = acts.getActConfigById(actId)};
    const ActivityState* state = acts.getLimitDataById(actId);
    set.ended = limitedEnded(actId);
    if (state) set.extraData = *state->extraData;
    for (const auto& [subId, row] : set.conf.rows()) {
        // Skipped before the check runs, so these rows are not logged as faulty.
        if (subId <= 0) continue;
        if (check) {
            if (const std::string fault = check(row); !fault.empty()) {
                printErr("activity {} row {} is left out: {}", actId, subId, fault);
                continue;
            }
        }
        ActRowView view{.subId = subId, .conf = row};
        if (state) {
            // A row without a state is still listed, with hasState and the other state fields at
            // their defaults.
            if (const auto sub = state->subList.find(subId); sub != state->subList.end()) {
                view.hasState = true;
                view.complete = *sub->second.complete;
                view.claimed = *sub->second.finish;
                view.num = *sub->second.progress->num;
                view.targetNum = *sub->second.progress->targetNum;
                view.joinTimes = *sub->second.joinTimes;
                // Kept apart from the count so that a count sent as 0 can be told from one not
                // sent.
                view.joinTimesSent = sub->second.joinTimes.has();
                view.extra = *sub->second.extraData;
            }
        }
        set.rows.push_back(std::move(view));
    }
    return set;
}

// An activity without a state counts as ended, while one with a state but no end time does not. At
// the exact second of eTime it has ended.
bool limitedEnded(int actId) {
    const ActivityModel& acts = model<ActivityModel>();
    if (!acts.getLimitDataById(actId)) return true;
    const ActConfView conf = acts.getActConfigById(actId);
    return conf.eTime && *conf.eTime <= serverTime().getTime();
}

std::vector<int> localRowsOfType(int actId, std::int64_t type) {
    std::vector<int> subIds;
    for (const auto& [subId, row] : *localActRows(actId)) {
        // The kind is tested before the value, so a row whose type is not a number is passed over
        // rather than compared.
        if (subId > 0 && row["type"].isNumber() && row.number("type") == type) subIds.push_back(subId);
    }
    return subIds;  // The table is keyed by sub-id, so they come ascending.
}

void sortClaimedLast(std::vector<ActRowView>& rows, ClaimedOrder claimed) {
    // Sub-ids are unique in a table, so the key is total and the order never depends on where rows started.
    std::ranges::stable_sort(rows, {}, [claimed](const ActRowView& row) {
        // Negating the sub-id reverses the claimed rows only: with 2 and 3 claimed out of 1 to 4,
        // the order is 1, 4, 3, 2, and without reversal 1, 4, 2, 3.
        const int order = row.claimed && claimed == ClaimedOrder::reversed ? -row.subId : row.subId;
        return std::tuple(row.claimed, order);
    });
}

void sortClaimableFirst(std::vector<ActRowView>& rows, ClaimedOrder claimed, ClaimedIs claimedIs) {
    std::ranges::stable_sort(rows, {}, [claimed, claimedIs](const ActRowView& row) {
        // A row claimed but not complete is done only under ClaimedIs::taken; otherwise it is
        // sorted among the rows not done.
        const bool done = row.claimed && (row.complete || claimedIs == ClaimedIs::taken);
        // Claimable rows come first, then the rest, then the done ones. With 4 claimable, 3
        // waiting, and 2 and 5 done, the reversed order is 4, 3, 5, 2.
        const int part = done ? 3 : row.claimable() ? 1 : 2;
        return std::tuple(part, done && claimed == ClaimedOrder::reversed ? -row.subId : row.subId);
    });
}

std::string chestImage(int look, ChestState state) {
    // Each look's closed, ready and opened pictures.
    static constexpr std::array<std::array<int, 3>, 4> kLooks{{{10, 12, 11}, {7, 9, 8}, {4, 6, 5}, {1, 3, 2}}};
    // A look outside 1 to 4 takes the nearest set, so 6 uses the fourth. The state is not clamped,
    // so its value must be 1 to 3.
    const auto& pictures = kLooks[static_cast<std::size_t>(std::clamp(look, 1, 4) - 1)];
    return fmt::format("res/csbimages/common/treasure/baoxiang_{:04}.png",
                       pictures[static_cast<std::size_t>(static_cast<int>(state) - 1)]);
}

void sortUntakenMetFirst(std::vector<ActRowView>& rows) {
    // False sorts before true, hence the negated complete: unclaimed complete rows lead, then
    // unclaimed incomplete ones, then the claimed.
    std::ranges::stable_sort(rows, {},
                             [](const ActRowView& row) { return std::tuple(row.claimed, !row.complete, row.subId); });
}

void sortStatelessFirst(std::vector<ActRowView>& rows) {
    std::ranges::stable_sort(rows, {}, [](const ActRowView& row) { return std::tuple(row.hasState, row.subId); });
}

// With a limit of 3, made 5 and taken 2 is claimable, made 2 and taken 2 is waiting, and taken 3
// is used up however many were made.
SingleRowLook singleRowLook(std::int64_t made, std::int64_t taken, std::int64_t limit) {
    if (taken >= limit) return SingleRowLook::usedUp;
    return std::min(made, limit) > taken ? SingleRowLook::claimable : SingleRowLook::waiting;
}

void sortSingleRows(std::vector<ActRowView>& rows) {
    // Before the cap, as the server's count stands: used up 1, claimable 3, waiting 2; the highest first.
    std::ranges::stable_sort(rows, {}, [](const ActRowView& row) {
        const std::int64_t made = row.extraAt(0);
        // The limit is tested first, so made needs no cap here: below the limit, made above taken
        // gives the same answer either way.
        const std::int64_t part = row.joinTimes >= row.conf.number("limitTimes") ? 1 : made > row.joinTimes ? 3 : 2;
        return std::tuple(-part, row.subId);
    });
}

std::optional<std::int64_t> playEnd(const ActConfView& conf) {
    if (!conf.eTime) return std::nullopt;
    return *conf.eTime - conf.general().number("advanceSend") * 3600;
}

std::string rankBandTitle(std::string_view prefix, std::int64_t first, std::int64_t last) {
    if (first == last) return fmt::format("{}{}名奖励", prefix, first);
    return fmt::format("{}{}-{}名奖励", prefix, first, last);
}

// Both ends belong to the band, and a role without a rank is in none.
bool inRankBand(std::optional<std::int64_t> rank, std::int64_t first, std::int64_t last) {
    return rank && *rank >= first && *rank <= last;
}

// The order of the tests matters: once play is over, even a taken row reads as over. Power equal
// to the need is enough to open the row.
PowerRowLook powerRowLook(std::int64_t now, std::int64_t playEnd, std::int64_t power, std::int64_t need, bool taken) {
    if (now > playEnd) return PowerRowLook::over;
    if (taken) return PowerRowLook::taken;
    if (power < need) return PowerRowLook::short_;
    return PowerRowLook::open;
}

std::string powerRowTitle(std::int64_t need) {
    // The division is done in double so that a part of 万 survives: 125000 gives 12.5, not 12.
    return fmt::format("战力达到{}万可以领取", numberText(static_cast<double>(need) / 10000));
}

GoodsAmounts rowGoods(const ActivityConfRow& row, int most) {
    GoodsAmounts goods = row.rewardColumns(most);
    if (goods.empty() && row.has("disciples")) goods = row["disciples"].goods();
    // The disciples list was not fetched with a limit, so it is cut here. most must not be
    // negative, since resize takes an unsigned size.
    if (std::ssize(goods) > most) goods.resize(most);
    return goods;
}

std::string clockLeftWords(std::int64_t left) {
    return countdownText(left, "%H时%M分%S秒");
}

std::string daysClockLeft(std::int64_t left) {
    // Exactly one day left already uses the pattern with days.
    return countdownText(left, left >= kSecondsPerDay ? "%D天 %H:%M:%S" : "%H:%M:%S");
}

std::int64_t nextMidnight(std::int64_t now) {
    return serverTime().getDayTime(24, 0, 0, now);
}

}  // namespace cloudstep
