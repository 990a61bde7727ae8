// The guide's own windows.
#pragma once

#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> pop_guide_layer{"pop_guide_layer"};

// A mock-up of the ghost catching, for the chain that teaches it.
inline constexpr Window<> pop_guide_ghost{"pop_guide_ghost"};

}  // namespace cloudstep
