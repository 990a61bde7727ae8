// What others see of the role's titles.
#pragma once

#include <cstdint>
#include <optional>

#include "standin/player.h"

namespace cloudstep::standin {

// The title the role wears, while it lasts.
std::optional<std::int64_t> wornTitleOf(Player& player);

}  // namespace cloudstep::standin
