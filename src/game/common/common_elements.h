// Makes the shared cells, bars and widgets of this folder usable as layout elements.
#pragma once

namespace cloudstep {

void registerCommonElements();

}  // namespace cloudstep
