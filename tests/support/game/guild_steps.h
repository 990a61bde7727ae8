// The taps that take a test's role out of its alliance and into one of its own.
#pragma once

#include <string_view>

#include "ui/drive/driver.h"

namespace cloudstep {

// From the main screen, for an ordinary member who never left: the halls' quit button leaves at once.
void leaveAlliance(Driver& game);
// Leaves, then founds an alliance of that name, ending on its hub.
void foundAlliance(Driver& game, std::string_view name);

}  // namespace cloudstep
