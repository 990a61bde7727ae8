// The guide's own windows.
#pragma once

#include "ui/window.h"

namespace cloudstep {

// Updates for the layer: advance as a press on the guided widget does; uncover a window that has opened below;
// end the chain.
struct AdvanceGuide {};
struct ResetGuideWin {};
struct CloseGuide {};
inline constexpr Window<> pop_guide_layer{"pop_guide_layer"};

// A mock-up of the ghost catching, for the chain that teaches it.
inline constexpr Window<> pop_guide_ghost{"pop_guide_ghost"};

}  // namespace cloudstep
