// The table of rune levels. What a kind of rune gives is in its GoodsRow.
#pragma once

#include <string>

#include <optional>

#include "game/base/by_quality.h"
#include "game/base/goods.h"
#include "game/base/goods/bag_config.h"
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

namespace RunesConst {
// Frames by quality.
std::string GoodsBg(int quality);
std::string GoodsFullBg(int quality);
}  // namespace RunesConst

// The goods row of a rune; null, and a note in the log, for any other goods.
const GoodsRow* findRuneRow(GoodsId goodsId);
std::string runeFrame(int quality, bool isFull = false);

}  // namespace cloudstep
