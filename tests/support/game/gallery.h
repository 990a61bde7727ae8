// A screen that holds one of each shared widget, for their tests and the tour.
#pragma once

#include "ui/view.h"

namespace cloudstep {

inline constexpr Window<> sys_gallery{"sys_gallery"};

// Registers the window and opens it, its widgets still empty.
ViewBase& showGallery();

}  // namespace cloudstep
