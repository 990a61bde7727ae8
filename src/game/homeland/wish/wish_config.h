// The wishing pool's tables: the words a friend may wish the owner when blessing the pool.
#pragma once

#include <string>

#include "runtime/config.h"

namespace cloudstep {

struct BlessConfRow {
    static constexpr auto table = "bless_conf";

    int id = 0;
    std::string name;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
    }
};

}  // namespace cloudstep
