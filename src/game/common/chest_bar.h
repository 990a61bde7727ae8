// The bar of an event's chests, which stand along it at the marks of their needs.
#pragma once

#include <cstdint>

namespace cloudstep {

// How full a chest's stretch of the bar is, 0 to 1, between the previous chest's need and its own. A stretch of no
// width is full once reached and empty before.
double chestStretchFill(std::int64_t progress, std::int64_t previousNeed, std::int64_t need);

}  // namespace cloudstep
