// The short ways of writing amounts.
#pragma once

#include <cstdint>
#include <string>

namespace cloudstep {

// As in item cells: 9999, 1.5万, 123万.
std::string countText(std::int64_t count);
// As in the top bar: plain up to 100000, then whole 万.
std::string tenThousandsText(std::int64_t amount);

}  // namespace cloudstep
