// Fills a god-name rank panel, as the screen and the success popup show it.
#pragma once

#include "engine/widgets/widget.h"
#include "game/stores/role/role_config.h"

namespace cloudstep {

// `letter` is 'A' for the present rank and 'B' for the next; a rank of 0 shows "无仙名" in place of its icon.
void fillRankPanel(Widget& panel, char letter, std::int64_t rank);

}  // namespace cloudstep
