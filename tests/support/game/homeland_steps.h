// The taps that take a test from the main screen to a homeland building.
#pragma once

#include "ui/drive/driver.h"

namespace cloudstep {

// Through the bottom bar's homeland button, ending on the brewery's screen.
void openBrewery(Driver& game);

}  // namespace cloudstep
