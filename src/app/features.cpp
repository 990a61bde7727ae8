/*
 * Adds the declared windows, then declares and calls one install function per listed feature.
 */
#include "app/features.h"

#include "ui/view_conf.h"

namespace cloudstep {

void installFeatures() {
    addDeclaredWindows();
#define FEATURE(Name)     \
    void install##Name(); \
    install##Name();
#include "app/feature_list.inc"
#undef FEATURE
}

}  // namespace cloudstep
