// The arithmetic of the group buy's stage scale, apart from its window.
#pragma once

#include <vector>

#include "game/base/shop/shop_config.h"

namespace cloudstep {

inline constexpr int kGroupBuy = 20010;
inline constexpr int kFirstScoreTier = 1000;

// How far the scale is filled for that many purchases on the server, from 0 to 1: each stage reached fills an
// equal share of at most five, and the stage short of which the count falls fills its part of a share.
double groupBuyFill(const std::vector<GroupBuyStage>& stages, std::int64_t bought);
// Where stage `index` (from 1) of `count` stands on the scale, from 0 to 1. With six the first stands at the start.
double groupBuyMark(int index, int count);

}  // namespace cloudstep
