#include "game/activities/nwjs/nwjs_dots.h"
#include "game/activities/nwjs/nwjs_rules.h"
#include "runtime/config.h"

namespace cloudstep {

void installNwjs() {
    config<ChargeDiscountRow>();
    installNwjsDots();
}

}  // namespace cloudstep
