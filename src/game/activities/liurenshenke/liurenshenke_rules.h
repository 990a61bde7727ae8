// The liurenshenke board: its rows by kind, the cost of a turn, the token's price tiers, the chests' strip and the
// countdown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

inline constexpr int kLiuren = 20019;
inline constexpr int kBoardCards = 8;
inline constexpr int kResetRow = 11;
inline constexpr int kTokenRow = 12;

// A row that lacks what its kind needs is logged and left out.
struct LiurenRows {
    const ActivityConfRow* turnCost = nullptr;   // The token and the cost of the 1st to the 8th turn.
    const ActivityConfRow* reset = nullptr;      // The cap and the paid reset's price.
    const ActivityConfRow* purchase = nullptr;   // The token, the paying goods and the price tiers.
    std::vector<const ActivityConfRow*> chests;  // By `order`.
    std::vector<const ActivityConfRow*> tasks;   // By sub-id.
    std::vector<const ActivityConfRow*> pool;    // By sub-id.

    GoodsId token() const;
    std::int64_t resetCap() const;
    GoodsAmount resetPrice() const;
    GoodsId payingGoods() const;
};
LiurenRows readLiurenRows(const ActConfView& conf);

// The cost of the next turn with that many cards face up; the eighth price once all are.
Amount liurenTurnCost(const ActivityConfRow& turnCost, int faceUp);
// Tiers {bound, price} as a price per purchase; a tier whose bound does not rise adds none.
std::vector<Amount> liurenTierPrices(const ActivityConfRow& purchase);
// The price of the purchase after `bought`: the first tier whose bound is above it, else the last tier's.
Amount liurenNextPrice(const ActivityConfRow& purchase, std::int64_t bought);

// "活动截止时间:02天03时04分05秒", without the days under a day.
std::string liurenClock(std::int64_t left);

// Claimable tasks first, then open ones, then taken ones, each group by `order`.
std::int64_t liurenTaskKey(const ActivityConfRow& row, const ActivitySubState* sub);

}  // namespace cloudstep
