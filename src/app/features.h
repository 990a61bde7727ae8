#pragma once

namespace cloudstep {

// Lets every feature of feature_list.inc register its controllers, windows, loads and hooks.
void installFeatures();

}  // namespace cloudstep
