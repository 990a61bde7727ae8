// The ten-formations tower's states, reward states and the tower functions that other windows test.
#pragma once

#include <string_view>

namespace cloudstep {

namespace BloodyConst {
enum State { STATE1 = 1, STATE2, STATE3, STATE4, STATE5 };
enum RewardState { REWARDSTATE1 = 1, REWARDSTATE2, REWARDSTATE3 };
enum OpenId { DISCOUNTID = 2, SKIPID = 4, SKIPID3 = 5, SKIPID2 = 6 };
inline constexpr int kWonRet = 2;
inline constexpr int kGroupSize = 5;
inline constexpr std::string_view kDefaultChapterName = "大散关";
}  // namespace BloodyConst

}  // namespace cloudstep
