// The windows of the martial chapters.
#pragma once

#include <string>

#include "pb/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_martial_arts_cheats{"sys_martial_arts_cheats"};
inline constexpr Window<> pop_martial_attribute{"pop_martial_attribute"};
struct DigestionTipsArgs {
    std::string data;  // The attribute just gained.
};
inline constexpr Window<DigestionTipsArgs> pop_digestion_attr_tips{"pop_digestion_attr_tips"};
struct QualityUpArgs {
    Item data;  // The leader as they were before.
};
inline constexpr Window<QualityUpArgs> pop_quality_up_tips{"pop_quality_up_tips"};

}  // namespace cloudstep
