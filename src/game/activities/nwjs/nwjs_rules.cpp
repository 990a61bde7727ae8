/*
 * Turns the activity's state and config into plain values for drawing: cards, chests, a bar
 * marker, a percentage and a clock text. Cards take their state from nwjsCardState, chests from
 * the count nwjsTurned reads. Apart from the choice of id, results depend only on the arguments,
 * and a null state gives four Unable cards and a count of 0.
 */
#include "game/activities/nwjs/nwjs_rules.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/server_time.h"

namespace cloudstep {

void ChargeDiscountRow::read(RowReader& r) {
    r("id", id);
    r("oldMoney", oldMoney);
    r("discountMoney", discountMoney);
    r.optional("discount", discount);
    r("chartID", chartID);
}

int nwjsServedId() {
    return model<ActivityModel>().getLimitDataById(kNvwa) ? kNvwa : kNvwaSeven;
}

State nwjsCardState(const ActivitySubState& row) {
    const M_Activity::Progress progress = *row.progress;
    // Being short of the target outranks all else. At 5 of 5, a row with extraData is Finished or,
    // once finish is set, Charged; without extraData, complete makes it Able.
    if (progress.num < progress.targetNum) return State::Unable;
    if (!row.extraData.empty()) return row.finish ? State::Charged : State::Finished;
    return row.complete ? State::Able : State::Unable;
}

std::array<NwjsCard, kTaskTotal> nwjsCards(const ActivityState* state) {
    std::array<NwjsCard, kTaskTotal> cards;
    for (int i = 0; i < kTaskTotal; ++i) cards[static_cast<std::size_t>(i)].subId = i + 1;
    if (!state) return cards;
    for (const auto& [subId, row] : *state->subList) {
        // Chest rows share this list and are left out here.
        if (subId < 1 || subId > 2 * kTaskTotal) continue;
        // Rows 1 and 5 both land on index 0, since (5 - 1) % 4 is 0; the one visited later
        // overwrites the card's state and counts.
        NwjsCard& card = cards[static_cast<std::size_t>((subId - 1) % kTaskTotal)];
        card.subId = static_cast<int>(subId);
        card.state = nwjsCardState(row);
        card.num = row.progress->num;
        card.targetNum = row.progress->targetNum;
        if (!row.extraData.empty()) card.discountId = static_cast<int>(row.extraData[0]);
    }
    return cards;
}

std::int64_t nwjsTurned(const ActivityState* state) {
    return state && !state->extraData.empty() ? state->extraData[0] : 0;
}

std::array<NwjsChest, kTaskTotal> nwjsChests(const ActConfView& conf, const ActivityState* state) {
    std::array<NwjsChest, kTaskTotal> chests;
    const std::int64_t turned = nwjsTurned(state);
    for (int i = 1; i <= kTaskTotal; ++i) {
        NwjsChest& chest = chests[static_cast<std::size_t>(i - 1)];
        const ActivityConfRow* row = conf.row(100 + i);
        if (!row || !(*row)["params"].isNumber()) {
            logw("nwjs: chest row {} is missing or names no count", 100 + i);
            continue;
        }
        chest.row = row;
        // The row's mere presence marks the chest as taken; none of its fields are read.
        if (state && state->subList.contains(100 + i)) {
            chest.state = State::Finished;
        } else if (row->number("params") <= turned) {
            chest.state = State::Able;
        }
    }
    return chests;
}

std::optional<int> nwjsFillMarker(std::int64_t turned, std::int64_t firstChestNeed, int highestMarker) {
    if (turned <= 0 || firstChestNeed <= 0 || highestMarker <= 0) return std::nullopt;
    // Whole division rounds down: 3 turned with a need of 5 gives 6 / 5 = 1. With 10 turned, a
    // need of 4 and a highest marker of 4, 5 is cut to 4.
    return static_cast<int>(std::min<std::int64_t>(turned * 2 / firstChestNeed, highestMarker));
}

float nwjsTaskPercent(std::int64_t num, std::int64_t targetNum) {
    if (targetNum <= 0) return 0;
    // 3 of 4 gives 75, and 6 of 4 is held at 100.
    return std::clamp(static_cast<float>(num) / static_cast<float>(targetNum) * 100, 0.0F, 100.0F);
}

std::string nwjsClock(std::int64_t left) {
    return countdownText(left,
                         left >= kSecondsPerDay ? "活动截止时间: %d天%H时%M分%S秒" : "活动截止时间: %H时%M分%S秒");
}

}  // namespace cloudstep
