// The short ways of writing amounts and ranks.
#pragma once

#include <cstdint>
#include <string>

namespace cloudstep {

// As in item cells: 9999, 1.5万, 123万.
std::string countText(std::int64_t count);
// As in the top bar: plain up to 100000, then whole 万.
std::string tenThousandsText(std::int64_t amount);
// 二, 十, 十二, 一百零五, 一万零一十, 一亿; 零 for 0; a negative number or one past ten digits
// stays in figures.
std::string chineseNumber(std::int64_t number);

}  // namespace cloudstep
