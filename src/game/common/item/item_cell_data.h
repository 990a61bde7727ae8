// What an item cell shows.
#pragma once

#include <optional>
#include <string>

#include "game/base/goods.h"

namespace cloudstep {

struct ItemCellData {
    GoodsId goodsId = {};
    std::optional<Amount> amount = {};  // By default what the role holds. 0 and 1 show no count.
    int quality = 0;                    // By default the goods' own.
    bool isExtra = false;
    bool notEffect = false;  // No glow, whatever the goods' row says.
    ItemId itemId = {};
    bool isStar = false;           // The stars of the equipment `itemId`.
    std::optional<int> star = {};  // Wins over `isStar`.
    int modelId = 0;               // A disciple's head in place of its usual one.
    std::string iconPath = {};
};

}  // namespace cloudstep
