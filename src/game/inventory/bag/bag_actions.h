// The bag screen's rules: which records it lists, what each row's button does, and how many pieces may go at once.
#pragma once

#include "game/stores/bag/bag_model.h"

namespace cloudstep {

// The highest `sort` first.
Items getBagRows(BagType bag);
Items getCardBoxRows();

struct BagAction {
    enum class Kind { none, use, sell, openChoice, jump, fastUse };

    Kind kind = Kind::none;
    std::string label = {};

    bool operator==(const BagAction&) const = default;
};
BagAction getBagAction(const Item& item);

// How many of the pieces held one use or sale may take: 0 when stamina or energy would overflow, or a compose lacks
// pieces, and then getUseRefusal() says which.
Amount getMostAtOnce(const GoodsRow& row, Amount held);
std::string getUseRefusal(const GoodsRow& row);

// God-name goods are "sold" by using them, for the price in `param2`.
bool isSoldByUse(const GoodsRow& row);
GoodsAmount getSalePrice(const GoodsRow& row);

}  // namespace cloudstep
