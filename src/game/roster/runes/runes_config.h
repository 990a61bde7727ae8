// The table of rune levels. What a kind of rune gives is in its GoodsRow.
#pragma once

#include <optional>

#include "game/base/by_quality.h"
#include "runtime/config.h"

namespace cloudstep {

// By level, from 1.
struct SymbolUpRow {
    static constexpr auto table = "symbol_up";

    int id = 0;
    ByQuality<std::optional<std::int64_t>> cost;  // to the next level; absent at the top

    void read(RowReader& r) {
        r("id", id);
        cost.read(r, "cost_");
    }
};

}  // namespace cloudstep
