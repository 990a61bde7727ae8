// Which window and widget each red dot badges, and which dot leads to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/config.h"

namespace cloudstep {

struct RedDotRow {
    static constexpr auto table = "reddot_conf";

    int id = 0;
    std::string layer;
    std::string nodeName;
    std::optional<int> parent;
    std::string desc;
    std::vector<double> pos;

    void read(RowReader& r) {
        r("hotId", id);
        r.optional("layer", layer);
        r.optional("nodeName", nodeName);
        r("parent", parent);
        r.optional("desc", desc);
        r("pos", pos);
    }
};

}  // namespace cloudstep
