// The farmland's constants: the growth stages of a plant and the two kinds of invitation to a homeland's fields.
#pragma once

namespace cloudstep::FarmLandConst {

enum class STAGE { Stage1 = 1, Stage2 = 2, Stage3 = 3 };

enum class HELP_TYPE { Plant = 1, Other = 2 };

// Plots 1 to 8 are the farms; the ninth is the god farm.
inline constexpr int kFarms = 8;
inline constexpr int kGodFarm = 9;

// A plant turns from sprout to growing at this share of its growth, in whole percent.
inline constexpr int kGrowingPercent = 33;

}  // namespace cloudstep::FarmLandConst
