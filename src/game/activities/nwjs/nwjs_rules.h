// The nwjs card turns: which of its two ids the window serves, each card's state from its task row, the chests, the
// fill of the bar and the countdown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"
#include "runtime/config.h"

namespace cloudstep {

inline constexpr int kNvwa = 20035;
inline constexpr int kNvwaSeven = 20036;
inline constexpr int kTaskTotal = 4;  // Cards, and chests.

// What a request asks, in its extraData.
enum class ReqType { Card = 1, Box = 2 };

// 20035 while the role has it, else 20036.
int nwjsServedId();

enum class State { Unable = 1, Able = 2, Finished = 3, Charged = 4 };

// A discount that a turned card reveals.
struct ChargeDiscountRow {
    static constexpr auto table = "charge_discount";

    int id = 0;
    double oldMoney = 0;
    double discountMoney = 0;
    std::string discount;
    int chartID = 0;

    void read(RowReader& r);
};

struct NwjsCard {
    int subId = 0;  // The task row.
    State state = State::Unable;
    std::int64_t num = 0;
    std::int64_t targetNum = 0;
    std::optional<int> discountId;
};

// The four cards from the state's task rows, rows 5 to 8 standing for cards 1 to 4.
std::array<NwjsCard, kTaskTotal> nwjsCards(const ActivityState* state);
State nwjsCardState(const ActivitySubState& row);

struct NwjsChest {
    const ActivityConfRow* row = nullptr;
    State state = State::Unable;  // Unable, Able or Finished.
};
// The chest rows 101 to 104; a missing or malformed one is logged and left empty.
std::array<NwjsChest, kTaskTotal> nwjsChests(const ActConfView& conf, const ActivityState* state);
std::int64_t nwjsTurned(const ActivityState* state);

// The marker the bar's fill ends at: C × 2 / p, whole, at most the highest marker; none when nothing is turned or
// the chest row's count is not above 0.
std::optional<int> nwjsFillMarker(std::int64_t turned, std::int64_t firstChestNeed, int highestMarker);
// A task's bar, 0 to 100; empty when the target is not above 0.
float nwjsTaskPercent(std::int64_t num, std::int64_t targetNum);

// "活动截止时间: 1天02时03分04秒", or without days under a day.
std::string nwjsClock(std::int64_t left);

}  // namespace cloudstep
