// The tips shown while the game loads.
#pragma once

#include <string>

#include "runtime/config.h"

namespace cloudstep {

struct LoadingTipRow {
    static constexpr auto table = "loading_tip";

    std::string de;

    void read(RowReader& r) { r("de", de); }
};

}  // namespace cloudstep
