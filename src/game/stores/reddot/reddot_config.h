// Which window and widget each red dot badges, and which dot leads to it; and the rows that the rules read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/ids.h"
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

// Holding a banquet. Row 1 names the wine it takes first in `needGood`, then how many.
struct BanquetRow {
    static constexpr auto table = "banquet_config";

    int id = 0;
    std::vector<std::int64_t> needGood;

    void read(RowReader& r) {
        r("id", id);
        r("needGood", needGood);
    }
};

}  // namespace cloudstep
