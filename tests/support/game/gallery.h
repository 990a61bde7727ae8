// A screen that holds one of each shared widget, for their tests and the tour: no player ever sees it, and the tour
// looks for no row of bubbles over it.
#pragma once

#include "ui/view.h"

namespace cloudstep {

inline constexpr Window<> sys_gallery{"sys_gallery"};

// Registers the window and opens it, its widgets still empty.
ViewBase& showGallery();

}  // namespace cloudstep
