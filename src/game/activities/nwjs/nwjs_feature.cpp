#include "game/activities/nwjs/nwjs_rules.h"
#include "runtime/config.h"

namespace cloudstep {

void installNwjs() {
    config<ChargeDiscountRow>();
}

}  // namespace cloudstep
