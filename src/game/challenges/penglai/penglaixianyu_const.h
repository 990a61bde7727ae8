// The Penglai realm's constants, which the realm's screens and the shared result parts read.
#pragma once

#include <array>
#include <string_view>

namespace cloudstep::PenglaixianyuConst {

enum ChallengeSettlementType { JGBGD = 1, JMJAD = 2, YCBYG = 3 };

// The realm's score ranking and its shop.
inline constexpr int kShopType = 7100;
inline constexpr int kTaskCategory = 8;
inline constexpr int kHelp = 1007;

inline constexpr std::array<std::string_view, 5> PASS_QUALITY{
    "res/csbimages/common/quality/soushen-0067.png", "res/csbimages/common/quality/soushen-0068.png",
    "res/csbimages/common/quality/soushen-0069.png", "res/csbimages/common/quality/soushen-0070.png",
    "res/csbimages/common/quality/soushen-0071.png"};

}  // namespace cloudstep::PenglaixianyuConst
