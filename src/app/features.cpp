#include "app/features.h"

namespace cloudstep {

void installFeatures() {
#define FEATURE(Name)     \
    void install##Name(); \
    install##Name();
#include "app/feature_list.inc"
#undef FEATURE
}

}  // namespace cloudstep
